// The drawing layer, all of it: include this to paint.
#pragma once

#include "platform/base/rect.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/frame_controls.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/icon.h"
#include "platform/gdi/image_list.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface_dc.h"
#include "platform/gdi/system_bitmaps.h"
#include "platform/gdi/sys_colors.h"
#include "platform/gdi/text.h"
