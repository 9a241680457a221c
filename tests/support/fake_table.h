// A few cells by column and row, standing in for the loaded table.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "properties/section/cell_source.h"

class FakeTable final : public ferrolin::CellSource {
public:
    FakeTable& Set(std::int32_t column, std::int32_t row, std::string text) {
        cells_[{column, row}] = std::move(text);
        return *this;
    }
    std::string_view Cell(std::int32_t column, std::int32_t row) const override {
        const auto it = cells_.find({column, row});
        return it == cells_.end() ? std::string_view() : std::string_view(it->second);
    }

    // The worked example's row: 2" pipe, nominal bore 50, OD 60.3, and a Sch 40 wall of
    // 3.91 in column 9 under the heading "STD".
    static FakeTable WorkedExample() {
        FakeTable table;
        table.Set(0, 7, "2").Set(1, 7, "50").Set(2, 7, "60.3").Set(9, 7, "3.91");
        table.Set(9, 0, "STD");
        return table;
    }

private:
    std::map<std::pair<std::int32_t, std::int32_t>, std::string> cells_;
};
