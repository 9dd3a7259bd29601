// The four skinpack commands. Each writes its report to `out`, problems to
// `err`, and returns the process exit status.
#pragma once

#include <iosfwd>
#include <string>

namespace skinpack {

// Packs every regular file of `directory` (names sorted ignoring case) into
// a compressed archive at `file`.
int Pack(const std::string& directory, const std::string& file, std::ostream& out, std::ostream& err);
// Version, entries with sizes (bitmaps with their dimensions and depth),
// unpacked size and the definition's sections.
int List(const std::string& file, std::ostream& out, std::ostream& err);
// Writes each entry into `directory`; names that would leave it are refused.
int Unpack(const std::string& file, const std::string& directory, std::ostream& out, std::ostream& err);
// Exit status 0 only when CheckSkinFile finds nothing.
int Verify(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace skinpack
