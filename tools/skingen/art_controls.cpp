// Control pieces: push buttons (normal, down, disabled, hot, focused), check
// boxes (unchecked, checked, indeterminate, each normal, hot, pressed,
// disabled), radio buttons (unchecked, checked, same four), spin halves
// (state + 4 x part with states normal, down, disabled, hot) and their
// arrows, progress bar, tabs, combo button, header, status bar, track bar.
#include <functional>

#include "tools/skingen/art.h"
#include "tools/skingen/palette.h"

namespace skingen {

namespace {

using namespace palette;
using platform::Surface;
using Frames = std::vector<std::shared_ptr<Surface>>;

// The look of a raised control in one state.
struct Plate {
  // top and bottom are the ends of the interior's vertical gradient. border is the one-pixel
  // outline.
  Rgb top, bottom, border;
};

// Shared plates for raised controls. Their position in each function's kPlates table decides which
// state index selects them.
const Plate kNormal{{252, 253, 255}, {230, 237, 247}, kControlBorder};
const Plate kDown{{206, 221, 242}, {222, 232, 247}, {104, 136, 184}};
const Plate kDisabled{{242, 245, 249}, {238, 241, 246}, {200, 208, 220}};
const Plate kHot{{255, 255, 255}, {220, 232, 249}, kControlBorderHot};

// The border is filled as a whole rounded rectangle, then the interior, inset by 1 with a radius 1
// smaller, is painted over it. Only a one-pixel ring of border remains. The gradient spans the
// outer rectangle's height.
void DrawPlate(Canvas& c, const Plate& p, double x0, double y0, double x1, double y1, double radius) {
  c.Fill(RoundRect(x0, y0, x1, y1, radius), Solid(p.border));
  c.Fill(RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1), VerticalGradient(p.top, p.bottom, y0, y1));
}

// Calls draw with 0 .. count - 1 in order, so frame i of a strip is draw(i).
Frames Each(int count, const std::function<std::shared_ptr<Surface>(int)>& draw) {
  Frames frames;
  for (int i = 0; i < count; ++i) frames.push_back(draw(i));
  return frames;
}

std::shared_ptr<Surface> PushButton(int state) {
  Canvas c(20, 23, kFace);
  // state must be 0..4: normal, down, disabled, hot, focused. The focused frame reuses the normal
  // plate and adds rings below.
  static const Plate* const kPlates[] = {&kNormal, &kDown, &kDisabled, &kHot, &kNormal};
  DrawPlate(c, *kPlates[state], 0.5, 0.5, 19.5, 22.5, 4);
  if (state == 4) {  // focused: a highlight ring inside the border
    // The first ring repaints the border band in highlight colour. The second tints the next band
    // inward a paler blue.
    c.Fill(Ring(RoundRect(0.5, 0.5, 19.5, 22.5, 4), RoundRect(1.5, 1.5, 18.5, 21.5, 3)), Solid(kHighlight));
    c.Fill(Ring(RoundRect(1.5, 1.5, 18.5, 21.5, 3), RoundRect(2.5, 2.5, 17.5, 20.5, 2)), Solid({186, 208, 238}));
  }
  c.KeyUntouched();
  return c.Surface();
}

// state: 0 normal, 1 hot, 2 pressed, 3 disabled
const Plate& BoxPlate(int state) {
  static const Plate kBoxNormal{{255, 255, 255}, {240, 244, 250}, {128, 148, 180}};
  static const Plate kBoxHot{{255, 255, 255}, {228, 237, 250}, kControlBorderHot};
  static const Plate kBoxPressed{{214, 226, 244}, {228, 236, 248}, {84, 120, 176}};
  static const Plate kBoxDisabled{{244, 246, 249}, {240, 243, 247}, {196, 204, 216}};
  // state must be 0..3, matching the order in the comment above.
  static const Plate* const kPlates[] = {&kBoxNormal, &kBoxHot, &kBoxPressed, &kBoxDisabled};
  return *kPlates[state];
}

Rgb MarkColour(int state) { return state == 3 ? kGlyphDisabled : kHighlight; }

// value 0 leaves the box empty, 1 draws a tick from two thick segments, and 2 fills a small
// rounded square. DrawControlArt lays these out value-major, four states each: 12 frames, 156
// pixels wide.
std::shared_ptr<Surface> CheckFrame(int value, int state) {
  Canvas c(13, 13, kFace);
  DrawPlate(c, BoxPlate(state), 0.5, 0.5, 12.5, 12.5, 2.5);
  if (value == 1) {
    c.Fill(Union(Segment(3.2, 6.6, 5.4, 8.9, 1.7), Segment(5.4, 8.9, 9.8, 3.9, 1.7)), Solid(MarkColour(state)));
  } else if (value == 2) {
    c.Fill(RoundRect(3.5, 3.5, 9.5, 9.5, 1), Solid(MarkColour(state)), 0.85);
  }
  c.KeyUntouched();
  return c.Surface();
}

// An outer circle of border colour with a gradient disc of radius 5.1 inside, leaving a one-pixel
// ring. A checked radio adds a dot of radius 2.7.
std::shared_ptr<Surface> RadioFrame(int value, int state) {
  Canvas c(13, 13, kFace);
  const Plate& p = BoxPlate(state);
  c.Fill(Circle(6.5, 6.5, 6.1), Solid(p.border));
  c.Fill(Circle(6.5, 6.5, 5.1), VerticalGradient(p.top, p.bottom, 1, 12));
  if (value == 1) c.Fill(Circle(6.5, 6.5, 2.7), Solid(MarkColour(state)));
  c.KeyUntouched();
  return c.Surface();
}

// Spin halves: part 0 is the upper (left) half, rounded on its outer side.
std::shared_ptr<Surface> SpinHalf(bool horizontal, int part, int state) {
  // Indexed normal, down, disabled, hot. This differs from the combo and track tables, where index
  // 1 is hot.
  static const Plate* const kPlates[] = {&kNormal, &kDown, &kDisabled, &kHot};
  Canvas c(15, 16, kFace);
  const Plate& p = *kPlates[state];
  const bool first = part == 0;
  // Vertical (horizontal false): part 0 rounds tl and tr (top), part 1 rounds br and bl (bottom).
  // Horizontal: part 0 rounds tl and bl (left), part 1 rounds tr and br (right).
  const bool tl = first;
  const bool tr = horizontal ? !first : first;
  const bool br = !first;
  const bool bl = horizontal ? first : !first;
  c.Fill(RoundRectCorners(0.5, 0.5, 14.5, 15.5, 3, tl, tr, br, bl), Solid(p.border));
  c.Fill(RoundRectCorners(1.5, 1.5, 13.5, 14.5, 2, tl, tr, br, bl), VerticalGradient(p.top, p.bottom, 0, 16));
  c.KeyUntouched();
  return c.Surface();
}

Rgb ArrowColour(int state) {
  // Indexed like SpinHalf's states, so an arrow frame and its spin half share a state number.
  static const Rgb kColours[] = {kGlyph, kCaptionText, kGlyphDisabled, kHighlight};
  return kColours[state];
}

// Small solid triangles; direction 0 up, 1 down, 2 left, 3 right.
std::shared_ptr<Surface> Arrow(int w, int h, int direction, int state) {
  Canvas c(w, h, Rgb{240, 244, 250});
  std::vector<std::pair<double, double>> points;
  switch (direction) {
    // Each triangle is inset about a pixel from the cell edges. direction 0 points its apex at the
    // top, 1 at the bottom, 2 left and 3 right.
    case 0: points = {{0.5, h - 1.0}, {w / 2.0, 1.0}, {w - 0.5, h - 1.0}}; break;
    case 1: points = {{0.5, 1.0}, {w / 2.0, h - 1.0}, {w - 0.5, 1.0}}; break;
    case 2: points = {{w - 1.0, 0.5}, {1.0, h / 2.0}, {w - 1.0, h - 0.5}}; break;
    default: points = {{1.0, 0.5}, {w - 1.0, h / 2.0}, {1.0, h - 0.5}}; break;
  }
  c.Fill(Polygon(points), Solid(ArrowColour(state)));
  c.KeyUntouched();
  return c.Surface();
}

std::shared_ptr<Surface> ProgressTrough() {
  Canvas c(9, 19, kFace);
  // A one-pixel border ring around a gradient interior, built the same way as DrawPlate.
  c.Fill(RoundRect(0.5, 0.5, 8.5, 18.5, 3), Solid({176, 190, 212}));
  c.Fill(RoundRect(1.5, 1.5, 7.5, 17.5, 2), VerticalGradient({236, 241, 248}, {250, 252, 255}, 1, 18));
  return c.Surface();
}

std::shared_ptr<Surface> ProgressChunk() {
  Canvas c(10, 12, kFace);
  c.Fill(RoundRect(0, 0, 10, 12, 0), VerticalGradient({118, 164, 226}, {54, 106, 179}, 0, 12));
  // A lighter top row over the gradient.
  c.FillRect(0, 0, 10, 1, {150, 188, 238});
  return c.Surface();
}

std::shared_ptr<Surface> TabFrame(int state) {
  // normal, hot, selected, disabled, focused
  static const Plate kTabNormal{{240, 244, 250}, {226, 233, 243}, {168, 182, 205}};
  static const Plate kTabHot{{252, 253, 255}, {232, 240, 250}, {128, 160, 205}};
  static const Plate kTabSelected{{255, 255, 255}, {246, 249, 252}, {150, 168, 196}};
  static const Plate kTabFocused{{255, 255, 255}, {246, 249, 252}, kHighlight};
  static const Plate* const kPlates[] = {&kTabNormal, &kTabHot, &kTabSelected, &kDisabled, &kTabFocused};
  Canvas c(18, 18, kFace);
  const Plate& p = *kPlates[state];
  // Only the top corners are rounded, and both shapes run to y = 19, past the 18 pixel canvas. The
  // bottom border never shows, leaving the tab open at the foot.
  c.Fill(RoundRectCorners(0.5, 0.5, 17.5, 19, 3, true, true, false, false), Solid(p.border));
  c.Fill(RoundRectCorners(1.5, 1.5, 16.5, 19, 2, true, true, false, false), VerticalGradient(p.top, p.bottom, 0, 18));
  return c.Surface();
}

std::shared_ptr<Surface> TabSheet() {
  Canvas c(48, 48, kFace);
  // The 48 x 48 sheet is an outer border, a near-white interior, and a darker column and row along
  // the inner right and bottom edges.
  c.FillRect(0, 0, 48, 48, {168, 182, 205});
  c.FillRect(1, 1, 46, 46, {250, 252, 254});
  c.FillRect(46, 1, 47, 47, {213, 217, 224});
  c.FillRect(1, 46, 47, 47, {213, 217, 224});
  return c.Surface();
}

std::shared_ptr<Surface> ComboButtonFrame(int state) {
  // Indexed normal, hot, down, disabled. Only the right corners (tr, br) are rounded.
  static const Plate* const kPlates[] = {&kNormal, &kHot, &kDown, &kDisabled};
  Canvas c(15, 16, kFace);
  const Plate& p = *kPlates[state];
  c.Fill(RoundRectCorners(0.5, 0.5, 14.5, 15.5, 3, false, true, true, false), Solid(p.border));
  c.Fill(RoundRectCorners(1.5, 1.5, 13.5, 14.5, 2, false, true, true, false), VerticalGradient(p.top, p.bottom, 0, 16));
  return c.Surface();
}

std::shared_ptr<Surface> Chevron(int w, int h, int state) {
  // Five states. Index 4 repeats the highlight colour of index 1.
  static const Rgb kColours[] = {kGlyph, kHighlight, kCaptionText, kGlyphDisabled, kHighlight};
  Canvas c(w, h, Rgb{240, 244, 250});
  const double cx = w / 2.0;
  // Two thick segments form a downward-pointing chevron centred horizontally and half a pixel
  // below the middle.
  const double cy = h / 2.0 + 0.5;
  c.Fill(Union(Segment(cx - 3.5, cy - 2, cx, cy + 1.5, 1.5), Segment(cx, cy + 1.5, cx + 3.5, cy - 2, 1.5)),
         Solid(kColours[state]));
  c.KeyUntouched();
  return c.Surface();
}

std::shared_ptr<Surface> HeaderFrame(int state, int width) {
  static const Plate kHeader{{252, 253, 255}, {234, 239, 246}, {200, 208, 220}};
  static const Plate kHeaderHot{{255, 255, 255}, {226, 236, 250}, {150, 176, 214}};
  static const Plate kHeaderDown{{214, 226, 243}, {226, 234, 246}, {150, 170, 200}};
  static const Plate* const kPlates[] = {&kHeader, &kHeaderHot, &kHeaderDown, &kDisabled, &kHeader};
  const Plate& p = *kPlates[state];
  Canvas c(width, 18, kFace);
  // Gradient over the full width, a border row at the bottom, and a divider in the last column
  // from y = 3 to 15.
  c.Fill(RoundRect(0, 0, width, 18, 0), VerticalGradient(p.top, p.bottom, 0, 18));
  c.FillRect(0, 17, width, 18, p.border);
  c.FillRect(width - 1, 3, width, 15, p.border);
  return c.Surface();
}

std::shared_ptr<Surface> StatusFrame(int kind) {
  Canvas c(80, 21, kFace);
  c.FillRect(0, 0, 80, 21, kFace);
  // kind 0 is the bar with a two-row top edge, 1 a panel outline, anything else the grip.
  if (kind == 0) {  // the bar
    c.FillRect(0, 0, 80, 1, {200, 208, 220});
    c.FillRect(0, 1, 80, 2, kButtonHilight);
  } else if (kind == 1) {  // a panel
    c.Fill(Ring(RoundRect(0.5, 2.5, 79.5, 19.5, 2), RoundRect(1.5, 3.5, 78.5, 18.5, 1)), Solid({206, 214, 226}));
  } else {  // the size grip
    // Row i holds i + 1 dots. i = 0 puts one dot at (76.5, 9.5), and i = 2 puts three at y = 17.5,
    // x = 76.5, 72.5 and 68.5, a triangle toward the bottom-right corner.
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j <= i; ++j) {
        c.Fill(Circle(76.5 - 4 * j, 17.5 - 4 * (2 - i), 1.1), Solid({150, 164, 186}));
      }
    }
  }
  return c.Surface();
}

std::shared_ptr<Surface> TrackThumb(bool pointer, int state) {
  static const Plate* const kPlates[] = {&kNormal, &kHot, &kDown, &kDisabled, &kNormal};
  const Plate& p = *kPlates[state];
  Canvas c(11, 21, kFace);
  Shape outer = RoundRect(0.5, 0.5, 10.5, 20.5, 3);
  Shape inner = RoundRect(1.5, 1.5, 9.5, 19.5, 2);
  // The pointer thumb has a rounded-top body down to y = 14.5 joined to a triangle whose tip
  // reaches the bottom.
  if (pointer) {
    outer = Union(RoundRectCorners(0.5, 0.5, 10.5, 14.5, 2.5, true, true, false, false),
                  Polygon({{0.5, 14}, {10.5, 14}, {5.5, 20.5}}));
    inner = Union(RoundRectCorners(1.5, 1.5, 9.5, 14.5, 1.5, true, true, false, false),
                  Polygon({{1.5, 14}, {9.5, 14}, {5.5, 19}}));
  }
  // State 4 uses the normal plate but takes a highlight-coloured border.
  c.Fill(outer, Solid(state == 4 ? kHighlight : p.border));
  c.Fill(inner, VerticalGradient(p.top, p.bottom, 0, 21));
  return c.Surface();
}

}  // namespace

std::vector<Artwork> DrawControlArt() {
  Frames checks;
  // Value-major order: each value's four states are consecutive.
  for (int value = 0; value < 3; ++value) {
    for (int state = 0; state < 4; ++state) checks.push_back(CheckFrame(value, state));
  }
  Frames radios;
  for (int value = 0; value < 2; ++value) {
    for (int state = 0; state < 4; ++state) radios.push_back(RadioFrame(value, state));
  }
  auto spin = [](bool horizontal) {
    Frames frames;
    for (int part = 0; part < 2; ++part) {
      for (int state = 0; state < 4; ++state) frames.push_back(SpinHalf(horizontal, part, state));
    }
    return SideBySide(frames);
  };
  // firstDirection 0 gives up then down, and 2 gives left then right, each with four states.
  auto arrows = [](int w, int h, int firstDirection) {
    Frames frames;
    for (int part = 0; part < 2; ++part) {
      for (int state = 0; state < 4; ++state) frames.push_back(Arrow(w, h, firstDirection + part, state));
    }
    return SideBySide(frames);
  };
  Frames header = Each(5, [](int i) { return HeaderFrame(i, 14); });
  // Five 14 pixel frames plus a 2 pixel spare frame make the strip 72 wide.
  header.push_back(HeaderFrame(0, 2));  // 72 = 5 x 14 + 2 spare columns
  return {
      {"Buttons.bmp", SideBySide(Each(5, PushButton)), 24},
      {"CheckBox.bmp", SideBySide(checks), 24},
      {"RadioButton.bmp", SideBySide(radios), 24},
      {"Spin.bmp", spin(false), 24},
      {"Spinh.bmp", spin(true), 24},
      {"SpinArrow.bmp", arrows(7, 6, 0), 24},
      {"SpinhArrow.bmp", arrows(6, 7, 2), 24},
      {"Progress.bmp", ProgressTrough(), 24},
      {"ProgressChunk.bmp", ProgressChunk(), 24},
      {"Tab.bmp", SideBySide(Each(5, TabFrame)), 24},
      {"TabSheet.bmp", TabSheet(), 24},
      {"ComboboxBtn.bmp", SideBySide(Each(4, ComboButtonFrame)), 24},
      {"Header.bmp", SideBySide(header), 24},
      {"StatusBar.bmp", SideBySide(Each(3, StatusFrame)), 24},
      {"ExtraImages.bmp", SideBySide(Each(5, [](int i) { return Chevron(16, 17, i); })), 24},
      {"TrackBot.bmp", SideBySide(Each(5, [](int i) { return TrackThumb(true, i); })), 24},
      {"TrackThumbH.bmp", SideBySide(Each(5, [](int i) { return TrackThumb(false, i); })), 24},
  };
}

}  // namespace skingen
