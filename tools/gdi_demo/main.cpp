// gdi_demo OUT.png [X Y W H SCALE ZOOM.png]: paints a sheet with the drawing
// layer (edges, frame controls, text, blits, masks, shapes) and writes it as
// a PNG; optionally also a magnified piece of it, for looking at pixels.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gdi/codecs/png.h"
#include "platform/gdi/gdi.h"

namespace {

// Sheet size in pixels. Every section below paints at fixed coordinates inside it: the caption
// reaches x = 530 and the text box y = 420, so making these smaller would cut those pieces off.
constexpr int kWidth = 540;
constexpr int kHeight = 431;

// Leaves the DC in transparent background mode with button-text colour after it returns, so later
// drawing on the same DC inherits both. The length passed to TextOut is the byte count of the
// string. The text is placed using whatever text alignment is current, which Text() relies on.
void Label(HDC dc, int x, int y, const char* text) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  TextOut(dc, x, y, text, static_cast<int>(std::string(text).size()));
}

void Edges(HDC dc) {
  Label(dc, 10, 8, "DrawEdge");
  const struct {
    UINT edge, flags;
  } kinds[] = {{EDGE_RAISED, BF_RECT | BF_MIDDLE}, {EDGE_SUNKEN, BF_RECT | BF_MIDDLE},
               {EDGE_ETCHED, BF_RECT},            {EDGE_BUMP, BF_RECT},
               {EDGE_RAISED, BF_RECT | BF_SOFT},  {EDGE_SUNKEN, BF_RECT | BF_FLAT},
               {EDGE_SUNKEN, BF_RECT | BF_MONO | BF_MIDDLE}};
  int x = 10;
  for (const auto& k : kinds) {
    // Each sample is a 50 x 30 box, and boxes start 58 pixels apart, leaving an 8 pixel gap.
    RECT r{x, 28, x + 50, 58};
    DrawEdge(dc, &r, k.edge, k.flags);
    x += 58;
  }
  // After the seven samples x = 10 + 7 * 58 = 416, so the focus rectangle spans 416..476.
  RECT focus{x, 28, x + 60, 58};
  DrawFocusRect(dc, &focus);
}

void FrameControls(HDC dc) {
  Label(dc, 10, 68, "DrawFrameControl");
  RECT push{10, 88, 90, 111};
  DrawFrameControl(dc, &push, DFC_BUTTON, DFCS_BUTTONPUSH);
  // The label uses a copy of the push button's rectangle, so it is centred on that button and push
  // itself is not touched.
  RECT text = push;
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, "Přehrát", -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RECT pushed{96, 88, 176, 111};
  DrawFrameControl(dc, &pushed, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
  RECT check{184, 92, 197, 105};
  DrawFrameControl(dc, &check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  RECT check2{202, 92, 215, 105};
  DrawFrameControl(dc, &check2, DFC_BUTTON, DFCS_BUTTONCHECK);
  RECT radio{222, 92, 234, 104};
  DrawFrameControl(dc, &radio, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
  RECT radio2{240, 92, 252, 104};
  DrawFrameControl(dc, &radio2, DFC_BUTTON, DFCS_BUTTONRADIO);
  int x = 262;
  // Active caption buttons go in a row at y = 90 and their inactive forms at y = 108. Each is 16
  // wide with 18 pixel steps, so after five x = 262 + 90 = 352.
  for (UINT kind : {DFCS_CAPTIONMIN, DFCS_CAPTIONMAX, DFCS_CAPTIONRESTORE, DFCS_CAPTIONHELP, DFCS_CAPTIONCLOSE}) {
    RECT r{x, 90, x + 16, 104};
    DrawFrameControl(dc, &r, DFC_CAPTION, kind);
    RECT inactive{x, 108, x + 16, 122};
    DrawFrameControl(dc, &inactive, DFC_CAPTION, kind | DFCS_INACTIVE);
    x += 18;
  }
  // With the extra 6 pixels, the scroll arrows start at 358. After four 18 pixel steps the size
  // grip lands at 434..450.
  x += 6;
  for (UINT kind : {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT}) {
    RECT r{x, 88, x + 16, 104};
    DrawFrameControl(dc, &r, DFC_SCROLL, kind);
    RECT p{x, 106, x + 16, 122};
    DrawFrameControl(dc, &p, DFC_SCROLL, kind | DFCS_PUSHED);
    x += 18;
  }
  RECT grip{x + 4, 104, x + 20, 120};
  DrawFrameControl(dc, &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void Caption(HDC dc) {
  // A classic caption: gradient bands, title text, caption buttons.
  const COLORREF from = GetSysColor(COLOR_ACTIVECAPTION), to = GetSysColor(COLOR_GRADIENTACTIVECAPTION);
  const int left = 10, right = 530, top = 132, bottom = 150;
  for (int x = left; x < right; ++x) {
    // t runs from 0 at the left edge to just under 256 at the right. For example, x = 270 gives
    // (260 * 256) / 520 = 128, an even blend of the two caption colours.
    const int t = (x - left) * 256 / (right - left);
    // Each channel is a weighted mean of from and to with weights 256 - t and t, divided by 256.
    const COLORREF c = RGB((GetRValue(from) * (256 - t) + GetRValue(to) * t) / 256,
                           (GetGValue(from) * (256 - t) + GetGValue(to) * t) / 256,
                           (GetBValue(from) * (256 - t) + GetBValue(to) * t) / 256);
    // One brush per one-pixel column, deleted straight after use, so no brush outlives the loop.
    HBRUSH b = CreateSolidBrush(c);
    RECT band{x, top, x + 1, bottom};
    FillRect(dc, &band, b);
    DeleteObject(b);
  }
  // A negative height asks GDI for a character height of 11 logical units rather than a cell
  // height.
  HFONT bold = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
  // The previous font is kept so it can be selected back before bold is deleted. This returns the
  // DC to the default GUI font chosen in main.
  HGDIOBJ old = SelectObject(dc, bold);
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  SetBkMode(dc, TRANSPARENT);
  // The title stops 60 pixels short of the right edge to leave room for the buttons. Longer titles
  // end in an ellipsis.
  RECT title{left + 4, top, right - 60, bottom};
  DrawText(dc, "Sonimira – klidné poslouchání", -1, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  SelectObject(dc, old);
  DeleteObject(bold);
  // Buttons are placed right to left: close at 512..528, maximise at 494..510 (2 pixel gap),
  // minimise at 478..494 (no gap, since the step is only 16).
  int x = right - 2 - 16;
  RECT close{x, top + 2, x + 16, top + 16};
  DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  x -= 18;
  RECT max{x, top + 2, x + 16, top + 16};
  DrawFrameControl(dc, &max, DFC_CAPTION, DFCS_CAPTIONMAX);
  x -= 16;
  RECT min{x, top + 2, x + 16, top + 16};
  DrawFrameControl(dc, &min, DFC_CAPTION, DFCS_CAPTIONMIN);
}

// A small picture with a magenta key border, for the blit demos.
HBITMAP MakePicture(int w, int h) {
  HBITMAP b = CreateCompatibleBitmap(nullptr, w, h);
  // Pixels are written through the surface obtained for the bitmap, and the bitmap itself is what
  // gets returned.
  auto s = platform::gdi::GetBitmapSurface(b);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A pixel is key colour when its squared distance from the centre, times 4, reaches w * w,
      // i.e. distance >= w / 2. For w = 24, pixel (0, 12) gives 144 * 4 = 576 and is keyed, so the
      // disc just touches each edge midpoint.
      const bool key = ((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2)) * 4 >= w * w;
      // Inside the disc, red rises with x, green rises with y, and blue stays at 160. Outside it
      // the pixel is opaque magenta.
      s->Set(x, y, key ? 0xFFFF00FFu : platform::ArgbFromColorRef(RGB(x * 255 / w, y * 255 / h, 160)));
    }
  return b;
}

void Blits(HDC dc) {
  Label(dc, 10, 160, "StretchBlt / MaskBlt / TransparentBlt / ROPs");
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP pic = MakePicture(24, 24);
  HGDIOBJ old = SelectObject(mem, pic);
  BitBlt(dc, 10, 180, 24, 24, mem, 0, 0, SRCCOPY);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, 40, 180, 60, 60, mem, 0, 0, 24, 24, SRCCOPY);
  // A negative destination width mirrors the copy horizontally. It starts at 166 and extends left
  // to 106.
  StretchBlt(dc, 166, 180, -60, 60, mem, 0, 0, 24, 24, SRCCOPY);  // mirrored
  // Monochrome mask from the magenta key, then a masked copy.
  HBITMAP mask = CreateBitmap(24, 24, 1, 1, nullptr);
  HDC maskDc = CreateCompatibleDC(dc);
  HGDIOBJ oldMask = SelectObject(maskDc, mask);
  // In a colour-to-monochrome copy, source pixels equal to the source DC's background colour
  // become 1 (white) and all others 0. Setting magenta here turns the key border into the white
  // part of the mask.
  SetBkColor(mem, RGB(255, 0, 255));
  BitBlt(maskDc, 0, 0, 24, 24, mem, 0, 0, SRCCOPY);
  SelectObject(maskDc, oldMask);
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0));
  RECT bg{176, 180, 236, 240};
  // Sets the DC background colour, which hatch brushes use for the gaps between their lines
  // according to the background mode.
  SetBkColor(dc, RGB(255, 255, 255));
  FillRect(dc, &bg, hatch);
  DeleteObject(hatch);
  // The picture lands at 176 + 18, 180 + 18, centring 24 pixels in the 60 pixel hatch square.
  // MaskBlt picks per pixel between the two operations of MAKEROP4 by the mask bit: key pixels
  // (mask 1) use the first operation, and pixels with mask 0 are copied with SRCCOPY.
  MaskBlt(dc, 194, 198, 24, 24, mem, 0, 0, mask, 0, 0, MAKEROP4(0x00AA0029, SRCCOPY));
  // Stretches 24 to 60 like the StretchBlt above, but skips every source pixel equal to magenta.
  TransparentBlt(dc, 246, 180, 60, 60, mem, 0, 0, 24, 24, RGB(255, 0, 255));
  // Raster operations over a stripe pattern.
  const DWORD rops[] = {SRCINVERT, SRCAND, SRCPAINT, NOTSRCCOPY, DSTINVERT, PATINVERT};
  int x = 316;
  HBRUSH pat = CreateSolidBrush(RGB(200, 60, 60));
  HGDIOBJ oldBrush = SelectObject(dc, pat);
  // Each stripe is first filled grey so each raster operation combines with a known destination.
  // The red brush is selected because PATINVERT uses the current brush. Six stripes 28 apart end
  // at 480.
  for (DWORD rop : rops) {
    RECT stripe{x, 180, x + 24, 204};
    FillRect(dc, &stripe, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    BitBlt(dc, x, 180, 24, 24, mem, 0, 0, rop);
    x += 28;
  }
  // Everything selected is put back before deletion, and DCs are deleted after their bitmaps are
  // deselected.
  SelectObject(dc, oldBrush);
  DeleteObject(pat);
  DeleteDC(maskDc);
  DeleteObject(mask);
  SelectObject(mem, old);
  DeleteObject(pic);
  DeleteDC(mem);
}

void Shapes(HDC dc) {
  Label(dc, 10, 248, "Shapes, pens, brushes, regions");
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 128));
  HBRUSH brush = CreateSolidBrush(RGB(255, 255, 225));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  // These three shapes take their outline from the selected navy pen and their fill from the pale
  // yellow brush.
  Rectangle(dc, 10, 268, 70, 318);
  Ellipse(dc, 80, 268, 150, 318);
  RoundRect(dc, 160, 268, 230, 318, 16, 16);
  HPEN dot = CreatePen(PS_DOT, 1, RGB(128, 0, 0));
  SelectObject(dc, dot);
  // In transparent mode the gaps between dots leave the background alone instead of being filled
  // with the background colour.
  SetBkMode(dc, TRANSPARENT);
  POINT zig[] = {{240, 318}, {260, 268}, {280, 318}, {300, 268}, {320, 318}};
  Polyline(dc, zig, 5);
  // The solid pen goes back in for the diagonal line drawn from the current position set by
  // MoveToEx.
  SelectObject(dc, pen);
  MoveToEx(dc, 330, 268, nullptr);
  LineTo(dc, 390, 318);
  HRGN a = CreateEllipticRgn(400, 268, 450, 318);
  HRGN b = CreateRectRgn(425, 280, 480, 306);
  // XOR keeps the parts of the ellipse outside the rectangle and the parts of the rectangle
  // outside the ellipse. The result overwrites a, so b can be deleted afterwards.
  CombineRgn(a, a, b, RGN_XOR);
  FillRgn(dc, a, GetSysColorBrush(COLOR_HIGHLIGHT));
  FrameRgn(dc, a, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 1, 1);
  DeleteObject(a);
  DeleteObject(b);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(dot);
  DeleteObject(brush);
  // The dithered menu brush.
  RECT dither{490, 268, 530, 318};
  // A monochrome pattern brush takes its two colours from the DC's text and background colours, so
  // both are set before the fill.
  SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  FillRect(dc, &dither, platform::gdi::GetHalftoneBrush());
}

void Text(HDC dc) {
  Label(dc, 10, 326, "Text");
  RECT box{10, 346, 260, 420};
  // BF_ADJUST shrinks box to the area inside the edge. The inflate then adds a further 4 x 2 pixel
  // padding before wrapping.
  DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_MONO | BF_ADJUST);
  InflateRect(&box, -4, -2);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const char* text = "Osm zvuků ve smyčce: moře, déšť, les, potok, tři melodie a Brain vlny. Čas poslechu v minutách.";
  // DT_WORDBREAK wraps at word boundaries inside box. A length of -1 makes DrawText measure the
  // string itself.
  DrawText(dc, text, -1, &box, DT_WORDBREAK | DT_LEFT);
  // Label draws with the current alignment, so its text is centred on x = 400 with its baseline on
  // y = 370, the row the line below is drawn along.
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  Label(dc, 400, 370, "TA_CENTER | TA_BASELINE");
  // Restores the default alignment so later text is again placed by its top-left corner.
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  MoveToEx(dc, 290, 370, nullptr);
  LineTo(dc, 510, 370);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  RECT sel{290, 390, 510, 410};
  const std::string item = "Vybraná položka nabídky";
  // ETO_OPAQUE fills all of sel with the highlight background, not just behind the glyphs.
  // ETO_CLIPPED keeps the text inside sel.
  ExtTextOut(dc, 296, 393, ETO_OPAQUE | ETO_CLIPPED, &sel, item.c_str(), static_cast<UINT>(item.size()), nullptr);
}

// A 16x16 alpha icon (soft-edged disc) and the same picture as an image
// list entry with a key colour; system bitmaps beside them.
void Icons(HDC dc) {
  Label(dc, 290, 326, "Icons");
  auto pixels = platform::Surface::Create(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // d2 is four times the squared distance from the cell centre (7.5, 7.5), so 256 corresponds
      // to radius 8 and 196 to radius 7.
      const int d2 = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
      // Alpha is full inside radius 7, zero from radius 8 outward, and ramps in between. For
      // example, d2 = 200 gives 224 and d2 = 250 gives 24.
      const int alpha = d2 >= 256 ? 0 : (d2 >= 196 ? (256 - d2) * 4 : 255);
      // Only the low 24 bits of the converted colour are kept, so the computed alpha alone fills
      // the top byte.
      pixels->Set(x, y, (static_cast<std::uint32_t>(alpha) << 24) | (platform::ArgbFromColorRef(RGB(x * 16, 120, 255 - y * 16)) & 0xFFFFFFu));
    }
  // Alpha is kept because the bitmap is 32 bits per pixel.
  HBITMAP color = platform::gdi::CreateBitmapFromSurface(pixels, 32);
  HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
  ICONINFO ii;
  ii.hbmColor = color;
  ii.hbmMask = mask;
  HICON icon = CreateIconIndirect(&ii);
  // Zero width and height draw the icon at its own size. With no brush, it is drawn straight onto
  // dc.
  DrawIconEx(dc, 330, 326, icon, 0, 0, 0, nullptr, DI_NORMAL);
  // With a brush, Win32 draws the icon into an off-screen bitmap filled with that brush, then
  // copies it, so the disc sits on window colour.
  DrawIconEx(dc, 350, 326, icon, 0, 0, 0, GetSysColorBrush(COLOR_WINDOW), DI_NORMAL);
  // CreateIconIndirect copies the bitmaps it is given, so the icon and both source bitmaps are
  // released separately.
  DestroyIcon(icon);
  DeleteObject(mask);
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1);
  HBITMAP keyed = MakePicture(16, 16);
  // The mask is built from the magenta pixels, so the key border becomes transparent when drawn
  // with ILD_TRANSPARENT.
  ImageList_AddMasked(list, keyed, RGB(255, 0, 255));
  ImageList_Draw(list, 0, dc, 372, 326, ILD_TRANSPARENT);
  ImageList_Destroy(list);
  DeleteObject(keyed);
  DeleteObject(color);
  HBITMAP check = platform::gdi::LoadSystemBitmap(OBM_CHECK);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, check);
  // For a monochrome source blitted to a colour DC, 0 bits take the text colour and 1 bits the
  // background colour. These calls choose menu colours for that case.
  SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
  SetBkColor(dc, GetSysColor(COLOR_MENU));
  BitBlt(dc, 394, 328, 13, 13, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(check);
  int x = 412;
  // Five system bitmaps are placed 18 pixels apart from x = 412. mem is reused, and each bitmap is
  // deselected before it is deleted.
  for (int obm : {OBM_UPARROW, OBM_DNARROWD, OBM_LFARROWI, OBM_RGARROW, OBM_COMBO}) {
    HBITMAP arrow = platform::gdi::LoadSystemBitmap(obm);
    old = SelectObject(mem, arrow);
    BitBlt(dc, x, 326, 16, 16, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(arrow);
    x += 18;
  }
  DeleteDC(mem);
}

}  // namespace

int main(int argc, char** argv) {
  // Either only the output file, or the output file plus the six zoom arguments.
  if (argc != 2 && argc != 8) {
    std::fprintf(stderr, "usage: %s OUT.png [X Y W H SCALE ZOOM.png]\n", argv[0]);
    return 2;
  }
  auto surface = platform::Surface::Create(kWidth, kHeight);
  HDC dc = platform::gdi::CreateSurfaceDC(surface, POINT{}, nullptr);
  RECT all{0, 0, kWidth, kHeight};
  // The whole sheet is painted button-face first, since the sections only draw their own pieces.
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  // Selected once for every section. Caption swaps it out briefly and restores it.
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  Edges(dc);
  FrameControls(dc);
  Caption(dc);
  Blits(dc);
  Shapes(dc);
  Text(dc);
  Icons(dc);
  // The full sheet is written before any zoom is made. A failure here returns 1 and skips the
  // zoom.
  if (!platform::codecs::WritePng(*surface, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    DeleteDC(dc);
    return 1;
  }
  if (argc == 8) {
    // std::atoi yields 0 for text that is not a number, which then feeds the size check below.
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
    const int scale = std::atoi(argv[6]);
    // For example, 100 180 20 10 8 makes a 160 x 80 image in which each source pixel becomes an 8
    // x 8 block.
    auto zoom = platform::Surface::Create(w * scale, h * scale);
    if (!zoom) {
      std::fprintf(stderr, "bad zoom rectangle\n");
      DeleteDC(dc);
      return 2;
    }
    HDC zoomDc = platform::gdi::CreateSurfaceDC(zoom, POINT{}, nullptr);
    // The source is the sheet's own DC, so the zoom reads the pixels just painted.
    StretchBlt(zoomDc, 0, 0, w * scale, h * scale, dc, x, y, w, h, SRCCOPY);
    DeleteDC(zoomDc);
    if (!platform::codecs::WritePng(*zoom, argv[7])) {
      DeleteDC(dc);
      return 1;
    }
  }
  DeleteDC(dc);
  return 0;
}
