// What every fuzz target shares: a folder of its own as the current
// directory, the shipped pictures in the sprite table, the program's state
// back to start-up before each input, and the rule that an input the game
// accepted must never reach an error handler.
#pragma once

#include <functional>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/scripted/scripted_host.h"

// The input as text.
std::string inputText(const std::uint8_t* data, std::size_t size);

// Start-up state, the shipped pictures loaded, a graphics screen, the
// pointer reset, and the scripted host with `script` and no other files in
// the folder than the shipped data files.
void freshSession(std::string_view script, ScriptedOptions options = {});

// A new script for the next operation; the program's state stays.
void nextScript(std::string_view script);

// Writes `bytes` under `name` in the folder (the game's own reader then
// opens it).
void putFile(const std::string& name, std::string_view bytes);

// Runs one of the game's operations until it returns or the script runs
// out. Anything else that escapes (an error number, a state change unless
// `mayChangeState`) is a finding: the run aborts with a message.
void runOperation(const char* what, const std::function<void()>& operation,
                  bool mayChangeState = false);

// Aborts with `what` when `holds` is false.
void require(bool holds, const char* what);
