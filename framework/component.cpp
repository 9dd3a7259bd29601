/*
 * Implements component ownership, naming and two-way free notification. An owner keeps the
 * components it owns in m_components in insertion order. The constructor joins the owner through
 * InsertComponent. The destructor runs in a fixed order: it tells its free-notification partners,
 * deletes its owned components from the back, then leaves its own owner. RemoveComponent sends
 * opRemove through Notification before it unlists a component, and Notification passes each notice
 * down to the owned components, so the whole tree under an owner hears of a departure.
 */
#include "framework/component.h"

#include <algorithm>
#include <cctype>

#include "framework/exception.h"

namespace framework {

// The function-local statics make the property table build only on the first call; the lambda's
// bool exists only to run the builder inside a static initializer. Name is registered as not
// stored, and Tag defaults to 0.
const TClassInfo& TComponent::StaticClass() {
  static TClassInfo info("TComponent", &TPersistent::StaticClass());
  static const bool built = [] {
    TClassBuilder<TComponent>(info)
        .String("Name", &TComponent::Name, &TComponent::SetName)
        .NotStored()
        .Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
    return true;
  }();
  (void)built;
  return info;
}

// The name is still empty here, and an empty name passes both ValidateName and FindComponent, so
// any number of unnamed components can share one owner.
TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // The flag is set before any notice goes out, so partners reading ComponentState see that this
  // component is going away.
  m_state |= csDestroying;
  // Partners may remove themselves from our list while being told.
  while (!m_freeNotifies.empty()) {
    // Popping first and erasing this from the partner's list before telling it means the partner's
    // own RemoveFreeNotification finds nothing left to remove, and no partner is visited twice.
    TComponent* partner = m_freeNotifies.back();
    m_freeNotifies.pop_back();
    auto& theirs = partner->m_freeNotifies;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    partner->Notification(this, TOperation::opRemove);
  }
  // Children are freed while this object is still whole, so each child's RemoveComponent call
  // reaches intact lists.
  DestroyComponents();
  if (m_owner) m_owner->RemoveComponent(this);
}

// A name must start with a letter or underscore and continue with letters, digits or underscores:
// "_a1" passes, while "1a" and "a-b" throw. The clash check ignores letter case but skips this
// component itself, so renaming "button1" to "Button1" passes.
void TComponent::ValidateName(const std::string& name) const {
  if (!name.empty()) {
    // The cast to unsigned char is needed because passing a negative char to isalpha is undefined.
    bool valid = std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_';
    for (char c : name)
      valid = valid && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!valid) throw EComponentError("\"" + name + "\" is not a valid component name");
    if (m_owner) {
      TComponent* other = m_owner->FindComponent(name);
      if (other && other != this)
        throw EComponentError("A component named " + name + " already exists");
    }
  }
}

void TComponent::SetName(const std::string& name) {
  // An unchanged name skips validation; a name that fails validation throws before m_name is
  // touched.
  if (name == m_name) return;
  ValidateName(name);
  m_name = name;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return m_components[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!m_owner) return -1;
  auto& list = m_owner->m_components;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : m_components)
    if (SameText(c->m_name, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  // A null component, or one this owner already owns, is ignored.
  if (!component || component->m_owner == this) return;
  // Both checks run before the move, so a clash with this owner's names throws while the component
  // still sits with its old owner.
  component->ValidateName(component->m_name);
  if (FindComponent(component->m_name))
    throw EComponentError("A component named " + component->m_name + " already exists");
  if (component->m_owner) component->m_owner->RemoveComponent(component);
  m_components.push_back(component);
  component->m_owner = this;
  // The owner is set before opInsert goes out, so the components that are told already see the new
  // component in this owner's list.
  Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (!component || component->m_owner != this) return;
  // Notification runs before the component is erased. Its opRemove branch also cuts any
  // free-notification link between this owner and the leaving component.
  Notification(component, TOperation::opRemove);
  m_components.erase(std::remove(m_components.begin(), m_components.end(), component),
                     m_components.end());
  component->m_owner = nullptr;
}

void TComponent::DestroyComponents() {
  while (!m_components.empty()) {
    TComponent* last = m_components.back();
    delete last;  // leaves our list in its destructor
    // The pop runs only if the deleted component is still listed at the back. This keeps the loop
    // from spinning on a component that did not take itself out.
    if (!m_components.empty() && m_components.back() == last) m_components.pop_back();
  }
}

// Links are recorded on both sides and duplicates are skipped, so a single call from either end is
// enough. Self and null are ignored.
void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(m_freeNotifies.begin(), m_freeNotifies.end(), component) == m_freeNotifies.end())
    m_freeNotifies.push_back(component);
  auto& theirs = component->m_freeNotifies;
  if (std::find(theirs.begin(), theirs.end(), this) == theirs.end()) theirs.push_back(this);
}

// Erasing from both lists means a link that does not exist changes nothing.
void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  m_freeNotifies.erase(std::remove(m_freeNotifies.begin(), m_freeNotifies.end(), component),
                       m_freeNotifies.end());
  auto& theirs = component->m_freeNotifies;
  theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::SetLoading(bool loading) {
  if (loading)
    m_state |= csLoading | csReading;
  else
    m_state &= ~(csLoading | csReading);
}

void TComponent::Loaded() { m_state &= ~(csLoading | csReading); }

void TComponent::Notification(TComponent* component, TOperation operation) {
  // On opRemove, dropping the link first means this component keeps no pointer to the one that is
  // leaving.
  if (operation == TOperation::opRemove && component) RemoveFreeNotification(component);
  // A copy: a component may leave the list while it is told.
  std::vector<TComponent*> owned = m_components;
  // Each copied entry is looked up again in the live list, so components that left during an
  // earlier call are skipped. The subject itself is never told about itself.
  for (TComponent* c : owned)
    if (c != component && std::find(m_components.begin(), m_components.end(), c) != m_components.end())
      c->Notification(component, operation);
}

// ClassInfo is virtual, so the lookup uses the most derived class's table. The handler captures
// this by pointer, so the returned TMethod must not outlive the component.
TMethod TComponent::MethodAddress(std::string_view name) {
  const TClassInfo::MethodCode* code = ClassInfo().FindMethod(name);
  if (!code) return {};
  TClassInfo::MethodCode bound = *code;
  return TMethod{std::string(name), [this, bound](TObject* sender) { bound(*this, sender); }};
}

}  // namespace framework
