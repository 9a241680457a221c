// Loading the largest data file the table holds, beside a plain read of the same file,
// and one calculation of the worked example.
//
// Every allocation is counted, so the load reports the peak heap it needed over the
// file's size (peak_over_file) and what the table keeps (held_over_file).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "data/load_pipe_table.h"
#include "properties/numbers/number_formats.h"
#include "properties/section/calculate_properties.h"
#include "support/fake_table.h"
#include "worst_case_file.h"

namespace {

std::size_t gCurrent = 0;
std::size_t gPeak = 0;

}  // namespace

// Counting operator new: a size header in front of each block.
// The blocks come from malloc and go back to free, so new and delete stay matched.
void* operator new(std::size_t size) {  // NOLINT: counts every block
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *block = size;
    gCurrent += size;
    gPeak = std::max(gPeak, gCurrent);
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    auto* block =
        reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    gCurrent -= *block;
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }

namespace {

void BM_PlainRead(benchmark::State& state) {
    const std::string& path = WorstCaseFile();
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        std::vector<char> bytes(size);
        std::FILE* in = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_LoadPipeTable(benchmark::State& state) {
    const std::string& path = WorstCaseFile();
    const auto size = static_cast<double>(std::filesystem::file_size(path));
    double peak = 0;
    double held = 0;
    for (auto _ : state) {
        const std::size_t base = gCurrent;
        gPeak = gCurrent;
        {
            ferrolin::PipeTable table;
            std::int16_t counter = 0;
            table.SetColCount(kFields);
            ferrolin::LoadPipeTable(path, kFields, table, counter);
            held = static_cast<double>(gCurrent - base);
            benchmark::DoNotOptimize(table.Cell(20, 32766));
        }
        peak = static_cast<double>(gPeak - base);
    }
    state.counters["peak_over_file"] = peak / size;
    state.counters["held_over_file"] = held / size;
    state.SetBytesProcessed(
        static_cast<std::int64_t>(static_cast<double>(state.iterations()) * size));
}
BENCHMARK(BM_LoadPipeTable)->Unit(benchmark::kMillisecond);

// The plain read and the load in turn, each timed on its own: on a busy machine the ratio
// of their sums is steadier than the ratio of two benchmarks run one after the other.
void BM_LoadOverPlainRead(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string& path = WorstCaseFile();
    const auto size = std::filesystem::file_size(path);
    Clock::duration plain{};
    Clock::duration load{};
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            std::vector<char> bytes(size);
            std::FILE* in = std::fopen(path.c_str(), "rb");
            benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
            std::fclose(in);
            benchmark::ClobberMemory();
        }
        const auto middle = Clock::now();
        {
            ferrolin::PipeTable table;
            std::int16_t counter = 0;
            table.SetColCount(kFields);
            ferrolin::LoadPipeTable(path, kFields, table, counter);
            benchmark::DoNotOptimize(table.Cell(20, 32766));
        }
        plain += middle - start;
        load += Clock::now() - middle;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["plain_ms"] =
        std::chrono::duration<double, std::milli>(plain).count() / iterations;
    state.counters["load_ms"] =
        std::chrono::duration<double, std::milli>(load).count() / iterations;
    state.counters["load_over_plain"] =
        std::chrono::duration<double>(load) / std::chrono::duration<double>(plain);
}
BENCHMARK(BM_LoadOverPlainRead)->Unit(benchmark::kMillisecond);

void BM_CalculateProperties(benchmark::State& state) {
    const FakeTable table = FakeTable::WorkedExample();
    ferrolin::SectionProperties properties;
    const ferrolin::MaterialDensities densities{0.00000785f, 0.00000833f};
    for (auto _ : state) {
        ferrolin::CalculateProperties(table, 9, 7, 0, densities, '.', properties);
        benchmark::DoNotOptimize(properties);
    }
}
BENCHMARK(BM_CalculateProperties);

// The eleven number texts of one cell, as a summary or a table record writes them.
void BM_NumberTexts(benchmark::State& state) {
    const FakeTable table = FakeTable::WorkedExample();
    ferrolin::SectionProperties p;
    ferrolin::CalculateProperties(table, 9, 7, 0, {0.00000785f, 0.00000833f}, '.', p);
    const std::array<ferrolin::Extended, 8> lengths = {
        p.WallThickness, p.OutsideDiameter,  p.InsideDiameter, ferrolin::Radius(p),
        p.MassPerMetre,  p.CrossSectionArea, p.OutsideArea,    p.InsideArea};
    const std::array<float, 3> scientific = {p.SectionModulus, p.MomentOfInertia,
                                             p.RadiusOfGyration};
    for (auto _ : state) {
        for (const ferrolin::Extended value : lengths) {
            benchmark::DoNotOptimize(ferrolin::LengthFormat(value, '.'));
        }
        for (const float value : scientific) {
            benchmark::DoNotOptimize(ferrolin::ScientificFormat(value, '.'));
        }
    }
}
BENCHMARK(BM_NumberTexts);

}  // namespace

// Both the plain read and the load get their memory from the heap, not from fresh pages
// of the kernel, whose first touch costs more than the work measured on some machines.
int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
