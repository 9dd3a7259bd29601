// Window properties and global atoms. Property names are atoms, so a
// property set by name is found by its atom and the other way round.
#include <algorithm>
#include <string>

#include "platform/base/utf.h"
#include "platform/user/internal/ops.h"
#include "platform/user/internal/text_util.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

namespace {

// Atom values from here up to 0xFFFF are string atoms kept in the shared table with a reference
// count; values 1 to 0xBFFF are integer atoms that need no table entry.
constexpr ATOM kFirstStringAtom = 0xC000;

// "#123" names an integer atom.
ATOM IntegerAtomFromName(const std::u16string& name) {
  // Only "#" followed by decimal digits qualifies; any other character gives 0. The value > 0xFFFF
  // test stops the loop before value can keep growing. The final range check rejects 0 and
  // string-atom values: "#123" gives 123, while "#49152" and "#0" give 0.
  if (name.size() < 2 || name[0] != u'#') return 0;
  unsigned value = 0;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i] < u'0' || name[i] > u'9' || value > 0xFFFF) return 0;
    value = value * 10 + (name[i] - u'0');
  }
  return (value > 0 && value < kFirstStringAtom) ? static_cast<ATOM>(value) : 0;
}

// Case-insensitive linear scan of the table, so "Foo" and "FOO" find the same atom; 0 means the
// name is not registered.
ATOM FindAtomByName(const std::u16string& name) {
  if (ATOM integer = IntegerAtomFromName(name)) return integer;
  for (const auto& [atom, entry] : S().atoms)
    if (EqualNoCase(entry.name, name)) return atom;
  return 0;
}

// Takes only names of 1 to 255 units. An integer-form name returns its integer and leaves the
// table alone. A known name gains one reference and keeps its atom. A new name takes the lowest
// free value from kFirstStringAtom up, with one reference, and 0 comes back when every value is
// taken.
ATOM AddAtom(const std::u16string& name) {
  if (name.empty() || name.size() > 255) return 0;
  if (ATOM integer = IntegerAtomFromName(name)) return integer;
  State& s = S();
  if (ATOM found = FindAtomByName(name)) {
    ++s.atoms[found].references;
    return found;
  }
  for (unsigned candidate = kFirstStringAtom; candidate <= 0xFFFF; ++candidate) {
    if (!s.atoms.count(static_cast<ATOM>(candidate))) {
      s.atoms[static_cast<ATOM>(candidate)] = Atom{name, 1};
      return static_cast<ATOM>(candidate);
    }
  }
  return 0;
}

// A property key as the caller gave it: either an atom carried in the pointer value, or text plus
// the atom that text maps to now, which is 0 while the text is unregistered.
struct PropName {
  ATOM atom = 0;
  std::u16string text;  // empty for MAKEINTATOM names
};

template <typename C>
PropName NameOf(const C* name, std::u16string (*convert)(const C*)) {
  PropName out;
  if (!name) return out;
  // A pointer whose upper bits are all clear carries an atom in its value instead of pointing at a
  // string.
  if (IS_INTRESOURCE(name)) {
    out.atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
  } else {
    out.text = convert(name);
    // This only looks the name up; registering it is left to Set, so Get and Remove never add
    // atoms.
    out.atom = FindAtomByName(out.text);
  }
  return out;
}

Property* FindProp(Window* w, ATOM atom) {
  // Atom 0 never matches, so an unregistered name misses instead of hitting some entry.
  if (!atom) return nullptr;
  for (Property& p : w->properties)
    if (p.atom == atom) return &p;
  return nullptr;
}

BOOL Set(HWND hwnd, const PropName& name, HANDLE value) {
  Window* w = Find(hwnd);
  if (!w || (!name.atom && name.text.empty())) return FALSE;
  // An existing property only has its value replaced; no further atom reference is taken.
  if (Property* p = FindProp(w, name.atom)) {
    p->value = value;
    return TRUE;
  }
  Property p;
  if (!name.text.empty()) {
    // A new property keyed by text takes its own reference through AddAtom, and Remove gives it
    // back. Integer-form text such as "#5" maps below kFirstStringAtom and owns nothing.
    p.atom = AddAtom(name.text);
    p.ownsAtom = p.atom >= kFirstStringAtom;
  } else {
    p.atom = name.atom;
  }
  // AddAtom gives 0 for a name over 255 units or a full table, and a MAKEINTATOM of 0 also ends
  // here.
  if (!p.atom) return FALSE;
  p.value = value;
  w->properties.push_back(p);
  return TRUE;
}

HANDLE Get(HWND hwnd, const PropName& name) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  Property* p = FindProp(w, name.atom);
  return p ? p->value : nullptr;
}

HANDLE Remove(HWND hwnd, const PropName& name) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  auto it = std::find_if(w->properties.begin(), w->properties.end(),
                         [&](const Property& p) { return name.atom && p.atom == name.atom; });
  if (it == w->properties.end()) return nullptr;
  // Copied out first, because erase invalidates the iterator.
  const HANDLE value = it->value;
  const bool owns = it->ownsAtom;
  const ATOM atom = it->atom;
  w->properties.erase(it);
  // Drops the reference Set took, so the name leaves the table once nothing else holds it.
  if (owns) GlobalDeleteAtom(atom);
  return value;
}

// Adapters with the signature NameOf's convert parameter expects.
std::u16string Narrow(LPCSTR s) { return FromNarrow(s); }
std::u16string Wide(LPCWSTR s) { return WideOrEmpty(s); }

}  // namespace

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE value) { return Set(hwnd, NameOf(name, Narrow), value); }
BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE value) { return Set(hwnd, NameOf(name, Wide), value); }
HANDLE GetPropA(HWND hwnd, LPCSTR name) { return Get(hwnd, NameOf(name, Narrow)); }
HANDLE GetPropW(HWND hwnd, LPCWSTR name) { return Get(hwnd, NameOf(name, Wide)); }
HANDLE RemovePropA(HWND hwnd, LPCSTR name) { return Remove(hwnd, NameOf(name, Narrow)); }
HANDLE RemovePropW(HWND hwnd, LPCWSTR name) { return Remove(hwnd, NameOf(name, Wide)); }

ATOM GlobalAddAtomW(LPCWSTR name) {
  if (!name) return 0;
  if (IS_INTRESOURCE(name)) {
    const auto v = reinterpret_cast<ULONG_PTR>(name);
    // An integer atom in 1..0xBFFF is returned as is and nothing enters the table; other small
    // values give 0.
    return (v > 0 && v < kFirstStringAtom) ? static_cast<ATOM>(v) : 0;
  }
  return AddAtom(WideOrEmpty(name));
}
ATOM GlobalAddAtomA(LPCSTR name) {
  // The integer path depends only on the pointer value, so the W form serves both.
  if (name && IS_INTRESOURCE(name)) return GlobalAddAtomW(reinterpret_cast<LPCWSTR>(name));
  if (!name) return 0;
  return AddAtom(FromNarrow(name));
}
ATOM GlobalFindAtomW(LPCWSTR name) {
  if (!name) return 0;
  // For an integer atom GlobalAddAtomW only range-checks, so finding one changes no state.
  if (IS_INTRESOURCE(name)) return GlobalAddAtomW(name);
  return FindAtomByName(WideOrEmpty(name));
}
ATOM GlobalFindAtomA(LPCSTR name) {
  if (!name) return 0;
  if (IS_INTRESOURCE(name)) return GlobalAddAtomW(reinterpret_cast<LPCWSTR>(name));
  return FindAtomByName(FromNarrow(name));
}

ATOM GlobalDeleteAtom(ATOM atom) {
  if (atom < kFirstStringAtom) return 0;  // integer atoms need no deleting
  State& s = S();
  auto it = s.atoms.find(atom);
  // An atom absent from the table is returned unchanged; 0 means the delete went through.
  if (it == s.atoms.end()) return atom;
  // Each AddAtom of a name adds one reference, so the entry lasts until the same number of
  // deletes.
  if (--it->second.references <= 0) s.atoms.erase(it);
  return 0;
}

UINT GlobalGetAtomNameW(ATOM atom, LPWSTR buffer, int size) {
  if (atom == 0) return 0;
  std::u16string name;
  if (atom < kFirstStringAtom) {
    // Integer atoms get a made-up name of "#" and the decimal value, so 123 becomes "#123", the
    // form IntegerAtomFromName reads back.
    for (char c : "#" + std::to_string(atom)) name.push_back(static_cast<char16_t>(c));
  } else {
    auto it = S().atoms.find(atom);
    if (it == S().atoms.end()) return 0;
    name = it->second.name;
  }
  return static_cast<UINT>(CopyOut(name, buffer, size));
}

UINT GlobalGetAtomNameA(ATOM atom, LPSTR buffer, int size) {
  // AddAtom caps names at 255 units, so 256 units hold any stored name.
  std::u16string wide(256, 0);
  const UINT n = GlobalGetAtomNameW(atom, wide.data(), static_cast<int>(wide.size()));
  if (n == 0) return 0;
  wide.resize(n);
  return static_cast<UINT>(CopyOut(platform::Utf16ToUtf8(wide), buffer, size));
}
