#include "property_table.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "ordered_blocks.h"
#include "record_writer.h"

namespace ferrolin {
namespace {

// A block of the largest file's rows is about half a megabyte of text.
constexpr std::int32_t kRowsPerBlock = 128;
constexpr unsigned kMaxThreads = 8;

int ThreadsFor(const TableOptions& options) {
    if (options.threads > 0) {
        return options.threads;
    }
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
}

}  // namespace

void WritePropertyTable(const PipeTable& table, const MaterialDensities& densities,
                        const TableOptions& options, TextSink& sink) {
    const RecordWriter records(table, densities, options);
    std::string header;
    records.AppendHeader(header);
    sink.Write(header);
    // The rows go a block at a time, each made on a thread of its own and written in
    // order: the whole table is many times the file's size, and its numbers take most of
    // its time.
    const std::int32_t first = table.FixedRows();
    const std::int32_t rows = std::max(table.RowCount() - first, 0);
    const int blocks = (rows + kRowsPerBlock - 1) / kRowsPerBlock;
    if (options.lightest == LightestOf::Table) {
        // Every row is weighed, a block at a time on the threads, before the one record.
        std::vector<RecordWriter::RowsLightest> ofBlocks(static_cast<std::size_t>(blocks));
        MakeInOrder(
            blocks, ThreadsFor(options),
            [&](int block, std::string&) {
                const std::int32_t start = first + block * kRowsPerBlock;
                records.ChooseInRows(start, std::min(start + kRowsPerBlock, table.RowCount()),
                                     ofBlocks[static_cast<std::size_t>(block)]);
            },
            [](std::string&) {});
        RecordWriter::RowsLightest all;
        for (RecordWriter::RowsLightest& block : ofBlocks) {
            all.resize(block.size());
            for (std::size_t m = 0; m < block.size(); ++m) {
                all[m].insert(all[m].end(), block[m].begin(), block[m].end());
            }
        }
        all.resize(records.MaterialCount());
        std::string text;
        records.AppendTableLightest(all, text);
        sink.Write(text);
        return;
    }
    MakeInOrder(
        blocks, ThreadsFor(options),
        [&](int block, std::string& text) {
            const std::int32_t start = first + block * kRowsPerBlock;
            records.AppendRows(start, std::min(start + kRowsPerBlock, table.RowCount()), text);
        },
        [&](std::string& text) { sink.Write(text); });
}

namespace {

class TextOf final : public TextSink {
public:
    void Write(std::string_view text) override { text_ += text; }
    std::string text_;
};

}  // namespace

std::string PropertyTable(const PipeTable& table, const MaterialDensities& densities,
                          const TableOptions& options) {
    TextOf text;
    WritePropertyTable(table, densities, options, text);
    return std::move(text.text_);
}
}  // namespace ferrolin
