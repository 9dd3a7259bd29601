// FreeType library handle and font files loaded into memory. A file is read
// once; every sized face of it is a memory face over the same bytes.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <vector>

namespace platform::text {

class FreeTypeLibrary {
 public:
  FreeTypeLibrary();
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  FT_Library Handle() const { return m_library; }  // nullptr if init failed

 private:
  FT_Library m_library = nullptr;
};

struct FaceFile {
  std::shared_ptr<FreeTypeLibrary> library;  // outlives every face of the file
  std::string path;
  int index = 0;
  std::vector<FT_Byte> bytes;
};

// The file's bytes, read on first use and kept; nullptr when the file cannot
// be read, is empty or is implausibly large for a font.
std::shared_ptr<const FaceFile> LoadFaceFile(const std::string& path, int index);

}  // namespace platform::text
