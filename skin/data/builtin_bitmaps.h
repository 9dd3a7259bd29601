// Bitmaps the skin component carries itself: the track grooves used when a
// skin has none ("TRACK" 16 x 4, "TRACKVERT" 4 x 16) and the monochrome menu
// glyphs "TESSERAMENU" (64 x 16: restore, maximise, minimise, close; black
// on white, white being the mask colour).
#pragma once

#include "skin/data/skin_bitmap.h"

namespace skin {

SkinBitmap BuiltinTrack();
SkinBitmap BuiltinTrackVert();
SkinBitmap BuiltinTesseraMenu();

}  // namespace skin
