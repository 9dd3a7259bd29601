// The edit control's text model, free of windows: text, caret and
// selection, the length limit, read-only, and the word-wrapped line layout
// of a multi-line edit. Positions are UTF-16 offsets into the text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform::user::widgets {

struct EditLine {
  std::size_t start = 0;  // first unit of the line
  std::size_t end = 0;    // one past its last visible unit (no break chars)
};

class EditModel {
 public:
  // Width of one character in pixels (the layout's only use of fonts).
  using CharWidth = std::function<int(char16_t)>;

  EditModel() = default;
  explicit EditModel(bool multiLine) : m_multiLine(multiLine) {}

  const std::u16string& Text() const { return m_text; }
  // Replaces the whole text (not limited: the program may exceed the limit,
  // as on the platform); a single-line edit keeps only the first line.
  // Caret at the start, no selection.
  void SetText(std::u16string text);

  // Selection as anchor and caret; Start() <= End().
  std::size_t Caret() const { return m_caret; }
  std::size_t Anchor() const { return m_anchor; }
  std::size_t SelStart() const { return std::min(m_anchor, m_caret); }
  std::size_t SelEnd() const { return std::max(m_anchor, m_caret); }
  bool HasSelection() const { return m_anchor != m_caret; }
  // EM_SETSEL: start -1 removes the selection (caret stays); end -1 or past
  // the end means the end of the text; start > end is allowed (the caret
  // goes to `end`). Positions inside a surrogate pair or a CR LF snap back.
  void SetSelection(long start, long end);
  // Moves the caret; `extend` keeps the anchor (Shift held).
  void MoveTo(std::size_t position, bool extend);

  // Typing: replaces the selection with `text` as far as the limit allows
  // (cut at a character boundary). Read-only edits refuse. Returns whether
  // the text changed. A single-line edit drops line breaks.
  bool ReplaceSelection(std::u16string_view text);
  // Backspace / Delete: the selection, else the character before / after
  // the caret (a CR LF or a surrogate pair as one). Returns whether the
  // text changed.
  bool DeleteBackward();
  bool DeleteForward();

  // Caret steps (one character, a CR LF and a surrogate pair as one).
  std::size_t PreviousPosition(std::size_t from) const;
  std::size_t NextPosition(std::size_t from) const;

  // EM_LIMITTEXT: 0 means the largest limit (0x7FFFFFFE single-line and
  // multi-line alike here).
  void SetLimit(std::size_t limit);
  std::size_t Limit() const { return m_limit; }
  bool ReadOnly() const { return m_readOnly; }
  void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
  bool MultiLine() const { return m_multiLine; }

  // Lays the text out in lines: breaks at CR LF / LF, and, when `wrapWidth`
  // > 0, wraps at the last space that fits (a word longer than the width
  // is cut where it no longer fits; at least one character per line).
  void Layout(int wrapWidth, const CharWidth& width);
  const std::vector<EditLine>& Lines() const { return m_lines; }
  // The line index holding `position` (a wrap position belongs to the
  // following line).
  std::size_t LineOf(std::size_t position) const;
  // The position on `line` nearest to pixel `x` from the line's start.
  std::size_t PositionAtX(std::size_t line, int x, const CharWidth& width) const;
  int XOf(std::size_t position, const CharWidth& width) const;

  static constexpr std::size_t kMaxLimit = 0x7FFFFFFE;

 private:
  std::size_t Snap(std::size_t position) const;

  std::u16string m_text;
  std::size_t m_anchor = 0;
  std::size_t m_caret = 0;
  std::size_t m_limit = kMaxLimit;
  bool m_multiLine = false;
  bool m_readOnly = false;
  std::vector<EditLine> m_lines{EditLine{}};
};

}  // namespace platform::user::widgets
