// The classic 3D look: edges, focus rectangles and the standard frame
// controls (push, check and radio buttons, caption buttons, scroll arrows).
#pragma once

#include "platform/gdi/gdi_defs.h"

// Draws the BDR_* borders on the BF_* sides of *rect in the system colours
// (BF_FLAT, BF_MONO, BF_SOFT vary them; BF_MIDDLE fills the inside with the
// button face, or the window colour with BF_MONO). BF_ADJUST shrinks *rect
// to what lies inside the borders drawn. BF_DIAGONAL is not supported (FALSE).
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
// Inverts every other pixel of the rectangle's one-pixel outline, so a
// second call restores the picture.
BOOL DrawFocusRect(HDC dc, const RECT* rect);
// DFC_BUTTON (DFCS_BUTTONPUSH/CHECK/RADIO), DFC_CAPTION (DFCS_CAPTIONCLOSE/
// MIN/MAX/RESTORE/HELP), DFC_SCROLL (DFCS_SCROLLUP/DOWN/LEFT/RIGHT/COMBOBOX,
// SIZEGRIP) and DFC_MENU (DFCS_MENUCHECK/BULLET/ARROW) with DFCS_PUSHED,
// DFCS_CHECKED, DFCS_INACTIVE, DFCS_FLAT, DFCS_MONO, DFCS_ADJUSTRECT.
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state);
