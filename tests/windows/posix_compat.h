// The one POSIX call the tests and tools make for their own temporary
// folders, for the Windows build, where the C library lacks it. Forced
// into each of them by cmake/windows.cmake; the game never uses it.
#pragma once

#include <direct.h>
#include <errno.h>
#include <process.h>
#include <string.h>
#include <windows.h>

// mkdtemp(3): the trailing XXXXXX of `pattern` made unique, the folder
// made; nullptr when none could be.
inline char* mkdtemp(char* pattern) {
  const size_t length = strlen(pattern);
  if (length < 6 || strcmp(pattern + length - 6, "XXXXXX") != 0) return nullptr;
  static unsigned long long counter = 0;
  static const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    unsigned long long n = GetTickCount64() * 6364136223846793005ull +
                           static_cast<unsigned long long>(_getpid()) * 1442695040888963407ull +
                           ++counter * 2862933555777941757ull;
    for (size_t i = length - 6; i < length; ++i, n /= 36) pattern[i] = Letters[n % 36];
    if (_mkdir(pattern) == 0) return pattern;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// quarnex-replay reports crashes by signal; Windows has no bus error apart
// from the access violation SIGSEGV already stands for.
#include <csignal>
#ifndef SIGBUS
#define SIGBUS SIGSEGV
#endif
