/*
 * Implements the text and font entry points. Narrow-string variants are converted with
 * Utf8ToUtf16, and the A font functions funnel into their W forms, ending in CreateFontIndirectW,
 * which registers a FontObject. Drawing calls validate their string through WideText or NarrowText
 * and then go through ExtTextOutImpl or DrawTextImpl. Those build a text::TextTarget from the DC's
 * DrawTarget and open the DC's font through DcFont. Metric and extent queries need only the DC
 * object and its font, not a drawing target.
 */
#include "platform/gdi/text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/utf.h"
#include "platform/gdi/draw_internal.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/gdi/text/text_engine.h"

using namespace platform;
using namespace platform::gdi;

namespace {

std::shared_ptr<const text::Font> DcFont(const DcObject& dc) {
  const FontObject* f = FindFont(dc.state.font);
  // A font handle that no longer resolves falls back to the stock SYSTEM_FONT.
  if (!f) f = FindFont(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  const LOGFONTW& lf = f->log;
  text::FontSpec spec;
  spec.height = lf.lfHeight;
  spec.width = lf.lfWidth;
  spec.weight = lf.lfWeight;
  spec.italic = lf.lfItalic != 0;
  spec.underline = lf.lfUnderline != 0;
  spec.strikeOut = lf.lfStrikeOut != 0;
  spec.charSet = lf.lfCharSet;
  spec.face = Utf16ToUtf8(std::u16string_view(lf.lfFaceName));
  // Only these LOGFONT fields reach text::OpenFont; escapement, orientation, precision, quality
  // and pitch do not affect the opened font.
  return text::OpenFont(spec);
}

// Wide text of `count` units (-1: NUL-terminated when allowed).
bool WideText(LPCWSTR s, int count, bool allowTerminated, std::u16string& out) {
  // A null string is accepted only with count 0, giving empty text. A negative count is valid only
  // as -1, and only where terminated strings are allowed (DrawText). TextOut, ExtTextOut and the
  // extent calls reject -1.
  if (!s) {
    out.clear();
    return count == 0;
  }
  if (count < 0) {
    if (!allowTerminated || count != -1) return false;
    out = std::u16string(s);
  } else {
    out.assign(s, static_cast<std::size_t>(count));
  }
  return true;
}

// The same rules as WideText, except that count is in bytes before conversion, so the UTF-16
// length can differ.
bool NarrowText(LPCSTR s, int count, bool allowTerminated, std::u16string& out) {
  if (!s) {
    out.clear();
    return count == 0;
  }
  if (count < 0) {
    if (!allowTerminated || count != -1) return false;
    out = Utf8ToUtf16(std::string_view(s));
  } else {
    out = Utf8ToUtf16(std::string_view(s, static_cast<std::size_t>(count)));
  }
  return true;
}

text::TextTarget MakeTarget(DrawTarget& t) {
  text::TextTarget target;
  target.surface = &t.Pixels();
  target.origin = t.Offset();
  // target.clip points into t, so the target must not outlive the DrawTarget it was made from.
  target.clip = &t.Clip();
  target.textColor = ColorRefFromArgb(t.Color(t.State().textColor));
  target.bkColor = ColorRefFromArgb(t.Color(t.State().bkColor));
  // The background is painted behind glyphs only in OPAQUE mode.
  target.opaque = t.State().bkMode == OPAQUE;
  return target;
}

// Intersects each clip rectangle with s and drops those that become empty.
std::vector<RECT> ClipTo(const std::vector<RECT>& clip, const RECT& s) {
  std::vector<RECT> out;
  for (const RECT& c : clip) {
    RECT r{std::max(c.left, s.left), std::max(c.top, s.top), std::min(c.right, s.right), std::min(c.bottom, s.bottom)};
    if (r.left < r.right && r.top < r.bottom) out.push_back(r);
  }
  return out;
}

BOOL ExtTextOutImpl(HDC dc, int x, int y, UINT options, const RECT* rect, std::u16string_view text) {
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  auto font = DcFont(t.Dc());
  const text::FontMetrics& m = font->Metrics();
  DcState& s = t.State();
  const UINT align = s.textAlign;
  // With TA_UPDATECP, the DC's current position replaces the x and y arguments.
  if (align & TA_UPDATECP) {
    x = s.currentPos.x;
    y = s.currentPos.y;
  }
  // Example: text 40 wide drawn at x = 100 starts at 60 with TA_RIGHT and at 80 with TA_CENTER.
  const int width = font->Width(text);
  // TA_CENTER (6) contains TA_RIGHT's bit: test it first.
  if ((align & TA_CENTER) == TA_CENTER) x -= width / 2;
  else if (align & TA_RIGHT) x -= width;
  // By default y is already the cell top. TA_BASELINE moves it up by the ascent and TA_BOTTOM by
  // the full height, so the y passed on is always the top of the cell.
  if ((align & TA_BASELINE) == TA_BASELINE) y -= m.ascent;
  else if (align & TA_BOTTOM) y -= m.height;
  // Only x advances, and only for left or right alignment. Left-aligned text at 100, 40 wide,
  // leaves the position at 140. Right-aligned text leaves it at the new left edge, 60.
  if ((align & TA_UPDATECP) && (align & TA_CENTER) != TA_CENTER) {
    s.currentPos.x = (align & TA_RIGHT) ? x : x + width;
  }

  text::TextTarget target = MakeTarget(t);
  std::vector<RECT> clipped;
  if (rect) {
    // The rectangle is normalised, so swapped corners describe the same area.
    const RECT r{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
                 std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)};
    // ETO_OPAQUE fills with the background colour whatever the background mode is.
    if (options & ETO_OPAQUE)
      PaintRegion(t, Region(t.ToSurface(r)), PatternSource::Solid(t.Color(s.bkColor)), 0xF0);
    if (options & ETO_CLIPPED) {
      clipped = ClipTo(t.Clip(), t.ToSurface(r));
      // clipped is declared outside the if so it stays alive until DrawString has used it through
      // target.clip.
      target.clip = &clipped;
    }
  }
  text::DrawString(target, *font, x, y, text);
  return TRUE;
}

int DrawTextImpl(HDC dc, std::u16string_view text, RECT* rect, UINT format) {
  if (!rect) return 0;
  // Measuring needs only the DC's font, so no DrawTarget is built and a null target is passed.
  if (format & DT_CALCRECT) {
    const DcObject* d = FindDc(dc);
    if (!d) return 0;
    return text::DrawFormattedText(nullptr, *DcFont(*d), text, rect, format);
  }
  DrawTarget t(dc);
  if (!t.Valid()) return 0;
  text::TextTarget target = MakeTarget(t);
  return text::DrawFormattedText(&target, *DcFont(t.Dc()), text, rect, format);
}

template <typename TM, typename Char>
void FillMetrics(const text::FontMetrics& m, const LOGFONTW& lf, TM* tm) {
  *tm = TM{};
  // The struct was zeroed first, so every field not set here reads 0.
  tm->tmHeight = m.height;
  tm->tmAscent = m.ascent;
  tm->tmDescent = m.descent;
  tm->tmInternalLeading = m.internalLeading;
  tm->tmExternalLeading = m.externalLeading;
  tm->tmAveCharWidth = m.aveCharWidth;
  tm->tmMaxCharWidth = m.maxCharWidth;
  tm->tmWeight = m.weight;
  tm->tmDigitizedAspectX = 96;
  tm->tmDigitizedAspectY = 96;
  // The reported character range depends on the character type: 0x20..0xFF for TEXTMETRICA,
  // 0x20..0xFFFC for TEXTMETRICW.
  tm->tmFirstChar = static_cast<Char>(0x20);
  tm->tmLastChar = static_cast<Char>(sizeof(Char) == 1 ? 0xFF : 0xFFFC);
  tm->tmDefaultChar = static_cast<Char>(sizeof(Char) == 1 ? 0x1F : 0x1F);
  tm->tmBreakChar = static_cast<Char>(0x20);
  tm->tmItalic = lf.lfItalic ? 0xFF : 0;
  tm->tmUnderlined = lf.lfUnderline ? 0xFF : 0;
  tm->tmStruckOut = lf.lfStrikeOut ? 0xFF : 0;
  tm->tmPitchAndFamily = 0x06;  // variable pitch, TrueType
  tm->tmCharSet = lf.lfCharSet;
}

}  // namespace

HFONT CreateFontIndirectW(const LOGFONTW* log) {
  if (!log) return nullptr;
  auto f = std::make_unique<FontObject>();
  f->log = *log;
  f->log.lfFaceName[LF_FACESIZE - 1] = 0;  // never trust the caller's terminator
  return AddFont(std::move(f));
}

HFONT CreateFontIndirectA(const LOGFONTA* log) {
  if (!log) return nullptr;
  LOGFONTW w;
  w.lfHeight = log->lfHeight;
  w.lfWidth = log->lfWidth;
  w.lfEscapement = log->lfEscapement;
  w.lfOrientation = log->lfOrientation;
  w.lfWeight = log->lfWeight;
  w.lfItalic = log->lfItalic;
  w.lfUnderline = log->lfUnderline;
  w.lfStrikeOut = log->lfStrikeOut;
  w.lfCharSet = log->lfCharSet;
  w.lfOutPrecision = log->lfOutPrecision;
  w.lfClipPrecision = log->lfClipPrecision;
  w.lfQuality = log->lfQuality;
  w.lfPitchAndFamily = log->lfPitchAndFamily;
  // strnlen reads at most LF_FACESIZE bytes, so a name with no NUL is still bounded. After
  // conversion, the name is cut to 31 UTF-16 units plus the terminator.
  const std::size_t len = strnlen(log->lfFaceName, LF_FACESIZE);
  const std::u16string face = Utf8ToUtf16(std::string_view(log->lfFaceName, len));
  const std::size_t n = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.begin(), n, w.lfFaceName);
  w.lfFaceName[n] = 0;
  return CreateFontIndirectW(&w);
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
  LOGFONTW lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  // Any non-zero flag becomes 1.
  lf.lfItalic = static_cast<BYTE>(italic != 0);
  lf.lfUnderline = static_cast<BYTE>(underline != 0);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  if (face) {
    std::size_t n = 0;
    while (n < LF_FACESIZE - 1 && face[n]) {
      lf.lfFaceName[n] = face[n];
      ++n;
    }
    lf.lfFaceName[n] = 0;
  }
  return CreateFontIndirectW(&lf);
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR face) {
  // A null face becomes an empty string, so CreateFontW receives a valid pointer; wide lives until
  // that call returns.
  const std::u16string wide = face ? Utf8ToUtf16(face) : std::u16string();
  return CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                     outPrecision, clipPrecision, quality, pitchAndFamily, wide.c_str());
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR s, int count, SIZE* size) {
  const DcObject* d = FindDc(dc);
  std::u16string text;
  if (!d || !size || !WideText(s, count, false, text)) return FALSE;
  // The height is the font's line height, the same for any text.
  auto font = DcFont(*d);
  *size = SIZE{font->Width(text), font->Metrics().height};
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR s, int count, SIZE* size) {
  const DcObject* d = FindDc(dc);
  std::u16string text;
  if (!d || !size || !NarrowText(s, count, false, text)) return FALSE;
  auto font = DcFont(*d);
  *size = SIZE{font->Width(text), font->Metrics().height};
  return TRUE;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* tm) {
  const DcObject* d = FindDc(dc);
  if (!d || !tm) return FALSE;
  const FontObject* f = FindFont(d->state.font);
  // If the selected font does not resolve, the metrics come from the fallback font, but italic,
  // underline, strike-out and charset come from a zeroed LOGFONTW and read 0.
  FillMetrics<TEXTMETRICW, WCHAR>(DcFont(*d)->Metrics(), f ? f->log : LOGFONTW{}, tm);
  return TRUE;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm) {
  const DcObject* d = FindDc(dc);
  if (!d || !tm) return FALSE;
  const FontObject* f = FindFont(d->state.font);
  FillMetrics<TEXTMETRICA, BYTE>(DcFont(*d)->Metrics(), f ? f->log : LOGFONTW{}, tm);
  return TRUE;
}

int GetTextFaceA(HDC dc, int count, LPSTR face) {
  const DcObject* d = FindDc(dc);
  if (!d) return 0;
  const FontObject* f = FindFont(d->state.font);
  const std::string name = f ? Utf16ToUtf8(std::u16string_view(f->log.lfFaceName)) : std::string();
  // With no buffer, the result is the name's byte length plus one for the terminator.
  if (!face) return static_cast<int>(name.size()) + 1;
  if (count <= 0) return 0;
  // At most count - 1 bytes are copied, backing off over UTF-8 continuation bytes so a character
  // is not split. Example: "Café" is 5 bytes; with count 5, n starts at 4, name[4] is a
  // continuation byte, so 3 bytes ("Caf") are written and 3 is returned.
  std::size_t n = std::min<std::size_t>(name.size(), static_cast<std::size_t>(count - 1));
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  std::memcpy(face, name.data(), n);
  face[n] = 0;
  return static_cast<int>(n);
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR s, int count) {
  std::u16string text;
  if (!WideText(s, count, false, text)) return FALSE;
  return ExtTextOutImpl(dc, x, y, 0, nullptr, text);
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR s, int count) {
  std::u16string text;
  if (!NarrowText(s, count, false, text)) return FALSE;
  return ExtTextOutImpl(dc, x, y, 0, nullptr, text);
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR s, UINT count, const INT*) {
  std::u16string text;
  // Counts above 0x7FFFFFFF are rejected before the cast; 0xFFFFFFFF would otherwise become -1.
  if (count > 0x7FFFFFFF || !WideText(s, static_cast<int>(count), false, text)) return FALSE;
  return ExtTextOutImpl(dc, x, y, options, rect, text);
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR s, UINT count, const INT*) {
  std::u16string text;
  if (count > 0x7FFFFFFF || !NarrowText(s, static_cast<int>(count), false, text)) return FALSE;
  return ExtTextOutImpl(dc, x, y, options, rect, text);
}

int DrawTextW(HDC dc, LPCWSTR s, int count, RECT* rect, UINT format) {
  std::u16string text;
  // DrawText is the only drawing call here that accepts -1 for a NUL-terminated string.
  if (!WideText(s, count, true, text)) return 0;
  return DrawTextImpl(dc, text, rect, format);
}

int DrawTextA(HDC dc, LPCSTR s, int count, RECT* rect, UINT format) {
  std::u16string text;
  if (!NarrowText(s, count, true, text)) return 0;
  return DrawTextImpl(dc, text, rect, format);
}
