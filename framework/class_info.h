// Run-time class information: a class name, the parent class, a factory for
// the definition reader, the published properties and the published methods
// (event handlers bound by name). Each framework class builds its TClassInfo
// once, in its StaticClass(), with a TClassBuilder.
#pragma once

#include <cstdint>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework {

class TObject;
class TPersistent;
class TComponent;

// The kinds a published property can have. Booleans are enumerations with
// the names "False" and "True"; colours and character sets are integers with
// an identifier table.
enum class TPropKind { Integer, Enumeration, Set, String, Object, Strings, Event };

// An event binding: the handler's name (what a definition stores) and the
// code to run. An empty binding does nothing when called.
struct TMethod {
  std::string Name;
  std::function<void(TObject* sender)> Code;

  explicit operator bool() const { return static_cast<bool>(Code); }
  void operator()(TObject* sender) const {
    if (Code) Code(sender);
  }
};
using TNotifyEvent = TMethod;

// Names for integer values (clBtnFace, EASTEUROPE_CHARSET, ...).
struct TIdentEntry {
  std::int64_t Value;
  const char* Name;
};
using TIdentTable = std::vector<TIdentEntry>;

struct TPropInfo {
  std::string Name;
  TPropKind Kind = TPropKind::Integer;
  // Member names of an enumeration or a set, in ordinal order.
  std::vector<std::string> Names;
  const TIdentTable* Idents = nullptr;
  // Integer properties: the range of the value type.
  std::int64_t MinValue = std::numeric_limits<std::int64_t>::min();
  std::int64_t MaxValue = std::numeric_limits<std::int64_t>::max();

  // Integer: the value; Enumeration: the ordinal; Set: the member bits.
  std::function<std::int64_t(const TObject&)> GetOrd;
  std::function<void(TObject&, std::int64_t)> SetOrd;
  std::function<std::string(const TObject&)> GetStr;
  std::function<void(TObject&, const std::string&)> SetStr;
  // Object and Strings: the contained object, owned by the instance.
  std::function<TPersistent*(TObject&)> GetObj;
  std::function<TMethod(const TObject&)> GetMethod;
  std::function<void(TObject&, TMethod)> SetMethod;

  // The writer leaves out a value equal to its default, and every property
  // that is not stored (a computed one such as a font's Size).
  bool Stored = true;
  // When set, the writer also asks it (a font is stored only when the
  // control does not follow its parent's font).
  std::function<bool(const TObject&)> StoredWhen;
  bool HasDefault = false;
  std::int64_t DefaultOrd = 0;
  std::string DefaultStr;
};

class TClassInfo {
 public:
  using Factory = TComponent* (*)(TComponent* owner);
  using MethodCode = std::function<void(TObject& self, TObject* sender)>;

  TClassInfo(std::string name, const TClassInfo* parent, Factory factory = nullptr)
      : m_name(std::move(name)), m_parent(parent), m_factory(factory) {}
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const std::string& Name() const { return m_name; }
  const TClassInfo* Parent() const { return m_parent; }
  // Creates an instance for the definition reader; nullptr for classes that
  // cannot be instantiated from a definition.
  Factory GetFactory() const { return m_factory; }

  // True for this class and each ancestor; class names compare exactly.
  bool InheritsFrom(std::string_view className) const;
  bool InheritsFrom(const TClassInfo& other) const;

  // The property named `name` (letter case ignored), searching this class
  // first, then its ancestors; nullptr when there is none.
  const TPropInfo* FindProp(std::string_view name) const;
  // Every published property, the root class's first; a property declared
  // again by a descendant keeps its ancestor's place.
  std::vector<const TPropInfo*> AllProps() const;

  // A published method (event handler) by name, letter case ignored.
  const MethodCode* FindMethod(std::string_view name) const;

  void AddProp(TPropInfo prop) { m_props.push_back(std::move(prop)); }
  TPropInfo& LastProp() { return m_props.back(); }
  void AddMethod(std::string name, MethodCode code) {
    m_methods.emplace_back(std::move(name), std::move(code));
  }

 private:
  std::string m_name;
  const TClassInfo* m_parent = nullptr;
  Factory m_factory = nullptr;
  std::vector<TPropInfo> m_props;
  std::vector<std::pair<std::string, MethodCode>> m_methods;
};

// Case-insensitive ASCII comparison, as property and component names are.
bool SameText(std::string_view a, std::string_view b);

// The global registry of classes the definition reader can create.
// Registering a second class under a taken name replaces nothing and
// returns false.
bool RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(std::string_view name);

// Fills a TClassInfo for class T with typed getters and setters, so that a
// class's property table reads as a list of its properties.
template <typename T>
class TClassBuilder {
 public:
  explicit TClassBuilder(TClassInfo& info) : m_info(info) {}

  template <typename C, typename V>
  TClassBuilder& Integer(std::string name, V (C::*get)() const, void (C::*set)(V)) {
    static_assert(std::is_base_of_v<C, T>);
    TPropInfo p = Base(std::move(name), TPropKind::Integer);
    p.MinValue = static_cast<std::int64_t>(std::numeric_limits<V>::min());
    if constexpr (std::is_unsigned_v<V> && sizeof(V) >= sizeof(std::int64_t))
      p.MaxValue = std::numeric_limits<std::int64_t>::max();
    else
      p.MaxValue = static_cast<std::int64_t>(std::numeric_limits<V>::max());
    p.GetOrd = [get](const TObject& o) { return static_cast<std::int64_t>((Self(o).*get)()); };
    p.SetOrd = [set](TObject& o, std::int64_t v) { (Self(o).*set)(static_cast<V>(v)); };
    m_info.AddProp(std::move(p));
    return *this;
  }
  template <typename C, typename V>
  TClassBuilder& Integer(std::string name, V (C::*get)() const, void (C::*set)(V),
                         std::int64_t defaultValue, const TIdentTable* idents = nullptr) {
    Integer(std::move(name), get, set);
    Last().Idents = idents;
    Last().HasDefault = true;
    Last().DefaultOrd = defaultValue;
    return *this;
  }

  template <typename C>
  TClassBuilder& Boolean(std::string name, bool (C::*get)() const, void (C::*set)(bool),
                         bool defaultValue) {
    static_assert(std::is_base_of_v<C, T>);
    TPropInfo p = Base(std::move(name), TPropKind::Enumeration);
    p.Names = {"False", "True"};
    p.GetOrd = [get](const TObject& o) -> std::int64_t { return (Self(o).*get)() ? 1 : 0; };
    p.SetOrd = [set](TObject& o, std::int64_t v) { (Self(o).*set)(v != 0); };
    p.HasDefault = true;
    p.DefaultOrd = defaultValue ? 1 : 0;
    m_info.AddProp(std::move(p));
    return *this;
  }

  // An enumeration of type E whose ordinals are 0 .. names.size() - 1.
  template <typename C, typename E>
  TClassBuilder& Enum(std::string name, std::vector<std::string> names, E (C::*get)() const,
                      void (C::*set)(E), E defaultValue) {
    static_assert(std::is_base_of_v<C, T>);
    TPropInfo p = Base(std::move(name), TPropKind::Enumeration);
    p.Names = std::move(names);
    p.GetOrd = [get](const TObject& o) { return static_cast<std::int64_t>((Self(o).*get)()); };
    p.SetOrd = [set](TObject& o, std::int64_t v) { (Self(o).*set)(static_cast<E>(v)); };
    p.HasDefault = true;
    p.DefaultOrd = static_cast<std::int64_t>(defaultValue);
    m_info.AddProp(std::move(p));
    return *this;
  }

  // A set held as a bit mask: member n is bit n.
  template <typename C>
  TClassBuilder& Set(std::string name, std::vector<std::string> names,
                     std::uint32_t (C::*get)() const, void (C::*set)(std::uint32_t),
                     std::uint32_t defaultValue) {
    static_assert(std::is_base_of_v<C, T>);
    TPropInfo p = Base(std::move(name), TPropKind::Set);
    p.Names = std::move(names);
    p.GetOrd = [get](const TObject& o) { return static_cast<std::int64_t>((Self(o).*get)()); };
    p.SetOrd = [set](TObject& o, std::int64_t v) {
      (Self(o).*set)(static_cast<std::uint32_t>(v));
    };
    p.HasDefault = true;
    p.DefaultOrd = defaultValue;
    m_info.AddProp(std::move(p));
    return *this;
  }

  template <typename C>
  TClassBuilder& String(std::string name, const std::string& (C::*get)() const,
                        void (C::*set)(const std::string&), std::string defaultValue = {}) {
    static_assert(std::is_base_of_v<C, T>);
    TPropInfo p = Base(std::move(name), TPropKind::String);
    p.GetStr = [get](const TObject& o) { return (Self(o).*get)(); };
    p.SetStr = [set](TObject& o, const std::string& v) { (Self(o).*set)(v); };
    p.HasDefault = true;
    p.DefaultStr = std::move(defaultValue);
    m_info.AddProp(std::move(p));
    return *this;
  }

  // A contained object (a font, a picture); written as its own properties.
  template <typename C, typename O>
  TClassBuilder& Object(std::string name, O* (C::*get)() const) {
    static_assert(std::is_base_of_v<C, T>);
    TPropInfo p = Base(std::move(name), TPropKind::Object);
    p.GetObj = [get](TObject& o) -> TPersistent* { return (Self(o).*get)(); };
    m_info.AddProp(std::move(p));
    return *this;
  }

  template <typename C, typename O>
  TClassBuilder& Strings(std::string name, O* (C::*get)() const) {
    static_assert(std::is_base_of_v<C, T>);
    TPropInfo p = Base(std::move(name), TPropKind::Strings);
    p.GetObj = [get](TObject& o) -> TPersistent* { return (Self(o).*get)(); };
    m_info.AddProp(std::move(p));
    return *this;
  }

  template <typename C>
  TClassBuilder& Event(std::string name, TMethod C::*field) {
    static_assert(std::is_base_of_v<C, T>);
    TPropInfo p = Base(std::move(name), TPropKind::Event);
    p.GetMethod = [field](const TObject& o) { return Self(o).*field; };
    p.SetMethod = [field](TObject& o, TMethod m) { Self(o).*field = std::move(m); };
    m_info.AddProp(std::move(p));
    return *this;
  }

  // Marks the last property as not written by the writer.
  TClassBuilder& NotStored() {
    Last().Stored = false;
    return *this;
  }

  template <typename P>
  TClassBuilder& StoredWhen(P predicate) {
    Last().StoredWhen = [predicate](const TObject& o) { return predicate(Self(o)); };
    return *this;
  }

  // A published method: an event handler a definition can bind by name.
  template <typename C>
  TClassBuilder& Method(std::string name, void (C::*method)(TObject* sender)) {
    static_assert(std::is_base_of_v<C, T>);
    m_info.AddMethod(std::move(name), [method](TObject& self, TObject* sender) {
      (Self(self).*method)(sender);
    });
    return *this;
  }

 private:
  static T& Self(TObject& o) { return static_cast<T&>(o); }
  static const T& Self(const TObject& o) { return static_cast<const T&>(o); }
  static TPropInfo Base(std::string name, TPropKind kind) {
    TPropInfo p;
    p.Name = std::move(name);
    p.Kind = kind;
    return p;
  }
  TPropInfo& Last() { return m_info.LastProp(); }

  TClassInfo& m_info;
};

}  // namespace framework
