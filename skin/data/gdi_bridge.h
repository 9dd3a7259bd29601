// The skin's bitmaps as drawing-layer objects: HBITMAP wrappers for the
// bitmap helpers, GradientFill on a device context, and the GDI objects the
// skin component owns (its face brush, menu glyph image list, app icon).
#pragma once

#include "platform/gdi/gdi_defs.h"
#include "skin/data/skin_bitmap.h"

namespace skin {

// A bitmap sharing `bitmap`'s pixels (not copied) with its depth; nullptr
// for an empty bitmap. The caller deletes it with DeleteObject.
HBITMAP CreateSkinHBitmap(const SkinBitmap& bitmap);
// The pixels and nominal depth of `bitmap` (shared, not copied); empty for
// an invalid handle.
SkinBitmap SkinBitmapFromHBitmap(HBITMAP bitmap);

// The helpers on bitmap handles. The in-place ones change the handle's
// pixels and return FALSE for an invalid handle. The quarter turns give a
// new bitmap (the caller deletes it; `bitmap` stays as it was), nullptr for
// an invalid handle.
BOOL Grey(HBITMAP bitmap);
BOOL ReplaceMagenta(HBITMAP bitmap, COLORREF colour);
BOOL MirrorHorizontal(HBITMAP bitmap);
BOOL FlipVertical(HBITMAP bitmap);
HBITMAP RotateLeft(HBITMAP bitmap);
HBITMAP RotateRight(HBITMAP bitmap);

// Paints `rect` with a gradient from `first` to `last` (system colours
// resolved), top to bottom when `vertical`, else left to right, in bands
// one pixel high or wide, each in its entry of the ramp over the whole
// rectangle. Only the bands inside the context's clip box are filled, so a
// clipped paint of a part matches the same part of a full paint. Nothing
// for an empty or invisible rectangle or an invalid context.
void GradientFill(HDC dc, const RECT& rect, COLORREF first, bool vertical, COLORREF last);

// A plain colour for a skin colour: system colour designators (top byte
// 0xFF) become the system's colour of that index.
COLORREF PlainSkinColour(COLORREF colour);

// The menu glyph list: four 16 x 16 images (restore, maximise, minimise,
// close) cut from `glyphs` (64 x 16) with white as the mask colour.
// nullptr when `glyphs` is empty. The caller destroys it.
HIMAGELIST CreateMenuGlyphList(const SkinBitmap& glyphs);

// `icon` drawn at cx x cy over magenta (the transparent colour), as a
// 24-bit bitmap; empty for a null icon or a size <= 0.
SkinBitmap IconToSkinBitmap(HICON icon, int cx, int cy);

}  // namespace skin
