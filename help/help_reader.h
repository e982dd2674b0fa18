// The help file as the viewer reads it: QUARNEX.HLX taken whole into memory
// when the viewer opens it, then read one byte at a time by record number
// (record n is the byte at offset n - 1). Holding the bytes means a file
// that shrinks or vanishes while help is shown cannot fail half-way.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

constexpr const char* HelpFileName = "QUARNEX.HLX";

struct HelpRecords {
  std::string bytes;
};

// Far more than the file needs: the last topic starts at record 3509 and
// one page of 26 rows holds about 2,100 bytes. A larger file, an endless
// one or anything but a plain file is refused unread, so help can never
// fill the memory.
constexpr std::size_t HelpFileLargest = 64 * 1024;

namespace help {

// The whole file; nothing when it cannot be opened or read, is no plain
// file or is larger than HelpFileLargest.
std::optional<HelpRecords> openHelpFile(const std::string& path = HelpFileName);

// Record n, n >= 1; nothing past the end of the file.
std::optional<unsigned char> helpRecord(const HelpRecords& file, int n);

}  // namespace help

// A topic's bytes from its first record up to, not including, the first
// "\". When the file ends before the "\", `ended` is false and `text` holds
// what lay up to the end.
struct HelpTopicBytes {
  std::string text;
  bool ended = false;
};
namespace help {

HelpTopicBytes readHelpTopic(const HelpRecords& file, int firstRecord);

}  // namespace help
