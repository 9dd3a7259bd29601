/*
 * Turns DrawText input into laid-out lines. LayoutText first strips mnemonic prefixes into a
 * parallel array of marks, then splits the text into paragraphs at CR, LF or CRLF. Each paragraph
 * is wrapped by WrapParagraph when word breaking is on, and every line that is still too wide is
 * then shortened by ApplyEllipsis. All widths come from PenAfter, RunWidth and RunExtent on the
 * face that will draw the lines, so measuring and drawing agree. Marks, when present, stay one
 * entry per code unit of text through every slice and replacement.
 */
#include "platform/gdi/text/text_layout.h"

#include <algorithm>

#include "platform/gdi/text/text_run.h"
#include "platform/gdi/text/utf16_walk.h"

namespace platform::text {

namespace {

constexpr std::u16string_view kDots = u"...";
constexpr std::size_t kNone = std::u16string_view::npos;

// marks runs parallel to text, one entry per code unit, so slicing text by index slices marks the
// same way.
struct Marked {
  std::u16string text;
  std::vector<char> marks;  // empty when nothing is prefixed
};

// "&x" -> x marked, "&&" -> "&", a lone "&" at the end is dropped.
Marked StripPrefixes(std::u16string_view in) {
  // Example: "a&bc&&" gives text "abc&" and marks {0,1,0,0}; a plain "&" consumes the unit after
  // it and is never copied itself.
  Marked out;
  out.text.reserve(in.size());
  bool anyMark = false;
  std::vector<char> marks;
  marks.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == u'&') {
      if (i + 1 >= in.size()) break;
      ++i;
      const bool mark = in[i] != u'&';
      anyMark |= mark;
      out.text.push_back(in[i]);
      marks.push_back(mark ? 1 : 0);
      continue;
    }
    out.text.push_back(in[i]);
    marks.push_back(0);
  }
  // Marks are kept only when at least one is set, so an empty marks vector is the only way "no
  // prefixes" is signalled.
  if (anyMark) out.marks = std::move(marks);
  return out;
}

// Copies the slice [begin, end) and its marks, then clears the marks when the slice has none set.
// This keeps LayoutLine's rule that empty marks means no prefixes. Width and extent are measured
// with the same tab width the line will be drawn with.
LayoutLine MakeLine(SizedFace& face, const Marked& src, std::size_t begin, std::size_t end, int tabWidth) {
  LayoutLine line;
  line.text.assign(src.text, begin, end - begin);
  if (!src.marks.empty()) {
    line.marks.assign(src.marks.begin() + static_cast<std::ptrdiff_t>(begin),
                      src.marks.begin() + static_cast<std::ptrdiff_t>(end));
    if (std::none_of(line.marks.begin(), line.marks.end(), [](char m) { return m != 0; })) line.marks.clear();
  }
  line.width = RunWidth(face, line.text, tabWidth);
  line.extent = RunExtent(face, line.text, tabWidth);
  return line;
}

// Greedy wrapping of one paragraph [begin, end) at spaces.
void WrapParagraph(SizedFace& face, const Marked& src, std::size_t begin, std::size_t end, const LayoutRules& rules,
                   std::vector<LayoutLine>& out) {
  const std::u16string_view s = src.text;
  std::size_t lineStart = begin;
  for (;;) {
    int x = 0;
    // breakEnd and breakResume remember the last run of spaces seen after the line start. The line
    // ends before those spaces and the next line resumes after them, so spaces at a break are
    // drawn on neither line.
    std::size_t i = lineStart, breakEnd = kNone, breakResume = kNone;
    std::size_t lineEnd = end, next = end;
    while (i < end) {
      std::size_t units = 1;
      const char32_t c = CodePointAt(s, i, &units);
      if (c == U' ') {
        std::size_t j = i;
        // Spaces still move the pen, so a word following several spaces overflows sooner.
        for (; j < end && s[j] == u' '; ++j) x = PenAfter(face, x, U' ', rules.tabWidth);
        if (i > lineStart) {  // spaces that open a paragraph are kept, not a break
          breakEnd = i;
          breakResume = j;
        }
        i = j;
        continue;
      }
      const int after = PenAfter(face, x, c, rules.tabWidth);
      // The i > lineStart test puts at least one code point on every line, so a glyph wider than
      // wrapWidth cannot stall the loop. Example: wrapWidth 50, 10 px glyphs, "abc defgh": the
      // space sets breakEnd 3 and breakResume 4, "d" reaches 50 and fits, "e" reaches 60 and
      // breaks, giving "abc" and then a line starting at "d".
      if (after > rules.wrapWidth && i > lineStart) {
        if (breakEnd != kNone) {
          lineEnd = breakEnd;
          next = breakResume;
        } else if (rules.editControl) {
          lineEnd = next = i;
        } else {  // a word longer than the line overflows it
          // Runs to the end of the word and skips the spaces after it, so the overflowing word
          // gets a line of its own.
          std::size_t j = i;
          while (j < end && s[j] != u' ') ++j;
          lineEnd = j;
          while (j < end && s[j] == u' ') ++j;
          next = j;
        }
        break;
      }
      x = after;
      i += units;
    }
    // An empty paragraph still pushes one empty line here. Then next == end returns at once.
    out.push_back(MakeLine(face, src, lineStart, lineEnd, rules.tabWidth));
    if (next >= end) return;
    lineStart = next;
  }
}

// Pen position at every code point boundary of text: pens[k] is the width
// of text[0, bounds[k]).
struct Pens {
  std::vector<std::size_t> bounds;
  std::vector<int> pens;
};

// Example: "ab" with advances 7 and 8 gives bounds {0,1,2} and pens {0,7,15}. A surrogate pair
// adds one entry that spans two units.
Pens PenPositions(SizedFace& face, std::u16string_view text, int tabWidth) {
  Pens p;
  int x = 0;
  p.bounds.push_back(0);
  p.pens.push_back(0);
  ForEachCodePoint(text, [&](char32_t c, std::size_t i, std::size_t units) {
    x = PenAfter(face, x, c, tabWidth);
    p.bounds.push_back(i + units);
    p.pens.push_back(x);
  });
  return p;
}

// Produces head + "..." + tail and gives the dots three zero marks so the marks stay aligned.
// Width and extent are left stale; every caller recomputes them.
void Replace(LayoutLine& line, std::size_t keepHead, std::size_t tailFrom) {
  std::u16string text = line.text.substr(0, keepHead);
  text += kDots;
  text += std::u16string_view(line.text).substr(tailFrom);
  if (!line.marks.empty()) {
    std::vector<char> marks(line.marks.begin(), line.marks.begin() + static_cast<std::ptrdiff_t>(keepHead));
    marks.insert(marks.end(), kDots.size(), 0);
    marks.insert(marks.end(), line.marks.begin() + static_cast<std::ptrdiff_t>(tailFrom), line.marks.end());
    line.marks = std::move(marks);
  }
  line.text = std::move(text);
}

// The longest head (at a code point boundary; at a word end when wordsOnly)
// that leaves `reserve` pixels within limit; kNone when none does.
std::size_t FittingHead(const Pens& p, std::u16string_view text, int limit, int reserve, bool wordsOnly) {
  // Scans from the last boundary backwards, so the first boundary that fits is the longest head.
  // With wordsOnly, a boundary counts only where a space follows a non-space, e.g. only 2 in "ab
  // cd".
  for (std::size_t k = p.bounds.size(); k-- > 0;) {
    const std::size_t at = p.bounds[k];
    if (wordsOnly && !(at > 0 && at < text.size() && text[at] == u' ' && text[at - 1] != u' ')) continue;
    if (p.pens[k] + reserve <= limit) return at;
  }
  return kNone;
}

void ApplyEllipsis(SizedFace& face, LayoutLine& line, const LayoutRules& rules) {
  // Only the advance width is compared, so a line whose ink alone passes wrapWidth is left whole.
  if (rules.ellipsis == Ellipsis::None || line.width <= rules.wrapWidth) return;
  const int dots = RunWidth(face, kDots, 0);
  const std::u16string_view text = line.text;
  const Pens pens = PenPositions(face, text, rules.tabWidth);
  std::size_t head = kNone, tail = text.size();

  // The path style keeps the last separator and everything after it, and keeps as much of the text
  // before it as leaves room for the dots and that tail, e.g. "C:\dir\file.txt" may become
  // "C:\d...\file.txt". A separator at index 0, or none at all, falls through to the end style.
  if (rules.ellipsis == Ellipsis::Path) {
    const std::size_t slash = text.find_last_of(u"\\/");
    if (slash != kNone && slash > 0) {
      const int tailWidth = RunWidth(face, text.substr(slash), rules.tabWidth);
      head = FittingHead(pens, text.substr(0, slash), rules.wrapWidth, dots + tailWidth, false);
      if (head != kNone && head > slash) head = kNone;
      tail = slash;
      // The whole part before the separator becomes "...", as in "...\file.txt", and the result is
      // run again in the end style, which cuts it at its end if it is still too wide.
      if (head == kNone) {  // not even the file name fits: cut it at its end
        head = 0;
        Replace(line, head, tail);
        line.width = RunWidth(face, line.text, rules.tabWidth);
        line.extent = RunExtent(face, line.text, rules.tabWidth);
        LayoutRules end = rules;
        end.ellipsis = Ellipsis::End;
        ApplyEllipsis(face, line, end);
        return;
      }
    }
  }
  // The word style first tries to cut at a word end. When no word end fits, it falls back to the
  // code-point cut below.
  if (rules.ellipsis == Ellipsis::Word && head == kNone)
    head = FittingHead(pens, text, rules.wrapWidth, dots, true);
  if (head == kNone) {
    tail = text.size();
    head = FittingHead(pens, text, rules.wrapWidth, dots, false);
    // Head 0 leaves just "...", which may itself be wider than the rectangle.
    if (head == kNone) head = 0;  // only the dots, clipped when drawn
  }
  Replace(line, head, tail);
  line.width = RunWidth(face, line.text, rules.tabWidth);
  line.extent = RunExtent(face, line.text, rules.tabWidth);
}

}  // namespace

std::vector<LayoutLine> LayoutText(SizedFace& face, std::u16string_view text, const LayoutRules& rules) {
  std::vector<LayoutLine> lines;
  // With prefixes off, the text is copied unchanged and marks stay empty.
  Marked src = rules.prefixes ? StripPrefixes(text) : Marked{std::u16string(text), {}};
  // Text that strips to nothing, such as a lone "&", yields no lines.
  if (src.text.empty()) return lines;

  const std::size_t n = src.text.size();
  std::size_t begin = 0;
  while (begin < n) {
    std::size_t end = n, next = n;
    if (!rules.singleLine) {
      end = src.text.find_first_of(u"\r\n", begin);
      if (end == kNone) {
        end = next = n;
      } else {
        next = end + 1;
        // CRLF counts as one break. Example: "a\n\nb" gives "a", "" and "b". "a\r\n" sets next to
        // 3 == n, so the loop ends without adding an empty last line.
        if (src.text[end] == u'\r' && next < n && src.text[next] == u'\n') ++next;
      }
    }
    // singleLine overrides wordBreak: the whole text is one unwrapped line.
    if (rules.wordBreak && !rules.singleLine)
      WrapParagraph(face, src, begin, end, rules, lines);
    else
      lines.push_back(MakeLine(face, src, begin, end, rules.tabWidth));
    begin = next;
  }
  // Ellipses are applied after wrapping, so each wrapped line is shortened on its own.
  for (LayoutLine& line : lines) ApplyEllipsis(face, line, rules);
  return lines;
}

}  // namespace platform::text
