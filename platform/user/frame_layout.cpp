// The standard frame's geometry (classic look): a 4-pixel sizing frame or a
// 3-pixel fixed frame or a 1-pixel border, an 18-pixel caption and its
// 1-pixel line, 16 x 14 caption buttons 2 pixels from the edge.
#include "platform/user/internal/frame_layout.h"

#include <algorithm>

#include "platform/base/rect.h"
#include "platform/user/internal/ops.h"
#include "platform/user/system_calls.h"

namespace platform::user::detail {

namespace {

// Picks one width by priority rather than summing: a sizing frame beats a dialog frame, which
// beats a plain border. A WS_THICKFRAME | WS_DLGFRAME window gets SM_CXFRAME only.
int OuterBorder(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return GetSystemMetrics(SM_CXDLGFRAME);
  if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

// Unlike the outer frame, the two edge styles add up: a window with both gets SM_CXEDGE plus
// SM_CXBORDER.
int InnerEdge(DWORD exStyle) {
  int edge = 0;
  if (exStyle & WS_EX_CLIENTEDGE) edge += GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) edge += GetSystemMetrics(SM_CXBORDER);
  return edge;
}

}  // namespace

// Both bits of WS_CAPTION must be set; WS_BORDER or WS_DLGFRAME alone gives 0. Tool windows use
// the small caption height.
int CaptionHeight(DWORD style, DWORD exStyle) {
  if ((style & WS_CAPTION) != WS_CAPTION) return 0;
  return (exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
}

// The same width on all four sides, with the caption added to the top only. LayoutFrame adds the
// menu and scroll bars on top of these insets.
RECT NonClientInsets(DWORD style, DWORD exStyle) {
  const int border = OuterBorder(style, exStyle) + InnerEdge(exStyle);
  RECT insets{border, border, border, border};
  insets.top += CaptionHeight(style, exStyle);
  return insets;
}

// All rectangles are in window coordinates, with (0,0) at the window's top-left corner, so hit
// tests and painting use the same origin.
FrameLayout LayoutFrame(DWORD style, DWORD exStyle, int width, int height, bool hasMenu) {
  FrameLayout f;
  SetRect(&f.window, 0, 0, width, height);
  f.border = OuterBorder(style, exStyle);
  f.sizing = (style & WS_THICKFRAME) != 0;
  f.insets = NonClientInsets(style, exStyle);
  if (hasMenu) f.insets.top += GetSystemMetrics(SM_CYMENU);
  if (style & WS_VSCROLL) f.insets.right += GetSystemMetrics(SM_CXVSCROLL);
  if (style & WS_HSCROLL) f.insets.bottom += GetSystemMetrics(SM_CYHSCROLL);
  // Clamped so the client rectangle never inverts. When the insets exceed the window size, it
  // collapses to zero width or height at the inset corner.
  SetRect(&f.client, f.insets.left, f.insets.top, std::max<int>(f.insets.left, width - f.insets.right),
          std::max<int>(f.insets.top, height - f.insets.bottom));

  const int captionHeight = CaptionHeight(style, exStyle);
  f.hasCaption = captionHeight > 0;
  if (!f.hasCaption) return f;
  const bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
  // The caption stops one pixel short of its full height, and that last row is the line
  // PaintCaption draws. With border 4 and caption 18, it spans y 4 to 21 and the line is y 21.
  SetRect(&f.caption, f.border, f.border, width - f.border, f.border + captionHeight - 1);

  // Each button is two pixels narrower than the size metric and 5 pixels shorter than the caption,
  // placed 2 pixels below the caption top and 2 pixels in from its right. With a caption of 18,
  // buttonH is 18 - 1 - 4 = 13.
  const int buttonW = (tool ? GetSystemMetrics(SM_CXSMSIZE) : GetSystemMetrics(SM_CXSIZE)) - 2;
  const int buttonH = captionHeight - 1 - 4;
  const int top = f.caption.top + 2;
  int right = f.caption.right - 2;
  // Buttons and the icon exist only with WS_SYSMENU. Close is rightmost, max sits 2 pixels left of
  // close, and min touches max with no gap.
  if (style & WS_SYSMENU) {
    f.hasClose = true;
    SetRect(&f.close, right - buttonW, top, right, top + buttonH);
    right = f.close.left - 2;
    // Tool windows never get min and max. Either style alone creates both buttons, and the missing
    // one is only marked disabled.
    if (!tool && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
      f.hasMax = f.hasMin = true;
      f.maxEnabled = (style & WS_MAXIMIZEBOX) != 0;
      f.minEnabled = (style & WS_MINIMIZEBOX) != 0;
      SetRect(&f.max, right - buttonW, top, right, top + buttonH);
      SetRect(&f.min, f.max.left - buttonW, top, f.max.left, top + buttonH);
    }
    // The icon is centred in the caption minus its line. A caption of 18 with a 16-pixel icon
    // gives iconTop = caption.top + (17 - 16) / 2 = caption.top.
    if (!tool && !(exStyle & WS_EX_DLGMODALFRAME)) {
      f.hasIcon = true;
      const int size = GetSystemMetrics(SM_CXSMICON);
      const int iconTop = f.caption.top + (captionHeight - 1 - size) / 2;
      SetRect(&f.icon, f.caption.left + 2, iconTop, f.caption.left + 2 + size, iconTop + size);
    }
  }
  return f;
}

// The size comes from the window rectangle, and a menu counts only for windows that are not
// children.
FrameLayout LayoutFrame(const Window* w) {
  return LayoutFrame(w->style, w->exStyle, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top,
                     w->menu != nullptr && !w->IsChild());
}

// p is in window coordinates. The checks run in order: outside, minimized (all caption), the real
// client, the outer border, the caption, the menu, the scroll bars, and HTBORDER for the rest.
LRESULT StandardHitTest(const Window* w, POINT p) {
  const FrameLayout f = LayoutFrame(w);
  if (!PtInRect(&f.window, p)) return HTNOWHERE;
  if (w->style & WS_MINIMIZE) return HTCAPTION;
  // The real client rectangle, whatever WM_NCCALCSIZE made of it.
  if (PtInRect(&w->client, p)) return HTCLIENT;
  const int width = f.window.right;
  const int height = f.window.bottom;
  // Only the outer frame counts here, not inner edges. Corners reach SM_CXSIZE + border along each
  // side. With border 4 and SM_CXSIZE 18, corner is 22, so (10, 2) is a top-edge point within the
  // left corner and gives HTTOPLEFT.
  if (f.border > 0 && (p.x < f.border || p.y < f.border || p.x >= width - f.border || p.y >= height - f.border)) {
    if (!f.sizing) return HTBORDER;
    const int corner = GetSystemMetrics(SM_CXSIZE) + f.border;
    const bool left = p.x < corner, right = p.x >= width - corner;
    const bool top = p.y < corner, bottom = p.y >= height - corner;
    if (p.y < f.border) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (p.y >= height - f.border) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (p.x < f.border) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
  }
  // The caption band includes its one-pixel line below caption.bottom.
  if (f.hasCaption && p.y < f.caption.bottom + 1 && p.y >= f.caption.top) {
    if (f.hasClose && PtInRect(&f.close, p)) return HTCLOSE;
    if (f.hasMax && PtInRect(&f.max, p)) return HTMAXBUTTON;
    if (f.hasMin && PtInRect(&f.min, p)) return HTMINBUTTON;
    // Every caption point left of the icon's right edge (inclusive), margin included, counts as
    // the system menu.
    if (f.hasIcon && p.x < f.icon.right + 1) return HTSYSMENU;
    return HTCAPTION;
  }
  if (w->menu && !w->IsChild() && p.y < f.client.top && p.y >= f.caption.bottom) return HTMENU;
  if ((w->style & WS_VSCROLL) && p.x >= f.client.right && p.y < f.client.bottom) return HTVSCROLL;
  if ((w->style & WS_HSCROLL) && p.y >= f.client.bottom && p.x < f.client.right) return HTHSCROLL;
  // Remaining non-client points, such as inner edges or the corner between two scroll bars, report
  // HTBORDER.
  return HTBORDER;
}

}  // namespace platform::user::detail
