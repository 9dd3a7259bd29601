// Pen movement along one line of text, shared by measuring and drawing so the
// two always agree.
#pragma once

#include <string_view>

#include "platform/gdi/text/sized_face.h"

namespace platform::text {

// The pen position after `codePoint` when it starts at x (relative to the
// start of the line). A tab goes to the next multiple of tabWidth, or is a
// space when tabWidth is 0.
int PenAfter(SizedFace& face, int x, char32_t codePoint, int tabWidth);

// The pen position after the whole run.
int RunWidth(SizedFace& face, std::u16string_view text, int tabWidth);

// What the run covers to the right: its width, or more when the ink of a
// glyph reaches past its advance (anti-aliased edges, italics). Layout uses
// it so that text aligned or measured by it is never cut at the right.
int RunExtent(SizedFace& face, std::u16string_view text, int tabWidth);

}  // namespace platform::text
