/*
 * Renders each built-in bitmap on request. A fresh bitmap is selected into a temporary memory DC,
 * DrawFrameControl paints the glyph or button into it, and the DC is torn down. Scroll arrows,
 * combo and close buttons use a bitmap compatible with the screen; the check and menu-arrow marks
 * use a 1-bit 13 x 13 bitmap. Every call returns a new bitmap, and nothing is cached.
 */
#include "platform/gdi/system_bitmaps.h"

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/frame_controls.h"
#include "platform/gdi/gdi_objects.h"

namespace platform::gdi {

namespace {

constexpr int kMarkSize = 13;

// A colour bitmap painted by DrawFrameControl.
HBITMAP FrameControlBitmap(int w, int h, UINT type, UINT state) {
  // A null DC means the bitmap is made compatible with the screen rather than with a particular
  // DC.
  HBITMAP b = CreateCompatibleBitmap(nullptr, w, h);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, b);
  RECT r{0, 0, w, h};
  DrawFrameControl(dc, &r, type, state);
  // Restoring the previous object before DeleteDC means the returned bitmap is no longer selected
  // into any DC.
  SelectObject(dc, old);
  DeleteDC(dc);
  return b;
}

// A monochrome mark: DrawFrameControl's menu glyphs are black on white,
// which is exactly 0 = mark, 1 = background.
HBITMAP MarkBitmap(UINT state) {
  // One plane at one bit per pixel, so the menu glyph's black and white map straight to 0 and 1.
  HBITMAP b = CreateBitmap(kMarkSize, kMarkSize, 1, 1, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, b);
  RECT r{0, 0, kMarkSize, kMarkSize};
  DrawFrameControl(dc, &r, DFC_MENU, state);
  SelectObject(dc, old);
  DeleteDC(dc);
  return b;
}

}  // namespace

HBITMAP LoadSystemBitmap(int obm) {
  switch (obm) {
    case OBM_CHECK: return MarkBitmap(DFCS_MENUCHECK);
    case OBM_MNARROW: return MarkBitmap(DFCS_MENUARROW);
    case OBM_UPARROW: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLUP);
    case OBM_DNARROW: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLDOWN);
    case OBM_LFARROW: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLLEFT);
    case OBM_RGARROW: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLRIGHT);
    case OBM_UPARROWD: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLUP | DFCS_PUSHED);
    case OBM_DNARROWD: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_PUSHED);
    case OBM_LFARROWD: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLLEFT | DFCS_PUSHED);
    case OBM_RGARROWD: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_PUSHED);
    case OBM_UPARROWI: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLUP | DFCS_INACTIVE);
    case OBM_DNARROWI: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_INACTIVE);
    case OBM_LFARROWI: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLLEFT | DFCS_INACTIVE);
    case OBM_RGARROWI: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_INACTIVE);
    case OBM_COMBO: return FrameControlBitmap(16, 16, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
    // The close button is 16 x 14, unlike the square scroll buttons.
    case OBM_CLOSE: return FrameControlBitmap(16, 14, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    default: return nullptr;
  }
}

}  // namespace platform::gdi
