// The editor loop's key and press handling.
#pragma once

#include <string>

// A key read by the editor loop, after it removed the keyboard cursor.
void handleEditorKey(const std::string& key);
// A button seen down by the editor loop, after it hid the pointer.
void handleEditorPress();
