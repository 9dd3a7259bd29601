// Caption buttons (18 x 18, six frames: normal, pressed, hot, inactive,
// disabled, inactive hot) and the MDI child buttons (13 x 13, four frames
// each for minimise, restore and close: normal, pressed, hot, inactive).
// Backgrounds are transparent except the rounded plate of the hot and
// pressed looks; soft edges blend into the caption colour behind them.
#include "tools/skingen/art.h"
#include "tools/skingen/palette.h"

namespace skingen {

namespace {

using namespace palette;
using platform::Surface;

enum class Glyph { Close, Maximise, Minimise, Restore };

Shape Box(double x0, double y0, double x1, double y1) { return RoundRect(x0, y0, x1, y1, 0); }

// Glyphs in an 18 x 18 cell.
Shape GlyphShape(Glyph glyph) {
  switch (glyph) {
    case Glyph::Close:
      return Union(Segment(5.5, 5.5, 12.5, 12.5, 1.6), Segment(12.5, 5.5, 5.5, 12.5, 1.6));
    case Glyph::Maximise:
      return Ring(Box(5, 5, 13, 13), Box(6, 7, 12, 12));
    case Glyph::Minimise:
      return Box(5, 11, 13, 12.6);
    case Glyph::Restore: {
      const Shape front = Ring(Box(4.5, 7.5, 11.5, 14), Box(5.5, 9, 10.5, 13));
      const Shape backRing = Ring(Box(7, 4, 14, 10.5), Box(8, 5.5, 13, 9.5));
      const Shape frontArea = Box(4.5, 7.5, 11.5, 14);
      return Union(front, [=](double x, double y) { return backRing(x, y) && !frontArea(x, y); });
    }
  }
  return Box(0, 0, 0, 0);
}

Shape Scaled(Shape shape, double scale) {
  return [=](double x, double y) { return shape(x / scale, y / scale); };
}

struct Look {
  bool plate;
  Rgb plateColour;
  Rgb glyphColour;
  bool inactive;
};

std::shared_ptr<Surface> CaptionFrame(Glyph glyph, const Look& look) {
  const FrameColours& frame = look.inactive ? kInactiveFrame : kActiveFrame;
  // The buttons sit 5 pixels below the window's top edge.
  Canvas c(18, 18, [&frame](int y) { return TitleColour(frame, y + 5); });
  if (look.plate) c.Fill(RoundRect(0.5, 0.5, 17.5, 17.5, 4), Solid(look.plateColour));
  c.Fill(GlyphShape(glyph), Solid(look.glyphColour));
  c.KeyUntouched();
  return c.Surface();
}

std::shared_ptr<Surface> CaptionButton(Glyph glyph) {
  const bool close = glyph == Glyph::Close;
  const Rgb hotPlate = close ? Rgb{214, 72, 72} : kHighlightLight;
  const Rgb pressedPlate = close ? Rgb{170, 46, 46} : Rgb{172, 196, 230};
  const Rgb hotGlyph = close ? kWhite : kCaptionText;
  const std::vector<Look> looks = {
      {false, {}, kGlyph, false},                              // 1 normal
      {true, pressedPlate, close ? kWhite : kCaptionText, false},  // 2 pressed
      {true, hotPlate, hotGlyph, false},                       // 3 hot
      {false, {}, kCaptionTextInactive, true},                 // 4 inactive
      {false, {}, kGlyphDisabled, false},                      // 5 disabled
      {true, close ? Rgb{196, 84, 92} : Rgb{176, 190, 212}, kWhite, true},  // 6 inactive hot
  };
  std::vector<std::shared_ptr<Surface>> frames;
  for (const Look& look : looks) frames.push_back(CaptionFrame(glyph, look));
  return SideBySide(frames);
}

std::shared_ptr<Surface> MdiFrame(Glyph glyph, bool plate, Rgb plateColour, Rgb glyphColour) {
  Canvas c(13, 13, kFace);
  if (plate) c.Fill(RoundRect(0.5, 0.5, 12.5, 12.5, 3), Solid(plateColour));
  c.Fill(Scaled(GlyphShape(glyph), 13.0 / 18.0), Solid(glyphColour));
  c.KeyUntouched();
  return c.Surface();
}

}  // namespace

std::vector<Artwork> DrawCaptionButtonArt() {
  std::vector<std::shared_ptr<Surface>> mdi;
  for (const Glyph glyph : {Glyph::Minimise, Glyph::Restore, Glyph::Close}) {
    mdi.push_back(MdiFrame(glyph, false, {}, kGlyph));
    mdi.push_back(MdiFrame(glyph, true, Rgb{172, 196, 230}, kCaptionText));
    mdi.push_back(MdiFrame(glyph, true, kHighlightLight, kCaptionText));
    mdi.push_back(MdiFrame(glyph, false, {}, kGlyphDisabled));
  }
  return {
      {"CloseButton.bmp", CaptionButton(Glyph::Close), 24},
      {"MaxButton.bmp", CaptionButton(Glyph::Maximise), 24},
      {"MinButton.bmp", CaptionButton(Glyph::Minimise), 24},
      {"RestroreButton.bmp", CaptionButton(Glyph::Restore), 24},
      {"Mdibutton.bmp", SideBySide(mdi), 24},
  };
}

}  // namespace skingen
