/*
 * Reads and writes an object's published properties by name, through the TPropInfo that its class
 * record returns, and converts ordinal values to and from definition text. Each accessor looks the
 * property up with GetPropInfo and checks its kind. When the name is missing or the kind differs,
 * it falls back to -1, empty text, nullptr, an empty TMethod or no change. In text, integers are
 * decimal or hexadecimal, or an identifier from the property's table. Enumerations are member
 * names or ordinals, and sets are comma-separated member lists in brackets.
 */
#include "framework/prop_access.h"

#include <charconv>
#include <limits>

#include "framework/object.h"

namespace framework {

namespace {

// Only spaces and tabs are stripped; CR, LF and other whitespace stay and make the later parse
// fail.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// These kinds go through GetOrd/SetOrd as one 64-bit number.
bool IsOrdinalKind(TPropKind kind) {
  return kind == TPropKind::Integer || kind == TPropKind::Enumeration || kind == TPropKind::Set;
}

}  // namespace

const TPropInfo* GetPropInfo(const TObject& instance, std::string_view name) {
  return instance.ClassInfo().FindProp(name);
}

bool IsPublishedProp(const TObject& instance, std::string_view name) {
  return GetPropInfo(instance, name) != nullptr;
}

std::optional<TPropKind> PropKind(const TObject& instance, std::string_view name) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p) return std::nullopt;
  return p->Kind;
}

std::int64_t GetOrdProp(const TObject& instance, std::string_view name) {
  const TPropInfo* p = GetPropInfo(instance, name);
  // -1 is also a legal Integer value, so use IsPublishedProp or PropKind to tell a missing
  // property from a real -1.
  if (!p || !IsOrdinalKind(p->Kind)) return -1;
  return p->GetOrd(instance);
}

void SetOrdProp(TObject& instance, std::string_view name, std::int64_t value) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p || !IsOrdinalKind(p->Kind)) return;
  // Enumeration ordinals outside [0, Names.size()) are dropped without a write. Integers and sets
  // are written here with no MinValue/MaxValue check, unlike SetPropValue.
  if (p->Kind == TPropKind::Enumeration &&
      (value < 0 || value >= static_cast<std::int64_t>(p->Names.size())))
    return;
  p->SetOrd(instance, value);
}

std::string GetEnumProp(const TObject& instance, std::string_view name) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p || p->Kind != TPropKind::Enumeration) return {};
  return EnumToText(*p, p->GetOrd(instance));
}

void SetEnumProp(TObject& instance, std::string_view name, std::string_view value) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p || p->Kind != TPropKind::Enumeration) return;
  if (auto ordinal = ParseEnumText(*p, value)) p->SetOrd(instance, *ordinal);
}

std::string GetSetProp(const TObject& instance, std::string_view name) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p || p->Kind != TPropKind::Set) return {};
  // A set keeps one bit per member in the low 32 bits of the ordinal, with bit i for Names[i].
  return SetToText(*p, static_cast<std::uint32_t>(p->GetOrd(instance)));
}

void SetSetProp(TObject& instance, std::string_view name, std::string_view value) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p || p->Kind != TPropKind::Set) return;
  if (auto bits = ParseSetText(*p, value)) p->SetOrd(instance, *bits);
}

std::string GetStrProp(const TObject& instance, std::string_view name) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p || p->Kind != TPropKind::String) return {};
  return p->GetStr(instance);
}

void SetStrProp(TObject& instance, std::string_view name, const std::string& value) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p || p->Kind != TPropKind::String) return;
  p->SetStr(instance, value);
}

TPersistent* GetObjectProp(TObject& instance, std::string_view name) {
  const TPropInfo* p = GetPropInfo(instance, name);
  // String-list properties count as objects here, so a TMemo's Lines comes back through this call.
  if (!p || (p->Kind != TPropKind::Object && p->Kind != TPropKind::Strings)) return nullptr;
  return p->GetObj(instance);
}

TMethod GetMethodProp(const TObject& instance, std::string_view name) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p || p->Kind != TPropKind::Event) return {};
  return p->GetMethod(instance);
}

void SetMethodProp(TObject& instance, std::string_view name, TMethod method) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p || p->Kind != TPropKind::Event) return;
  p->SetMethod(instance, std::move(method));
}

std::string GetPropValue(const TObject& instance, std::string_view name) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p) return {};
  switch (p->Kind) {
    // An integer whose value appears in its identifier table comes back as that name; otherwise it
    // comes back as decimal text.
    case TPropKind::Integer: return IntegerToText(p->GetOrd(instance), p->Idents);
    case TPropKind::Enumeration: return EnumToText(*p, p->GetOrd(instance));
    case TPropKind::Set: return SetToText(*p, static_cast<std::uint32_t>(p->GetOrd(instance)));
    case TPropKind::String: return p->GetStr(instance);
    // Object, string-list and event properties have no text form and read as empty.
    default: return {};
  }
}

bool SetPropValue(TObject& instance, std::string_view name, std::string_view text) {
  const TPropInfo* p = GetPropInfo(instance, name);
  if (!p) return false;
  switch (p->Kind) {
    case TPropKind::Integer:
      // The parsed number must also lie in the property's MinValue..MaxValue; with a range of
      // 0..100, the text "200" parses but is refused, and nothing is written.
      if (auto v = ParseIntegerText(text, p->Idents); v && *v >= p->MinValue && *v <= p->MaxValue) {
        p->SetOrd(instance, *v);
        return true;
      }
      return false;
    case TPropKind::Enumeration:
      if (auto v = ParseEnumText(*p, text)) {
        p->SetOrd(instance, *v);
        return true;
      }
      return false;
    case TPropKind::Set:
      if (auto v = ParseSetText(*p, text)) {
        p->SetOrd(instance, *v);
        return true;
      }
      return false;
    // Any text is accepted, including empty text, so a string property never fails here.
    case TPropKind::String: p->SetStr(instance, std::string(text)); return true;
    default: return false;
  }
}

std::optional<std::int64_t> ParseIntegerText(std::string_view text, const TIdentTable* idents) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  // Identifier names are tried first, ignoring case, against the trimmed text, so a name wins over
  // any numeric reading.
  if (idents)
    for (const TIdentEntry& e : *idents)
      if (SameText(e.Name, text)) return e.Value;
  bool negative = false;
  // Only one sign is taken, and the base prefix is checked after it, so "-$FF" reads as -255 and
  // "0x1A" as 26.
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // A bare sign or prefix with no digits, such as "-", "$" or "0x", is refused here.
  if (text.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // from_chars must consume every character, so "12ab" fails. It also rejects a second sign as in
  // "+-5", and it reports a value too large for 64 unsigned bits as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Hexadecimal spells 32-bit colours; decimal stays within 64-bit range.
  if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return std::nullopt;
  // The magnitude is at most INT64_MAX here, so the negation cannot overflow; INT64_MIN itself
  // cannot be parsed.
  std::int64_t value = static_cast<std::int64_t>(magnitude);
  return negative ? -value : value;
}

std::string IntegerToText(std::int64_t value, const TIdentTable* idents) {
  // When several names share a value, the first one in the table is returned.
  if (idents)
    for (const TIdentEntry& e : *idents)
      if (e.Value == value) return e.Name;
  return std::to_string(value);
}

std::optional<std::int64_t> ParseEnumText(const TPropInfo& prop, std::string_view text) {
  text = Trim(text);
  // Names are tried first, then an in-range ordinal. Over {"bsNone","bsSingle"}, "bsSingle" and
  // "1" both give 1, "$1" also gives 1, and "2" fails.
  for (std::size_t i = 0; i < prop.Names.size(); ++i)
    if (SameText(prop.Names[i], text)) return static_cast<std::int64_t>(i);
  if (auto n = ParseIntegerText(text, nullptr))
    if (*n >= 0 && *n < static_cast<std::int64_t>(prop.Names.size())) return n;
  return std::nullopt;
}

std::string EnumToText(const TPropInfo& prop, std::int64_t ordinal) {
  // An ordinal out of range prints as a bare number, which ParseEnumText then refuses when it is
  // read back.
  if (ordinal < 0 || ordinal >= static_cast<std::int64_t>(prop.Names.size()))
    return std::to_string(ordinal);
  return prop.Names[static_cast<std::size_t>(ordinal)];
}

std::optional<std::uint32_t> ParseSetText(const TPropInfo& prop, std::string_view text) {
  text = Trim(text);
  // The brackets are required even for the empty set: "[]" gives 0, while "" fails.
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
  text = Trim(text.substr(1, text.size() - 2));
  std::uint32_t bits = 0;
  while (!text.empty()) {
    std::size_t comma = text.find(',');
    // After the last comma, substr(0, npos) takes the rest of the text as the final member.
    std::string_view member = Trim(text.substr(0, comma));
    bool found = false;
    // Only the first 32 names can be members, so a name past index 31 counts as unknown. A member
    // repeated as in "[a, a]" sets the same bit twice, which is harmless.
    for (std::size_t i = 0; i < prop.Names.size() && i < 32; ++i) {
      if (SameText(prop.Names[i], member)) {
        bits |= 1u << i;
        found = true;
        break;
      }
    }
    if (!found) return std::nullopt;
    if (comma == std::string_view::npos) break;
    text = Trim(text.substr(comma + 1));
    // An empty member in the middle, as in "[a,,b]", matches no name on the next pass and fails
    // there.
    if (text.empty()) return std::nullopt;  // a trailing comma
  }
  return bits;
}

// Members are written in Names order, separated by ", ". Bits 0b101 over {"a","b","c"} give "[a,
// c]", and bits beyond the names are dropped. ParseSetText reads this form back because it trims
// around the commas.
std::string SetToText(const TPropInfo& prop, std::uint32_t bits) {
  std::string text = "[";
  bool first = true;
  for (std::size_t i = 0; i < prop.Names.size() && i < 32; ++i) {
    if (bits & (1u << i)) {
      if (!first) text += ", ";
      text += prop.Names[i];
      first = false;
    }
  }
  return text + "]";
}

}  // namespace framework
