// The window definition reader: creates components by class name and sets
// their properties by name, failing with the line of the first fault.
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/component.h"
#include "framework/definition.h"
#include "framework/definition_lexer.h"
#include "framework/exception.h"
#include "framework/prop_access.h"
#include "framework/strings.h"

namespace framework {

namespace {

using detail::Lexer;
using detail::Token;
using detail::TokenKind;

// Deeper nesting than any real form, shallow enough for the stack.
constexpr int kMaxDepth = 64;
// Binary files and definitions larger than this are refused.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024 * 1024;

// Collects the binary properties an object defines for itself.
class DefinedProperties : public TFiler {
 public:
  // One binary property an object offers: its name and the callback that takes its bytes.
  struct Entry {
    std::string Name;
    ReadProc Read;
  };
  // Only the read side is kept; the write callback and the has-data flag matter to the writer
  // alone.
  void DefineBinaryProperty(const std::string& name, ReadProc read, WriteProc,
                            bool) override {
    m_entries.push_back({name, std::move(read)});
  }
  // Returns the first entry whose name matches by SameText, or nullptr.
  const Entry* Find(std::string_view name) const {
    for (const Entry& e : m_entries)
      if (SameText(e.Name, name)) return &e;
    return nullptr;
  }

 private:
  std::vector<Entry> m_entries;
};

// One parsed right-hand side, held before the property's kind is known. `kind` decides which field
// is filled: text for Integer, Identifier, String and File; items for Set and List; bytes for
// Binary. `line` is where the value started.
struct Value {
  enum class Kind { Integer, Identifier, String, Set, List, Binary, File } kind;
  std::string text;                 // integer digits, identifier, string, file name
  std::vector<std::string> items;   // set members or list lines
  TBytes bytes;
  int line = 0;
};

// Parses one definition in a single pass. m_token always holds the next unconsumed token, and each
// Read method leaves it just past what it read.
class Reader {
 public:
  // The lexer reports through LexFail with this reader, so lexer faults also become EReadError
  // carrying SourceName and line.
  Reader(TComponent& root, std::string_view text, const TReadOptions& options)
      : m_root(root), m_options(options), m_lexer(text, &Reader::LexFail, this) {}

  // The root is marked as loading before anything is read. On any exception the created components
  // are deleted newest first and the flag is cleared before rethrowing; properties already set on
  // the root stay set. On success the root gets Loaded first, then each created component in
  // creation order.
  void Run() {
    m_root.SetLoading(true);
    try {
      Advance();
      ReadObject(nullptr, 0);
      if (m_token.Kind != TokenKind::End) Fail(m_token.Line, "text after the final 'end'");
    } catch (...) {
      for (auto it = m_created.rbegin(); it != m_created.rend(); ++it) delete *it;
      m_root.SetLoading(false);
      throw;
    }
    m_root.Loaded();
    for (TComponent* c : m_created) c->Loaded();
  }

 private:
  // Message form: "SourceName:line: message".
  [[noreturn]] void Fail(int line, const std::string& message) {
    throw EReadError(m_options.SourceName + ":" + std::to_string(line) + ": " + message);
  }
  static void LexFail(void* self, int line, const std::string& message) {
    static_cast<Reader*>(self)->Fail(line, message);
  }

  void Advance() { m_token = m_lexer.Next(); }
  bool IsWord(const char* word) const {
    return m_token.Kind == TokenKind::Identifier && SameText(m_token.Text, word);
  }
  bool IsSymbol(char symbol) const {
    return m_token.Kind == TokenKind::Symbol && m_token.Text[0] == symbol;
  }
  // Returns the text of the consumed token.
  std::string Expect(TokenKind kind, const std::string& message) {
    if (m_token.Kind != kind) Fail(m_token.Line, message);
    std::string text = m_token.Text;
    Advance();
    return text;
  }
  void ExpectSymbol(char symbol, const std::string& message) {
    if (!IsSymbol(symbol)) Fail(m_token.Line, message);
    Advance();
  }

  // At "object": reads one object up to and including its "end". `parent`
  // is the enclosing component, nullptr for the root.
  void ReadObject(TComponent* parent, int depth, bool skip = false) {
    // The root is at depth 0; each nested object adds one, so beyond kMaxDepth levels the read
    // fails before recursing further.
    if (depth > kMaxDepth) Fail(m_token.Line, "objects nested too deeply");
    if (!IsWord("object")) Fail(m_token.Line, "expected 'object'");
    Advance();
    int line = m_token.Line;
    std::string name = Expect(TokenKind::Identifier, "expected a component name after 'object'");
    // Needed because the lexer joins dotted words into one identifier, so "a.b" would otherwise
    // arrive as a name.
    if (name.find('.') != std::string::npos) Fail(line, "'" + name + "' is not a valid component name");
    ExpectSymbol(':', "expected ':' after the component name");
    int classLine = m_token.Line;
    std::string className = Expect(TokenKind::Identifier, "expected a class name after ':'");

    // SkipClasses applies only to nested objects, never to the root. Once skip is set it is passed
    // down, so everything inside a skipped object is skipped too.
    if (parent && !skip) {
      for (const std::string& skipped : m_options.SkipClasses)
        if (SameText(skipped, className)) skip = true;
    }
    if (skip) {
      SkipBody(name, depth);
      return;
    }
    // The root is never created, only matched by class name; children come from the class
    // registry.
    TComponent* instance = parent ? CreateChild(className, classLine) : &m_root;
    if (!parent && !SameText(className, m_root.ClassName()))
      Fail(classLine, "the definition is for a " + className + ", not for a " + m_root.ClassName());
    // Framework exceptions from naming or parenting become EReadError at the object's line; an
    // EReadError is rethrown unchanged so its message is not wrapped twice.
    try {
      instance->SetName(name);
      if (parent) instance->SetParentComponent(parent);
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      Fail(line, e.what());
    }

    for (;;) {
      if (IsWord("end")) {
        Advance();
        return;
      }
      if (IsWord("object")) {
        ReadObject(instance, depth + 1);
        continue;
      }
      if (m_token.Kind == TokenKind::End)
        Fail(m_token.Line, "unexpected end of the definition: '" + name + "' has no 'end'");
      if (m_token.Kind != TokenKind::Identifier)
        Fail(m_token.Line, "expected a property name, 'object' or 'end'");
      ReadProperty(*instance);
    }
  }

  // The rest of a left-out object: its syntax is still checked.
  void SkipBody(const std::string& name, int depth) {
    // Same grammar as ReadObject's body, but nothing is created or set. Nested objects pass a
    // non-null parent with skip true only so they return through here. Values are parsed but not
    // applied, and file values are not loaded.
    for (;;) {
      if (IsWord("end")) {
        Advance();
        return;
      }
      if (IsWord("object")) {
        ReadObject(&m_root, depth + 1, true);
        continue;
      }
      if (m_token.Kind == TokenKind::End)
        Fail(m_token.Line, "unexpected end of the definition: '" + name + "' has no 'end'");
      if (m_token.Kind != TokenKind::Identifier)
        Fail(m_token.Line, "expected a property name, 'object' or 'end'");
      Advance();
      int equalsLine = m_token.Line;
      ExpectSymbol('=', "expected '=' after property name");
      if (m_token.Line != equalsLine) Fail(equalsLine, "expected a value after '='");
      ReadValue();
    }
  }

  // Both an unknown class and a class without a factory fail, as does a factory that returns
  // nullptr. Every child is created with the root as its owner.
  TComponent* CreateChild(const std::string& className, int line) {
    const TClassInfo* info = FindClass(className);
    if (!info) Fail(line, "unknown class '" + className + "'");
    if (!info->GetFactory()) Fail(line, "class '" + className + "' cannot be created from a definition");
    TComponent* child = nullptr;
    try {
      child = info->GetFactory()(&m_root);
    } catch (const Exception& e) {
      Fail(line, e.what());
    }
    if (!child) Fail(line, "class '" + className + "' cannot be created from a definition");
    // Recorded at once, so Run's cleanup frees the child if anything after this point fails.
    m_created.push_back(child);
    child->SetLoading(true);
    return child;
  }

  void ReadProperty(TComponent& instance) {
    int line = m_token.Line;
    std::string path = m_token.Text;
    Advance();
    int equalsLine = m_token.Line;
    ExpectSymbol('=', "expected '=' after property name");
    // A value starts on the line of its '='; a missing one would otherwise
    // swallow the next line's word.
    if (m_token.Line != equalsLine) Fail(equalsLine, "expected a value after '='");
    Value value = ReadValue();

    // Walk "Font.Style" down to the object that holds the last name.
    TPersistent* target = &instance;
    std::string_view rest = path;
    std::size_t dot;
    // Each dotted part must be an object property whose object exists. For "Font.Height", "Font"
    // is looked up on the instance, target becomes that object, and rest becomes "Height".
    while ((dot = rest.find('.')) != std::string_view::npos) {
      std::string_view part = rest.substr(0, dot);
      const TPropInfo* p = target->ClassInfo().FindProp(part);
      if (!p || p->Kind != TPropKind::Object || !p->GetObj(*target))
        Fail(line, instance.ClassName() + " has no object property '" +
                       std::string(path.substr(0, path.size() - rest.size() + dot)) + "'");
      target = p->GetObj(*target);
      rest.remove_prefix(dot + 1);
    }
    std::string name(rest);
    try {
      // Declared properties win; any other name is looked up among the binary properties the
      // target defines for itself.
      if (const TPropInfo* p = target->ClassInfo().FindProp(name))
        Apply(*target, *p, path, value);
      else
        ApplyDefined(*target, instance, path, name, value);
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      Fail(line, e.what());
    }
  }

  // Consumes exactly the tokens of one value, including the closing bracket of a set, list or
  // binary block.
  Value ReadValue() {
    Value v;
    v.line = m_token.Line;
    switch (m_token.Kind) {
      case TokenKind::Integer:
        v.kind = Value::Kind::Integer;
        v.text = m_token.Text;
        Advance();
        return v;
      case TokenKind::String:
        v.kind = Value::Kind::String;
        v.text = m_token.Text;
        Advance();
        return v;
      case TokenKind::Identifier:
        // The word "file" always starts a file reference, so it cannot be given as a plain
        // identifier value.
        if (IsWord("file")) {
          Advance();
          v.kind = Value::Kind::File;
          v.text = Expect(TokenKind::String, "expected a quoted file name after 'file'");
          return v;
        }
        v.kind = Value::Kind::Identifier;
        v.text = m_token.Text;
        Advance();
        return v;
      case TokenKind::Symbol: break;
      case TokenKind::End: Fail(m_token.Line, "expected a value after '='");
    }
    if (IsSymbol('[')) {
      v.kind = Value::Kind::Set;
      Advance();
      while (!IsSymbol(']')) {
        // Commas go only between members: "[]" and "[a, b]" pass, while "[a,]" fails at ']'
        // because a member name is expected.
        if (!v.items.empty()) ExpectSymbol(',', "expected ',' or ']' in a set");
        v.items.push_back(Expect(TokenKind::Identifier, "expected a set member name"));
      }
      Advance();
      return v;
    }
    if (IsSymbol('(')) {
      v.kind = Value::Kind::List;
      Advance();
      while (!IsSymbol(')')) {
        // Reports the line where the list began, not the end of the text.
        if (m_token.Kind == TokenKind::End) Fail(v.line, "string list without closing ')'");
        v.items.push_back(Expect(TokenKind::String, "expected a quoted line or ')' in a string list"));
      }
      Advance();
      return v;
    }
    // The '{' is still m_token and the lexer is already past it, so ReadHex reads the raw digits;
    // the Advance below then fetches the token after '}'.
    if (IsSymbol('{')) {
      v.kind = Value::Kind::Binary;
      int endLine = v.line;
      std::string digits = m_lexer.ReadHex(endLine);
      if (digits.size() % 2) Fail(endLine, "binary data has an odd number of hexadecimal digits");
      v.bytes.reserve(digits.size() / 2);
      for (std::size_t i = 0; i < digits.size(); i += 2)
        v.bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
      Advance();
      return v;
    }
    Fail(m_token.Line, "expected a value after '='");
  }

  [[noreturn]] void WrongValue(const Value& v, const std::string& path, const std::string& expected) {
    Fail(v.line, "property '" + path + "' needs " + expected);
  }

  void Apply(TPersistent& target, const TPropInfo& p, const std::string& path, const Value& v) {
    switch (p.Kind) {
      // Accepts a number or a name resolved through p.Idents, such as clBtnFace. A failed parse
      // means an unknown name for identifiers and an out-of-range number for digits; after that
      // the Min/Max bounds still apply.
      case TPropKind::Integer: {
        if (v.kind != Value::Kind::Integer && v.kind != Value::Kind::Identifier)
          WrongValue(v, path, "a number");
        auto n = ParseIntegerText(v.text, p.Idents);
        if (!n) {
          if (v.kind == Value::Kind::Identifier) Fail(v.line, "unknown value '" + v.text + "' for '" + path + "'");
          Fail(v.line, "number '" + v.text + "' is out of range for '" + path + "'");
        }
        if (*n < p.MinValue || *n > p.MaxValue)
          Fail(v.line, "number '" + v.text + "' is out of range for '" + path + "'");
        p.SetOrd(target, *n);
        return;
      }
      case TPropKind::Enumeration: {
        if (v.kind != Value::Kind::Identifier) WrongValue(v, path, "a name");
        auto n = ParseEnumText(p, v.text);
        if (!n) Fail(v.line, "'" + v.text + "' is not a value of '" + path + "'");
        p.SetOrd(target, *n);
        return;
      }
      // Each member sets the bit of its position in p.Names: members b and c of names a, b, c give
      // bits 2 | 4 = 6. A repeated member sets the same bit again.
      case TPropKind::Set: {
        if (v.kind != Value::Kind::Set) WrongValue(v, path, "a set in [ ]");
        std::uint32_t bits = 0;
        for (const std::string& member : v.items) {
          std::size_t i = 0;
          while (i < p.Names.size() && !SameText(p.Names[i], member)) ++i;
          if (i == p.Names.size()) Fail(v.line, "'" + member + "' is not a member of '" + path + "'");
          bits |= 1u << i;
        }
        p.SetOrd(target, bits);
        return;
      }
      case TPropKind::String:
        if (v.kind != Value::Kind::String) WrongValue(v, path, "a quoted string");
        p.SetStr(target, v.text);
        return;
      case TPropKind::Strings: {
        if (v.kind != Value::Kind::List) WrongValue(v, path, "a list of lines in ( )");
        TPersistent* object = p.GetObj(target);
        // The lines are built in a separate TStringList and then assigned in one step.
        if (auto* list = dynamic_cast<TStrings*>(object)) {
          TStringList lines;
          for (const std::string& line : v.items) lines.Add(line);
          list->Assign(lines);
        }
        return;
      }
      case TPropKind::Event: {
        if (v.kind != Value::Kind::Identifier) WrongValue(v, path, "a handler name");
        // The handler is looked up by name on the root, whichever object holds the event.
        TMethod method = m_root.MethodAddress(v.text);
        if (!method) Fail(v.line, m_root.ClassName() + " has no handler '" + v.text + "'");
        p.SetMethod(target, std::move(method));
        return;
      }
      case TPropKind::Object:
        // Object properties cannot take a value themselves; only their inner properties can be
        // set, through a dotted path.
        Fail(v.line, "'" + path + "' is an object: set its properties as " + path + ".Name");
    }
  }

  void ApplyDefined(TPersistent& target, TComponent& instance, const std::string& path,
                    const std::string& name, const Value& v) {
    // A fresh collector gathers the target's binary properties each time one is needed.
    DefinedProperties defined;
    target.DefineProperties(defined);
    const DefinedProperties::Entry* entry = defined.Find(name);
    if (!entry) Fail(v.line, instance.ClassName() + " has no property '" + path + "'");
    if (v.kind == Value::Kind::Binary) {
      entry->Read(v.bytes);
      return;
    }
    if (v.kind != Value::Kind::File) WrongValue(v, path, "binary data: {hex} or file \"name\"");
    const std::string& file = v.text;
    // Only a bare file name is allowed: empty, "." and "..", or anything with '/' or '\\' are
    // refused, so LoadBinary receives only names meant for the definition's own folder.
    if (file.empty() || file == "." || file == ".." || file.find_first_of("/\\") != std::string::npos)
      Fail(v.line, "binary file name '" + file + "' must name a file beside the definition");
    // Without LoadBinary the read fails with the same message as for a file that cannot be read.
    std::optional<TBytes> data = m_options.LoadBinary ? m_options.LoadBinary(file) : std::nullopt;
    if (!data) Fail(v.line, "cannot read the binary file '" + file + "'");
    entry->Read(*data);
  }

  TComponent& m_root;
  const TReadOptions& m_options;
  Lexer m_lexer;
  Token m_token;
  std::vector<TComponent*> m_created;
};

// The size is found by seeking to the end. A negative size or more than kMaxFileBytes gives
// nothing, and an empty file gives empty bytes.
std::optional<TBytes> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxFileBytes) return std::nullopt;
  in.seekg(0);
  TBytes data(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
  return data;
}

}  // namespace

void ReadDefinition(TComponent& root, std::string_view text, const TReadOptions& options) {
  Reader(root, text, options).Run();
}

// Only '/' separates folders here. dir keeps its trailing slash so names can be appended to it,
// and SourceName is the bare file name.
void ReadDefinitionFile(TComponent& root, const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  TReadOptions options;
  options.SourceName = slash == std::string::npos ? path : path.substr(slash + 1);
  options.LoadBinary = [dir](const std::string& name) { return ReadWholeFile(dir + name); };
  std::optional<TBytes> text = ReadWholeFile(path);
  if (!text) throw EReadError(options.SourceName + ": cannot read the window definition");
  // The bytes are read as characters in place; `text` stays alive for the whole read.
  ReadDefinition(root, std::string_view(reinterpret_cast<const char*>(text->data()), text->size()),
                 options);
}

}  // namespace framework
