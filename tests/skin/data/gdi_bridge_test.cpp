// The skin's bitmaps through the drawing layer: HBITMAP wrappers, GradientFill
// on a device context, the menu glyph list and the application icon.
#include <gtest/gtest.h>

#include <memory>

#include <cstdlib>
#include <string>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/form.h"
#include "platform/gdi/codecs/png.h"
#include "platform/gdi/gdi.h"
#include "skin/data/bitmap_helpers.h"
#include "skin/data/builtin_bitmaps.h"
#include "skin/data/gdi_bridge.h"
#include "skin/data/skin_data.h"
#include "skin/data/skin_manager_interface.h"
#include "platform/user/user.h"

namespace {

using skin::SkinBitmap;

// A 24-bit 3 x 2 bitmap whose pixel (x, y) is unique.
SkinBitmap Numbered() {
  auto s = std::make_shared<platform::Surface>(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) s->Set(x, y, 0xFF000000u | static_cast<std::uint32_t>(0x10 * (y + 1) + x));
  return {s, 24};
}

// A memory DC over `surface`; freed with its bitmap at scope end.
class SurfaceDC {
 public:
  // The handle wraps the target's own Surface, as SharesPixelsAndDepth checks, so whatever is
  // drawn into this DC lands in target.
  explicit SurfaceDC(const SkinBitmap& target) : m_bitmap(skin::CreateSkinHBitmap(target)) {
    m_dc = CreateCompatibleDC(nullptr);
    m_old = SelectObject(m_dc, m_bitmap);
  }
  ~SurfaceDC() {
    // The old object goes back first so the bitmap is no longer selected when the DC and the
    // bitmap are deleted.
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
  }
  HDC dc() const { return m_dc; }

 private:
  HBITMAP m_bitmap = nullptr;
  HDC m_dc = nullptr;
  HGDIOBJ m_old = nullptr;
};

SkinBitmap Filled(int w, int h, std::uint32_t argb) {
  auto s = std::make_shared<platform::Surface>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s->Set(x, y, argb);
  return {s, 24};
}

TEST(SkinHBitmap, SharesPixelsAndDepth) {
  SkinBitmap b = Numbered();
  b.bitsPerPixel = 32;
  HBITMAP h = skin::CreateSkinHBitmap(b);
  ASSERT_NE(h, nullptr);
  SkinBitmap back = skin::SkinBitmapFromHBitmap(h);
  // The handle maps back to the same Surface pointer, not a copy, and keeps the 32-bit depth set
  // on the SkinBitmap.
  EXPECT_EQ(back.pixels, b.pixels);
  EXPECT_EQ(back.bitsPerPixel, 32);
  DeleteObject(h);
  EXPECT_TRUE(skin::SkinBitmapFromHBitmap(h).Empty());  // stale handle
  // An empty bitmap gives no handle.
  EXPECT_EQ(skin::CreateSkinHBitmap({}), nullptr);
}

// Each wrapper gives what the helper on the pixels gives.
TEST(SkinHBitmap, WrappersMatchTheHelpers) {
  struct Case {
    const char* name;
    std::function<void(SkinBitmap&)> helper;
    std::function<HBITMAP(HBITMAP)> wrapper;  // returns the bitmap holding the result
  };
  // The in-place helpers report success with a bool, so their wrappers hand back h itself; the
  // quarter-turn wrappers return the result handle directly.
  const Case cases[] = {
      {"MirrorHorizontal", [](SkinBitmap& b) { skin::MirrorHorizontal(b); },
       [](HBITMAP h) { return skin::MirrorHorizontal(h) ? h : nullptr; }},
      {"FlipVertical", [](SkinBitmap& b) { skin::FlipVertical(b); },
       [](HBITMAP h) { return skin::FlipVertical(h) ? h : nullptr; }},
      {"Grey", [](SkinBitmap& b) { skin::Grey(b); }, [](HBITMAP h) { return skin::Grey(h) ? h : nullptr; }},
      {"ReplaceMagenta", [](SkinBitmap& b) { skin::ReplaceMagenta(b, 0x123456); },
       [](HBITMAP h) { return skin::ReplaceMagenta(h, 0x123456) ? h : nullptr; }},
      {"RotateLeft", [](SkinBitmap& b) { skin::RotateLeft(b); }, [](HBITMAP h) { return skin::RotateLeft(h); }},
      {"RotateRight", [](SkinBitmap& b) { skin::RotateRight(b); }, [](HBITMAP h) { return skin::RotateRight(h); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SkinBitmap expected = Numbered();
    // Setting magenta before the copy gives source and expected the same starting pixels.
    expected.pixels->Set(1, 1, 0xFFFF00FFu);  // magenta for ReplaceMagenta
    // source gets its own copy of the Surface, since the HBITMAP shares pixels and the helper on
    // expected must not change what the wrapper sees.
    SkinBitmap source{std::make_shared<platform::Surface>(*expected.pixels), 24};
    c.helper(expected);
    HBITMAP h = skin::CreateSkinHBitmap(source);
    HBITMAP result = c.wrapper(h);
    ASSERT_NE(result, nullptr);
    SkinBitmap got = skin::SkinBitmapFromHBitmap(result);
    ASSERT_EQ(got.Width(), expected.Width());
    ASSERT_EQ(got.Height(), expected.Height());
    for (int y = 0; y < got.Height(); ++y)
      for (int x = 0; x < got.Width(); ++x)
        EXPECT_EQ(got.pixels->At(x, y) & 0xFFFFFFu, expected.pixels->At(x, y) & 0xFFFFFFu) << x << "," << y;
    // A result other than h is a separate bitmap and is freed here; h itself is freed below.
    if (result != h) {
      // Quarter turns leave the original alone.
      EXPECT_EQ(skin::SkinBitmapFromHBitmap(h).Width(), 3);
      DeleteObject(result);
    }
    DeleteObject(h);
    // A stale handle fails without touching anything.
    EXPECT_EQ(c.wrapper(h), nullptr);
  }
}

class GradientFillTest : public ::testing::Test {
 protected:
  static constexpr COLORREF kFirst = RGB(10, 200, 30);
  static constexpr COLORREF kLast = RGB(250, 20, 130);
  // Paints onto a 30 x 20 black bitmap through a DC; the returned bitmap holds the result because
  // the DC's HBITMAP shares its pixels.
  SkinBitmap Paint(const RECT& rect, bool vertical, const RECT* clip = nullptr) {
    SkinBitmap target = Filled(30, 20, 0xFF000000u);
    SurfaceDC dc(target);
    if (clip) IntersectClipRect(dc.dc(), clip->left, clip->top, clip->right, clip->bottom);
    skin::GradientFill(dc.dc(), rect, kFirst, vertical, kLast);
    return target;
  }
  // Converting ARGB to COLORREF lets results compare directly with RampEntry; untouched opaque
  // black reads as 0.
  static COLORREF At(const SkinBitmap& b, int x, int y) { return platform::ColorRefFromArgb(b.pixels->At(x, y)); }
};

TEST_F(GradientFillTest, BandsFollowTheRamp) {
  const RECT rect{2, 3, 27, 19};
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical);
    const SkinBitmap b = Paint(rect, vertical);
    // One band per row or column: the rectangle is 16 rows high and 25 columns wide.
    const int n = vertical ? 16 : 25;
    for (int i = 0; i < n; ++i) {
      const COLORREF want = skin::RampEntry(n, i, kFirst, kLast);
      const int x = vertical ? 10 : 2 + i;
      const int y = vertical ? 3 + i : 10;
      EXPECT_EQ(At(b, x, y), want) << i;
    }
    EXPECT_EQ(At(b, vertical ? 10 : 2, vertical ? 3 : 10), kFirst);
    // Falling channels truncate toward zero, so the last band may stop one
    // short of kLast (green here: 21, not 20).
    EXPECT_EQ(At(b, vertical ? 10 : 26, vertical ? 18 : 10), RGB(250, 21, 130));
    // Columns 1 and 27 and row 19 lie just outside the rectangle {2, 3, 27, 19}.
    EXPECT_EQ(At(b, 1, 10), 0u);   // outside untouched
    EXPECT_EQ(At(b, 27, 10), 0u);
    EXPECT_EQ(At(b, 10, 19), 0u);
  }
}

TEST_F(GradientFillTest, ClippedPaintMatchesTheSamePartOfAFullOne) {
  const RECT rect{0, 0, 30, 20};
  const RECT clip{5, 6, 12, 15};
  for (bool vertical : {true, false}) {
    const SkinBitmap full = Paint(rect, vertical);
    // Bands come from the full rectangle, not the clip, so the clipped pixels equal the same
    // pixels of an unclipped paint.
    const SkinBitmap part = Paint(rect, vertical, &clip);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) {
        const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        EXPECT_EQ(At(part, x, y), inside ? At(full, x, y) : 0u) << x << "," << y << " " << vertical;
      }
  }
}

TEST_F(GradientFillTest, EmptyOrInvisibleRectanglesAndBadContextsPaintNothing) {
  // Zero width, inverted, and wholly outside the 30 x 20 target.
  for (const RECT& r : {RECT{5, 5, 5, 15}, RECT{5, 15, 25, 5}, RECT{40, 40, 60, 60}}) {
    const SkinBitmap b = Paint(r, true);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) ASSERT_EQ(At(b, x, y), 0u);
  }
  skin::GradientFill(nullptr, RECT{0, 0, 4, 4}, kFirst, true, kLast);  // no crash
}

TEST(MenuGlyphs, FourMaskedGlyphsFromTheBuiltInStrip) {
  const SkinBitmap strip = skin::BuiltinTesseraMenu();
  // The built-in strip holds 16 x 16 glyphs side by side; glyph k starts at column 16 * k.
  HIMAGELIST list = skin::CreateMenuGlyphList(strip);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(ImageList_GetImageCount(list), 4);
  for (int glyph = 0; glyph < 4; ++glyph) {
    SkinBitmap target = Filled(16, 16, 0xFFFF0000u);  // red shows where the mask lets through
    {
      SurfaceDC dc(target);
      ASSERT_TRUE(ImageList_Draw(list, glyph, dc.dc(), 0, 0, ILD_TRANSPARENT));
    }
    int ink = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool white = (strip.pixels->At(16 * glyph + x, y) & 0xFFFFFFu) == 0xFFFFFFu;
        const std::uint32_t got = target.pixels->At(x, y) & 0xFFFFFFu;
        // White strip pixels are masked out, so red shows; every other pixel draws pure black
        // whatever its colour in the strip.
        EXPECT_EQ(got, white ? 0xFF0000u : 0x000000u) << glyph << ": " << x << "," << y;
        ink += !white;
      }
    EXPECT_GT(ink, 8) << glyph;  // every glyph draws something
  }
  // With SONIMIRA_LOOK_DIR set, the glyphs over a toolbar gradient are
  // saved for a person to look at.
  if (const char* dir = std::getenv("SONIMIRA_LOOK_DIR")) {
    SkinBitmap look = Filled(96, 24, 0xFFEDF2F9u);
    {
      SurfaceDC dc(look);
      skin::GradientFill(dc.dc(), RECT{0, 0, 96, 24}, RGB(246, 249, 252), true, RGB(163, 184, 214));
      // Glyphs go 22 pixels apart from x = 6, four pixels down, over a vertical gradient filling
      // the 96 x 24 image.
      for (int glyph = 0; glyph < 4; ++glyph) ImageList_Draw(list, glyph, dc.dc(), 6 + 22 * glyph, 4, ILD_TRANSPARENT);
    }
    EXPECT_TRUE(platform::codecs::WritePng(*look.pixels, std::string(dir) + "/menu_glyphs.png"));
  }
  ImageList_Destroy(list);
  // An empty strip yields no list.
  EXPECT_EQ(skin::CreateMenuGlyphList({}), nullptr);
}

// A 32 x 32 icon: blue inside a transparent 4-pixel border.
HICON BlueIcon() {
  SkinBitmap colour = Filled(32, 32, 0xFF0000FFu);
  // In the mask white marks transparent pixels and black opaque ones.
  auto mask = std::make_shared<platform::Surface>(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool border = x < 4 || y < 4 || x >= 28 || y >= 28;
      mask->Set(x, y, border ? 0xFFFFFFFFu : 0xFF000000u);
      if (border) colour.pixels->Set(x, y, 0xFF000000u);  // black under the mask, as icons are
    }
  ICONINFO info{};
  info.hbmColor = skin::CreateSkinHBitmap(colour);
  info.hbmMask = platform::gdi::CreateBitmapFromSurface(mask, 1);
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return icon;
}

TEST(AppIcon, SmallIconOverMagenta) {
  HICON icon = BlueIcon();
  ASSERT_NE(icon, nullptr);
  const SkinBitmap b = skin::IconToSkinBitmap(icon, 16, 16);
  ASSERT_EQ(b.Width(), 16);
  ASSERT_EQ(b.Height(), 16);
  EXPECT_EQ(b.pixels->At(0, 0) & 0xFFFFFFu, 0xFF00FFu);  // the scaled border stays transparent
  // At half size the centre (8, 8) falls well inside the blue area.
  EXPECT_EQ(b.pixels->At(8, 8) & 0xFFFFFFu, 0x0000FFu);
  // A zero width gives an empty bitmap, and so does a null icon below.
  EXPECT_TRUE(skin::IconToSkinBitmap(icon, 0, 16).Empty());
  DestroyIcon(icon);
  EXPECT_TRUE(skin::IconToSkinBitmap(nullptr, 16, 16).Empty());
}

TEST(AppIcon, FinishLoadingBuildsItFromTheApplicationIcon) {
  skin::SetSkinManagerFactory({});
  {
    skin::TSkinData data;
    int asked = 0;
    // FinishLoading must ask the source exactly once, at the small-icon size from the system
    // metrics.
    data.AppIconSource = [&](int cx, int cy) {
      ++asked;
      EXPECT_EQ(cx, GetSystemMetrics(SM_CXSMICON));
      EXPECT_EQ(cy, GetSystemMetrics(SM_CYSMICON));
      return BlueIcon();
    };
    data.FinishLoading();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(data.AppIcon.Width(), GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(data.AppIcon.Height(), GetSystemMetrics(SM_CYSMICON));
    EXPECT_EQ(data.AppIcon.pixels->At(data.AppIcon.Width() / 2, data.AppIcon.Height() / 2) & 0xFFFFFFu, 0x0000FFu);
  }
  {
    // Owned by a form: that form's icon (the program's own 256-colour icon).
    framework::TForm form(nullptr);
    // The icon file is read from the source tree; an empty read stops this block.
    std::ifstream in(std::filesystem::path(SONIMIRA_SOURCE_DIR) / "app" / "resources" / "FrmMain.Icon.ico",
                     std::ios::binary);
    const std::vector<std::uint8_t> ico((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(ico.empty());
    form.Icon().SetData(ico);
    // With the form passed as owner and no AppIconSource set, FinishLoading takes the small icon
    // from the form's icon data.
    auto* data = new skin::TSkinData(&form);
    data->FinishLoading();
    ASSERT_EQ(data->AppIcon.Width(), GetSystemMetrics(SM_CXSMICON));
    int drawn = 0;
    for (int y = 0; y < data->AppIcon.Height(); ++y)
      for (int x = 0; x < data->AppIcon.Width(); ++x) drawn += (data->AppIcon.pixels->At(x, y) & 0xFFFFFFu) != 0xFF00FFu;
    // Over a quarter of the pixels must differ from the magenta background, showing the icon
    // actually drew.
    EXPECT_GT(drawn, data->AppIcon.Width() * data->AppIcon.Height() / 4);
  }
  {
    skin::TSkinData data;  // no owner form, no icon: stays empty
    data.FinishLoading();
    EXPECT_TRUE(data.AppIcon.Empty());
  }
  // The factory is cleared again so the next test starts without one.
  skin::SetSkinManagerFactory({});
}

}  // namespace
