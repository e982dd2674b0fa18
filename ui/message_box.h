// The modal message box.
#pragma once

#include <string_view>

// At most 28 characters; any key or click closes it.
void showMessage(std::string_view text);
