/*
 * Turns definition text into tokens one at a time for the reader. Next skips blanks and //
 * comments, counting newlines into m_line, then reads one of four things: a dotted identifier, a
 * signed decimal or $hex integer, a quoted string with its escapes resolved, or a single symbol.
 * ReadHex is called separately after a '{', because raw hex digits would otherwise lex as
 * identifiers and integers. Every fault goes through the FailProc given at construction, so a
 * failing call never hands back a token.
 */
#include "framework/definition_lexer.h"

#include <cctype>
#include <cstdlib>

namespace framework::detail {

namespace {

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// Returns -1 for anything that is not a hex digit, so one call serves both as the test and as the
// digit's value.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void Lexer::Fail(const std::string& message) {
  m_fail(m_context, m_line, message);
  // Reached only if the callback returns; ending here keeps the [[noreturn]] promise to the
  // callers.
  std::abort();  // m_fail never returns
}

// A comment is skipped up to its '\n' but not past it, so the next pass of the loop still counts
// that line.
void Lexer::SkipSpace() {
  while (m_pos < m_text.size()) {
    char c = m_text[m_pos];
    if (c == '\n') {
      ++m_line;
      ++m_pos;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++m_pos;
    } else if (c == '/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '/') {
      while (m_pos < m_text.size() && m_text[m_pos] != '\n') ++m_pos;
    } else {
      break;
    }
  }
}

Token Lexer::Next() {
  SkipSpace();
  Token token;
  token.Line = m_line;
  // At the end of the text the token keeps Kind End and carries the current line for error
  // messages.
  if (m_pos >= m_text.size()) return token;
  char c = m_text[m_pos];
  if (IsIdentStart(c)) {
    std::size_t start = m_pos;
    for (;;) {
      while (m_pos < m_text.size() && IsIdentChar(m_text[m_pos])) ++m_pos;
      // A dot joins parts only when an identifier start follows it: "Font.Height" is one token,
      // while the dot in "Font." is left over and then fails as an unexpected character.
      if (m_pos + 1 < m_text.size() && m_text[m_pos] == '.' && IsIdentStart(m_text[m_pos + 1])) {
        ++m_pos;
        continue;
      }
      break;
    }
    token.Kind = TokenKind::Identifier;
    token.Text = std::string(m_text.substr(start, m_pos - start));
    return token;
  }
  // The sign and the '$' are kept in Text ("-$1F"), so converting the number is left to the
  // reader.
  if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '$') {
    std::size_t start = m_pos;
    if (c == '-' || c == '+') ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == '$') {
      ++m_pos;
      while (m_pos < m_text.size() && HexValue(m_text[m_pos]) >= 0) ++m_pos;
    } else {
      while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    }
    token.Kind = TokenKind::Integer;
    token.Text = std::string(m_text.substr(start, m_pos - start));
    // Digits followed directly by a letter or '_' fail instead of splitting into two tokens:
    // "12px", or "$FG", where G is no hex digit.
    if (m_pos < m_text.size() && IsIdentChar(m_text[m_pos]))
      Fail("malformed number '" + token.Text + m_text[m_pos] + "'");
    // A lone sign or '$' with no digits after it, such as "-", "$" or "-$".
    if (token.Text == "-" || token.Text == "+" || token.Text.back() == '$')
      Fail("malformed number '" + token.Text + "'");
    return token;
  }
  if (c == '"') return ReadString();
  if (std::string_view("=:[](){},").find(c) != std::string_view::npos) {
    ++m_pos;
    token.Kind = TokenKind::Symbol;
    token.Text = std::string(1, c);
    return token;
  }
  // Control bytes and non-ASCII bytes outside strings are reported by their numeric value rather
  // than printed raw.
  if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
    Fail("unexpected character (byte " + std::to_string(static_cast<unsigned char>(c)) + ")");
  Fail(std::string("unexpected character '") + c + "'");
}

Token Lexer::ReadString() {
  Token token;
  token.Kind = TokenKind::String;
  token.Line = m_line;
  ++m_pos;  // the opening quote
  for (;;) {
    // A string cannot span lines: a raw newline ends it with an error, so a line break must be
    // written as \n.
    if (m_pos >= m_text.size() || m_text[m_pos] == '\n') Fail("unterminated string");
    char c = m_text[m_pos++];
    if (c == '"') return token;
    if (c != '\\') {
      token.Text += c;
      continue;
    }
    if (m_pos >= m_text.size()) Fail("unterminated string");
    char e = m_text[m_pos++];
    switch (e) {
      case '"': token.Text += '"'; break;
      case '\\': token.Text += '\\'; break;
      case 'r': token.Text += '\r'; break;
      case 'n': token.Text += '\n'; break;
      case 't': token.Text += '\t'; break;
      case 'x': {
        int hi = m_pos < m_text.size() ? HexValue(m_text[m_pos]) : -1;
        int lo = m_pos + 1 < m_text.size() ? HexValue(m_text[m_pos + 1]) : -1;
        if (hi < 0 || lo < 0) Fail("\\x in a string needs two hexadecimal digits");
        // The two digits form one byte: hi 4 and lo 1 give 4 * 16 + 1 = 65.
        token.Text += static_cast<char>(hi * 16 + lo);
        m_pos += 2;
        break;
      }
      default: Fail(std::string("unknown escape '\\") + e + "' in string");
    }
  }
}

// Whitespace, newlines and comments may appear between the digits, so multi-line blocks read back.
// `line` receives the line of the closing '}' for the caller's error messages.
std::string Lexer::ReadHex(int& line) {
  std::string digits;
  for (;;) {
    SkipSpace();
    if (m_pos >= m_text.size()) Fail("binary data without closing '}'");
    char c = m_text[m_pos];
    if (c == '}') {
      ++m_pos;
      line = m_line;
      return digits;
    }
    if (HexValue(c) < 0) Fail(std::string("bad hexadecimal digit '") + c + "' in binary data");
    digits += c;
    ++m_pos;
  }
}

}  // namespace framework::detail
