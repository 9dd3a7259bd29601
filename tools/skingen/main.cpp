// skingen: draws the stored skin and packs it.
//   skingen OUTDIR [--sheet PNG]
// writes OUTDIR/files/ (the 34 bitmaps and Skin.ini), OUTDIR/stored.skn (the
// compressed archive, as a skin file) and OUTDIR/SkinStream.bin (the same
// with the 4-byte StoredSize in front: the SkinStream property payload).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/codecs/bmp.h"
#include "platform/gdi/codecs/png.h"
#include "tools/skingen/art.h"
#include "tools/skingen/definition.h"
#include "tools/skingen/preview.h"
#include "tools/skinpack/commands.h"

namespace fs = std::filesystem;

namespace {

// True only if the stream opened and the write left it in a good state.
bool Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::vector<std::uint8_t> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  // Accepts exactly OUTDIR, or OUTDIR --sheet PNG; anything else is a usage error with status 2.
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheet")) {
    std::cerr << "usage: skingen OUTDIR [--sheet PNG]\n";
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path files = out / "files";
  // This overload of create_directories throws on failure instead of returning a status.
  fs::create_directories(files);
  const auto art = skingen::DrawAllArt();
  std::size_t bitmapBytes = 0;
  for (const auto& a : art) {
    // Each bitmap is encoded at the depth its Artwork names, and an empty encoding counts as a
    // failure.
    const auto bmp = platform::codecs::EncodeBmp(*a.pixels, a.bitsPerPixel);
    bitmapBytes += bmp.size();
    if (bmp.empty() || !Write(files / a.name, bmp)) {
      std::cerr << "skingen: cannot write " << a.name << "\n";
      return 1;
    }
  }
  const std::string definition = skingen::SkinDefinitionText();
  if (!Write(files / skingen::kDefinitionName, std::vector<std::uint8_t>(definition.begin(), definition.end()))) {
    return 1;
  }
  const fs::path skinFile = out / "stored.skn";
  // Pack takes every regular file in the files directory, so anything else left there ends up in
  // the archive too.
  if (skinpack::Pack(files.string(), skinFile.string(), std::cout, std::cerr) != 0) return 1;
  const auto packed = Read(skinFile);
  std::vector<std::uint8_t> payload;
  const auto size = static_cast<std::uint32_t>(packed.size());
  // Written little-endian: a size of 0x00012345 is stored as 45 23 01 00.
  for (int i = 0; i < 4; ++i) payload.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
  payload.insert(payload.end(), packed.begin(), packed.end());
  if (!Write(out / "SkinStream.bin", payload)) return 1;
  std::cout << art.size() << " bitmaps, " << bitmapBytes << " bytes; definition " << definition.size()
            << " bytes; SkinStream payload " << payload.size() << " bytes\n";
  // The sheet is drawn from the same art, after every other output has been written.
  if (argc == 4 && !platform::codecs::WritePng(*skingen::ContactSheet(art), argv[3])) {
    std::cerr << "skingen: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
