// The help file as the viewer reads it: QUARNEX.HLX taken whole into memory
// when the viewer opens it, then read one byte at a time by record number
// (record n is the byte at offset n - 1). Holding the bytes means a file
// that shrinks or vanishes while help is shown cannot fail half-way.
#pragma once

#include <optional>
#include <string>

constexpr const char* HelpFileName = "QUARNEX.HLX";

struct HelpRecords {
  std::string bytes;
};

// The whole file; nothing when it cannot be opened or read.
std::optional<HelpRecords> openHelpFile(const std::string& path = HelpFileName);

// Record n, n >= 1; nothing past the end of the file.
std::optional<unsigned char> helpRecord(const HelpRecords& file, int n);

// A topic's bytes from its first record up to, not including, the first
// "\". When the file ends before the "\", `ended` is false and `text` holds
// what lay up to the end.
struct HelpTopicBytes {
  std::string text;
  bool ended = false;
};
HelpTopicBytes readHelpTopic(const HelpRecords& file, int firstRecord);
