// Builds data/QUARNEX.HLX, the help file, from the topic texts in
// tools/help. Run from the repository root, or give the folders:
//
//   make_help [HELP_SOURCE_FOLDER [OUTPUT_FILE]]
//
// Fails with a message, writing nothing, when a topic does not fit.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "tools/generators/help_build.h"

int main(int argc, char** argv) {
  const std::string sources = argc > 1 ? argv[1] : "tools/help";
  const std::string output = argc > 2 ? argv[2] : "data/QUARNEX.HLX";
  std::string file;
  try {
    file = buildHelpFile(readHelpSources(sources));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_help: %s\n", e.what());
    return 1;
  }
  std::ofstream out(output, std::ios::binary);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "make_help: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("make_help: wrote %s, %zu bytes\n", output.c_str(), file.size());
  // How much room each topic has left, for whoever edits the texts next.
  for (int t = 1; t < HelpTopicCount; ++t) {
    const std::size_t start = HelpTopicOffsets[t] - 1;
    const std::size_t used = file.find(HelpTopicEnd, start) + 1 - start;
    std::printf("  topic %d: %zu of %d bytes\n", t, used,
                HelpTopicOffsets[t + 1] - HelpTopicOffsets[t]);
  }
  return 0;
}
