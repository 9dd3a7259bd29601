/*
 * Tests visual controls: font inheritance from the parent, cleanup between parents and children,
 * tab-order renumbering, properties read and written by name through prop_access, radio-button
 * grouping, the timer's driver callback, gauge repaint throttling, and the message path through
 * WindowProc and WndProc. Controls created with new and owned by a form are freed with it. State
 * changes are checked through the control messages they send.
 */
#include <gtest/gtest.h>

#include "framework/button.h"
#include "framework/check_controls.h"
#include "framework/edit_controls.h"
#include "framework/exception.h"
#include "framework/form.h"
#include "framework/graphic_controls.h"
#include "framework/prop_access.h"
#include "framework/timer.h"

namespace framework {
namespace {

TEST(Controls, ParentFontFollowsUntilTheControlSetsItsOwn) {
  TForm form(nullptr);
  auto* follower = new TButton(&form);
  auto* own = new TButton(&form);
  follower->SetParent(&form);
  own->SetParent(&form);
  // Setting any font attribute turns ParentFont off for that control.
  own->Font()->SetName("Arial");
  EXPECT_FALSE(own->ParentFont());
  form.Font()->SetHeight(-19);
  EXPECT_EQ(follower->Font()->Height(), -19);
  EXPECT_TRUE(follower->ParentFont());
  // own no longer follows the form, so it keeps its earlier height of -11.
  EXPECT_EQ(own->Font()->Height(), -11);
  own->SetParentFont(true);
  // Turning ParentFont back on copies the parent's whole font, so the name set earlier is replaced
  // as well as the height.
  EXPECT_EQ(own->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(own->Font()->Height(), -19);
}

TEST(Controls, ChildrenLeaveTheirParentWhenFreedAndTheOtherWayRound) {
  auto form = std::make_unique<TForm>(nullptr);
  auto* a = new TButton(form.get());
  auto* b = new TButton(form.get());
  a->SetParent(form.get());
  b->SetParent(form.get());
  delete a;
  ASSERT_EQ(form->ControlCount(), 1);
  // Deleting a takes it out of both the control list and the tab list, and b is renumbered to tab
  // order 0.
  EXPECT_EQ(form->Controls(0), b);
  EXPECT_EQ(form->TabList().size(), 1u);
  EXPECT_EQ(b->TabOrder(), 0);

  // A control owned elsewhere survives its parent and no longer points at it.
  TComponent keeper(nullptr);
  auto* orphan = new TButton(&keeper);
  orphan->SetParent(form.get());
  // Destroying the form clears orphan's Parent; orphan itself lives on, owned by keeper.
  form.reset();
  EXPECT_EQ(orphan->Parent(), nullptr);
}

TEST(Controls, TabOrderMovesAndRenumbers) {
  TForm form(nullptr);
  std::vector<TButton*> b;
  for (int i = 0; i < 4; ++i) {
    b.push_back(new TButton(&form));
    b.back()->SetName("b" + std::to_string(i));
    b.back()->SetParent(&form);
  }
  // Starting from 0..3 in creation order, moving b3 to 0 gives b3,b0,b1,b2; 99 is past the end, so
  // b0 goes last, and all are renumbered: b3=0, b1=1, b2=2, b0=3.
  b[3]->SetTabOrder(0);
  b[0]->SetTabOrder(99);
  std::vector<std::string> names;
  for (TWinControl* c : form.TabList()) names.push_back(c->Name() + "=" + std::to_string(c->TabOrder()));
  EXPECT_EQ(names, (std::vector<std::string>{"b3=0", "b1=1", "b2=2", "b0=3"}));
}

TEST(Controls, PropertiesTheSkinEngineReadsByName) {
  TForm form(nullptr);
  TButton button(nullptr);
  TMemo memo(nullptr);
  TCheckBox check(nullptr);
  TRadioButton radio(nullptr);
  TGauge gauge(nullptr);
  TLabel label(nullptr);
  struct Row {
    TObject* object;
    const char* prop;
    const char* value;
  };
  // Each row reads a default as an enumeration name by property name; booleans read as "True" or
  // "False".
  for (Row r : {Row{&form, "BorderStyle", "bsSizeable"}, Row{&form, "AutoScroll", "True"},
                Row{&button, "Enabled", "True"}, Row{&button, "Visible", "True"},
                Row{&button, "ParentBackground", "True"}, Row{&memo, "BorderStyle", "bsSingle"},
                Row{&check, "State", "cbUnchecked"}, Row{&check, "Checked", "False"},
                Row{&radio, "Checked", "False"}, Row{&gauge, "Kind", "gkHorizontalBar"},
                Row{&label, "Transparent", "False"}, Row{&label, "Layout", "tlTop"},
                Row{&memo, "Alignment", "taLeftJustify"}, Row{&button, "BiDiMode", "bdLeftToRight"}})
    EXPECT_EQ(GetEnumProp(*r.object, r.prop), r.value) << r.object->ClassName() << "." << r.prop;
  EXPECT_EQ(GetOrdProp(button, "Color"), static_cast<std::int64_t>(clBtnFace));
  EXPECT_EQ(GetOrdProp(memo, "Color"), static_cast<std::int64_t>(clWindow));
  EXPECT_EQ(GetObjectProp(button, "Font"), button.Font());
  EXPECT_EQ(GetOrdProp(button, "FixedColor"), -1);
  EXPECT_EQ(GetObjectProp(button, "Glyph"), nullptr);

  SetEnumProp(form, "AutoScroll", "False");
  EXPECT_FALSE(form.AutoScroll());
  SetEnumProp(button, "ParentBackground", "False");
  EXPECT_FALSE(button.ParentBackground());
  // cbGrayed is not checked, so Checked reads False; setting Checked to True then moves State to
  // cbChecked, keeping the two properties consistent.
  ASSERT_TRUE(SetPropValue(check, "State", "cbGrayed"));
  EXPECT_EQ(GetEnumProp(check, "Checked"), "False");
  SetEnumProp(check, "Checked", "True");
  EXPECT_EQ(GetEnumProp(check, "State"), "cbChecked");
}

TEST(Controls, CheckingARadioButtonUnchecksItsSiblings) {
  TForm form(nullptr);
  auto* a = new TRadioButton(&form);
  auto* b = new TRadioButton(&form);
  auto* c = new TCheckBox(&form);
  for (TWinControl* w : std::initializer_list<TWinControl*>{a, b, c}) w->SetParent(&form);
  // c is checked first to show that checking a radio button clears only other radio buttons.
  c->SetChecked(true);
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(c->Checked()) << "a check box is not part of the group";
}

TEST(Controls, TimerAsksItsDriverAndReportsWhenNoTimerIsLeft) {
  TTimer timer(nullptr);
  timer.OnTimer = TMethod{"Tick", [](TObject*) {}};
  std::vector<std::string> log;
  bool available = true;
  // Called with run true to start and false to stop; its return value says whether a timer was
  // available.
  timer.Driver = [&](TTimer& t, bool run) {
    log.push_back(run ? "run " + std::to_string(t.Interval()) : "stop");
    return available;
  };
  // Already disabled, so no driver call: the log starts at the first enable, with the default
  // interval of 1000.
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  // Changing the interval of a running timer stops it and starts it again, which logs "stop" then
  // "run 500".
  timer.SetInterval(500);
  timer.SetEnabled(false);
  EXPECT_EQ(log, (std::vector<std::string>{"run 1000", "stop", "run 500", "stop"}));
  // With the driver refusing, SetEnabled(true) throws EInvalidOperation.
  available = false;
  try {
    timer.SetEnabled(true);
    ADD_FAILURE();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Not enough timers available");
  }
  EXPECT_FALSE(timer.Enabled()) << "a timer that could not start stays off";
}

TEST(Controls, GaugeRepaintsThroughTheControl) {
  struct CountingGauge : TGauge {
    using TGauge::TGauge;
    // Counts repaint requests instead of painting.
    void Invalidate() override { ++paints; }
    int paints = 0;
  };
  CountingGauge g(nullptr);
  g.SetMaxValue(600);
  // A repaint is requested only when the whole percentage changes; twelve steps of 1 out of 600
  // cross that boundary twice.
  for (int i = 0; i < 12; ++i) g.AddProgress(1);
  EXPECT_EQ(g.paints, 2);  // 1 % at 6, 2 % at 12
  // A colour change asks for a repaint at once.
  g.SetForeColor(RGB(230, 230, 230));
  EXPECT_EQ(g.paints, 3);
}

}  // namespace
}  // namespace framework

namespace framework {
namespace {

TEST(Controls, WindowProcCanBeChainedInFrontAndRestored) {
  TButton button(nullptr);
  std::vector<UINT> seen;
  // Saved so the hook can forward to it and so it can be restored later.
  TControl::TWndMethod previous = button.WindowProc;
  button.WindowProc = [&](TMessage& m) {
    seen.push_back(m.Msg);
    if (m.Msg == CM_MOUSEENTER) {
      m.Result = 42;  // swallowed by the hook
      return;
    }
    previous(m);
  };
  button.SetEnabled(false);
  button.SetVisible(false);
  // Perform returns the Result the hook set, since the hook did not forward this message.
  EXPECT_EQ(button.Perform(CM_MOUSEENTER), 42);
  EXPECT_EQ(seen, (std::vector<UINT>{CM_ENABLEDCHANGED, CM_VISIBLECHANGED, CM_MOUSEENTER}));
  EXPECT_FALSE(button.Enabled()) << "the hook passed the change on";

  button.WindowProc = previous;
  button.SetEnabled(true);
  // With the original handler back, CM_MOUSEENTER gives 0 and the hook's vector stays at three
  // entries.
  EXPECT_EQ(button.Perform(CM_MOUSEENTER), 0);
  EXPECT_EQ(seen.size(), 3u) << "the restored handler bypasses the hook";
}

TEST(Controls, StateChangesAreAnnouncedByTheirControlMessages) {
  struct Recorder : TButton {
    using TButton::TButton;
    void WndProc(TMessage& m) override {
      // Records only control messages at or above CM_BASE, then passes every message on.
      if (m.Msg >= CM_BASE) log.push_back(m.Msg);
      TButton::WndProc(m);
    }
    std::vector<UINT> log;
  };
  Recorder r(nullptr);
  r.SetEnabled(false);
  r.SetEnabled(false);  // no change, no message
  r.SetVisible(false);
  r.SetColor(clRed);
  r.SetCaption("Stop");
  // Changing the font announces CM_FONTCHANGED to the control that owns the font.
  r.Font()->SetHeight(-19);
  EXPECT_EQ(r.log, (std::vector<UINT>{CM_ENABLEDCHANGED, CM_VISIBLECHANGED, CM_COLORCHANGED, CM_TEXTCHANGED,
                                      CM_FONTCHANGED}));
  // Pins the numeric values of these messages; any renumbering fails here.
  EXPECT_EQ(CM_ENABLEDCHANGED, 0xB00Cu);
  EXPECT_EQ(CM_VISIBLECHANGED, 0xB00Bu);
  EXPECT_EQ(CM_DIALOGKEY, 0xB005u);
  EXPECT_EQ(CM_FOCUSCHANGED, 0xB007u);
  EXPECT_EQ(CM_EXIT, 0xB01Bu);
  EXPECT_EQ(CM_MOUSEENTER, 0xB013u);
  EXPECT_EQ(CM_MOUSELEAVE, 0xB014u);
  EXPECT_EQ(CM_RELEASE, 0xB021u);
  EXPECT_EQ(CM_RECREATEWND, 0xB033u);
}

}  // namespace
}  // namespace framework
