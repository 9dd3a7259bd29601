// Building the skin objects from a loaded archive, in the fixed order:
// name, frame edges, colours, caption buttons, Buttons, Title, the optional
// slots, frame counts, the generated images, FrameColor, the face brush.
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/gdi/codecs/bmp.h"
#include "skin/data/bitmap_helpers.h"
#include "platform/user/user.h"
#include "skin/data/builtin_bitmaps.h"
#include "skin/data/nine_slice.h"
#include "skin/data/quick_ini.h"
#include "skin/data/skin_data.h"
#include "skin/data/skin_reader.h"
#include "skin/data/skin_values.h"
#include "skin/data/text_rules.h"

namespace skin {

namespace {

// What every reader needs: the definition, the archive, the ButtonText
// colour that second text colours default to, and the bitmaps decoded so
// far. Objects naming the same entry share its pixels (skin bitmaps are
// read-only; whoever changes one works on a copy), so a definition naming
// one large bitmap many times cannot multiply its memory.
struct BuildContext {
  // Held by reference: the contexts live only inside Build, while the definition and archive are
  // alive.
  const TQuickIni& ini;
  const TSkinReader& reader;
  COLORREF buttonText;
  // Keyed by the lower-cased entry name. It is shared by the early and main contexts, so the edge
  // bitmaps are reused by the later readers.
  std::shared_ptr<std::unordered_map<std::string, SkinBitmap>> decoded;

  std::int32_t Int(std::string_view section, std::string_view key, std::int32_t def) const {
    return ini.ReadInteger(section, key, def);
  }
  std::string Str(std::string_view section, std::string_view key) const { return ini.ReadString(section, key, ""); }
  COLORREF Colour(std::string_view section, std::string_view key, COLORREF def) const {
    return ReadColour(ini, section, key, def);
  }
  // A failed or empty extraction is cached too, as an empty bitmap, so each entry is extracted and
  // decoded at most once per build, whatever its case in the definition.
  SkinBitmap Bitmap(std::string_view section, std::string_view key) const {
    const auto name = BitmapEntryName(Str(section, key));
    if (!name) return {};
    const std::string entry = AsciiLower(*name);
    if (const auto found = decoded->find(entry); found != decoded->end()) return found->second;
    SkinBitmap bitmap;
    const auto bytes = reader.Extract(entry);
    if (auto image = bytes.empty() ? std::nullopt : platform::codecs::DecodeBmp(bytes)) {
      bitmap = {image->pixels, image->bitsPerPixel};
    }
    decoded->emplace(entry, bitmap);
    return bitmap;
  }
};

// Which form of the generic element reader a section uses.
enum class Variant { Generic, GlyphBorder, BoxLabel, Progress };

struct ElementSpec {
  Variant variant = Variant::Generic;
  const char* glyphKey = nullptr;  // GlyphBorder: the second bitmap's key
  // When false, FrameCount is not read from the section and keeps its constructed value until step
  // 9.
  bool readsFrame = true;
};

// Tile modes above 1 collapse to `above1`, while 0, 1 and negatives pass through: TileValue(5, 0)
// is 0, TileValue(1, 0) is 1 and TileValue(3, 1) is 1.
std::int32_t TileValue(std::int32_t value, std::int32_t above1) { return value > 1 ? above1 : value; }

// The generic element reader: the object exists only when its image key
// has a value.
template <typename T>
std::unique_ptr<T> ReadElement(const BuildContext& c, const char* section, const ElementSpec& spec = {}) {
  // Progress names its image under Bitmap, every other section under Image. An empty value leaves
  // the slot null.
  const char* imageKey = spec.variant == Variant::Progress ? "Bitmap" : "Image";
  if (c.Str(section, imageKey).empty()) return nullptr;
  auto o = std::make_unique<T>(section);
  o->Bitmap = c.Bitmap(section, imageKey);
  o->Style = c.Int(section, "Style", 0);
  o->LeftWidth = c.Int(section, "LeftWidth", 0);
  o->RightWidth = c.Int(section, "RightWidth", 0);
  o->TopHeight = c.Int(section, "TopHeight", 0);
  o->BottomHeight = c.Int(section, "BottomHeight", 0);
  o->Trans = c.Int(section, "Trans", 0);
  // Progress stops here: no frame count and no colours are read, and tile modes above 1 become 1.
  if (spec.variant == Variant::Progress) {
    o->Tile = TileValue(c.Int(section, "Tile", 0), 1);
    return o;
  }
  if (spec.readsFrame) o->FrameCount = c.Int(section, "Frame", 0);
  o->Tile = TileValue(c.Int(section, "Tile", 0), 0);
  // The first colours stay raw integers with -1 for unset. The second colours go through
  // ReadColour with the skin's ButtonText as fallback.
  o->NormalColour = c.Int(section, "NormalColour", -1);
  o->MouseOverColour = c.Int(section, "MouseOverColour", -1);
  o->PressedColour = c.Int(section, "PressedColour", -1);
  o->NormalColour2 = c.Colour(section, "NormalColour2", c.buttonText);
  o->MouseOverColour2 = c.Colour(section, "MouseOverColour2", c.buttonText);
  o->PressedColour2 = c.Colour(section, "PressedColour2", c.buttonText);
  // Compile-time checks: only border types get a glyph bitmap, and only box-label types get the
  // background fields.
  if constexpr (std::is_base_of_v<TDataSkinBorder, T>) {
    if (spec.glyphKey) o->Glyph = c.Bitmap(section, spec.glyphKey);
  }
  if constexpr (std::is_base_of_v<TDataSkinBoxLabel, T>) {
    o->BackgroundAlignment = c.Int(section, "BackgroundAlignment", 0);
    o->BackgroundLeftShift = c.Int(section, "BackgroundLeftShift", 0);
    o->BackgroundRightShift = c.Int(section, "BackgroundRightShift", 0);
  }
  return o;
}

void ReadEdge(const BuildContext& c, const std::string& e, TDataSkinBorder& edge) {
  // Left and Right put the TopHeight and BotHeight keys into the top and bottom margins. Top and
  // Bottom put the same keys into the left and right margins, so TopTopHeight = 5 sets
  // TopBorder.LeftWidth to 5.
  const bool vertical = e == "Left" || e == "Right";
  edge.Name = e;
  edge.Bitmap = c.Bitmap("Personality", e);
  edge.LeftWidth = edge.TopHeight = edge.RightWidth = edge.BottomHeight = 0;
  const std::int32_t first = c.Int("Personality", e + "TopHeight", 0);
  const std::int32_t second = c.Int("Personality", e + "BotHeight", 0);
  (vertical ? edge.TopHeight : edge.LeftWidth) = first;
  (vertical ? edge.BottomHeight : edge.RightWidth) = second;
  // Edge defaults differ from the generic reader's: one frame, stretch mode 1 and Trans 1.
  edge.FrameCount = c.Int("Personality", e + "Frame", 1);
  edge.Tile = TileValue(c.Int("Personality", e + "Stretch", 1), 1);
  edge.Trans = c.Int("Personality", e + "Trans", 1);
}

COLORREF TextColour(const BuildContext& c, const std::string& prefix) {
  const std::int32_t r = c.Int("Personality", prefix + "R", -1);
  const std::int32_t g = c.Int("Personality", prefix + "G", -1);
  const std::int32_t b = c.Int("Personality", prefix + "B", -1);
  // A missing or negative component leaves the colour unset. Otherwise each component is masked to
  // a byte (R = 300 counts as 44) and packed as 0x00BBGGRR.
  if (r < 0 || g < 0 || b < 0) return kColourNotSet;
  return static_cast<COLORREF>(r & 0xFF) | static_cast<COLORREF>(g & 0xFF) << 8 | static_cast<COLORREF>(b & 0xFF) << 16;
}

bool IsCaptionButtonSection(const BuildContext& c, const std::string& section) {
  const std::string upper = [&] {
    std::string u = section;
    for (char& ch : u) {
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return u;
  }();
  // Case-insensitive prefix test. The four named button sections skin controls and are not caption
  // buttons.
  if (upper.rfind("BUTTON", 0) != 0) return false;
  if (upper == "BUTTONS" || upper == "BUTTON.RADIO" || upper == "BUTTON.CHECKBOX" || upper == "BUTTON") return false;
  // An Action -1 section counts only when its Visibility is given as 0. With Visibility missing it
  // defaults to -1 and the section is skipped.
  return !(c.Int(section, "Action", 0) == -1 && c.Int(section, "Visibility", -1) != 0);
}

// A copy of the rectangle [x, x + w) x [0, h) of `source`.
SkinBitmap CopyRect(const SkinBitmap& source, int x, int w, int h, int bpp) {
  // Columns beyond the source come out opaque black, so each result has the full requested size.
  if (source.Empty() || w <= 0 || h <= 0) return {};
  auto out = platform::Surface::Create(w, h);
  if (!out) return {};
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      out->Set(xx, yy, source.pixels->Contains(x + xx, yy) ? source.pixels->At(x + xx, yy) : 0xFF000000u);
    }
  }
  return {out, bpp};
}

SkinBitmap CopyOf(const SkinBitmap& b) {
  if (b.Empty()) return {};
  // A deep copy, so the in-place helpers applied to it leave the cached, shared pixels untouched.
  return {std::make_shared<platform::Surface>(*b.pixels), b.bitsPerPixel};
}

std::unique_ptr<TDataSkinSysButton> ReadSysButton(const BuildContext& c, const std::string& section) {
  std::string upper = section;
  for (char& ch : upper) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  auto b = std::make_unique<TDataSkinSysButton>(upper);
  b->Action = c.Int(section, "Action", 0);
  b->Align = c.Int(section, "Align", 0);
  b->XCoord = c.Int(section, "Xcoord", 0);
  b->YCoord = c.Int(section, "Ycoord", 0);
  b->Visibility = c.Int(section, "Visibility", 0);
  // Visibility1 defaults to -1 only for Action -1 buttons.
  b->Visibility1 = c.Int(section, "Visibility1", b->Action == -1 ? -1 : 0);
  b->CombineOp = c.Int(section, "CombineOp", -1);
  b->FrameCount = c.Int(section, "frame", 0);
  b->Bitmap = c.Bitmap(section, "ButtonImage");
  // With no frame count given, the count comes from the image's aspect: 54 x 18 (ratio 3.0) gives
  // 3 frames and 108 x 18 (ratio 6.0) gives 6. No image or a negative Action gives 6, and Actions
  // 3 and 11 lose their image.
  if (b->FrameCount == 0) {
    b->FrameCount = 6;
    if (!b->Bitmap.Empty()) {
      const double ratio = static_cast<double>(b->Bitmap.Width()) / b->Bitmap.Height();
      b->FrameCount = ratio <= 3.8 ? 3 : 6;
    }
    if (b->Action < 0) b->FrameCount = 6;
    if (b->Action == 3 || b->Action == 11) b->Bitmap = {};
  }
  return b;
}

}  // namespace

void TSkinData::Build(const TQuickIni& ini, const TSkinReader& reader) {
  // 1-2. Sections and name.
  const std::vector<std::string> sections = ini.ReadSections();
  SkinName = ini.ReadString("TitlebarSkin", "SkinName", "");

  // 3. Frame edges, with a context whose ButtonText is not known yet: the
  // edges read no text colours.
  const auto decoded = std::make_shared<std::unordered_map<std::string, SkinBitmap>>();
  {
    // Colours.ButtonText here is whatever the previous build or construction left; the edges read
    // no second colours, so it has no effect.
    const BuildContext early{ini, reader, Colours.ButtonText, decoded};
    ReadEdge(early, "Left", *LeftBorder);
    ReadEdge(early, "Right", *RightBorder);
    ReadEdge(early, "Top", *TopBorder);
    ReadEdge(early, "Bottom", *BottomBorder);
  }

  // 4. Colours.
  SkinColourTable& t = Colours;
  // A fresh table supplies each fallback, so a colour this skin omits never keeps the previous
  // skin's value.
  const SkinColourTable defaults;
  t.WindowText = ReadColour(ini, "Colours", "WindowText", defaults.WindowText);
  t.ButtonText = ReadColour(ini, "Colours", "ButtonText", defaults.ButtonText);
  t.ButtonFace = ReadColour(ini, "Colours", "ButtonFace", defaults.ButtonFace);
  t.ButtonHilight = ReadColour(ini, "Colours", "ButtonHilight", defaults.ButtonHilight);
  t.Scrollbar = ReadColour(ini, "Colours", "Scrollbar", defaults.Scrollbar);
  t.Buttonlight = ReadColour(ini, "Colours", "Buttonlight", defaults.Buttonlight);
  t.HilightText = ReadColour(ini, "Colours", "HilightText", defaults.HilightText);
  t.ButtonShadow = ReadColour(ini, "Colours", "ButtonShadow", defaults.ButtonShadow);
  t.Hilight = ReadColour(ini, "Colours", "Hilight", defaults.Hilight);
  t.ButtonDkShadow = ReadColour(ini, "Colours", "ButtonDkShadow", defaults.ButtonDkShadow);
  // Menubar falls back to the ButtonFace just read, so this line has to stay after ButtonFace.
  t.Menubar = ReadColour(ini, "Colours", "Menubar", t.ButtonFace);
  t.MenuBarText = ReadColour(ini, "Colours", "MenuBarText", defaults.MenuBarText);
  t.Menu = ReadColour(ini, "Colours", "Menu", defaults.Menu);
  t.TitleTextActive = ReadColour(ini, "Colours", "TitleTextActive", defaults.TitleTextActive);
  t.MenuText = ReadColour(ini, "Colours", "MenuText", defaults.MenuText);
  t.TitleTextNoActive = ReadColour(ini, "Colours", "TitleTextNoActive", defaults.TitleTextNoActive);
  SectionColors.clear();
  for (const std::string& section : sections) {
    const std::string lower = AsciiLower(section);
    // Each section whose lower-cased name starts with colour, except Colours itself, adds one
    // entry in file order. The entry is read from its color key with WindowText as fallback.
    if (lower.rfind("colour", 0) == 0 && lower != "colours") {
      SectionColors.push_back(ReadColour(ini, section, "color", t.WindowText));
    }
  }
  // Color0 to Color9 of Customcolors, white when absent.
  for (int i = 0; i < 10; ++i) {
    CustomColors[static_cast<std::size_t>(i)] =
        ReadColour(ini, "Customcolors", "Color" + std::to_string(i), 0xFFFFFF);
  }
  // Built only now, so second colours default to this skin's ButtonText.
  const BuildContext c{ini, reader, t.ButtonText, decoded};

  // 5. Caption buttons, then the three MDI child buttons.
  SysButtons.clear();
  for (const std::string& section : sections) {
    if (IsCaptionButtonSection(c, section)) SysButtons.push_back(ReadSysButton(c, section));
  }
  // Index of the first of the three MDI buttons appended next.
  const std::size_t n = SysButtons.size();
  for (int i = 0; i < 3; ++i) {
    auto mdi = std::make_unique<TDataSkinSysButton>("MDI" + std::to_string(i));
    mdi->Action = 7 + i;
    mdi->Align = mdi->Visibility = mdi->Visibility1 = 100;
    mdi->FrameCount = 4;
    SysButtons.push_back(std::move(mdi));
  }
  // The MDICONTROLS image holds 12 frames: a is one frame's width and each button takes four. A
  // 192-pixel image gives a = 16, buttons at columns 0, 64 and 128, and XCoord 60, 40 and 20.
  const SkinBitmap mdiImage = c.Bitmap("MDICONTROLS", "Image");
  if (!mdiImage.Empty()) {
    const int a = mdiImage.Width() / 12;
    for (int i = 0; i < 3; ++i) {
      TDataSkinSysButton& b = *SysButtons[n + static_cast<std::size_t>(i)];
      b.Bitmap = CopyRect(mdiImage, 4 * a * i, 4 * a, mdiImage.Height(), mdiImage.bitsPerPixel);
      b.XCoord = (a + 4) * (3 - i);
    }
  }

  // 6. Buttons.
  TDataSkinButton& bt = *Buttons;
  // Buttons is read field by field, not through ReadElement, so it is rewritten whether or not the
  // section is present.
  bt.LeftWidth = c.Int("Buttons", "LeftWidth", 0);
  bt.RightWidth = c.Int("Buttons", "RightWidth", 0);
  bt.TopHeight = c.Int("Buttons", "TopHeight", 0);
  bt.BottomHeight = c.Int("Buttons", "BottomHeight", 0);
  bt.Trans = c.Int("Buttons", "Trans", 0);
  bt.Bitmap = c.Bitmap("Buttons", "Bitmap");
  bt.Tile = TileValue(c.Int("Buttons", "Tile", 0), 0);
  bt.CheckBitmap = c.Bitmap("Buttons", "CheckButton");
  bt.RadioBitmap = c.Bitmap("Buttons", "RadioButton");
  bt.NormalColour = c.Int("Buttons", "NormalColour", -1);
  bt.MouseOverColour = c.Int("Buttons", "MouseOverColour", -1);
  bt.PressedColour = c.Int("Buttons", "PressedColour", -1);
  bt.RadioFrames = c.Int("Buttons", "RadioButtonFrame", 0);
  bt.CheckFrames = c.Int("Buttons", "CheckButtonFrame", 0);
  bt.NormalColour2 = c.Colour("Buttons", "NormalColour2", t.ButtonText);
  bt.MouseOverColour2 = c.Colour("Buttons", "MouseOverColour2", t.ButtonText);
  bt.PressedColour2 = c.Colour("Buttons", "PressedColour2", t.ButtonText);
  // The Has flags record whether each second colour was given, which the colour fields alone
  // cannot show when a skin spells out its ButtonText.
  bt.HasNormalColour2 = !c.Str("Buttons", "NormalColour2").empty();
  bt.HasMouseOverColour2 = !c.Str("Buttons", "MouseOverColour2").empty();
  bt.HasPressedColour2 = !c.Str("Buttons", "PressedColour2").empty();

  // 7. Title.
  TDataSkinTitle& ti = *Title;
  // The title reuses the margin fields: TextShift as left, TextShiftVert as top and TextRightClip
  // as right.
  ti.Bitmap = c.Bitmap("Personality", "TextBack");
  ti.LeftWidth = c.Int("Personality", "TextShift", 0);
  ti.TopHeight = c.Int("Personality", "TextShiftVert", 0);
  ti.RightWidth = c.Int("Personality", "TextRightClip", 0);
  ti.BottomHeight = 0;
  ti.TextAlignment = c.Int("Personality", "TextAlignment", 0);
  ti.TextBackground = c.Int("Personality", "Textbackground", 0);
  ti.TextBackLeft = c.Int("Personality", "TXTBackleft", 0);
  ti.TextBackRight = c.Int("Personality", "TXTBackRight", 0);
  ti.ActiveTextColor = TextColour(c, "ActiveText");
  ti.InActiveTextColor = TextColour(c, "InActiveText");
  ti.FontHeight = c.Int("Fonts", "FontHeight", 14);

  // 8. Optional slots, each freed and read again.
  Progress = ReadElement<TDataSkinBorder>(c, "Progress", {Variant::Progress, nullptr, false});
  ProgressChunk = ReadElement<TDataSkinObject>(c, "Progress.Chunk");
  // MenuBar is built by hand, so it is reset explicitly before the optional read.
  MenuBar.reset();
  if (!c.Str("Personality", "menuBar").empty()) {
    MenuBar = std::make_unique<TDataSkinObject>("MenuBar");
    MenuBar->Bitmap = c.Bitmap("Personality", "menuBar");
    MenuBar->Tile = TileValue(c.Int("Personality", "TileMenu", 1), 1);
    MenuBar->LeftWidth = c.Int("Personality", "TileLeftMenu", 1);
    MenuBar->RightWidth = c.Int("Personality", "TileRightMenu", 1);
  }
  GroupBoxEdge = ReadElement<TDataSkinObject>(c, "GroupBoxEdge");
  GroupBox = ReadElement<TDataSkinBoxLabel>(c, "GroupBox", {Variant::BoxLabel, nullptr, false});
  Tabs = ReadElement<TDataSkinBorder>(c, "Tabs", {Variant::GlyphBorder, "Border", false});
  StatusBarEdges = ReadElement<TDataSkinObject>(c, "StatusBarEdges");
  TabPane = ReadElement<TDataSkinObject>(c, "Tab.Pane");
  if (TabPane) {
    // Tab pane margins are capped at 4, so 6 becomes 4; smaller and negative values stay.
    for (std::int32_t* m : {&TabPane->LeftWidth, &TabPane->TopHeight, &TabPane->RightWidth, &TabPane->BottomHeight}) {
      *m = std::min(*m, 4);
    }
  }
  ToolBars = ReadElement<TDataSkinObject>(c, "ToolBars");
  // The glyph read under the **** key is replaced just below whenever the button has an image.
  ComboButton = ReadElement<TDataSkinBorder>(c, "ComboButton", {Variant::GlyphBorder, "****", false});
  SunkEdge = ReadElement<TDataSkinObject>(c, "SunkEdge");
  if (ComboButton && !ComboButton->Bitmap.Empty()) {
    // The glyph is a mirrored 24-bit copy of the button strip as loaded. The composite in step 10
    // replaces Bitmap but not Glyph.
    ComboButton->Glyph = CopyOf(ComboButton->Bitmap);
    ComboButton->Glyph.bitsPerPixel = 24;
    MirrorHorizontal(ComboButton->Glyph);
  }
  ExtraImages = ReadElement<TDataSkinObject>(c, "ExtraImages");
  Headerbar = ReadElement<TDataSkinObject>(c, "Headerbar");
  MenuItem = ReadElement<TDataSkinObject>(c, "MenuItem");
  MenuBackground = ReadElement<TDataSkinObject>(c, "MenuBackground");
  Scrollbar = ReadElement<TDataSkinObject>(c, "Scrollbar");
  HorzScroll = ReadElement<TDataSkinObject>(c, "HorzScroll");
  VertScroll = ReadElement<TDataSkinObject>(c, "VertScroll");
  HorzScrollThumb = ReadElement<TDataSkinObject>(c, "HorzScrollThumb");
  // Scroll thumbs re-read their frame count from the FrameCount key, default 3, replacing the
  // Frame value read above.
  if (HorzScrollThumb) HorzScrollThumb->FrameCount = c.Int("HorzScrollThumb", "FrameCount", 3);
  VertScrollThumb = ReadElement<TDataSkinObject>(c, "VertScrollThumb");
  if (VertScrollThumb) VertScrollThumb->FrameCount = c.Int("VertScrollThumb", "FrameCount", 3);
  TrackbarThumbHorz = ReadElement<TDataSkinObject>(c, "Trackbar.ThumbHorz");
  TrackbarThumbVert = ReadElement<TDataSkinObject>(c, "Trackbar.ThumbVert");
  TrackbarThumbLeft = ReadElement<TDataSkinObject>(c, "Trackbar.ThumbLeft");
  TrackbarThumbRight = ReadElement<TDataSkinObject>(c, "Trackbar.ThumbRight");
  TrackbarThumbUp = ReadElement<TDataSkinObject>(c, "Trackbar.ThumbUp");
  TrackbarThumbDown = ReadElement<TDataSkinObject>(c, "Trackbar.ThumbDown");
  UpDownHorz = ReadElement<TDataSkinBorder>(c, "UpDown.Horz", {Variant::GlyphBorder, "GlyphImage", false});
  UpDownVert = ReadElement<TDataSkinBorder>(c, "UpDown.Vert", {Variant::GlyphBorder, "GlyphImage", false});
  Track = ReadElement<TDataSkinObject>(c, "Track");
  TrackVert = ReadElement<TDataSkinObject>(c, "TRACKVERT");
  // Used only when the skin has no Track or TRACKVERT image: built-in bitmaps with 3-pixel margins
  // on every side, no tiling and one frame.
  auto builtIn = [](const char* name, SkinBitmap bitmap) {
    auto o = std::make_unique<TDataSkinObject>(name);
    o->Bitmap = std::move(bitmap);
    o->LeftWidth = o->TopHeight = o->RightWidth = o->BottomHeight = 3;
    o->Tile = 0;
    o->FrameCount = 1;
    return o;
  };
  if (!Track) Track = builtIn("Track", BuiltinTrack());
  if (!TrackVert) TrackVert = builtIn("TRACKVERT", BuiltinTrackVert());

  // 9. Frame counts.
  bt.FrameCount = 5;
  // A radio or check count of 0 comes from the strip: width / 13 when it is under 16 pixels high,
  // else width / 16, at least 4. 104 x 13 gives 8, 64 x 16 gives 4, and an empty bitmap gives 4.
  auto stripFrames = [](std::int32_t frames, const SkinBitmap& b) {
    if (frames != 0) return frames;
    const int width = b.Width();
    return std::max(4, b.Height() < 16 ? width / 13 : width / 16);
  };
  bt.RadioFrames = stripFrames(bt.RadioFrames, bt.RadioBitmap);
  bt.CheckFrames = stripFrames(bt.CheckFrames, bt.CheckBitmap);
  Title->FrameCount = 2;
  // These forced counts override any Frame value read in step 8. Slots not set here, such as
  // ProgressChunk, Track and the scroll thumbs, keep the value they read.
  auto setFrames = [](auto& slot, std::int32_t frames) {
    if (slot) slot->FrameCount = frames;
  };
  if (Progress) Progress->FrameCount = Progress->Style == 0 ? 2 : 1;
  setFrames(MenuBar, 2);
  setFrames(GroupBoxEdge, 2);
  setFrames(GroupBox, 1);
  setFrames(Tabs, 5);
  setFrames(StatusBarEdges, 3);
  setFrames(TabPane, 1);
  setFrames(ToolBars, 5);
  setFrames(ComboButton, 4);
  setFrames(SunkEdge, 4);
  setFrames(ExtraImages, 5);
  // Headerbar keeps its own Frame value unless that value is 0.
  if (Headerbar && Headerbar->FrameCount == 0) Headerbar->FrameCount = 5;
  setFrames(MenuItem, 5);
  setFrames(MenuBackground, 1);
  setFrames(Scrollbar, 23);
  setFrames(HorzScroll, 4);
  setFrames(VertScroll, 4);
  for (auto* thumb : {&TrackbarThumbHorz, &TrackbarThumbVert, &TrackbarThumbLeft, &TrackbarThumbRight,
                      &TrackbarThumbUp, &TrackbarThumbDown}) {
    setFrames(*thumb, 5);
  }
  setFrames(UpDownHorz, 8);
  setFrames(UpDownVert, 8);

  // 10. Generated images: the combo box composite, then its arrow.
  if (SunkEdge && ComboButton) BuildComboComposite();
  // The arrow object persists across builds but its image is cleared, so a skin without a combo
  // button leaves it empty.
  if (!ComboxArrow) ComboxArrow = std::make_unique<TDataSkinObject>("ComboxArrow");
  ComboxArrow->Bitmap = {};
  // With no sunk edge, the arrow is the button strip itself, with magenta painted in the resolved
  // face colour.
  if (!SunkEdge && ComboButton) {
    ComboxArrow->Bitmap = CopyOf(ComboButton->Bitmap);
    ReplaceMagenta(ComboxArrow->Bitmap, ResolveSkinColour(t.ButtonFace));
    ComboxArrow->FrameCount = ComboButton->FrameCount;
  } else if (SunkEdge && ComboButton && ComboButton->Style == 2 && SunkEdge->FrameCount > 0) {
    // Style 2 is what BuildComboComposite sets. Each frame's 17 x 17 arrow is cut 19 pixels from
    // that frame's right edge, starting at row 2: with 50-pixel frames, frame 0 uses columns 31 to
    // 47 and rows 2 to 18.
    const int frames = SunkEdge->FrameCount;
    const int w = ComboButton->Bitmap.Width() / frames;
    auto arrow = std::make_shared<platform::Surface>(17 * frames, 17);
    for (int i = 0; i < frames; ++i)
      for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
          const int sx = (i + 1) * w - 19 + x;
          if (sx >= 0 && sx < ComboButton->Bitmap.Width())
            arrow->Set(17 * i + x, y, ComboButton->Bitmap.pixels->At(sx, 2 + y));
        }
    ComboxArrow->Bitmap = {arrow, 24};
    ComboxArrow->FrameCount = frames;
  }

  // 11. FrameColor, from the top edge's first frame.
  FrameColor = t.ButtonFace;
  if (!TopBorder->Bitmap.Empty()) {
    const int frames = std::max(1, TopBorder->FrameCount);
    const int x = TopBorder->Bitmap.Width() / 3;
    const int y = (TopBorder->Bitmap.Height() / frames) / 3;
    FrameColor = platform::ColorRefFromArgb(TopBorder->Bitmap.pixels->At(x, y));
  }

  if (!Toolbar) Toolbar = std::make_unique<TDataSkinObject>("Toolbar");
  Toolbar->FrameCount = 1;
  {
    // The gradient runs from the face colour blended with white down to grey blended with the
    // frame colour. Above a saturation figure of 110, the bottom is instead the frame colour
    // blended with white by (225 - figure) * 25 / 140 + 50, so figure 180 gives 58.
    const COLORREF top = Blend(t.ButtonFace, 0xFFFFFF, 150);
    COLORREF bottom = Blend(0x808080, FrameColor, 150);
    const int figure = SaturationFigure(ResolveSkinColour(FrameColor));
    if (figure > 110) bottom = Blend(FrameColor, 0xFFFFFF, (225 - figure) * 25 / 140 + 50);
    auto pixels = std::make_shared<platform::Surface>(10, 40);
    GradientFillSurface(*pixels, RECT{0, 0, 10, 40}, RECT{0, 0, 10, 40}, top, true, bottom);
    Toolbar->Bitmap = {pixels, 24};
  }

  // 12-13.
  FaceBrushColour = t.ButtonFace;
  RecreateFaceBrush();
  // Set last: if any earlier step throws, SkinEmpty keeps its previous value.
  SkinEmpty = false;
}

// Renders one 50 x 21 image per SunkEdge frame. The sunk edge covers the whole box, the matching
// ComboButton frame fills the d rightmost columns with the ExtraImages frame centred on it, and
// the area left of the button is reset to magenta. The strip replaces ComboButton's image and its
// mirror replaces SunkEdge's, with margins set to match. Build calls this only when both objects
// exist.
void TSkinData::BuildComboComposite() {
  const int frames = SunkEdge->FrameCount;
  if (frames <= 0 || frames > 64) return;  // a strip 50 pixels per frame; skins have 4
  // d is the scroll arrow width plus 2: with a metric of 17, d = 19 and the button covers columns
  // 31 to 49.
  const int d = GetSystemMetrics(SM_CXHSCROLL) + 2;
  constexpr std::uint32_t kMagenta = 0xFFFF00FFu;
  auto strip = std::make_shared<platform::Surface>(50 * frames, 21);
  platform::Surface work(50, 21);
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 50 * frames; ++x) strip->Set(x, y, kMagenta);
    for (int x = 0; x < 50; ++x) work.Set(x, y, kMagenta);
  }
  auto margins = [](const TDataSkinObject& o) {
    return SliceMargins{o.LeftWidth, o.TopHeight, o.RightWidth, o.BottomHeight};
  };
  const RECT button{50 - d, 0, 50, 21};
  for (int k = 0; k < frames; ++k) {
    DrawNineSliceSurface(work, RECT{0, 0, 50, 21}, SunkEdge->Bitmap, frames, k, margins(*SunkEdge),
                         SunkEdge->Trans == 1);
    // Frame k of the button; when the button has fewer frames than the sunk edge, the later frames
    // draw no button.
    DrawNineSliceSurface(work, button, ComboButton->Bitmap, std::max(1, ComboButton->FrameCount), k,
                         margins(*ComboButton), true);
    if (ExtraImages) DrawFrameCentredSurface(work, button, ExtraImages->Bitmap, std::max(1, ExtraImages->FrameCount), k, true);
    // Resets rows 2 to 17 and columns 2 to 48 - d, the text area left of the button, to magenta;
    // with d = 19 that is columns 2 to 29.
    for (int y = 2; y < 18; ++y)
      for (int x = 2; x < 49 - d; ++x) work.Set(x, y, kMagenta);
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 50; ++x) strip->Set(50 * k + x, y, work.At(x, y));
  }
  // The new margins keep the 2-pixel left edge and the d + 2 pixels of button on the right
  // unstretched.
  ComboButton->Style = 2;
  ComboButton->LeftWidth = 2;
  ComboButton->TopHeight = SunkEdge->TopHeight;
  ComboButton->RightWidth = d + 2;
  ComboButton->BottomHeight = SunkEdge->BottomHeight;
  ComboButton->Bitmap = {strip, 24};
  // SunkEdge gets the mirrored composite, with the button on the left and its margins mirrored to
  // match.
  SkinBitmap mirrored = CopyOf(ComboButton->Bitmap);
  MirrorHorizontal(mirrored);
  SunkEdge->Bitmap = mirrored;
  SunkEdge->LeftWidth = d + 2;
  SunkEdge->RightWidth = 2;
}

}  // namespace skin
