// Reading QUARNEX.HLX into memory and by record.
#include "help/help_reader.h"

#include "help/help_file.h"
#include "platform/file_access.h"

namespace help {

std::optional<HelpRecords> openHelpFile(const std::string& path) {
  HelpRecords file;
  if (platform::readPlainFile(path, HelpFileLargest, file.bytes) != FileRead::Read)
    return std::nullopt;
  return file;
}

std::optional<unsigned char> helpRecord(const HelpRecords& file, int n) {
  // Testing n < 1 first keeps a zero or negative number from becoming a huge size in the cast.
  // With 10 bytes held, records 1 to 10 exist and 11 gives nothing.
  if (n < 1 || static_cast<std::size_t>(n) > file.bytes.size()) return std::nullopt;
  return static_cast<unsigned char>(file.bytes[static_cast<std::size_t>(n) - 1]);
}

HelpTopicBytes readHelpTopic(const HelpRecords& file, int firstRecord) {
  HelpTopicBytes topic;
  // The loop has no bound of its own: it stops at the end byte or when helpRecord runs past the
  // last byte.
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

}  // namespace help
