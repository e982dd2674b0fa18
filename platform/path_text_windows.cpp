// Paths and text on Windows: UTF-8 in the game, UTF-16 at the system.
#include <windows.h>

#include "platform/path_text.h"
#include "platform/windows_text.h"

namespace platform {

std::wstring wideText(std::string_view text) {
  // The conversion call fails on a length of zero, so empty text returns before it.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // Without an output buffer the call only counts UTF-16 units; the explicit size adds no
  // terminator, so the 4 bytes of "Zoë" give 3.
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string utf8Text(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::string systemErrorText(unsigned long code) {
  wchar_t* message = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  // Copies the message before its system-allocated buffer is freed; a code without one becomes
  // "error " and its decimal number.
  std::wstring text = length ? std::wstring(message, length) : L"error " + std::to_wstring(code);
  if (message) LocalFree(message);
  // Strips the whole trailing run: "Access is denied.\r\n" becomes "Access is denied".
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
    text.pop_back();
  return utf8Text(text);
}

// Goes through wide text because a path built from narrow text would be read in the active code
// page.
std::filesystem::path pathFromText(const std::string& text) { return wideText(text); }

std::string textOfPath(const std::filesystem::path& path) { return utf8Text(path.native()); }

}  // namespace platform
