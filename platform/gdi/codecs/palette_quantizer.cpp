/*
 * Builds a palette by median cut. The histogram is copied into one vector sorted by colour, and
 * each Box is an index range into that shared vector. The loop picks the box with the largest
 * channel spread that holds at least two colours, sorts only that range by its widest channel, and
 * cuts it at the weighted median, so the ranges of other boxes stay valid. Splitting stops at
 * maxEntries boxes or when no box can split; then each box becomes one entry and every colour in
 * it maps to that entry's index.
 */
#include "platform/gdi/codecs/palette_quantizer.h"

#include <algorithm>

namespace platform::codecs {

namespace {

struct ColorCount {
  std::uint32_t rgb = 0;
  std::uint32_t count = 0;
};

// Channel 0 is red (bits 16-23), 1 is green and 2 is blue; for example Channel(0x123456, 1) is
// 0x34.
int Channel(std::uint32_t rgb, int channel) { return static_cast<int>((rgb >> (16 - 8 * channel)) & 0xFF); }

// A run of colours [begin, end) in the shared vector.
struct Box {
  std::size_t begin = 0;
  std::size_t end = 0;
  int widestChannel = 0;
  int range = 0;
};

Box Measure(const std::vector<ColorCount>& colors, std::size_t begin, std::size_t end) {
  // Starting range at -1 lets the first channel win even on a zero spread, so a one-colour box
  // reports channel 0 with range 0.
  Box box{begin, end, 0, -1};
  for (int c = 0; c < 3; ++c) {
    int low = 255, high = 0;
    for (std::size_t i = begin; i < end; ++i) {
      low = std::min(low, Channel(colors[i].rgb, c));
      high = std::max(high, Channel(colors[i].rgb, c));
    }
    if (high - low > box.range) {
      box.range = high - low;
      box.widestChannel = c;
    }
  }
  return box;
}

// Splits the box at the weighted median of its widest channel; both halves
// keep at least one colour.
std::pair<Box, Box> Split(std::vector<ColorCount>& colors, const Box& box) {
  auto first = colors.begin() + static_cast<std::ptrdiff_t>(box.begin);
  auto last = colors.begin() + static_cast<std::ptrdiff_t>(box.end);
  const int channel = box.widestChannel;
  std::sort(first, last, [channel](const ColorCount& a, const ColorCount& b) {
    return Channel(a.rgb, channel) < Channel(b.rgb, channel);
  });
  std::uint64_t total = 0;
  for (auto it = first; it != last; ++it) total += it->count;
  std::uint64_t running = 0;
  // The loop never adds the last colour, so cut is at most end - 1 and the upper half is never
  // empty. With counts 5, 1, 1 (total 7), the first step gives running 5 and 10 >= 7, so cut is
  // begin + 1; with counts 1, 1, 6 no step reaches half and cut ends at begin + 2.
  std::size_t cut = box.begin + 1;
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    running += colors[i].count;
    cut = i + 1;
    if (running * 2 >= total) break;
  }
  return {Measure(colors, box.begin, cut), Measure(colors, cut, box.end)};
}

std::uint32_t WeightedMean(const std::vector<ColorCount>& colors, const Box& box) {
  std::uint64_t sum[3] = {0, 0, 0}, total = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    for (int c = 0; c < 3; ++c) sum[c] += static_cast<std::uint64_t>(Channel(colors[i].rgb, c)) * colors[i].count;
    total += colors[i].count;
  }
  // All counts being zero would divide by zero below, so the box falls back to its first colour.
  if (total == 0) return colors[box.begin].rgb;
  std::uint32_t rgb = 0;
  // Adding total / 2 rounds to nearest: sums 3 over total 2 give 2, not 1.
  for (int c = 0; c < 3; ++c) rgb |= static_cast<std::uint32_t>((sum[c] + total / 2) / total) << (16 - 8 * c);
  return rgb;
}

}  // namespace

Palette QuantizePalette(const std::unordered_map<std::uint32_t, std::uint32_t>& histogram, std::size_t maxEntries) {
  Palette palette;
  if (histogram.empty() || maxEntries == 0) return palette;
  std::vector<ColorCount> colors;
  colors.reserve(histogram.size());
  // The top byte is cleared so only the 0x00RRGGBB part reaches the palette and indexOf.
  for (const auto& [rgb, count] : histogram) colors.push_back({rgb & 0xFFFFFFu, count});
  // A fixed order, so the same picture always gives the same palette.
  std::sort(colors.begin(), colors.end(), [](const ColorCount& a, const ColorCount& b) { return a.rgb < b.rgb; });

  std::vector<Box> boxes = {Measure(colors, 0, colors.size())};
  // With maxEntries at most 256, indices 0..255 fit the uint8_t cast used when entries are built.
  while (boxes.size() < maxEntries) {
    // Split the box with the widest spread that still holds two colours.
    auto widest = boxes.end();
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
      if (it->end - it->begin >= 2 && (widest == boxes.end() || it->range > widest->range)) widest = it;
    }
    if (widest == boxes.end()) break;  // every box is one colour: exact
    auto [low, high] = Split(colors, *widest);
    *widest = low;
    boxes.push_back(high);
  }

  for (const Box& box : boxes) {
    const auto index = static_cast<std::uint8_t>(palette.entries.size());
    // A one-colour box keeps its colour exactly; larger boxes use the count-weighted mean.
    palette.entries.push_back(box.end - box.begin == 1 ? colors[box.begin].rgb : WeightedMean(colors, box));
    for (std::size_t i = box.begin; i < box.end; ++i) palette.indexOf[colors[i].rgb] = index;
  }
  return palette;
}

}  // namespace platform::codecs
