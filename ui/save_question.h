// The Yes/No/Cancel question box: "Save before proceding?" and the
// question before a save replaces a file of another name.
#pragma once

#include <string_view>

enum SaveAnswer : int { AnswerYes = 1, AnswerCancel = 2, AnswerNo = 3 };

// The question asked before a changed game or board is thrown away.
inline constexpr std::string_view SaveQuestion = "Save before proceding?";

namespace ui {

// Asks `question` (at most 28 characters) and returns the answer. Leaves its
// drawing for the caller to remove.
int askYesNoCancel(std::string_view question = SaveQuestion);

}  // namespace ui
