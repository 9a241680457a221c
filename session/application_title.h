// The application's title: the caption of the standard error box and of the task-bar
// entry. The main block sets it first, the main window's creation again.
#pragma once

#include <string>

namespace ferrolin {

void SetApplicationTitle(std::string title);
const std::string& ApplicationTitle();

}  // namespace ferrolin
