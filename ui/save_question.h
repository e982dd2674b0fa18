// The "Save before proceding?" question box with Yes, No and Cancel.
#pragma once

enum SaveAnswer : int { AnswerYes = 1, AnswerCancel = 2, AnswerNo = 3 };

// Asks and returns the answer. Leaves its drawing for the caller to remove.
int askYesNoCancel();
