/*
 * Implements EditModel over UTF-16 code units. Caret steps treat a surrogate pair and a CR LF as
 * single characters, and Snap pulls positions back out of them. Every edit goes through
 * ReplaceSelection, which enforces read-only and the length limit; the two deletes widen the
 * selection and replace it with nothing. Layout must run after the text changes, before LineOf,
 * PositionAtX and XOf read m_lines.
 */
#include "platform/user/widgets/edit_model.h"

#include <algorithm>

namespace platform::user::widgets {

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// A single-line edit keeps the text up to the first line break.
std::u16string FirstLine(std::u16string_view text) {
  // When there is no break, find_first_of returns npos and the whole text is kept.
  const std::size_t at = text.find_first_of(u"\r\n");
  return std::u16string(text.substr(0, at));
}

}  // namespace

// Clamps to the text, then steps back one unit from between a pair. For example, in "a\r\nb"
// position 2 becomes 1.
std::size_t EditModel::Snap(std::size_t p) const {
  p = std::min(p, m_text.size());
  if (p > 0 && p < m_text.size()) {
    if (IsLowSurrogate(m_text[p]) && IsHighSurrogate(m_text[p - 1])) --p;
    else if (m_text[p] == u'\n' && m_text[p - 1] == u'\r') --p;
  }
  return p;
}

void EditModel::SetText(std::u16string text) {
  m_text = m_multiLine ? std::move(text) : FirstLine(text);
  m_anchor = m_caret = 0;
}

// The anchor is the start and the caret is the end, so start > end gives a backwards selection.
// For example, (5, 2) selects [2,5) with the caret at 2.
void EditModel::SetSelection(long start, long end) {
  if (start < 0) {
    m_anchor = m_caret;
    return;
  }
  const std::size_t size = m_text.size();
  const std::size_t s = Snap(std::min<std::size_t>(static_cast<std::size_t>(start), size));
  const std::size_t e = end < 0 ? size : Snap(std::min<std::size_t>(static_cast<std::size_t>(end), size));
  m_anchor = s;
  m_caret = e;
}

void EditModel::MoveTo(std::size_t position, bool extend) {
  m_caret = Snap(position);
  if (!extend) m_anchor = m_caret;
}

// room is the limit less the text that stays. For example, with limit 10, text length 8 and a
// 2-unit selection, room is 4 and "abcdef" is cut to "abcd". The cut moves back so it never leaves
// a high surrogate or a CR without its partner. The caret ends after the inserted text.
bool EditModel::ReplaceSelection(std::u16string_view typed) {
  if (m_readOnly) return false;
  std::u16string insert = m_multiLine ? std::u16string(typed) : FirstLine(typed);
  const std::size_t start = SelStart();
  const std::size_t removed = SelEnd() - start;
  const std::size_t kept = m_text.size() - removed;
  const std::size_t room = kept >= m_limit ? 0 : m_limit - kept;
  if (insert.size() > room) {
    std::size_t cut = room;
    if (cut > 0 && IsHighSurrogate(insert[cut - 1])) --cut;
    if (cut > 0 && insert[cut - 1] == u'\r' && cut < insert.size() && insert[cut] == u'\n') --cut;
    insert.resize(cut);
  }
  if (removed == 0 && insert.empty()) return false;
  m_text.replace(start, removed, insert);
  m_anchor = m_caret = start + insert.size();
  return true;
}

std::size_t EditModel::PreviousPosition(std::size_t from) const {
  from = std::min(from, m_text.size());
  if (from == 0) return 0;
  std::size_t p = from - 1;
  if (p > 0 && IsLowSurrogate(m_text[p]) && IsHighSurrogate(m_text[p - 1])) --p;
  else if (p > 0 && m_text[p] == u'\n' && m_text[p - 1] == u'\r') --p;
  return p;
}

std::size_t EditModel::NextPosition(std::size_t from) const {
  if (from >= m_text.size()) return m_text.size();
  std::size_t p = from + 1;
  if (p < m_text.size() && IsHighSurrogate(m_text[from]) && IsLowSurrogate(m_text[p])) ++p;
  else if (p < m_text.size() && m_text[from] == u'\r' && m_text[p] == u'\n') ++p;
  return p;
}

// Widens the selection over the previous character, so the removal goes through ReplaceSelection.
bool EditModel::DeleteBackward() {
  if (m_readOnly) return false;
  if (!HasSelection()) {
    if (m_caret == 0) return false;
    m_anchor = PreviousPosition(m_caret);
  }
  return ReplaceSelection(u"");
}

bool EditModel::DeleteForward() {
  if (m_readOnly) return false;
  if (!HasSelection()) {
    if (m_caret >= m_text.size()) return false;
    m_anchor = NextPosition(m_caret);
  }
  return ReplaceSelection(u"");
}

void EditModel::SetLimit(std::size_t limit) { m_limit = (limit == 0 || limit > kMaxLimit) ? kMaxLimit : limit; }

// Line breaks split paragraphs only in multi-line models. When character i overflows a non-empty
// line, the line is cut after its last space, or at i, and x is rebuilt from the cut through i.
// For example, with width 50, 10 px per character and "ab cdef", 'e' overflows, the first line is
// [0,3) and x restarts at 30.
void EditModel::Layout(int wrapWidth, const CharWidth& width) {
  m_lines.clear();
  const std::size_t size = m_text.size();
  std::size_t start = 0;
  while (true) {
    // One paragraph: [start, stop), then its break characters.
    std::size_t stop = start;
    while (stop < size && !(m_multiLine && IsBreak(m_text[stop]))) ++stop;
    std::size_t lineStart = start;
    if (wrapWidth > 0 && m_multiLine) {
      int x = 0;
      std::size_t lastSpace = std::string::npos;
      for (std::size_t i = start; i < stop; ++i) {
        const int w = width(m_text[i]);
        if (x + w > wrapWidth && i > lineStart) {
          // Break after the last space of the line, else here.
          std::size_t cut = (lastSpace != std::string::npos && lastSpace >= lineStart) ? lastSpace + 1 : i;
          if (IsLowSurrogate(m_text[cut]) && cut > lineStart + 1) --cut;
          m_lines.push_back(EditLine{lineStart, cut});
          lineStart = cut;
          lastSpace = std::string::npos;
          x = 0;
          for (std::size_t j = cut; j <= i; ++j) x += width(m_text[j]);
          if (m_text[i] == u' ') lastSpace = i;
          continue;
        }
        x += w;
        if (m_text[i] == u' ') lastSpace = i;
      }
    }
    m_lines.push_back(EditLine{lineStart, stop});
    if (stop >= size) break;
    // A CR LF counts as one two-unit break. Text ending in a break gets an empty final line at the
    // end.
    start = stop + ((m_text[stop] == u'\r' && stop + 1 < size && m_text[stop + 1] == u'\n') ? 2 : 1);
    if (start >= size) {
      m_lines.push_back(EditLine{size, size});
      break;
    }
  }
}

std::size_t EditModel::LineOf(std::size_t position) const {
  // The last line starting at or before the position.
  auto it = std::upper_bound(m_lines.begin(), m_lines.end(), position,
                             [](std::size_t p, const EditLine& line) { return p < line.start; });
  if (it == m_lines.begin()) return 0;
  return static_cast<std::size_t>(it - m_lines.begin()) - 1;
}

// Returns the position before the first character whose midpoint lies past x. For example, with 10
// px characters, x = 14 passes character 0's midpoint at 5 but not character 1's at 15, so it
// returns 1.
std::size_t EditModel::PositionAtX(std::size_t line, int x, const CharWidth& width) const {
  if (line >= m_lines.size()) return m_text.size();
  const EditLine& l = m_lines[line];
  int at = 0;
  for (std::size_t i = l.start; i < l.end; i = NextPosition(i)) {
    const int w = width(m_text[i]);
    if (x < at + (w + 1) / 2) return i;
    at += w;
  }
  return l.end;
}

// Sums the widths from the line's start up to the position, clamped to the line's end.
int EditModel::XOf(std::size_t position, const CharWidth& width) const {
  const std::size_t line = LineOf(position);
  if (line >= m_lines.size()) return 0;
  int x = 0;
  const std::size_t stop = std::min(position, m_lines[line].end);
  for (std::size_t i = m_lines[line].start; i < stop; ++i) x += width(m_text[i]);
  return x;
}

}  // namespace platform::user::widgets
