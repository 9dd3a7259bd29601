/*
 * Drives the skin parsing code with fuzz bytes. FuzzSkinLoad either wraps a compressed skin file
 * as a TSkinData stream and runs the whole load, or loads an unpacked archive into TSkinReader and
 * queries the definition entry whose name contains ".ini". FuzzDefinition parses the bytes
 * directly as definition text. Both query paths end in ReadEverything, whose results go into a
 * volatile sink so the lookups are not discarded. Skin messages are silenced while FuzzSkinLoad
 * runs.
 */
#include "tests/fuzz/skin/skin_fuzz_entry.h"

#include <span>
#include <string>
#include <vector>

#include "platform/gdi/codecs/bmp.h"
#include "skin/data/lzh.h"
#include "skin/data/quick_ini.h"
#include "skin/data/skin_data.h"
#include "skin/data/skin_manager_interface.h"
#include "skin/data/skin_message.h"
#include "skin/data/skin_reader.h"
#include "skin/data/skin_values.h"

namespace skinfuzz {

namespace {

const char* const kSections[] = {"Buttons", "Personality", "Colours", "Progress", "Fonts", "TitlebarSkin",
                                 "MDICONTROLS", "Customcolors", "Button0", "Tab.Pane"};
const char* const kKeys[] = {"Image", "Bitmap", "Style", "LeftWidth", "TopHeight", "Frame", "Trans", "Tile",
                             "NormalColour", "NormalColour2", "ButtonFace", "Left", "LeftFrame", "Action",
                             "Visibility", "FontHeight", "color", "Color0", "SkinName", "ButtonImage"};

// Looks up everything the reader looks up; the results must merely exist.
std::size_t ReadEverything(const skin::TQuickIni& ini, const skin::TSkinReader* reader) {
  // The sink only adds lengths and low bits, so its value is meaningless; it just consumes every
  // result.
  std::size_t sink = 0;
  std::vector<std::string> sections = ini.ReadSections();
  // The fixed names are appended after the file's own sections, so lookups also run against
  // sections the input may lack; a repeated name is simply read twice.
  for (const char* s : kSections) sections.emplace_back(s);
  for (const std::string& section : sections) {
    for (const char* key : kKeys) {
      const std::string value = ini.ReadString(section, key, "");
      sink += value.size();
      sink += static_cast<std::size_t>(ini.ReadInteger(section, key, -1) & 1);
      sink += skin::ReadColour(ini, section, key, 0x123456) & 1;
      // Only a value that BitmapEntryName accepts leads to an extraction, and only when there is a
      // reader; FuzzDefinition passes null and skips this.
      if (const auto name = skin::BitmapEntryName(value); name && reader) {
        const auto bytes = reader->Extract(*name);
        if (const auto image = platform::codecs::DecodeBmp(bytes)) sink += static_cast<std::size_t>(image->pixels->Width());
      }
    }
  }
  return sink;
}

// Installs a no-op message function for its lifetime and restores the previous one on any return.
struct QuietMessages {
  QuietMessages() : previous(skin::SetSkinMessageFunction([](const std::string&) {})) {}
  ~QuietMessages() { skin::SetSkinMessageFunction(previous); }
  skin::SkinMessageFunction previous;
};

}  // namespace

void FuzzSkinLoad(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  QuietMessages quiet;
  // data[0] picks the branch and the rest is the input proper; the size check above keeps data[0]
  // from being read when the input is empty.
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  if (!(data[0] & 1)) {
    // The component's whole path: SkinStream payload, LoadSkin, the build,
    // FinishLoading. Larger declared sizes only cost time here; the reader
    // refuses them above its limit in the other branch.
    if (skin::ReadUnpackedSize(rest) > (1 << 20)) {
      skin::TSkinReader reader;
      reader.Load(rest, 1 << 20);
      return;
    }
    // The payload is the length of rest as 4 little-endian bytes followed by rest; 300 bytes of
    // rest give 2C 01 00 00 in front.
    std::vector<std::uint8_t> payload(4);
    const auto n = static_cast<std::uint32_t>(rest.size());
    for (int i = 0; i < 4; ++i) payload[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    payload.insert(payload.end(), rest.begin(), rest.end());
    // Clearing the manager factory before and after gives the build an empty factory and leaves
    // the next input the same starting state.
    skin::SetSkinManagerFactory({});
    {
      // The inner scope destroys skinData before the factory is cleared again.
      skin::TSkinData skinData;
      skinData.SetReading(true);
      skinData.ReadSkinStream(payload);
      skinData.SetActive(true);
      skinData.FinishLoading();
    }
    skin::SetSkinManagerFactory({});
    return;
  }
  skin::TSkinReader reader;
  if (!reader.LoadUnpacked(rest)) return;
  std::vector<std::uint8_t> definition;
  std::string name;
  reader.ExtractContaining(".ini", definition, name);
  skin::TQuickIni ini;
  ini.LoadFromBytes(definition);
  volatile std::size_t sink = ReadEverything(ini, &reader);
  (void)sink;
}

void FuzzDefinition(const std::uint8_t* data, std::size_t size) {
  skin::TQuickIni ini;
  ini.LoadFromBytes(std::span<const std::uint8_t>(data, size));
  volatile std::size_t sink = ReadEverything(ini, nullptr);
  (void)sink;
}

}  // namespace skinfuzz
