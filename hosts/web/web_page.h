// The page's side of the web host, written in JavaScript (web_page.js): the
// canvas, the waits that the player's events end early, Web Audio and the
// saved-files folder. Declared here so the C++ side calls them by name.
#pragma once

#include <cstdint>

extern "C" {

// Sets up the canvas and its event handlers; 0 when the page has no canvas.
int quarnex_open_canvas();
void quarnex_close_canvas();
// Puts `rows` rows of 640 RGBA pixels, starting at row `top`, on the canvas;
// `frame` is the whole frame.
void quarnex_present(const std::uint32_t* frame, int top, int rows);
void quarnex_show_cursor(int shown);

// Returns after `milliseconds` (never, when negative: only an event ends
// it), or earlier when a key, the pointer or a touch reaches the page or
// the page is shown again or hidden. The program's stack is put aside
// meanwhile, so the browser is free.
void quarnex_wait(double milliseconds);

// 1 once after the page was hidden (or left), when the browser may discard
// it without another word; 0 otherwise.
int quarnex_take_hide();

// Seconds since local midnight, from the page's clock.
double quarnex_seconds_since_midnight();

// 0: no audio yet (it starts at the first key or click); 1: resting;
// 2: playing, or about to.
int quarnex_audio_state();
void quarnex_audio_rest();
void quarnex_audio_wake();

// The saved-files folder: mounted and filled from IndexedDB before the game
// starts, written back after every change. 1 when that worked.
int quarnex_load_saves(const char* folder);
int quarnex_store_saves();

void quarnex_program_ended(int exitCode);
// The game's name entry shows (1) or has gone (0): a touch device's page
// then offers its text field, whose keys reach the game as typed ones.
void quarnex_name_entry(int shown);
// The text of the message box that shows (UTF-8), for the page's live
// region; empty when it has gone.
void quarnex_announce(const char* text);
// A failure that ends the program, in the page's status line.
void quarnex_show_failure(const char* message);
// What follows '#' in the page's address (a shared game's link), to be
// freed by the caller.
char* quarnex_link_fragment();
}
