// The undo and redo lists: every move the player makes is recorded, so it
// can be taken back and made again. Two stacks of up to 500 records; entry 0
// exists only because game files carry it.
#pragma once

#include <array>
#include <cstdint>

struct MoveRecord {
  std::int16_t column = 0;
  std::int16_t row = 0;
  std::int16_t moveCode = 0;  // as chosen, before any internal folding
  bool operator==(const MoveRecord&) const = default;
};

constexpr int UndoCapacity = 500;

struct UndoRedoLists {
  std::array<MoveRecord, UndoCapacity + 1> undoList{};  // UndoList, 1..undoCount
  std::array<MoveRecord, UndoCapacity + 1> redoList{};  // RedoList, 1..redoCount
  int undoCount = 0;
  int redoCount = 0;
  bool operator==(const UndoRedoLists&) const = default;
};

extern UndoRedoLists moveHistory;

namespace core {

void resetMoveHistory();  // tests

}  // namespace core
