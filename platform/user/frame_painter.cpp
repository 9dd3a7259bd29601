// The standard frame in the classic look: raised edges, the sizing or
// dialog frame, a caption with a gradient in the active or inactive
// colours, the small icon, the bold caption text, and the caption buttons
// the style asks for (drawn pressed while held).
#include <algorithm>

#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/internal/def_handlers.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/system_calls.h"

namespace platform::user::detail {

namespace {

// Uses the shared system colour brush, which is not deleted here.
void Fill(HDC dc, const RECT& r, int colorIndex) { FillRect(dc, &r, GetSysColorBrush(colorIndex)); }

// Creates a brush for one fill and deletes it right after.
void FillColor(HDC dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Left to right from `from` to `to`; one brush per run of equal colour.
void Gradient(HDC dc, const RECT& r, COLORREF from, COLORREF to) {
  // Each column mixes linearly, with divisor width - 1, so the last column lands exactly on `to`;
  // max(1, ...) keeps a 1-pixel width from dividing by zero. With red going 0 to 255 over 256
  // columns, x = 128 gives 255 * 128 / 255 = 128.
  const int width = r.right - r.left;
  if (width <= 0) return;
  auto mix = [&](int x) {
    auto channel = [&](BYTE a, BYTE b) {
      return static_cast<BYTE>(a + (static_cast<int>(b) - a) * x / std::max(1, width - 1));
    };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
  };
  int runStart = 0;
  COLORREF runColor = mix(0);
  for (int x = 1; x <= width; ++x) {
    // At x == width, the complement of the current colour is sure to differ, which flushes the
    // final run.
    const COLORREF c = x < width ? mix(x) : ~runColor;
    // Equal neighbouring colours extend the run, so a flat gradient costs one fill instead of one
    // per column.
    if (c == runColor) continue;
    FillColor(dc, RECT{r.left + runStart, r.top, r.left + x, r.bottom}, runColor);
    runStart = x;
    runColor = c;
  }
}

// Draws from the outside in. The raised edge takes 2 pixels, and the rest of f.border becomes
// 1-pixel rings. With SM_CXFRAME 4, that is two rings.
void PaintBorder(HDC dc, const Window* w, const FrameLayout& f, bool active) {
  RECT r = f.window;
  const bool framed = (w->style & (WS_THICKFRAME | WS_DLGFRAME)) || (w->exStyle & WS_EX_DLGMODALFRAME);
  if (framed) {
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    const int rest = f.border - 2;
    // Only sizing frames switch between the active and inactive border colours; dialog frames use
    // the face colour.
    const int color = (w->style & WS_THICKFRAME) ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_3DFACE;
    for (int i = 0; i < rest; ++i) {
      FrameRect(dc, &r, GetSysColorBrush(color));
      InflateRect(&r, -1, -1);
    }
  } else if (w->style & WS_BORDER) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  // The sunken edge sits 2 pixels outside the client rectangle and is widened over the scroll
  // bars, so it wraps them as well.
  if (w->exStyle & WS_EX_CLIENTEDGE) {
    RECT edge{f.client.left - 2, f.client.top - 2, f.client.right + 2, f.client.bottom + 2};
    if (w->style & WS_VSCROLL) edge.right += GetSystemMetrics(SM_CXVSCROLL);
    if (w->style & WS_HSCROLL) edge.bottom += GetSystemMetrics(SM_CYHSCROLL);
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
  } else if (w->exStyle & WS_EX_STATICEDGE) {
    RECT edge{f.client.left - 1, f.client.top - 1, f.client.right + 1, f.client.bottom + 1};
    DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
  }
}

// Created once, on first use, from the caption font in the non-client metrics, and kept from then
// on.
HFONT CaptionFont() {
  static HFONT font = [] {
    NONCLIENTMETRICSW metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return CreateFontIndirectW(&metrics.lfCaptionFont);
  }();
  return font;
}

// Fallback order: the window's small icon, its big icon, the class small icon, then the class
// icon.
HICON CaptionIcon(const Window* w) {
  if (w->iconSmall) return w->iconSmall;
  if (w->iconBig) return w->iconBig;
  if (w->cls) return w->cls->iconSmall ? w->cls->iconSmall : w->cls->icon;
  return nullptr;
}

void DrawSmallIcon(HDC dc, const RECT& where, HICON icon) {
  DrawIconEx(dc, where.left, where.top, icon, where.right - where.left, where.bottom - where.top, 0, nullptr,
             DI_NORMAL);
}

// Drawn pushed only while the non-client tracking state names this window and this hit code with
// the pressed flag set. A disabled button gets DFCS_INACTIVE.
UINT ButtonState(const Window* w, LRESULT hit, bool enabled) {
  const State& s = S();
  UINT state = enabled ? 0 : DFCS_INACTIVE;
  if (s.ncTrackWindow == w->handle && s.ncTrackHit == hit && s.ncTrackPressed) state |= DFCS_PUSHED;
  return state;
}

void PaintCaption(HDC dc, const Window* w, const FrameLayout& f, bool active) {
  RECT bar = f.caption;
  Gradient(dc, bar, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION),
           GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION));
  // The line between the caption and what lies below it.
  Fill(dc, RECT{bar.left, bar.bottom, bar.right, bar.bottom + 1}, COLOR_3DFACE);

  int textLeft = bar.left + 2;
  if (f.hasIcon) {
    if (HICON icon = CaptionIcon(w)) DrawSmallIcon(dc, f.icon, icon);
    textLeft = f.icon.right + 2;
  }
  // When min exists it is the leftmost button (min and max come together), so the text stops
  // before it; otherwise it stops before close.
  int textRight = bar.right - 2;
  if (f.hasMin) textRight = f.min.left - 2;
  else if (f.hasClose) textRight = f.close.left - 2;

  // No text is drawn when the title is empty or the icon and buttons leave no room.
  if (!w->text.empty() && textRight > textLeft) {
    RECT textRect{textLeft, bar.top, textRight, bar.bottom};
    // The DC's font, background mode and text colour are saved and restored, so the caller's DC
    // settings survive the caption.
    HGDIOBJ oldFont = SelectObject(dc, CaptionFont());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawTextW(dc, w->text.c_str(), static_cast<int>(w->text.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
  }

  if (f.hasClose) {
    RECT r = f.close;
    DrawFrameControl(dc, &r, DFC_CAPTION, DFCS_CAPTIONCLOSE | ButtonState(w, HTCLOSE, true));
  }
  if (f.hasMax) {
    RECT r = f.max;
    // A maximized window shows the restore glyph in the max button; the min button does the same
    // when minimized.
    const UINT kind = (w->style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX;
    DrawFrameControl(dc, &r, DFC_CAPTION, kind | ButtonState(w, HTMAXBUTTON, f.maxEnabled));
  }
  if (f.hasMin) {
    RECT r = f.min;
    const UINT kind = (w->style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN;
    DrawFrameControl(dc, &r, DFC_CAPTION, kind | ButtonState(w, HTMINBUTTON, f.minEnabled));
  }
}

}  // namespace

// The layout is recomputed from the window each call, so painting always matches what
// StandardHitTest reports.
void PaintStandardFrame(Window* w, HDC dc) {
  const FrameLayout f = LayoutFrame(w);
  // Disabled by a modal dialog, the owner still looks inactive or active as
  // its activation says; the caption follows WM_NCACTIVATE.
  const bool active = w->ncActive;
  PaintBorder(dc, w, f, active);
  if (f.hasCaption) PaintCaption(dc, w, f, active);
  // The menu bar strip and the scroll bar places.
  if (w->menu && !w->IsChild()) {
    // The menu strip starts below the caption line, or at the outer border when there is no
    // caption, and is SM_CYMENU tall.
    const int top = f.hasCaption ? f.caption.bottom + 1 : f.border;
    Fill(dc, RECT{f.border, top, f.window.right - f.border, top + GetSystemMetrics(SM_CYMENU)}, COLOR_MENU);
  }
  if (w->style & WS_VSCROLL)
    Fill(dc, RECT{f.client.right, f.client.top, f.client.right + GetSystemMetrics(SM_CXVSCROLL), f.client.bottom},
         COLOR_SCROLLBAR);
  if (w->style & WS_HSCROLL)
    Fill(dc, RECT{f.client.left, f.client.bottom, f.client.right, f.client.bottom + GetSystemMetrics(SM_CYHSCROLL)},
         COLOR_SCROLLBAR);
  // The widgets draw the bar's items and the scroll bars over those places.
  if (const auto paint = InstalledNonClientWidgets().paint; paint && (w->menu || (w->style & (WS_VSCROLL | WS_HSCROLL))))
    paint(w->handle, dc);
}

}  // namespace platform::user::detail
