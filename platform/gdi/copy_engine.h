// The one pixel loop behind every block transfer and fill.
#pragma once

#include "platform/gdi/gdi_defs.h"

namespace platform::gdi {

struct CopyRequest {
  HDC dst = nullptr;
  int x = 0, y = 0, w = 0, h = 0;
  HDC src = nullptr;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  DWORD rop = 0;            // ROP3 in bits 16..23; for masked copies the back ROP in bits 24..31
  HBRUSH brush = nullptr;   // pattern; null = the DC's brush
  HBITMAP mask = nullptr;   // masked copy (MaskBlt)
  int mx = 0, my = 0;
  bool keyed = false;       // TransparentBlt: skip source pixels of keyColor
  COLORREF keyColor = 0;
};

BOOL RasterCopy(const CopyRequest& request);

}  // namespace platform::gdi
