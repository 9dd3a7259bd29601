// Measurements for the end-to-end script, which has no image or sound
// tools of its own to rely on:
//   e2e_probe peak  FILE FROM [TO]  largest |sample| of raw 32-bit float audio
//                                   between byte offsets FROM and TO (or the end)
//   e2e_probe size  FILE            the file's size in bytes (0 when missing)
//   e2e_probe colours FILE.ppm      distinct colours of a binary PPM (P6)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

long long FileSize(const char* path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return in ? static_cast<long long>(in.tellg()) : 0;
}

int Peak(const char* path, long long from, long long to) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "no audio file " << path << "\n";
    return 2;
  }
  from = std::max(0LL, from) / 4 * 4;
  in.seekg(from);
  float peak = 0;
  std::vector<char> buffer(1 << 16);
  long long left = to < 0 ? -1 : std::max(0LL, to - from);
  while (in && left != 0) {
    std::size_t want = buffer.size();
    if (left > 0) want = static_cast<std::size_t>(std::min<long long>(left, static_cast<long long>(want)));
    in.read(buffer.data(), static_cast<std::streamsize>(want));
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    for (std::size_t i = 0; i + 4 <= got; i += 4) {
      float sample;
      std::memcpy(&sample, buffer.data() + i, 4);
      if (std::isfinite(sample)) peak = std::max(peak, std::fabs(sample));
    }
    if (left > 0) left -= static_cast<long long>(got);
    if (got == 0) break;
  }
  std::printf("%.6f\n", static_cast<double>(peak));
  return 0;
}

// Reads one header number of a PPM, skipping blanks and comments.
bool HeaderNumber(std::istream& in, long& value) {
  int c = in.get();
  while (c == '#' || std::isspace(c)) {
    if (c == '#')
      while (c != '\n' && c != EOF) c = in.get();
    c = in.get();
  }
  if (!std::isdigit(c)) return false;
  value = 0;
  while (std::isdigit(c)) {
    value = value * 10 + (c - '0');
    if (value > 100000) return false;
    c = in.get();
  }
  return true;
}

int Colours(const char* path) {
  std::ifstream in(path, std::ios::binary);
  char magic[2] = {};
  in.read(magic, 2);
  long width = 0, height = 0, maxValue = 0;
  if (!in || magic[0] != 'P' || magic[1] != '6' || !HeaderNumber(in, width) || !HeaderNumber(in, height) ||
      !HeaderNumber(in, maxValue) || maxValue != 255) {
    std::cerr << "not a binary 8-bit PPM: " << path << "\n";
    return 2;
  }
  std::set<std::uint32_t> colours;
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  for (long y = 0; y < height && in; ++y) {
    in.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(row.size()));
    for (std::size_t x = 0; x + 3 <= row.size(); x += 3)
      colours.insert(static_cast<std::uint32_t>(row[x] << 16 | row[x + 1] << 8 | row[x + 2]));
  }
  std::printf("%zu\n", colours.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "peak" && argc >= 4)
    return Peak(argv[2], std::atoll(argv[3]), argc > 4 ? std::atoll(argv[4]) : -1);
  if (command == "size" && argc == 3) {
    std::printf("%lld\n", FileSize(argv[2]));
    return 0;
  }
  if (command == "colours" && argc == 3) return Colours(argv[2]);
  std::cerr << "usage: e2e_probe peak FILE FROM [TO] | size FILE | colours FILE.ppm\n";
  return 2;
}
