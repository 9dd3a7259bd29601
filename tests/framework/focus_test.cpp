// Focus and dialog keys inside a form: Tab / Shift+Tab in tab order among
// enabled, visible TabStop controls, Enter and Escape on buttons, and the
// framework's focus and pointer messages.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/button.h"
#include "framework/edit_controls.h"
#include "framework/form.h"
#include "framework/framework_messages.h"
#include "framework/window_glue.h"
#include "platform/display/virtual_keys.h"
#include "tests/framework/framework_fixture.h"

namespace framework {
namespace {

// Builds a shown form with five buttons and a spin edit; each button's click appends its name to
// m_clicked, so tests can see which button a key pressed.
class Focus : public framework_test::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    m_form = std::make_unique<TForm>(nullptr);
    m_form->SetBorderStyle(TFormBorderStyle::bsSingle);
    m_form->SetClientWidth(400);
    m_form->SetClientHeight(200);
    m_form->SetLeft(50);
    m_form->SetTop(50);
    // Made in stacking order; the tab order is set apart from it.
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) {
      auto* b = new TButton(m_form.get());
      b->SetName(names[i]);
      b->SetParent(m_form.get());
      b->SetBounds(10 + 75 * i, 10, 70, 25);
      b->SetCaption(names[i]);
      // names is an array captured by value, so the lambda holds its own copy after SetUp returns.
      b->OnClick.Code = [this, i, names](TObject*) { m_clicked += names[i]; };
      m_buttons.push_back(b);
    }
    m_edit = new TSpinEdit(m_form.get());
    m_edit->SetParent(m_form.get());
    m_edit->SetBounds(10, 60, 80, 22);
    // Keyboard order: E, A, edit, B (disabled), C (hidden), D (no TabStop).
    m_buttons[4]->SetTabOrder(0);
    m_buttons[0]->SetTabOrder(1);
    m_edit->SetTabOrder(2);
    m_buttons[1]->SetEnabled(false);
    m_buttons[2]->SetVisible(false);
    m_buttons[3]->SetTabStop(false);
    m_form->Show();
    Application().ProcessMessages();
  }
  void TearDown() override {
    m_form.reset();
    FrameworkFixture::TearDown();
  }
  // Shift is held around the key when asked, as Shift+Tab needs.
  void Key(unsigned vk, bool shift = false) {
    if (shift) Display().PressKey(VK_SHIFT);
    Display().PressKey(vk);
    Display().ReleaseKey(vk);
    if (shift) Display().ReleaseKey(VK_SHIFT);
    Application().ProcessMessages();  // the framework's loop routes dialog keys
  }
  std::string Focused() const {
    // The spin edit has no name, so it is reported as "edit"; a focused window that maps to no
    // control gives "".
    TControl* c = FindControl(GetFocus());
    if (c == m_edit) return "edit";
    return c ? c->Name() : "";
  }

  std::unique_ptr<TForm> m_form;
  std::vector<TButton*> m_buttons;
  TSpinEdit* m_edit = nullptr;
  std::string m_clicked;
};

TEST_F(Focus, TabAndShiftTabFollowTheTabOrderSkippingWhatCannotTakeIt) {
  SetFocus(m_buttons[4]->Handle());
  Application().ProcessMessages();
  std::vector<std::string> forward, backward;
  for (int i = 0; i < 4; ++i) {
    Key(VK_TAB);
    forward.push_back(Focused());
  }
  for (int i = 0; i < 4; ++i) {
    Key(VK_TAB, true);
    backward.push_back(Focused());
  }
  // From E, Tab goes to A and the edit, skips B, C and D and wraps to E; Shift+Tab from A runs the
  // same cycle backwards.
  EXPECT_EQ(forward, (std::vector<std::string>{"A", "edit", "E", "A"})) << "wraps round";
  EXPECT_EQ(backward, (std::vector<std::string>{"E", "edit", "A", "E"}));
  EXPECT_EQ(m_form->ActiveControl(), m_buttons[4]);
  // Tab only moves focus and clicks nothing.
  EXPECT_TRUE(m_clicked.empty());
}

TEST_F(Focus, EnterClicksTheFocusedOrDefaultButtonAndEscapeTheCancelButton) {
  // D is the default button even though it has no TabStop, and E is the cancel button.
  m_buttons[3]->SetDefault(true);
  m_buttons[4]->SetCancel(true);
  SetFocus(m_buttons[0]->Handle());
  Key(VK_RETURN);
  EXPECT_EQ(m_clicked, "A") << "the focused button";
  SetFocus(m_edit->Handle());
  // The edit is not a button, so Enter goes to the default button D.
  Key(VK_RETURN);
  EXPECT_EQ(m_clicked, "AD") << "from the edit: the default button";
  Key(VK_ESCAPE);
  EXPECT_EQ(m_clicked, "ADE") << "the cancel button";
  m_buttons[3]->SetEnabled(false);
  Key(VK_RETURN);
  EXPECT_EQ(m_clicked, "ADE") << "a disabled default button is not pressed";
}

TEST_F(Focus, FocusAndPointerMessagesReachControlAndForm) {
  std::vector<std::pair<std::string, UINT>> seen;
  // Replaces a control's WindowProc with one that logs focus and pointer messages and then calls
  // the control's own WndProc; for messages carrying a control in LParam, that control's name is
  // added in angle brackets.
  auto record = [&seen](TControl* control, const std::string& name) {
    control->WindowProc = [control, name, &seen](TMessage& m) {
      if (m.Msg == CM_ENTER || m.Msg == CM_EXIT || m.Msg == CM_FOCUSCHANGED || m.Msg == CM_MOUSEENTER ||
          m.Msg == CM_MOUSELEAVE) {
        std::string who = name;
        if (m.Msg == CM_FOCUSCHANGED || m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE)
          who += "<" + reinterpret_cast<TControl*>(m.LParam)->Name() + ">";
        seen.emplace_back(who, m.Msg);
      }
      control->WndProc(m);
    };
  };
  m_form->SetName("F");
  record(m_form.get(), "F");
  record(m_buttons[0], "A");
  record(m_buttons[4], "E");
  SetFocus(m_buttons[0]->Handle());
  // Drops what the first focus change logged, so only the move from A to E is checked.
  seen.clear();
  SetFocus(m_buttons[4]->Handle());
  Application().ProcessMessages();
  const std::vector<std::pair<std::string, UINT>> focus{
      {"A", CM_EXIT}, {"E", CM_ENTER}, {"F<E>", CM_FOCUSCHANGED}};
  EXPECT_EQ(seen, focus);

  seen.clear();
  MoveMouse(ToScreen(m_buttons[0]->Handle(), POINT{5, 5}));
  MoveMouse(ToScreen(m_buttons[0]->Handle(), POINT{8, 8}));  // once per entry
  MoveMouse(ToScreen(m_form->Handle(), POINT{200, 150}));
  // The button's own messages in order; the form hears of the button's
  // entry and leave and of its own entry (their interleaving is the
  // queue's business).
  std::vector<std::pair<std::string, UINT>> button, form;
  // Entries starting with 'A' are the button's; all others are the form's.
  for (const auto& entry : seen) (entry.first[0] == 'A' ? button : form).push_back(entry);
  EXPECT_EQ(button, (std::vector<std::pair<std::string, UINT>>{{"A<A>", CM_MOUSEENTER}, {"A<A>", CM_MOUSELEAVE}}));
  std::sort(form.begin(), form.end());
  EXPECT_EQ(form, (std::vector<std::pair<std::string, UINT>>{
                      {"F<A>", CM_MOUSEENTER}, {"F<A>", CM_MOUSELEAVE}, {"F<F>", CM_MOUSEENTER}}));
  // Puts back handlers that do not capture seen, a local of this test, because the form is
  // destroyed later in TearDown and its messages would otherwise reach the freed vector.
  for (TControl* c : {static_cast<TControl*>(m_form.get()), static_cast<TControl*>(m_buttons[0]),
                      static_cast<TControl*>(m_buttons[4])})
    c->WindowProc = [c](TMessage& m) { c->WndProc(m); };
}

}  // namespace
}  // namespace framework
