/*
 * Reads font files whole into memory and caches them by path and face index behind one mutex. One
 * FreeType library is shared by all of them, and each FaceFile keeps a reference to it, so the
 * library outlives every face built over those bytes.
 */
#include "platform/gdi/text/face_file.h"

#include <fstream>
#include <map>
#include <mutex>
#include <utility>

namespace platform::text {

namespace {
constexpr std::streamoff kMaxFontFileBytes = 64LL * 1024 * 1024;
}

FreeTypeLibrary::FreeTypeLibrary() {
  // A failed init leaves Handle() null, and LoadFaceFile then refuses every file.
  if (FT_Init_FreeType(&m_library) != 0) m_library = nullptr;
}

FreeTypeLibrary::~FreeTypeLibrary() {
  if (m_library) FT_Done_FreeType(m_library);
}

std::shared_ptr<const FaceFile> LoadFaceFile(const std::string& path, int index) {
  static std::mutex mutex;
  static std::shared_ptr<FreeTypeLibrary> library = std::make_shared<FreeTypeLibrary>();
  static std::map<std::pair<std::string, int>, std::shared_ptr<const FaceFile>> files;

  std::lock_guard lock(mutex);
  auto key = std::make_pair(path, index);
  if (auto it = files.find(key); it != files.end()) return it->second;
  if (!library->Handle() || path.empty()) return nullptr;

  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  const std::streamoff size = in.tellg();
  // The stream was opened at its end, so tellg is the file size; empty files and files over 64 MiB
  // are refused.
  if (size <= 0 || size > kMaxFontFileBytes) return nullptr;
  auto file = std::make_shared<FaceFile>();
  file->library = library;
  file->path = path;
  file->index = index;
  file->bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(file->bytes.data()), size)) return nullptr;
  // Only successful reads are cached, so a path that failed is tried again on the next call.
  files.emplace(std::move(key), file);
  return file;
}

}  // namespace platform::text
