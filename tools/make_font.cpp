// Builds platform/font_cp437.cpp, the 8x16 glyphs of the PC character set,
// from Linux console fonts (PSF 1 or 2, already decompressed) that carry a
// Unicode table. Each of the 256 code page 437 characters takes the glyph the
// first font that has one maps to its code point; no single console font
// covers both the Latin letters and the PC's dingbats and block elements, so
// several can be given. What none of them has is drawn here by hand.
//
//   zcat /usr/share/consolefonts/Uni2-VGA16.psf.gz > /tmp/Uni2-VGA16.psf
//   zcat /usr/share/consolefonts/FullGreek-VGA16.psf.gz > /tmp/FullGreek-VGA16.psf
//   make_font platform/font_cp437.cpp /tmp/Uni2-VGA16.psf /tmp/FullGreek-VGA16.psf
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Glyph = std::array<std::uint8_t, 16>;

// Code page 437 to Unicode. 0 has no glyph of its own and stays blank.
constexpr std::array<char32_t, 256> Cp437ToUnicode = [] {
  std::array<char32_t, 256> table{};
  constexpr char32_t low[32] = {0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  constexpr char32_t high[128] = {
      0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
      0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
      0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
      0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
      0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
      0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
      0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
      0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
      0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
      0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
      0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
      0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
  for (int c = 0; c < 32; ++c) table[c] = low[c];
  for (int c = 32; c < 127; ++c) table[c] = static_cast<char32_t>(c);
  table[127] = 0x2302;
  for (int c = 128; c < 256; ++c) table[c] = high[c - 128];
  return table;
}();

// Code points that fonts commonly use instead of the canonical ones.
const std::map<char32_t, std::vector<char32_t>> Alternatives = {
    {0x00DF, {0x03B2}},  // sharp s doubles as beta
    {0x00B5, {0x03BC}},  // micro sign and mu
    {0x03B5, {0x2208}},  // epsilon and element-of
    {0x2219, {0x00B7}},  // bullet operator and middle dot
    {0x03A9, {0x2126}},  // omega and ohm
    {0x00A0, {0x0020}},  // no-break space is a space
};

struct PsfFont {
  std::vector<Glyph> glyphs;
  std::map<char32_t, int> glyphOf;  // code point -> glyph index
};

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence of a PSF 2 table; advances `at`.
char32_t decodeUtf8(const std::vector<std::uint8_t>& d, std::size_t& at) {
  std::uint8_t lead = d[at++];
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 0; i < extra && at < d.size(); ++i) cp = cp << 6 | (d[at++] & 0x3F);
  return cp;
}

bool readGlyphs(const std::vector<std::uint8_t>& d, std::size_t start, std::size_t count,
                std::size_t height, PsfFont& font) {
  if (height != 16 || start + count * height > d.size()) return false;
  font.glyphs.resize(count);
  for (std::size_t g = 0; g < count; ++g)
    for (std::size_t row = 0; row < 16; ++row) font.glyphs[g][row] = d[start + g * 16 + row];
  return true;
}

bool readPsf1(const std::vector<std::uint8_t>& d, PsfFont& font) {
  std::size_t count = (d[2] & 1) ? 512 : 256;
  if (!(d[2] & 2)) return false;  // no Unicode table
  if (!readGlyphs(d, 4, count, d[3], font)) return false;
  std::size_t at = 4 + count * 16;
  for (std::size_t g = 0; g < count && at + 1 < d.size(); ++g) {
    bool inSequence = false;
    for (; at + 1 < d.size(); at += 2) {
      unsigned value = d[at] | d[at + 1] << 8;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) inSequence = true;  // combining sequences are of no use here
      if (!inSequence) font.glyphOf.emplace(value, static_cast<int>(g));
    }
    at += 2;
  }
  return true;
}

bool readPsf2(const std::vector<std::uint8_t>& d, PsfFont& font) {
  if (d.size() < 32) return false;
  std::uint32_t headerSize = le32(d, 8), flags = le32(d, 12), count = le32(d, 16);
  std::uint32_t bytesPerGlyph = le32(d, 20), height = le32(d, 24), width = le32(d, 28);
  if (!(flags & 1) || width != 8 || bytesPerGlyph != 16) return false;
  if (!readGlyphs(d, headerSize, count, height, font)) return false;
  std::size_t at = headerSize + static_cast<std::size_t>(count) * 16;
  for (std::uint32_t g = 0; g < count && at < d.size(); ++g) {
    bool inSequence = false;
    while (at < d.size() && d[at] != 0xFF) {
      if (d[at] == 0xFE) {
        inSequence = true;
        ++at;
        continue;
      }
      char32_t cp = decodeUtf8(d, at);
      if (!inSequence) font.glyphOf.emplace(cp, static_cast<int>(g));
    }
    ++at;
  }
  return true;
}

bool readPsf(const std::string& path, PsfFont& font) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) return readPsf1(d, font);
  if (d.size() >= 4 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86)
    return readPsf2(d, font);
  return false;
}

// A check mark in the shape of the PC's square-root sign, for fonts without one.
constexpr Glyph HandCheckMark = {0x00, 0x0F, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C, 0xEC,
                                 0x6C, 0x6C, 0x3C, 0x1C, 0x00, 0x00, 0x00, 0x00};
// A box with a question mark: the sign of a glyph the font lacks.
constexpr Glyph HandMissing = {0x00, 0x00, 0xFE, 0x82, 0xBA, 0x8A, 0x92, 0x92,
                               0x82, 0x92, 0x82, 0xFE, 0x00, 0x00, 0x00, 0x00};

// The solid pointers right and left: the console fonts that have a glyph for
// these code points draw an arrow there.
constexpr Glyph HandPointerRight = {0x00, 0x00, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFE,
                                    0xF8, 0xF0, 0xE0, 0xC0, 0x80, 0x00, 0x00, 0x00};
constexpr Glyph HandPointerLeft = {0x00, 0x00, 0x02, 0x06, 0x0E, 0x1E, 0x3E, 0xFE,
                                   0x3E, 0x1E, 0x0E, 0x06, 0x02, 0x00, 0x00, 0x00};

// Characters always drawn here, whatever the fonts hold.
bool alwaysHandDrawn(int code) { return code == 0 || code == 16 || code == 17; }

Glyph handDrawn(int code) {
  switch (code) {
    case 16: return HandPointerRight;
    case 17: return HandPointerLeft;
    case 251: return HandCheckMark;
    case 0:
    case 32:
    case 255: return Glyph{};
    default: return HandMissing;
  }
}

bool findGlyph(const std::vector<PsfFont>& fonts, char32_t cp, Glyph& glyph) {
  std::vector<char32_t> candidates{cp};
  if (auto alt = Alternatives.find(cp); alt != Alternatives.end())
    candidates.insert(candidates.end(), alt->second.begin(), alt->second.end());
  for (const PsfFont& font : fonts) {
    for (char32_t c : candidates) {
      if (auto it = font.glyphOf.find(c); it != font.glyphOf.end()) {
        glyph = font.glyphs[it->second];
        return true;
      }
    }
  }
  return false;
}

std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

void writeTable(std::FILE* out, const std::array<Glyph, 256>& table, const std::string& sources) {
  std::fprintf(out,
               "// The 8x16 glyphs of code page 437, generated by tools/make_font from the\n"
               "// console fonts %s\n"
               "// (origin and licence: platform/FONT-LICENSE.txt). Do not edit by hand.\n"
               "#include \"platform/font_cp437.h\"\n\n"
               "const std::uint8_t Font8x16[256][16] = {\n",
               sources.c_str());
  for (int c = 0; c < 256; ++c) {
    std::fprintf(out, "    {");
    for (int row = 0; row < 16; ++row)
      std::fprintf(out, "0x%02X%s", table[c][row], row < 15 ? ", " : "");
    std::fprintf(out, "},  // %d\n", c);
  }
  std::fprintf(out, "};\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_font OUTPUT.cpp FONT.psf [MORE.psf ...]\n");
    return 2;
  }
  std::vector<PsfFont> fonts(argc - 2);
  std::string sources;
  for (int i = 2; i < argc; ++i) {
    if (!readPsf(argv[i], fonts[i - 2])) {
      std::fprintf(stderr, "make_font: %s is not an 8x16 PSF font with a Unicode table\n", argv[i]);
      return 1;
    }
    sources += (i > 2 ? " and " : "") + baseName(argv[i]);
  }
  std::array<Glyph, 256> table{};
  for (int c = 0; c < 256; ++c) {
    if (!alwaysHandDrawn(c) && findGlyph(fonts, Cp437ToUnicode[c], table[c])) continue;
    table[c] = handDrawn(c);
    if (!alwaysHandDrawn(c)) std::fprintf(stderr, "make_font: character %d drawn by hand\n", c);
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::fprintf(stderr, "make_font: cannot write %s\n", argv[1]);
    return 1;
  }
  writeTable(out, table, sources);
  return std::fclose(out) == 0 ? 0 : 1;
}
