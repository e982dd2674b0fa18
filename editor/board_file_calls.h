// Where the editor calls the board file operations of storage/.
#pragma once

// PENDING: storage's saveBoard and confirmDiscardBoard have not landed yet;
// until they do, nothing is saved and the question goes on at once.
inline bool askToSaveBoard() { return true; }
inline void saveEditedBoard() {}
