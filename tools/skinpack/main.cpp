// skinpack: packs, lists, unpacks and verifies skin files.
#include <iostream>
#include <string>
#include <vector>

#include "tools/skinpack/commands.h"

namespace {

// Printed by Usage: to standard output when help was asked for, to standard error otherwise.
constexpr char kHelp[] = R"(usage:
  skinpack pack DIR -o FILE   pack every file of DIR into the skin file FILE
  skinpack list FILE          version, entries, sizes, bitmap sizes, sections
  skinpack unpack FILE DIR    write every entry of FILE into DIR
  skinpack verify FILE        report every problem; exit status 1 if any

A skin file is a compressed archive:
  int32 UnpackedSize, then LZHUF code bits (LZSS over a 4096-byte ring
  buffer that starts as spaces with the write index at 4036, matches of
  3..60 bytes, adaptive Huffman codes for literals and lengths, fixed
  prefix codes for the upper six bits of each position).
Unpacked, it is an archive of version 20000 (little-endian int32s):
  version, NameListLength, 8 reserved bytes, the entry names separated by
  CR LF, one int32 size per entry, then the entries' bytes in name order.
At most 1001 entries; names are compared ignoring case. The bitmaps are
Windows .bmp files; the definition is the first entry whose name contains
".ini", an ini text whose sections and keys the skin engine reads.
)";

// Returns the status it was given, so a caller can return Usage(...) directly.
int Usage(int status) {
  (status == 0 ? std::cout : std::cerr) << kHelp;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments after the program name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  // No command at all is a usage error, with status 2.
  if (args.empty()) return Usage(2);
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") return Usage(0);
  // pack takes exactly DIR, -o and FILE, in that order; any other shape falls through to the usage
  // text.
  if (command == "pack" && args.size() == 4 && args[2] == "-o") {
    return skinpack::Pack(args[1], args[3], std::cout, std::cerr);
  }
  if (command == "list" && args.size() == 2) return skinpack::List(args[1], std::cout, std::cerr);
  if (command == "unpack" && args.size() == 3) return skinpack::Unpack(args[1], args[2], std::cout, std::cerr);
  if (command == "verify" && args.size() == 2) return skinpack::Verify(args[1], std::cout, std::cerr);
  // An unknown command or a wrong argument count prints the usage to standard error and exits with
  // status 2.
  return Usage(2);
}
