/*
 * Gives the computer's current local date as text, zero-padded, year first, such as "2026-01-05".
 */
#include "title_block.h"

#include <ctime>

namespace ferrolin {

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace ferrolin
