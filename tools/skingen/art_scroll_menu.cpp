// Scroll bar pieces (arrows: +0 normal, +1 pressed, +2 disabled, +3 hot;
// grips: normal, pressed, hot; tracks and thumbs) and menu pieces (popup
// background; items: normal, separator, disabled, selected, pressed).
#include "tools/skingen/art.h"
#include "tools/skingen/palette.h"

namespace skingen {

namespace {

using namespace palette;
using platform::Surface;
using Frames = std::vector<std::shared_ptr<Surface>>;

// One colour set per look. Thumb reads the border and fill, Grip reads the fill and grip colours,
// and ScrollArrow borrows the pressed fill for its pressed background.
struct ThumbLook {
  Rgb fill, border, grip;
};
const ThumbLook kThumbs[] = {
    {{204, 215, 231}, {168, 184, 208}, {128, 146, 176}},  // normal
    {{160, 182, 214}, {118, 146, 188}, {84, 108, 150}},   // pressed
    {{184, 201, 226}, {138, 164, 202}, {100, 124, 164}},  // hot
    {{226, 231, 239}, {208, 214, 224}, {190, 198, 210}},  // disabled
};

// direction 0 left, 1 right, 2 up, 3 down; look 0 normal, 1 pressed, 2 disabled, 3 hot
std::shared_ptr<Surface> ScrollArrow(int direction, int look) {
  // The face colour is the backdrop, so the chevron's soft edges blend towards what sits behind
  // the arrow.
  Canvas c(17, 17, kFace);
  // Only the pressed (1) and hot (3) looks get a rounded background. For normal and disabled only
  // the chevron is painted, so KeyUntouched turns the rest of the cell magenta.
  if (look == 1) c.Fill(RoundRect(1.5, 1.5, 15.5, 15.5, 3), Solid(kThumbs[1].fill));
  if (look == 3) c.Fill(RoundRect(1.5, 1.5, 15.5, 15.5, 3), Solid(kHighlightLight));
  const Rgb colour = look == 2 ? kGlyphDisabled : look == 1 ? kCaptionText : kGlyph;
  const double m = 8.5;
  Shape chevron;
  switch (direction) {
    // Each chevron is two 1.6-wide segments meeting at a tip. With m = 8.5, case 0 runs from (10,
    // 5) to the tip (6.5, 8.5) and out to (10, 12), so the tip is on the left. The other cases
    // mirror or rotate these points.
    case 0: chevron = Union(Segment(m + 1.5, m - 3.5, m - 2, m, 1.6), Segment(m - 2, m, m + 1.5, m + 3.5, 1.6)); break;
    case 1: chevron = Union(Segment(m - 1.5, m - 3.5, m + 2, m, 1.6), Segment(m + 2, m, m - 1.5, m + 3.5, 1.6)); break;
    case 2: chevron = Union(Segment(m - 3.5, m + 1.5, m, m - 2, 1.6), Segment(m, m - 2, m + 3.5, m + 1.5, 1.6)); break;
    default: chevron = Union(Segment(m - 3.5, m - 1.5, m, m + 2, 1.6), Segment(m, m + 2, m + 3.5, m - 1.5, 1.6)); break;
  }
  c.Fill(chevron, Solid(colour));
  c.KeyUntouched();
  return c.Surface();
}

// Three short lines across a thumb; `vertical` is the bar's direction.
std::shared_ptr<Surface> Grip(bool vertical, int look) {
  // The thumb fill is the backdrop, so the lines' edges blend into the thumb. KeyUntouched then
  // keys everything the lines missed.
  Canvas c(17, 17, kThumbs[look].fill);
  for (int i = -1; i <= 1; ++i) {
    const double o = 8.5 + 3 * i;
    c.Fill(vertical ? Segment(5.5, o, 11.5, o, 1.2) : Segment(o, 5.5, o, 11.5, 1.2), Solid(kThumbs[look].grip));
  }
  c.KeyUntouched();
  return c.Surface();
}

// The border is the ring the outer rounded rectangle leaves around the inner one painted over it.
// Nothing is keyed, so the corner pixels keep the kTrack backdrop.
std::shared_ptr<Surface> Thumb(bool vertical, int look) {
  // 22 px along the bar and 15 across it. The 1.5 inset on the across sides leaves track showing
  // on both sides.
  const int w = vertical ? 15 : 22;
  const int h = vertical ? 22 : 15;
  Canvas c(w, h, kTrack);
  const double inset = 1.5;
  const Shape outer = vertical ? RoundRect(inset, 0.5, w - inset, h - 0.5, 4) : RoundRect(0.5, inset, w - 0.5, h - inset, 4);
  const Shape inner = vertical ? RoundRect(inset + 1, 1.5, w - inset - 1, h - 1.5, 3)
                               : RoundRect(1.5, inset + 1, w - 1.5, h - inset - 1, 3);
  c.Fill(outer, Solid(kThumbs[look].border));
  c.Fill(inner, Solid(kThumbs[look].fill));
  return c.Surface();
}

// Frames: enabled, hot, disabled, pressed.
std::shared_ptr<Surface> Track(bool vertical, int look) {
  static const Rgb kFill[] = {kTrack, {224, 231, 242}, {241, 244, 248}, {216, 225, 238}};
  Canvas c(17, 17, kFill[look]);
  c.FillRect(0, 0, 17, 17, kFill[look]);
  // A 1-px line on each long edge: the left and right columns for a vertical bar, the top and
  // bottom rows for a horizontal one.
  const Rgb line{216, 223, 234};
  if (vertical) {
    c.FillRect(0, 0, 1, 17, line);
    c.FillRect(16, 0, 17, 17, line);
  } else {
    c.FillRect(0, 0, 17, 1, line);
    c.FillRect(0, 16, 17, 17, line);
  }
  return c.Surface();
}

// A 1-px border around a white square. Nothing is keyed, and ComposePreview stretches it with 5-px
// fixed borders.
std::shared_ptr<Surface> MenuBackground() {
  Canvas c(20, 20, kWhite);
  c.FillRect(0, 0, 20, 20, {160, 176, 202});
  c.FillRect(1, 1, 19, 19, kWhite);
  return c.Surface();
}

// Kind 0 paints nothing, so KeyUntouched turns its whole 20 x 18 cell magenta. Kind 1 marks one
// row only. Kinds 2 and 4 fill a solid rounded rectangle, and kind 3 fills one with a gradient.
std::shared_ptr<Surface> MenuItem(int kind) {
  Canvas c(20, 18, kWhite);
  switch (kind) {
    case 1:  // separator, taken from the bottom rows
      c.FillRect(2, 13, 18, 14, {214, 221, 232});
      break;
    case 2:
      c.Fill(RoundRect(1, 1, 19, 17, 3), Solid({236, 240, 246}));
      break;
    case 3:
      c.Fill(RoundRect(1, 1, 19, 17, 3), VerticalGradient({74, 126, 198}, {54, 106, 179}, 1, 17));
      break;
    case 4:
      c.Fill(RoundRect(1, 1, 19, 17, 3), Solid({44, 90, 160}));
      break;
    default:
      break;
  }
  c.KeyUntouched();
  return c.Surface();
}

}  // namespace

// Arrow strip layout: frames 0 to 15 are direction * 4 + look, so frame 7 is right, hot.
// Horizontal grips (normal, pressed, hot) follow at 16 to 18, vertical ones at 19 to 21, then the
// corner. ComposePreview cuts this 23-frame strip by those indices.
std::vector<Artwork> DrawScrollAndMenuArt() {
  Frames arrows;
  for (int direction = 0; direction < 4; ++direction) {
    for (int look = 0; look < 4; ++look) arrows.push_back(ScrollArrow(direction, look));
  }
  for (const bool vertical : {false, true}) {
    arrows.push_back(Grip(vertical, 0));
    arrows.push_back(Grip(vertical, 1));
    arrows.push_back(Grip(vertical, 2));
  }
  arrows.push_back(Track(false, 0));  // 23: the corner between two bars
  Frames hThumb, vThumb, hBar, vBar, items;
  // Four looks each, indexed into kThumbs for thumbs and kFill for tracks. The two tables list
  // their looks in different orders.
  for (int look = 0; look < 4; ++look) {
    hThumb.push_back(Thumb(false, look));
    vThumb.push_back(Thumb(true, look));
    hBar.push_back(Track(false, look));
    vBar.push_back(Track(true, look));
  }
  for (int kind = 0; kind < 5; ++kind) items.push_back(MenuItem(kind));
  // The last field is the bits per pixel that main.cpp passes to EncodeBmp.
  return {
      {"MenuBackground.bmp", MenuBackground(), 32},
      {"MenuItem.bmp", SideBySide(items), 32},
      {"ScrollbarArrow.bmp", SideBySide(arrows), 32},
      {"ScrollbarHThumb.bmp", SideBySide(hThumb), 24},
      {"ScrollbarVThumb.bmp", SideBySide(vThumb), 24},
      {"ScrollbarHBar.bmp", SideBySide(hBar), 24},
      {"ScrollbarVBar.bmp", SideBySide(vBar), 24},
  };
}

std::vector<Artwork> DrawAllArt() {
  std::vector<Artwork> all;
  for (auto group : {DrawControlArt(), DrawCaptionButtonArt(), DrawFrameArt(), DrawScrollAndMenuArt()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  // The order of the skin's bitmap table.
  static const char* const kOrder[] = {
      "Buttons.bmp", "CheckBox.bmp", "RadioButton.bmp", "CloseButton.bmp", "MaxButton.bmp", "MinButton.bmp",
      "RestroreButton.bmp", "FrameLeft.bmp", "FrameRight.bmp", "FrameTop.bmp", "FrameBottom.bmp", "MinCaption.bmp",
      "MenuBackground.bmp", "MenuItem.bmp", "Spin.bmp", "Spinh.bmp", "SpinArrow.bmp", "SpinhArrow.bmp",
      "ScrollbarArrow.bmp", "ScrollbarHThumb.bmp", "ScrollbarVThumb.bmp", "ScrollbarHBar.bmp", "ScrollbarVBar.bmp",
      "Progress.bmp", "ProgressChunk.bmp", "Tab.bmp", "TabSheet.bmp", "ComboboxBtn.bmp", "Header.bmp",
      "StatusBar.bmp", "ExtraImages.bmp", "Mdibutton.bmp", "TrackBot.bmp", "TrackThumbH.bmp"};
  std::vector<Artwork> ordered;
  // Output follows kOrder, not drawing order. Artwork whose name is not listed is left out, and a
  // listed name with no artwork is skipped.
  for (const char* name : kOrder) {
    for (const Artwork& a : all) {
      if (a.name == name) ordered.push_back(a);
    }
  }
  return ordered;
}

}  // namespace skingen
