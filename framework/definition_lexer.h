// Tokens of the window definition format (see definition.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework::detail {

enum class TokenKind {
  End,         // end of the text
  Identifier,  // a name, possibly dotted: Font.Name
  Integer,     // -12, $FF
  String,      // "text", escapes resolved
  Symbol,      // one of = : [ ] ( ) { } ,
};

struct Token {
  TokenKind Kind = TokenKind::End;
  std::string Text;  // identifier, integer digits, string content or symbol
  int Line = 1;
};

class Lexer {
 public:
  // `fail` is called with a line and a message and must not return.
  using FailProc = void (*)(void* context, int line, const std::string& message);

  Lexer(std::string_view text, FailProc fail, void* context)
      : m_text(text), m_fail(fail), m_context(context) {}

  Token Next();
  // Reads raw hexadecimal digits up to the closing "}" (after "{").
  std::string ReadHex(int& line);
  int Line() const { return m_line; }

 private:
  void SkipSpace();
  Token ReadString();
  [[noreturn]] void Fail(const std::string& message);

  std::string_view m_text;
  std::size_t m_pos = 0;
  int m_line = 1;
  FailProc m_fail;
  void* m_context;
};

}  // namespace framework::detail
