/*
 * Holds one title for the whole program, empty until set and created on first use.
 */
#include "application_title.h"

namespace ferrolin {
namespace {

std::string& Title() {
    static std::string title;
    return title;
}

}  // namespace

void SetApplicationTitle(std::string title) { Title() = std::move(title); }
const std::string& ApplicationTitle() { return Title(); }

}  // namespace ferrolin
