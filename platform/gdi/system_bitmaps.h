// The platform's built-in bitmaps (LoadBitmap(nullptr, OBM_...)), drawn here.
#pragma once

#include "platform/gdi/gdi_defs.h"

namespace platform::gdi {
// A new bitmap the caller deletes: OBM_CHECK and OBM_MNARROW (13 x 13
// monochrome: 0 = the mark, 1 = background), the scroll arrows
// OBM_UP/DN/LF/RGARROW with their pushed (..D) and inactive (..I) forms and
// OBM_COMBO (16 x 16 colour buttons), OBM_CLOSE (16 x 14 caption button).
// nullptr for anything else.
HBITMAP LoadSystemBitmap(int obm);
}  // namespace platform::gdi
