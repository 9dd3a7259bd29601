// Image lists: equally sized pictures with optional masks, drawn by index.
#pragma once

#include "platform/gdi/gdi_defs.h"

// ILC_COLOR* picks the nominal depth (32-bit pictures keep their alpha);
// ILC_MASK gives every image a mask. `initial` and `grow` only reserve room.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// Adds the cx-wide pictures of `image` (left to right) with the matching
// parts of the monochrome `mask` (may be null: opaque). Returns the index of
// the first new image, -1 on failure. The bitmaps are copied.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
// Like ImageList_Add with a mask made from the key colour; key pixels of the
// stored pictures become black, as on the platform.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF key);
// Adds (index -1) or replaces an image by an icon scaled to cx x cy.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
inline int ImageList_AddIcon(HIMAGELIST list, HICON icon) { return ImageList_ReplaceIcon(list, -1, icon); }
BOOL ImageList_Remove(HIMAGELIST list, int index);  // -1 removes all
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// The colour drawn under masked images by ILD_NORMAL; CLR_NONE = transparent.
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
COLORREF ImageList_GetBkColor(HIMAGELIST list);
// ILD_NORMAL (transparent unless a background colour is set),
// ILD_TRANSPARENT, ILD_MASK (the mask alone), ILD_IMAGE (the picture alone).
// Where the mask is set the destination stays as it was, whatever colour
// the picture has there.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
