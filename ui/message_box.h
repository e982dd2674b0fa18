// The modal message box.
#pragma once

#include <string_view>

namespace ui {

// At most 28 characters; any key or click closes it.
void showMessage(std::string_view text);

}  // namespace ui
