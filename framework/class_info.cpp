/*
 * Looks up classes, their published properties and methods, and a global name-to-class registry,
 * all with ASCII letter case ignored except in InheritsFrom. Each lookup walks from the class to
 * its ancestors through the parent pointers. The registry keeps the first class registered under
 * each name.
 */
#include "framework/class_info.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

namespace framework {

bool SameText(std::string_view a, std::string_view b) {
  // Strings of different length never match, so the per-character loop needs no bounds check on b.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Characters go through unsigned char because tolower is undefined for negative values other
    // than EOF.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

bool TClassInfo::InheritsFrom(std::string_view className) const {
  for (const TClassInfo* c = this; c; c = c->m_parent)
    if (c->m_name == className) return true;
  return false;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->m_parent)
    if (c == &other) return true;
  return false;
}

const TPropInfo* TClassInfo::FindProp(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->m_parent) {
    // The latest declaration in a class wins, as a redeclaration would.
    for (auto it = c->m_props.rbegin(); it != c->m_props.rend(); ++it)
      if (SameText(it->Name, name)) return &*it;
  }
  return nullptr;
}

// With root properties A and B and a child redeclaring A and adding C, the result is child A, root
// B, child C.
std::vector<const TPropInfo*> TClassInfo::AllProps() const {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = this; c; c = c->m_parent) chain.push_back(c);
  std::vector<const TPropInfo*> result;
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    // A duplicate within one class also replaces the earlier entry in place.
    for (const TPropInfo& p : (*c)->m_props) {
      auto same = std::find_if(result.begin(), result.end(),
                               [&](const TPropInfo* q) { return SameText(q->Name, p.Name); });
      if (same != result.end())
        *same = &p;
      else
        result.push_back(&p);
    }
  }
  return result;
}

const TClassInfo::MethodCode* TClassInfo::FindMethod(std::string_view name) const {
  // Within a class, the first method declared under a name wins, unlike FindProp, where the latest
  // wins.
  for (const TClassInfo* c = this; c; c = c->m_parent)
    for (const auto& [methodName, code] : c->m_methods)
      if (SameText(methodName, name)) return &code;
  return nullptr;
}

namespace {

// Keys that differ only in letter case compare equal, so they count as one registry entry.
struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
  }
};

std::map<std::string, const TClassInfo*, NoCaseLess>& Registry() {
  static std::map<std::string, const TClassInfo*, NoCaseLess> registry;
  return registry;
}

}  // namespace

bool RegisterClass(const TClassInfo& info) {
  // emplace leaves an existing entry untouched; registering the same info again still returns
  // true.
  auto [it, inserted] = Registry().emplace(info.Name(), &info);
  return inserted || it->second == &info;
}

const TClassInfo* FindClass(std::string_view name) {
  // The map has no transparent comparator, so the lookup needs a std::string key.
  auto it = Registry().find(std::string(name));
  return it == Registry().end() ? nullptr : it->second;
}

}  // namespace framework
