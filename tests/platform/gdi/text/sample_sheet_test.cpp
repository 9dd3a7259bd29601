// Renders the texts the program shows into one picture, written to
// text_sample.png in the working directory for a person to look at.
#include <gtest/gtest.h>

#include "platform/gdi/codecs/png.h"
#include "tests/platform/gdi/text/text_test_support.h"

using namespace platform::text;
using text_test::Canvas;
using text_test::Spec;

// Only two things are checked: that some ink reached the canvas and that both PNG files were
// written.
TEST(SampleSheet, RendersProgramTextsAndWritesPng) {
  // The fill is a light blue, not kWhite, so Ink() treats every pixel that differs from that blue
  // as ink, including the band painted further down.
  Canvas canvas(420, 330, 0xFFE8F1FFu);
  TextTarget target = canvas.Target(RGB(0, 0, 0));
  int y = 4;
  // Each call draws one string at the running y and then moves y down by the font's cell height
  // plus 4, so the lines stack; a cell 13 high moves y by 17.
  auto line = [&](const FontSpec& spec, std::u16string_view text, COLORREF color) {
    auto font = OpenFont(spec);
    target.textColor = color;
    DrawString(target, *font, 6, y, text);
    y += font->Metrics().height + 4;
  };
  line(Spec(-11, "MS Sans Serif"), u"Rychlá, účinná relaxace přírodními zvuky", RGB(0, 0, 0));
  line(Spec(-19, "Arial", 700), u"Relaxovat minut ŠĎŘŤŽ Déšť", RGB(0, 0, 0));
  line(Spec(-19, "MS Sans Serif"), u"10", RGB(0, 132, 103));
  FontSpec under = Spec(-16, "Tahoma");
  under.underline = true;
  line(under, u"Underlined Bouřka", RGB(40, 40, 160));
  FontSpec strike = Spec(16, "Times New Roman");
  strike.strikeOut = true;
  strike.italic = true;
  line(strike, u"Struck Piáno (serif italic)", RGB(160, 0, 0));
  // The tab puts a control character into a single-line DrawString call.
  line(Spec(-13, "Courier New"), u"Courier\tmono 0123", RGB(0, 0, 0));

  auto font = OpenFont(Spec(-13, "Arial"));
  // DT_NOPREFIX is never passed, so "&Bouřka" shows how a prefix ampersand comes out.
  const char16_t* captions[] = {u"Déšť", u"&Bouřka", u"Ptáci + Bouřka", u"Tropická hudba"};
  int x = 6;
  // Each caption gets a 100x40 box and the boxes start 102 apart, so the fourth spans 312..412 and
  // fits in the 420-wide canvas.
  for (const char16_t* caption : captions) {
    RECT r{x, y, x + 100, y + 40};
    // With a transparent background only the glyph pixels change, and opaque stays false for every
    // later draw in this test.
    target.opaque = false;
    DrawFormattedText(&target, *font, caption, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    x += 102;
  }
  // Moves below the 40-high caption boxes, with 4 pixels to spare.
  y += 44;
  // The box is 194 wide and 80 high, too narrow for the subtitle, so DT_WORDBREAK has to split it
  // over several lines.
  RECT wrap{6, y, 200, y + 80};
  DrawFormattedText(&target, *font, u"Rychlá, účinná relaxace přírodními zvuky, word wrapped in a box", &wrap,
                    DT_WORDBREAK);
  // A 200x20 single line beside the wrapped box, where DT_END_ELLIPSIS must shorten the caption to
  // fit.
  RECT ell{210, y, 410, y + 20};
  DrawFormattedText(&target, *font, u"Tonaliva - Lullowave: a caption far too long to fit", &ell,
                    DT_SINGLELINE | DT_END_ELLIPSIS);

  // The labels of the main window: white bold Arial over a dark picture.
  y += 64;
  // Paints a 30-row band across the full width before the labels, so white text can be seen
  // against it.
  for (int row = y; row < y + 30; ++row)
    for (int col = 0; col < 420; ++col) canvas.Surface().Set(col, row, 0xFF1F5A6Eu);
  auto label = OpenFont(Spec(-19, "Arial", 700));
  target.textColor = RGB(255, 255, 255);
  RECT labelRect{6, y + 4, 200, y + 26};
  DrawFormattedText(&target, *label, u"Relaxovat", &labelRect, DT_LEFT);
  RECT minut{200, y + 4, 300, y + 26};
  DrawFormattedText(&target, *label, u"minut", &minut, DT_RIGHT);

  EXPECT_TRUE(canvas.Ink().any);
  EXPECT_TRUE(platform::codecs::WritePng(canvas.Surface(), "text_sample.png"));

  // Four times enlarged corner, to judge hinting and accents pixel by pixel.
  constexpr int kZoom = 4, kW = 200, kH = 60;
  // Nearest-neighbour enlargement: output pixel (zx, zy) copies source (zx/4, zy/4), so output
  // columns 0..3 all repeat source column 0, and the 800x240 image shows the canvas's top-left
  // 200x60.
  platform::Surface zoom(kW * kZoom, kH * kZoom);
  for (int zy = 0; zy < kH * kZoom; ++zy)
    for (int zx = 0; zx < kW * kZoom; ++zx) zoom.Set(zx, zy, canvas.Surface().At(zx / kZoom, zy / kZoom));
  EXPECT_TRUE(platform::codecs::WritePng(zoom, "text_sample_zoom.png"));
}
