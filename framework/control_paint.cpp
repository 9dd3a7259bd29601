// Painting of the graphic controls and of framework windows without a
// platform class behind them.
#include <memory>

#include "framework/graphic_controls.h"
#include "framework/win_control.h"
#include "framework/window_glue.h"
#include "platform/base/utf.h"
#include "platform/gdi/codecs/bmp.h"
#include "platform/gdi/codecs/jpeg.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text/text_flags.h"
#include "platform/user/user.h"

namespace framework {

// Bold maps to weight 700 and anything else to 400. The caller owns the returned HFONT and must
// delete it, as TLabel::Paint does.
HFONT CreateFontFor(const TFont& font) {
  LOGFONTW lf{};
  lf.lfHeight = font.Height();
  lf.lfWeight = (font.Style() & fsBold) ? 700 : 400;
  lf.lfItalic = (font.Style() & fsItalic) ? 1 : 0;
  lf.lfUnderline = (font.Style() & fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = (font.Style() & fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = static_cast<BYTE>(font.Charset());
  std::u16string face = platform::Utf8ToUtf16(font.Name());
  // The face name is cut to LF_FACESIZE - 1 characters, so the zero-initialized array keeps its
  // terminating zero.
  face.resize(std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  return CreateFontIndirectW(&lf);
}

namespace {

// Converts a TColor to the COLORREF that GDI calls take, through ResolveColor.
COLORREF Plain(TColor c) { return platform::gdi::ResolveColor(c); }

void Fill(HDC dc, const RECT& r, TColor color) {
  HBRUSH brush = CreateSolidBrush(Plain(color));
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}


// A decoded picture as a bitmap, made once per picture data.
HBITMAP PictureBitmap(TGraphicData& picture, int& width, int& height) {
  // Owns the bitmap; it is deleted when the last shared pointer to this object, such as the
  // picture's Decoded, goes away.
  struct Cached {
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
    ~Cached() {
      if (bitmap) DeleteObject(bitmap);
    }
  };
  // The cache is stored even when nothing decodes, for example a picture that is not JPEG or fails
  // to decode. Later calls then return a null bitmap without trying again.
  if (!picture.Decoded) {
    auto cached = std::make_shared<Cached>();
    std::optional<platform::codecs::DecodedImage> image;
    if (picture.Format() == TGraphicFormat::Jpeg) image = platform::codecs::DecodeJpeg(picture.Data());
    if (image && image->pixels) {
      cached->width = image->pixels->Width();
      cached->height = image->pixels->Height();
      cached->bitmap = platform::gdi::CreateBitmapFromSurface(image->pixels, image->bitsPerPixel);
    }
    picture.Decoded = cached;
  }
  auto* cached = static_cast<Cached*>(picture.Decoded.get());
  width = cached->width;
  height = cached->height;
  return cached->bitmap;
}

}  // namespace

// The gauge is drawn into an off-screen bitmap the size of the control and copied with a single
// BitBlt. A zero or negative size returns before any GDI object is created.
void TGauge::Paint(HDC dc) {
  int w = Width();
  int h = Height();
  if (w <= 0 || h <= 0) return;
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  RECT inner{0, 0, w, h};
  if (m_borderStyle == TGaugeBorderStyle::bsSingle) {
    HBRUSH frame = CreateSolidBrush(Plain(clWindowFrame));
    FrameRect(memory, &inner, frame);
    DeleteObject(frame);
    // A 1-pixel frame shrinks the inner area by one pixel on each side: a 100x20 gauge gets an
    // inner area 98 pixels wide.
    inner = RECT{1, 1, w - 1, h - 1};
  }
  // A gauge only 2 pixels wide has an empty inner area, so only its frame shows.
  if (inner.right > inner.left && inner.bottom > inner.top) {
    Fill(memory, inner, m_backColor);
    int bar = m_model.BarWidth(inner.right - inner.left);
    if (bar >= 1) Fill(memory, RECT{inner.left, inner.top, inner.left + bar, inner.bottom}, m_foreColor);
  }
  BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
  // The old bitmap is selected back before deleting, because a bitmap still selected into a DC
  // must not be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

void TLabel::Paint(HDC dc) {
  RECT r{0, 0, Width(), Height()};
  if (!m_transparent) Fill(dc, r, Color());
  HFONT font = CreateFontFor(*Font());
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Plain(Font()->Color()));
  // DT_NOPREFIX makes '&' show as itself. Any right-to-left BiDiMode adds right-to-left reading
  // order.
  UINT format = DT_NOPREFIX | (m_wordWrap ? DT_WORDBREAK : 0);
  if (m_alignment == TAlignment::taCenter) format |= DT_CENTER;
  if (m_alignment == TAlignment::taRightJustify) format |= DT_RIGHT;
  if (BiDiMode() != TBiDiMode::bdLeftToRight) format |= DT_RTLREADING;
  std::u16string text = platform::Utf8ToUtf16(Caption());
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
  SelectObject(dc, old);
  DeleteObject(font);
}

// The icon of an icon picture, made once per picture data.
static HICON PictureIcon(TGraphicData& picture) {
  struct CachedIcon {
    HICON icon = nullptr;
    ~CachedIcon() {
      if (icon) DestroyIcon(icon);
    }
  };
  // As with bitmaps, an icon that fails to load is cached as null and not loaded again.
  if (!picture.Decoded) {
    auto cached = std::make_shared<CachedIcon>();
    cached->icon = platform::gdi::LoadIconFromMemory(picture.Data(), 0, 0);
    picture.Decoded = cached;
  }
  return static_cast<CachedIcon*>(picture.Decoded.get())->icon;
}

void TImage::Paint(HDC dc) {
  if (m_picture.Format() == TGraphicFormat::Icon) {
    // The 32-pixel image at its own size (a picture sized to it shows whole).
    if (HICON icon = PictureIcon(m_picture)) DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    return;
  }
  int pw = 0;
  int ph = 0;
  HBITMAP bitmap = PictureBitmap(m_picture, pw, ph);
  if (!bitmap) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // With Stretch set, the picture fills the control. Otherwise it is drawn at its own size; with
  // Center set, a 60-wide picture in a 100-wide control lands at x = 20.
  if (m_stretch) {
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, 0, 0, Width(), Height(), memory, 0, 0, pw, ph, SRCCOPY);
  } else {
    int x = m_center ? (Width() - pw) / 2 : 0;
    int y = m_center ? (Height() - ph) / 2 : 0;
    BitBlt(dc, x, y, pw, ph, memory, 0, 0, SRCCOPY);
  }
  SelectObject(memory, old);
  DeleteDC(memory);
}

// The background in the control's colour, then its graphic children in
// stacking order, each clipped to its own rectangle.
void PaintFrameworkWindow(TWinControl& control, HDC dc) {
  // Children are painted in list order, so later ones cover earlier ones. Windowed children are
  // skipped because they paint their own windows. SaveDC and RestoreDC undo each child's origin
  // shift and clip region before the next child.
  for (int i = 0; i < control.ControlCount(); ++i) {
    TControl* child = control.Controls(i);
    if (!child->Visible() || dynamic_cast<TWinControl*>(child)) continue;
    int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, child->Left(), child->Top(), nullptr);
    IntersectClipRect(dc, 0, 0, child->Width(), child->Height());
    child->Paint(dc);
    RestoreDC(dc, saved);
  }
}

// Fills the whole client rectangle with the control's colour.
void EraseFrameworkWindow(TWinControl& control, HDC dc) {
  RECT r{};
  GetClientRect(control.Handle(), &r);
  Fill(dc, r, control.Color());
}

}  // namespace framework
