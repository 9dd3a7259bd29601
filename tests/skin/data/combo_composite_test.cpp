// The nine-slice helper and the combo box composite it builds from SunkEdge
// and ComboButton, with the arrow cut from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/codecs/bmp.h"
#include "platform/user/user.h"
#include "skin/data/nine_slice.h"
#include "skin/data/skin_data.h"
#include "skin/data/skin_manager_interface.h"
#include "tools/skinpack/archive_writer.h"
#include "tools/skinpack/lzh_encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using skin::SkinBitmap;
constexpr std::uint32_t kMagenta = 0xFFFF00FFu;

// `frames` frames of fw x fh side by side, frame k filled with colours[k];
// each frame's top-left pixel is `corner` (its own colour when 0).
SkinBitmap Strip(int frames, int fw, int fh, const std::vector<std::uint32_t>& colours, std::uint32_t corner = 0) {
  // Frame k covers columns k * fw to (k + 1) * fw - 1; a corner of 0 means no distinct corner.
  auto s = std::make_shared<platform::Surface>(frames * fw, fh);
  for (int k = 0; k < frames; ++k)
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x) s->Set(k * fw + x, y, (x == 0 && y == 0 && corner) ? corner : colours[k]);
  return {s, 24};
}

platform::Surface Canvas(int w, int h, std::uint32_t argb) {
  platform::Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.Set(x, y, argb);
  return s;
}

TEST(NineSlice, CornersStayEdgesAndCentreStretch) {
  // One 6 x 6 frame: corner pixels distinct, edges and centre their own colours.
  auto s = std::make_shared<platform::Surface>(12, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x) s->Set(x, y, 0xFF000000u | static_cast<std::uint32_t>((x / 2) * 16 + y / 2));
  const SkinBitmap source{s, 24};
  platform::Surface target = Canvas(20, 10, 0xFF123456u);
  // The target rectangle is 18 x 8 with 2-pixel margins, so each 2 x 2 corner is copied unscaled
  // and the frame's 2 x 2 centre is stretched to 14 x 4.
  skin::DrawNineSliceSurface(target, RECT{1, 1, 19, 9}, source, 2, 1, {2, 2, 2, 2}, false);
  // Frame 1 starts at x = 6; its corners land 1:1 in the rectangle's corners.
  EXPECT_EQ(target.At(1, 1), s->At(6, 0));
  EXPECT_EQ(target.At(18, 1), s->At(11, 0));
  EXPECT_EQ(target.At(1, 8), s->At(6, 5));
  EXPECT_EQ(target.At(18, 8), s->At(11, 5));
  EXPECT_EQ(target.At(10, 5), s->At(8, 2));  // centre, stretched
  EXPECT_EQ(target.At(10, 1), s->At(8, 0));  // top edge
  EXPECT_EQ(target.At(0, 0), 0xFF123456u);   // outside untouched
  EXPECT_EQ(target.At(19, 9), 0xFF123456u);
}

TEST(NineSlice, NothingForBadRectanglesFramesOrSources) {
  const SkinBitmap source = Strip(2, 4, 4, {0xFF0000FFu, 0xFF00FF00u});
  struct Case {
    const char* what;
    RECT rect;
    SkinBitmap bitmap;
    int frames, frame;
  };
  const Case cases[] = {
      {"inverted", RECT{5, 5, 2, 8}, source, 2, 0},
      {"frame past the end", RECT{0, 0, 8, 8}, source, 2, 2},
      {"negative frame", RECT{0, 0, 8, 8}, source, 2, -1},
      {"no frames", RECT{0, 0, 8, 8}, source, 0, 0},
      {"empty bitmap", RECT{0, 0, 8, 8}, {}, 1, 0},
  };
  // Every invalid input must leave the whole black canvas untouched, for both the nine-slice and
  // the centred draw.
  for (const auto& c : cases) {
    platform::Surface target = Canvas(8, 8, 0xFF000000u);
    skin::DrawNineSliceSurface(target, c.rect, c.bitmap, c.frames, c.frame, {1, 1, 1, 1}, false);
    skin::DrawFrameCentredSurface(target, c.rect, c.bitmap, c.frames, c.frame, false);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(target.At(x, y), 0xFF000000u) << c.what;
  }
  // Margins past the frame, and a rectangle reaching outside the target.
  platform::Surface target = Canvas(8, 8, 0xFF000000u);
  // Margins of 50 around a 4-pixel frame still paint frame 1's green at (3, 3).
  skin::DrawNineSliceSurface(target, RECT{-4, -4, 30, 30}, source, 2, 1, {50, 50, 50, 50}, false);
  EXPECT_EQ(target.At(3, 3), 0xFF00FF00u);
}

TEST(NineSlice, TransparentKeepsTheTargetUnderMagenta) {
  const SkinBitmap source = Strip(1, 5, 5, {0xFF0000FFu}, kMagenta);
  platform::Surface opaque = Canvas(5, 5, 0xFF111111u);
  platform::Surface clear = Canvas(5, 5, 0xFF111111u);
  skin::DrawFrameCentredSurface(opaque, RECT{0, 0, 5, 5}, source, 1, 0, false);
  skin::DrawFrameCentredSurface(clear, RECT{0, 0, 5, 5}, source, 1, 0, true);
  // Without transparency the magenta corner is copied as is; with it the target pixel under it
  // stays.
  EXPECT_EQ(opaque.At(0, 0), kMagenta);
  EXPECT_EQ(clear.At(0, 0), 0xFF111111u);
  EXPECT_EQ(clear.At(2, 2), 0xFF0000FFu);
}

Bytes Payload(const std::string& ini, std::vector<skinpack::ArchiveEntry> bitmaps) {
  bitmaps.push_back({"skin.ini", Bytes(ini.begin(), ini.end())});
  const Bytes packed = skinpack::LzhCompress(skinpack::BuildArchive(bitmaps));
  // The payload is a 4-byte little-endian length of the compressed archive, then the archive
  // itself; a size of 0x1234 starts 34 12 00 00.
  Bytes payload(4);
  const auto size = static_cast<std::uint32_t>(packed.size());
  for (int i = 0; i < 4; ++i) payload[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
  payload.insert(payload.end(), packed.begin(), packed.end());
  return payload;
}

TEST(ComboComposite, SunkEdgeAndComboButtonBecomeOneStrip) {
  // The skin manager factory is cleared at the start and end so none from another test is in
  // effect.
  skin::SetSkinManagerFactory({});
  const std::vector<std::uint32_t> edge = {0xFF101010u, 0xFF202020u, 0xFF303030u, 0xFF404040u};
  const std::vector<std::uint32_t> button = {0xFF0000A0u, 0xFF0000B0u, 0xFF0000C0u, 0xFF0000D0u};
  // Four 12 x 12 SunkEdge frames and four 16 x 21 ComboButton frames, each frame its own colour,
  // with the button's top-left pixels magenta.
  const auto sunk = Strip(4, 12, 12, edge);
  const auto combo = Strip(4, 16, 21, button, kMagenta);
  skin::TSkinData data;
  data.ReadSkinStream(Payload("[SunkEdge]\nImage=sunk.bmp\nLeftWidth=3\nTopHeight=4\nRightWidth=3\nBottomHeight=5\n"
                              "[ComboButton]\nImage=combo.bmp\nLeftWidth=1\nRightWidth=1\n",
                              {{"sunk.bmp", platform::codecs::EncodeBmp(*sunk.pixels, 24)},
                               {"combo.bmp", platform::codecs::EncodeBmp(*combo.pixels, 24)}}));
  ASSERT_FALSE(data.SkinEmpty);
  // Loading builds the arrow too, though the ini names only SunkEdge and ComboButton.
  ASSERT_TRUE(data.SunkEdge && data.ComboButton && data.ComboxArrow);
  // d is the scroll-bar width plus 2, the width the button takes at the right of each composite
  // frame.
  const int d = GetSystemMetrics(SM_CXHSCROLL) + 2;
  const auto& strip = data.ComboButton->Bitmap;
  // Four composite frames of 50 pixels make 200, and the height is the button's 21 rather than
  // SunkEdge's 12.
  ASSERT_EQ(strip.Width(), 200);
  ASSERT_EQ(strip.Height(), 21);
  EXPECT_EQ(data.ComboButton->Style, 2);
  EXPECT_EQ(data.ComboButton->LeftWidth, 2);
  // Top and bottom keep SunkEdge's 4 and 5, and the right margin d + 2 covers the button.
  EXPECT_EQ(data.ComboButton->TopHeight, 4);
  EXPECT_EQ(data.ComboButton->RightWidth, d + 2);
  EXPECT_EQ(data.ComboButton->BottomHeight, 5);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(strip.pixels->At(50 * k, 20), edge[static_cast<std::size_t>(k)]);       // SunkEdge's corner
    EXPECT_EQ(strip.pixels->At(50 * k + 10, 10), kMagenta);                          // the hole for the text
    EXPECT_EQ(strip.pixels->At(50 * k + 49, 10), button[static_cast<std::size_t>(k)]); // the button at the right
    // The button's magenta corner shows the sunk edge under it.
    EXPECT_EQ(strip.pixels->At(50 * k + 50 - d, 0), edge[static_cast<std::size_t>(k)]);
  }
  // SunkEdge: the mirrored strip with the margins swapped round.
  ASSERT_EQ(data.SunkEdge->Bitmap.Width(), 200);
  // Mirroring the whole 200-pixel strip maps column x to 199 - x, which also reverses the frame
  // order.
  for (int x : {0, 7, 120, 199}) EXPECT_EQ(data.SunkEdge->Bitmap.pixels->At(x, 10), strip.pixels->At(199 - x, 10));
  EXPECT_EQ(data.SunkEdge->LeftWidth, d + 2);
  EXPECT_EQ(data.SunkEdge->RightWidth, 2);
  // The arrow: 17 x 17 from each frame's right part.
  const auto& arrow = data.ComboxArrow->Bitmap;
  ASSERT_EQ(arrow.Width(), 68);
  ASSERT_EQ(arrow.Height(), 17);
  EXPECT_EQ(data.ComboxArrow->FrameCount, 4);
  for (int i = 0; i < 4; ++i)
    for (int x : {0, 9, 16}) EXPECT_EQ(arrow.pixels->At(17 * i + x, 8), strip.pixels->At(50 * (i + 1) - 19 + x, 10));
  skin::SetSkinManagerFactory({});
}

}  // namespace
