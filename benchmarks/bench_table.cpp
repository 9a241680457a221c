// ferrolin-table's work on the largest data file a table holds: the load, then the table
// written out, beside its baseline, the load and a cat of as many bytes (the table itself,
// read back from a file in the page cache) to the same place. The two run in turn in one
// benchmark, and table_over_cat is the ratio of their times. The text goes to /dev/null,
// where writing costs nothing, and to a file, as `--output` and a shell's ">" write it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/load_pipe_table.h"
#include "properties/design/flow_case.h"
#include "properties/design/load_case.h"
#include "properties/section/chart_quantities.h"
#include "table/property_table.h"
#include "worst_case_file.h"

namespace {

using Clock = std::chrono::steady_clock;

ferrolin::PipeTable Load(const std::string& path) {
    ferrolin::PipeTable table;
    std::int16_t counter = 0;
    table.SetColCount(kFields);
    ferrolin::LoadPipeTable(path, kFields, table, counter);
    return table;
}

// Where the text goes: /dev/null, or a file in the temporary folder, emptied each time as
// a shell's ">" does.
const std::string& NullDestination() {
    static const std::string path = "/dev/null";
    return path;
}

const std::string& FileDestination() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / "ferrolin-bench-out.csv").string();
    return path;
}

class DestinationSink final : public ferrolin::TextSink {
public:
    explicit DestinationSink(const std::string& path)
        : out_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}
    ~DestinationSink() override { close(out_); }
    void Write(std::string_view text) override {
        benchmark::DoNotOptimize(write(out_, text.data(), text.size()));
    }

private:
    int out_;
};

// What cat does: reads the file in 128 KiB pieces and writes each to the destination.
void Cat(const std::string& path, const std::string& destination) {
    const int in = open(path.c_str(), O_RDONLY);
    const int out = open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> buffer(128 * 1024);
    ssize_t n = 0;
    while ((n = read(in, buffer.data(), buffer.size())) > 0) {
        benchmark::DoNotOptimize(write(out, buffer.data(), static_cast<std::size_t>(n)));
    }
    close(out);
    close(in);
}

// The cases a run checks: none, or those of the command lines the README shows, each as the
// options would read it.
enum class Checks { None, Pressure, PressureAndSpan, Flow };

ferrolin::TableOptions OptionsFor(Checks checks, ferrolin::Materials materials) {
    using namespace ferrolin;
    TableOptions options;
    options.materials = materials;
    if (checks == Checks::Pressure || checks == Checks::PressureAndSpan) {
        DesignCase design;
        design.pressure = ReadDesignInput(DesignInput::Pressure, "4", DesignUnit::MPa, '.').value;
        design.stress = ReadDesignInput(DesignInput::Stress, "137.9", DesignUnit::MPa, '.').value;
        options.cases.Of<CheckKind::Pressure>() = design;
    }
    if (checks == Checks::PressureAndSpan) {
        LoadCase load;
        load.contents = kDefaultWaterDensity;
        load.bendingStress =
            ReadLoadInput(LoadInput::BendingStress, "2300", DesignUnit::Psi, '.').value;
        load.spacing = ReadLoadInput(LoadInput::Spacing, "3", DesignUnit::Metre, '.').value;
        options.cases.Of<CheckKind::Span>() = load;
    }
    if (checks == Checks::Flow) {
        // Colebrook-White's iteration for every bore, with a limit for Fits.
        FlowCase flow;
        flow.density = kDefaultWaterDensity;
        flow.flowRate =
            ReadFlowInput(FlowInput::FlowRate, "50", DesignUnit::CubicMetrePerHour, '.', 0).value;
        flow.viscosity =
            ReadFlowInput(FlowInput::Viscosity, "1", DesignUnit::Centipoise, '.', 0).value;
        flow.roughness =
            ReadFlowInput(FlowInput::Roughness, "0.045", DesignUnit::Millimetre, '.', 0).value;
        flow.maxVelocity = 2;
        options.cases.Of<CheckKind::Flow>() = flow;
    }
    return options;
}

void TableOverCat(benchmark::State& state, const std::string& (*file)(),
                  const std::string& (*destination)(), Checks checks = Checks::None,
                  ferrolin::Materials materials = ferrolin::Materials::Carbon) {
    const std::string& data = file();
    const std::string& to = destination();
    const ferrolin::MaterialDensities densities{0.00000785f, 0.00000833f};
    const ferrolin::TableOptions options = OptionsFor(checks, materials);
    // The table's bytes, once, for the baseline to cat.
    const std::string output = data + ".csv";
    {
        const std::string text = ferrolin::PropertyTable(Load(data), densities, options);
        std::FILE* out = std::fopen(output.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
        state.counters["output_mb"] = static_cast<double>(text.size()) / 1e6;
    }
    Clock::duration cat{};
    Clock::duration table{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(Load(data).RowCount());
        Cat(output, to);
        const auto middle = Clock::now();
        DestinationSink sink(to);
        ferrolin::WritePropertyTable(Load(data), densities, options, sink);
        table += Clock::now() - middle;
        cat += middle - start;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cat_ms"] = std::chrono::duration<double, std::milli>(cat).count() / iterations;
    state.counters["table_ms"] =
        std::chrono::duration<double, std::milli>(table).count() / iterations;
    state.counters["table_over_cat"] =
        std::chrono::duration<double>(table) / std::chrono::duration<double>(cat);
    std::filesystem::remove(output);
    if (to != NullDestination()) {
        std::filesystem::remove(to);
    }
}

BENCHMARK_CAPTURE(TableOverCat, MostRows_ToNull, &WorstCaseFile, &NullDestination)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableOverCat, MostRows_ToFile, &WorstCaseFile, &FileDestination)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableOverCat, DistinctRows_ToNull, &DistinctRowsFile, &NullDestination)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableOverCat, DistinctRows_ToFile, &DistinctRowsFile, &FileDestination)
    ->Unit(benchmark::kMillisecond);
// Both materials, without a case and with each: their table_ms against the first's is what a
// case costs.
constexpr ferrolin::Materials kBoth = ferrolin::Materials::Both;
BENCHMARK_CAPTURE(TableOverCat, MostRows_Both, &WorstCaseFile, &NullDestination, Checks::None,
                  kBoth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableOverCat, MostRows_Pressure, &WorstCaseFile, &NullDestination,
                  Checks::Pressure, kBoth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableOverCat, MostRows_PressureAndSpan, &WorstCaseFile, &NullDestination,
                  Checks::PressureAndSpan, kBoth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableOverCat, MostRows_Flow, &WorstCaseFile, &NullDestination, Checks::Flow,
                  kBoth)
    ->Unit(benchmark::kMillisecond);
// Every cell its own bore: no record is made twice.
BENCHMARK_CAPTURE(TableOverCat, DistinctRows_Both, &DistinctRowsFile, &NullDestination,
                  Checks::None, kBoth)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TableOverCat, DistinctRows_Flow, &DistinctRowsFile, &NullDestination,
                  Checks::Flow, kBoth)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
