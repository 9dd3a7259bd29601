// The window definition writer: the exact counterpart of the reader.
#include <cstdio>

#include "framework/component.h"
#include "framework/definition.h"
#include "framework/prop_access.h"
#include "framework/strings.h"

namespace framework {

namespace {

// Bytes of binary data per line of inline hexadecimal.
constexpr std::size_t kHexBytesPerLine = 32;

// The counterpart of the lexer's ReadString. Quote, backslash, CR, LF and tab get their short
// escapes; other control bytes and DEL become \xHH with uppercase digits, so byte 1 becomes
// "\x01". Bytes from 0x80 up are copied unchanged, so UTF-8 passes through.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// A file extension that tells what the bytes are, for whoever opens the folder.
const char* ExtensionFor(const TBytes& data) {
  // Compares the first bytes with fixed signatures; anything that matches none of them gets
  // ".bin".
  if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ".jpg";
  if (data.size() >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0) return ".ico";
  if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') return ".bmp";
  return ".bin";
}

// Collects each binary property's write callback and whether it has data to store.
class BinaryCollector : public TFiler {
 public:
  struct Entry {
    std::string Name;
    WriteProc Write;
    bool HasData;
  };
  void DefineBinaryProperty(const std::string& name, ReadProc, WriteProc write,
                            bool hasData) override {
    m_entries.push_back({name, std::move(write), hasData});
  }
  const std::vector<Entry>& Entries() const { return m_entries; }

 private:
  std::vector<Entry> m_entries;
};

class Writer {
 public:
  Writer(TComponent& root, const TWriteOptions& options) : m_root(root), m_options(options) {}

  std::string Run() {
    WriteObject(m_root, 0);
    return m_out;
  }

 private:
  // Indents two spaces per depth level.
  void Line(int depth, const std::string& text) {
    m_out.append(static_cast<std::size_t>(depth) * 2, ' ');
    m_out += text;
    m_out += '\n';
  }

  // Children are found by scanning every component the root owns and picking those whose parent
  // component is this one; components with no parent are written under the root. The output order
  // follows the root's component list.
  void WriteObject(TComponent& component, int depth) {
    Line(depth, "object " + component.Name() + ": " + component.ClassName());
    WriteProperties(component, component, "", depth + 1);
    for (int i = 0; i < m_root.ComponentCount(); ++i) {
      TComponent* child = m_root.Components(i);
      TComponent* parent = child->GetParentComponent();
      bool belongsHere = parent == &component || (&component == &m_root && parent == nullptr);
      if (belongsHere) WriteObject(*child, depth + 1);
    }
    Line(depth, "end");
  }

  void WriteProperties(TPersistent& object, TComponent& owner, const std::string& prefix, int depth) {
    for (const TPropInfo* p : object.ClassInfo().AllProps()) {
      // Properties marked not stored, or whose StoredWhen check says no, are left out entirely.
      if (!p->Stored || (p->StoredWhen && !p->StoredWhen(object))) continue;
      std::string name = prefix + p->Name;
      switch (p->Kind) {
        case TPropKind::Integer: {
          std::int64_t v = p->GetOrd(object);
          // The default is compared only when HasDefault is set; without one the value is always
          // written.
          if (!p->HasDefault || v != p->DefaultOrd) Line(depth, name + " = " + IntegerToText(v, p->Idents));
          break;
        }
        case TPropKind::Enumeration: {
          std::int64_t v = p->GetOrd(object);
          if (!p->HasDefault || v != p->DefaultOrd) Line(depth, name + " = " + EnumToText(*p, v));
          break;
        }
        case TPropKind::Set: {
          std::int64_t v = p->GetOrd(object);
          if (!p->HasDefault || v != p->DefaultOrd)
            Line(depth, name + " = " + SetToText(*p, static_cast<std::uint32_t>(v)));
          break;
        }
        case TPropKind::String: {
          std::string v = p->GetStr(object);
          if (!p->HasDefault || v != p->DefaultStr) Line(depth, name + " = " + Quote(v));
          break;
        }
        case TPropKind::Strings: {
          auto* list = dynamic_cast<TStrings*>(p->GetObj(object));
          // A missing or empty list writes nothing, so reading back leaves the list as it was.
          if (!list || list->Count() == 0) break;
          Line(depth, name + " = (");
          for (const std::string& line : list->Lines()) Line(depth + 1, Quote(line));
          Line(depth, ")");
          break;
        }
        case TPropKind::Event: {
          TMethod m = p->GetMethod(object);
          // Only events bound to a named handler are written, since the reader resolves handlers
          // by name.
          if (!m.Name.empty()) Line(depth, name + " = " + m.Name);
          break;
        }
        case TPropKind::Object:
          // Inner objects are flattened at the same depth with dotted names, such as "Font.Height
          // = -11", matching the reader's path walk.
          if (TPersistent* inner = p->GetObj(object)) WriteProperties(*inner, owner, name + ".", depth);
          break;
      }
    }
    BinaryCollector binaries;
    object.DefineProperties(binaries);
    for (const auto& entry : binaries.Entries()) {
      if (!entry.HasData) continue;
      // The prefix gives binary properties of inner objects dotted names as well.
      WriteBinary(owner, prefix + entry.Name, entry.Write(), depth);
    }
  }

  void WriteBinary(TComponent& owner, const std::string& name, const TBytes& data, int depth) {
    if (m_options.SaveBinary) {
      // The file name is the owner's name ("Root" if empty), then the property name and the
      // extension: owner Image2, property Picture and JPEG data give "Image2.Picture.jpg".
      std::string file = (owner.Name().empty() ? std::string("Root") : owner.Name()) + "." + name +
                         ExtensionFor(data);
      m_options.SaveBinary(file, data);
      Line(depth, name + " = file " + Quote(file));
      return;
    }
    static const char* kHex = "0123456789ABCDEF";
    auto hex = [&](std::size_t from, std::size_t to) {
      std::string s;
      for (std::size_t i = from; i < to; ++i) {
        s += kHex[data[i] >> 4];
        s += kHex[data[i] & 15];
      }
      return s;
    };
    // Up to 32 bytes go on one line. Longer data is split into 32-byte lines inside the braces,
    // which the reader accepts because ReadHex skips whitespace: 40 bytes give one line of 32 and
    // one of 8.
    if (data.size() <= kHexBytesPerLine) {
      Line(depth, name + " = {" + hex(0, data.size()) + "}");
      return;
    }
    Line(depth, name + " = {");
    for (std::size_t i = 0; i < data.size(); i += kHexBytesPerLine)
      Line(depth + 1, hex(i, std::min(data.size(), i + kHexBytesPerLine)));
    Line(depth, "}");
  }

  TComponent& m_root;
  const TWriteOptions& m_options;
  std::string m_out;
};

}  // namespace

std::string WriteDefinition(TComponent& root, const TWriteOptions& options) {
  return Writer(root, options).Run();
}

}  // namespace framework
