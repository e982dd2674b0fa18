// The Windows program's command line, answers and session end.
#include "hosts/sdl/windows_desktop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <shellapi.h>
#include <windows.h>

#include <csignal>
#include <cstdio>

#include "platform/control_flow.h"
#include "platform/windows_text.h"
#include "shell/end_request.h"

namespace sdl {

namespace {

HWND watchedWindow = nullptr;
WNDPROC sdlWindowProcedure = nullptr;

// The session ends once this message returns: the rescue is written first,
// and the program ends by itself.
[[noreturn]] void endWithTheSession() {
  int code = 128 + SIGTERM;
  try {
    shell::endOnRequest(SIGTERM);
  } catch (const ProgramEnd& end) {
    code = end.exitCode;
  } catch (...) {}
  std::fflush(nullptr);
  ExitProcess(static_cast<UINT>(code));
}

LRESULT CALLBACK sessionWindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  // Asked whether the session may end: yes. Only the end itself, which
  // another program's no may still call off, ends the game.
  if (message == WM_QUERYENDSESSION) return TRUE;
  if (message == WM_ENDSESSION && w) endWithTheSession();
  return CallWindowProcW(sdlWindowProcedure, window, message, w, l);
}

// SDL makes the window and may make it again (full screen and back): each
// window the game shows gets the procedure in front of SDL's.
int SDLCALL watchWindow(void*, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  SDL_Window* window = SDL_GetWindowFromID(event->window.windowID);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info)) return 0;
  if (info.info.win.window == watchedWindow) return 0;
  watchedWindow = info.info.win.window;
  const LONG_PTR previous = SetWindowLongPtrW(watchedWindow, GWLP_WNDPROC,
                                              reinterpret_cast<LONG_PTR>(sessionWindowProcedure));
  if (reinterpret_cast<WNDPROC>(previous) != sessionWindowProcedure)
    sdlWindowProcedure = reinterpret_cast<WNDPROC>(previous);
  return 0;
}

}  // namespace

std::vector<std::string> programArguments() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(platform::utf8Text(words[i]));
  LocalFree(words);
  return arguments;
}

bool attachStartingConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  // A GUI program's standard streams lead nowhere until they are opened on
  // the console.
  if (!std::freopen("CONOUT$", "w", stdout) || !std::freopen("CONOUT$", "w", stderr)) return false;
  return true;
}

void answerPlayer(const std::string& text, bool refusal, bool console) {
  if (console) {
    std::fputs(text.c_str(), refusal ? stderr : stdout);
    std::fflush(nullptr);
    return;
  }
  MessageBoxW(nullptr, platform::wideText(text).c_str(), L"Quarnex",
              MB_OK | (refusal ? MB_ICONERROR : MB_ICONINFORMATION));
}

void useTheWindowsVideoDriver() {
  if (GetEnvironmentVariableW(L"SDL_VIDEODRIVER", nullptr, 0) == 0)
    SetEnvironmentVariableW(L"SDL_VIDEODRIVER", L"windows");
}

void watchForSessionEnd() { SDL_AddEventWatch(watchWindow, nullptr); }

}  // namespace sdl
