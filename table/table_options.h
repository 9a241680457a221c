// What a table holds and how it is written.
#pragma once

#include "table_fields.h"

namespace ferrolin {

enum class Materials { Carbon, Stainless, Both };

struct TableOptions {
    Materials materials = Materials::Carbon;
    TableFormat format = TableFormat::Csv;
    // Each stored single as the shortest decimal that reads back to it, instead of the
    // texts the window shows.
    bool raw = false;
    char decimalSeparator = '.';
    // Threads that make the records; 0 for one on each core, up to a few.
    int threads = 0;
};

}  // namespace ferrolin
