// DrawText's layout: mnemonic prefixes, line breaks, word wrapping and
// ellipses, measured with the face that will draw the lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/text/sized_face.h"

namespace platform::text {

enum class Ellipsis { None, End, Word, Path };

struct LayoutRules {
  int wrapWidth = 0;         // the rectangle's width: wrapping and ellipsis limit
  int tabWidth = 0;          // 0: tabs are not expanded
  bool singleLine = false;   // CR and LF do not break
  bool wordBreak = false;    // wrap at spaces to wrapWidth
  bool editControl = false;  // a word wider than the line breaks between characters
  bool prefixes = true;      // "&x" marks x, "&&" is "&"
  Ellipsis ellipsis = Ellipsis::None;
};

struct LayoutLine {
  std::u16string text;
  std::vector<char> marks;  // per code unit of text, non-zero = prefixed; empty = none
  int width = 0;   // advance width
  int extent = 0;  // width plus ink past the last advance: used for placing
};

// Empty text gives no lines; a line break at the very end adds no line.
std::vector<LayoutLine> LayoutText(SizedFace& face, std::u16string_view text, const LayoutRules& rules);

}  // namespace platform::text
