/*
 * Checks a compressed skin file as the skin reader would see it. CheckSkinFile loads the file with
 * TSkinReader, adds up every part of the unpacked archive against UnpackedSize, and checks entry
 * names and bitmaps. It then passes the definition's text to CheckDefinition. CheckDefinition
 * walks the lines, tracking the current section and its keys; KindOf classifies each key and
 * CheckValue judges its value. For bitmap names CheckValue asks a BitmapLookup, which
 * ReaderBitmaps answers from the loaded archive. Problems are returned as sentences in the order
 * found.
 */
#include "tools/skinpack/skin_check.h"

#include <set>

#include "platform/gdi/codecs/bmp.h"
#include "skin/data/lzh.h"
#include "skin/data/quick_ini.h"
#include "skin/data/skin_message.h"
#include "skin/data/skin_reader.h"
#include "skin/data/skin_values.h"
#include "skin/data/text_rules.h"

namespace skinpack {

namespace {

using skin::AsciiLower;

// Keys are looked up after lower-casing, so every name here is lower case; a key in this set names
// a bitmap in any section.
const std::set<std::string> kBitmapKeys = {"image",      "bitmap",      "checkbutton", "radiobutton",
                                           "border",     "glyphimage",  "buttonimage", "textback",
                                           "menubar",    "****"};
const std::set<std::string> kEdgeKeys = {"left", "right", "top", "bottom"};
const std::set<std::string> kIntegerKeys = {
    "style", "leftwidth", "rightwidth", "topheight", "bottomheight", "frame", "trans", "tile", "normalcolour",
    "mouseovercolour", "pressedcolour", "framecount", "radiobuttonframe", "checkbuttonframe",
    "backgroundalignment", "backgroundleftshift", "backgroundrightshift", "textshift", "textshiftvert",
    "textrightclip", "textalignment", "textbackground", "txtbackleft", "txtbackright", "activetextr",
    "activetextg", "activetextb", "inactivetextr", "inactivetextg", "inactivetextb", "fontheight", "tilemenu",
    "tileleftmenu", "tilerightmenu", "action", "align", "xcoord", "ycoord", "visibility", "visibility1",
    "combineop"};
const std::set<std::string> kColourKeys = {"normalcolour2", "mouseovercolour2", "pressedcolour2"};

enum class ValueKind { Ignored, Integer, Colour, Bitmap };

// The order of the tests settles overlaps. In section colours every key is a colour, colour keys
// win over bitmap keys, and personality's edge rules come before the general integer list. So in
// personality, "left" is a bitmap and "lefttopheight" an integer. Anything unmatched is not
// checked.
ValueKind KindOf(const std::string& section, const std::string& key) {
  if (section == "colours") return ValueKind::Colour;
  if (section.rfind("colour", 0) == 0 && key == "color") return ValueKind::Colour;
  // Six-character keys starting with "color", such as "color1".
  if (section == "customcolors" && key.size() == 6 && key.rfind("color", 0) == 0) return ValueKind::Colour;
  if (kColourKeys.count(key)) return ValueKind::Colour;
  if (kBitmapKeys.count(key)) return ValueKind::Bitmap;
  if (section == "personality") {
    if (kEdgeKeys.count(key)) return ValueKind::Bitmap;
    for (const char* edge : {"left", "right", "top", "bottom"}) {
      for (const char* suffix : {"topheight", "botheight", "frame", "stretch", "trans"}) {
        if (key == std::string(edge) + suffix) return ValueKind::Integer;
      }
    }
  }
  if (kIntegerKeys.count(key)) return ValueKind::Integer;
  return ValueKind::Ignored;
}

// Counts runs of digits, not signs or separators: "255, 128,0" gives 3, "-5" gives 1 and "1.5"
// gives 2.
int CountNumbers(const std::string& value) {
  int count = 0;
  bool inNumber = false;
  for (const char c : value) {
    const bool digit = c >= '0' && c <= '9';
    if (digit && !inNumber) ++count;
    inNumber = digit;
  }
  return count;
}

std::string CheckValue(ValueKind kind, const std::string& value, const BitmapLookup& bitmaps) {
  switch (kind) {
    case ValueKind::Integer: {
      std::string s = value;
      // A leading 0x or 0X becomes $ before ParseSkinInteger sees it; a bare "0x" is left as it
      // is.
      if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.replace(0, 2, "$");
      std::int32_t parsed = 0;
      return skin::ParseSkinInteger(s, parsed) ? "" : "is not an integer";
    }
    case ValueKind::Colour: {
      const int numbers = CountNumbers(value);
      if (numbers < 3) return "has " + std::to_string(numbers) + " of the 3 numbers red green blue";
      if (numbers > 3) return "has more than 3 numbers; the rest are ignored";
      return "";
    }
    case ValueKind::Bitmap: {
      // BitmapEntryName yields nothing when the value does not name a .bmp; a name it finds is
      // looked up lower-cased.
      const auto name = skin::BitmapEntryName(value);
      if (!name) return "does not name a .bmp file (lower-case extension)";
      const std::string problem = bitmaps.Problem(AsciiLower(*name));
      return problem.empty() ? "" : "names " + *name + ", which " + problem;
    }
    case ValueKind::Ignored:
      break;
  }
  return "";
}

class ReaderBitmaps final : public BitmapLookup {
 public:
  explicit ReaderBitmaps(const skin::TSkinReader& reader) : m_reader(reader) {}
  // Extract gives no bytes both for a missing and for an empty entry, so the two share one
  // message; otherwise the bytes must decode with DecodeBmp.
  std::string Problem(const std::string& lowerName) const override {
    const auto bytes = m_reader.Extract(lowerName);
    if (bytes.empty()) return "is missing or empty";
    if (!platform::codecs::DecodeBmp(bytes)) return "does not decode as a bitmap";
    return "";
  }

 private:
  const skin::TSkinReader& m_reader;
};

}  // namespace

// Keeps the current section, the sections already seen and the keys of the current section. Each
// problem is prefixed with its line's count from the start of the text.
std::vector<std::string> CheckDefinition(const std::string& text, const BitmapLookup& bitmaps) {
  std::vector<std::string> problems;
  std::set<std::string> sections;
  std::set<std::string> keys;
  std::string section;
  bool sectionIgnored = false;
  int lineNumber = 0;
  for (std::string_view raw : skin::SplitLines(text)) {
    // Counted before blank and ';' lines are skipped, so every line of the text counts.
    ++lineNumber;
    const std::string line(skin::TrimControls(raw));
    const std::string where = "definition line " + std::to_string(lineNumber) + ": ";
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      const std::string inner = line.substr(1, line.size() - 2);
      // Spaces or control characters just inside the brackets are reported; the section is still
      // tracked under the name as written.
      if (std::string(skin::TrimControls(inner)) != inner) {
        problems.push_back(where + "section " + line + " has spaces inside its brackets and is never found");
      }
      section = AsciiLower(inner);
      // A section name seen before, ignoring case, marks this section ignored, and all of its keys
      // are then skipped.
      sectionIgnored = !sections.insert(section).second;
      if (sectionIgnored) problems.push_back(where + "section " + line + " repeats an earlier one and is ignored");
      // Keys count as repeats only within one section, so the set starts empty for each.
      keys.clear();
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      // Only the first 60 characters are quoted. This test comes before the section test below, so
      // malformed lines are reported even before the first section or inside an ignored one.
      problems.push_back(where + "\"" + line.substr(0, 60) + "\" is neither a section nor a key=value line");
      continue;
    }
    if (sectionIgnored || section.empty()) continue;
    const std::string key = AsciiLower(skin::TrimControls(line.substr(0, equals)));
    const std::string value(skin::TrimControls(line.substr(equals + 1)));
    const ValueKind kind = KindOf(section, key);
    // The first occurrence counts. Repeats of an unchecked key are skipped too, but not reported.
    if (!keys.insert(key).second) {
      if (kind != ValueKind::Ignored) problems.push_back(where + "key " + key + " repeats and is ignored");
      continue;
    }
    if (kind == ValueKind::Ignored) continue;
    if (value.empty()) {
      problems.push_back(where + "[" + section + "] " + key + " is empty and takes its default");
      continue;
    }
    const std::string problem = CheckValue(kind, value, bitmaps);
    if (!problem.empty()) problems.push_back(where + "[" + section + "] " + key + " " + problem);
  }
  return problems;
}

std::vector<std::string> CheckSkinFile(std::span<const std::uint8_t> compressed) {
  std::vector<std::string> problems;
  // Checking goes on after a short file or a bad UnpackedSize, so that everything else is still
  // reported.
  if (compressed.size() < 4) problems.push_back("the file is shorter than its 4-byte UnpackedSize");
  const std::int32_t unpackedSize = skin::ReadUnpackedSize(compressed);
  if (unpackedSize <= 0) problems.push_back("UnpackedSize " + std::to_string(unpackedSize) + " holds no archive");

  std::vector<std::string> messages;
  // The message function is replaced only while Load runs and is restored right after.
  const auto previous = skin::SetSkinMessageFunction([&](const std::string& m) { messages.push_back(m); });
  skin::TSkinReader reader;
  const bool loaded = reader.Load(compressed);
  skin::SetSkinMessageFunction(previous);
  // The reader's own problems are copied even when loading failed; without a loaded archive
  // nothing further can be checked.
  problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
  if (!loaded) return problems;

  // Totals the bytes the archive's parts should take: the header, one 4-byte size per entry, the
  // name list and each stored entry. One 100-byte entry with a 16-byte name list gives kHeaderSize
  // + 4 + 16 + 100.
  std::size_t used = skin::TSkinReader::kHeaderSize + 4u * static_cast<std::size_t>(reader.Count());
  const auto& header = reader.Header();
  // NameListLength is the little-endian int32 in header bytes 4 to 7: bytes 0x10 0 0 0 give 16. A
  // negative length adds nothing.
  const std::int32_t nameListLength = static_cast<std::int32_t>(
      std::uint32_t{header[4]} | std::uint32_t{header[5]} << 8 | std::uint32_t{header[6]} << 16 |
      std::uint32_t{header[7]} << 24);
  if (nameListLength > 0) used += static_cast<std::size_t>(nameListLength);
  std::set<std::string> seen;
  bool hasDefinition = false;
  for (int i = 0; i < reader.Count(); ++i) {
    const std::string& name = reader.Names()[static_cast<std::size_t>(i)];
    if (reader.StoredSize(i) > 0) used += static_cast<std::size_t>(reader.StoredSize(i));
    if (name.empty()) problems.push_back("entry " + std::to_string(i) + " has an empty name");
    // Names are compared exactly as the reader returns them.
    if (!seen.insert(name).second) problems.push_back("entry \"" + name + "\" repeats; only the first is found");
    // Only names ending in lower-case .bmp that have stored bytes are decoded.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0 && reader.StoredSize(i) > 0 &&
        !platform::codecs::DecodeBmp(reader.Extract(name))) {
      problems.push_back("entry \"" + name + "\" does not decode as a bitmap");
    }
    // Any name containing .ini counts as a definition; every one after the first is reported.
    if (name.find(".ini") != std::string::npos) {
      if (hasDefinition) problems.push_back("entry \"" + name + "\" is a second definition and is ignored");
      hasDefinition = true;
    }
  }
  if (unpackedSize > 0 && used != static_cast<std::size_t>(unpackedSize)) {
    problems.push_back("the archive's parts take " + std::to_string(used) + " bytes but UnpackedSize is " +
                       std::to_string(unpackedSize));
  }

  std::vector<std::uint8_t> definition;
  std::string definitionName;
  // Fetches the definition's bytes; if no name contains .ini, checking ends here.
  if (!reader.ExtractContaining(".ini", definition, definitionName)) {
    problems.push_back("no entry name contains \".ini\": every key takes its default");
    return problems;
  }
  // The bytes become the text unchanged, and bitmap names in it are resolved against this same
  // archive.
  const auto more = CheckDefinition(std::string(definition.begin(), definition.end()), ReaderBitmaps(reader));
  problems.insert(problems.end(), more.begin(), more.end());
  return problems;
}

}  // namespace skinpack
