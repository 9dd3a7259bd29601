// A component: a named object with an owner. The owner frees the components
// it owns, the latest created first, and every component of the owner hears
// about one that leaves (Notification with opRemove), so nobody keeps a
// pointer to a freed component.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/object.h"

namespace framework {

enum class TOperation { opInsert, opRemove };

// Bits of ComponentState.
inline constexpr std::uint32_t csLoading = 1u << 0;
inline constexpr std::uint32_t csReading = 1u << 1;
inline constexpr std::uint32_t csDestroying = 1u << 2;

class TComponent : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // The new component becomes the last of `owner`'s components (none for a
  // component that nobody owns).
  explicit TComponent(TComponent* owner);
  // Tells free-notification partners, frees the owned components (the
  // latest first), then leaves the owner, which notifies its components.
  ~TComponent() override;

  TComponent* Owner() const { return m_owner; }

  const std::string& Name() const { return m_name; }
  // An identifier, or empty. Raises EComponentError for text that is not an
  // identifier or a name another component of the owner already has.
  void SetName(const std::string& name);

  std::intptr_t Tag() const { return m_tag; }
  void SetTag(std::intptr_t tag) { m_tag = tag; }

  int ComponentCount() const { return static_cast<int>(m_components.size()); }
  // The owned component at `index`, nullptr out of range.
  TComponent* Components(int index) const;
  // Position in the owner's list, -1 without owner.
  int ComponentIndex() const;
  // The owned component named `name` (letter case ignored), or nullptr.
  TComponent* FindComponent(std::string_view name) const;

  // Moves `component` from its owner (if any) to this one.
  void InsertComponent(TComponent* component);
  // Notifies (opRemove) and takes `component` out of this owner's list; the
  // component lives on without owner.
  void RemoveComponent(TComponent* component);
  // Frees every owned component, the latest first.
  void DestroyComponents();

  // Asks to be told (Notification, opRemove) when `component`, which this
  // one does not own, is freed. Both sides forget each other on either's end.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  std::uint32_t ComponentState() const { return m_state; }
  void SetLoading(bool loading);

  // The component a definition nests this one in (a control's parent);
  // nullptr for components that sit directly in the root.
  virtual TComponent* GetParentComponent() const { return nullptr; }
  // Called by the definition reader before the properties are read.
  virtual void SetParentComponent(TComponent* /*parent*/) {}

  // Called after the whole definition holding this component was read.
  virtual void Loaded();

  // Tells this component that `component` is being inserted or removed. The
  // default passes the notice on to the owned components. During opRemove
  // `component` may be half destroyed: compare it, never call into it.
  virtual void Notification(TComponent* component, TOperation operation);

  // The event handler named `name` of this component's class, bound to this
  // instance; an empty TMethod when the class has no such method.
  TMethod MethodAddress(std::string_view name);

 private:
  void ValidateName(const std::string& name) const;

  TComponent* m_owner = nullptr;
  std::string m_name;
  std::intptr_t m_tag = 0;
  std::uint32_t m_state = 0;
  std::vector<TComponent*> m_components;
  std::vector<TComponent*> m_freeNotifies;
};

}  // namespace framework
