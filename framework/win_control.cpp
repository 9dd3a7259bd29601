/*
 * Keeps a windowed control's two child lists. m_controls holds every child in stacking order.
 * m_tabList holds only the windowed children in keyboard order, and each one's m_tabOrder equals
 * its position. TControl, a friend, calls InsertControl and RemoveControl, which keep both lists
 * and the child's m_parent in step. While csLoading is set, the orders read from a definition are
 * kept as they are, and FixupTabList, run from Loaded, sorts and renumbers them once.
 */
#include "framework/win_control.h"

#include <algorithm>

namespace framework {

const TClassInfo& TWinControl::StaticClass() {
  static TClassInfo info("TWinControl", &TControl::StaticClass());
  // The builder runs inside a function-local static initializer, so the published properties and
  // their defaults are added once.
  static const bool built = [] {
    TClassBuilder<TWinControl>(info)
        .Boolean("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D, true)
        .Boolean("ParentBackground", &TWinControl::ParentBackground,
                 &TWinControl::SetParentBackground, true)
        .Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1)
        .Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false);
    return true;
  }();
  (void)built;
  return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  DestroyHandle();
  // Leave the parent while this is still a windowed control, so that the
  // parent's keyboard order forgets it too.
  if (Parent()) Parent()->RemoveControl(this);
  // Each remaining child's m_parent is cleared, so it does not refer to this control once it is
  // gone.
  for (TControl* c : m_controls) c->m_parent = nullptr;
  m_controls.clear();
  m_tabList.clear();
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return m_controls[static_cast<std::size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
  // Walks up through the parents, so a control counts as contained in itself and in each ancestor;
  // a null control gives false.
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* control) {
  m_controls.push_back(control);
  control->m_parent = this;
  if (auto* win = dynamic_cast<TWinControl*>(control)) {
    m_tabList.push_back(win);
    // The new child first takes the last position, so its number matches the list.
    bool loading = win->ComponentState() & csLoading;
    int wanted = win->m_tabOrder;
    win->m_tabOrder = static_cast<int>(m_tabList.size()) - 1;
    // While loading, the read value is put back untouched, even if a sibling has the same number.
    // Otherwise a value of 0 or more moves the child, and -1 leaves it last.
    if (loading)
      win->m_tabOrder = wanted;  // put in order by FixupTabList
    else if (wanted >= 0)
      win->SetTabOrder(wanted);
  }
}

void TWinControl::RemoveControl(TControl* control) {
  m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), control), m_controls.end());
  if (auto* win = dynamic_cast<TWinControl*>(control)) {
    auto it = std::find(m_tabList.begin(), m_tabList.end(), win);
    if (it != m_tabList.end()) {
      m_tabList.erase(it);
      // Renumbering is skipped while loading, so the read orders survive until FixupTabList.
      if (!(ComponentState() & csLoading))
        for (std::size_t i = 0; i < m_tabList.size(); ++i) m_tabList[i]->m_tabOrder = static_cast<int>(i);
    }
  }
  control->m_parent = nullptr;
}

void TWinControl::SetTabOrder(int order) {
  // Only the value is stored here; Loaded puts the list in order.
  if (ComponentState() & csLoading) {
    m_tabOrder = order;
    return;
  }
  TWinControl* parent = Parent();
  if (!parent) {
    m_tabOrder = order;
    return;
  }
  auto& list = parent->m_tabList;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // With the list [A,B,C], C.SetTabOrder(0) removes C and inserts it at 0, giving [C,A,B] numbered
  // 0,1,2. An order of 9 with two siblings clamps to 2, the end.
  std::size_t position = order < 0 ? list.size() : std::min<std::size_t>(static_cast<std::size_t>(order), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), this);
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->m_tabOrder = static_cast<int>(i);
}

std::vector<TWinControl*> TWinControl::TabList() const { return m_tabList; }

void TWinControl::FixupTabList() {
  // The -1 of an unset order converts to the largest unsigned value, so orders 2, -1, 0 sort as 0,
  // 2, -1. The stable sort keeps equal orders in insertion order.
  std::stable_sort(m_tabList.begin(), m_tabList.end(), [](TWinControl* a, TWinControl* b) {
    // Controls without a stored order go after those with one.
    unsigned ka = static_cast<unsigned>(a->m_tabOrder);
    unsigned kb = static_cast<unsigned>(b->m_tabOrder);
    return ka < kb;
  });
  for (std::size_t i = 0; i < m_tabList.size(); ++i) m_tabList[i]->m_tabOrder = static_cast<int>(i);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // Sorting happens only here, after the definition has been read, because InsertControl and
  // SetTabOrder left the read orders unsorted.
  FixupTabList();
}

void TWinControl::SetCtl3D(bool ctl3D) {
  // An unchanged value returns early, so no repaint is requested.
  if (ctl3D == m_ctl3D) return;
  m_ctl3D = ctl3D;
  Invalidate();
}

void TWinControl::SetParentBackground(bool value) {
  if (value == m_parentBackground) return;
  m_parentBackground = value;
  Invalidate();
}

// Children with their own font are left alone.
void TWinControl::NotifyChildrenOfFont() {
  for (TControl* c : m_controls)
    if (c->ParentFont()) c->TakeParentFont();
}

void TWinControl::ScaleBy(int m, int d) {
  TControl::ScaleBy(m, d);
  // Children are scaled by the same m/d ratio after this control, and the call recurses through
  // nested windowed children.
  for (TControl* c : m_controls) c->ScaleBy(m, d);
}

}  // namespace framework
