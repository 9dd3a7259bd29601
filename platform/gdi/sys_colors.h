// System colours of the classic scheme, their stock brushes, and the one rule
// for colours entering the layer: a COLORREF with its top byte set names a
// system colour (index in the low byte).
#pragma once

#include "platform/gdi/gdi_defs.h"

// The colour of display element `index` (COLOR_*); 0 for an unknown index.
DWORD GetSysColor(int index);
// A stock brush of that colour, never deleted (DeleteObject leaves it alone);
// nullptr for an unknown index.
HBRUSH GetSysColorBrush(int index);

namespace platform::gdi {
// Any COLORREF -> plain 0x00BBGGRR; system colours become their value.
COLORREF ResolveColor(COLORREF c);
}  // namespace platform::gdi
