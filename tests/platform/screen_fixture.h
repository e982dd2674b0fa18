// Every subsystem at its start-up values and a fresh scripted host for each
// screen test, and small helpers for looking at the frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "hosts/scripted/scripted_host.h"
#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/poll.h"
#include "platform/screen.h"
#include "shell/program.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }
  static void resetAll() {
    shell::resetProgramState();
    scripted::scriptedReset();
  }
};

// Pixels of the frame that are not 0.
inline int litPixels() {
  int count = 0;
  for (auto p : screen.pixels) count += p != 0;
  return count;
}

// The error number an operation raises, or 0 when it raises none.
inline int errorOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const GameError& error) {
    return error.number;
  }
  return 0;
}
