// Reading QUARNEX.HLX into memory and by record.
#include "help/help_reader.h"

#include <cstdio>

#include "help/help_file.h"

std::optional<HelpRecords> openHelpFile(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  HelpRecords file;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) file.bytes.append(chunk, got);
  // A folder of that name opens but cannot be read.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return file;
}

std::optional<unsigned char> helpRecord(const HelpRecords& file, int n) {
  if (n < 1 || static_cast<std::size_t>(n) > file.bytes.size()) return std::nullopt;
  return static_cast<unsigned char>(file.bytes[static_cast<std::size_t>(n) - 1]);
}

HelpTopicBytes readHelpTopic(const HelpRecords& file, int firstRecord) {
  HelpTopicBytes topic;
  for (int n = firstRecord;; ++n) {
    const std::optional<unsigned char> byte = helpRecord(file, n);
    if (!byte) return topic;
    if (*byte == static_cast<unsigned char>(HelpTopicEnd)) {
      topic.ended = true;
      return topic;
    }
    topic.text += static_cast<char>(*byte);
  }
}
