// Framework controls with real windows on the headless display.
#include <gtest/gtest.h>

#include <memory>

#include "framework/button.h"
#include "framework/form.h"
#include "framework/window_glue.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/user/layer.h"
#include "platform/user/user.h"

namespace framework {
namespace {

// Each test gets a freshly reset user layer bound to its own headless display, and TearDown resets
// it again so nothing from one test reaches the next.
class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::user::ResetForTests();
    platform::user::UseBackend(&m_display);
  }
  void TearDown() override { platform::user::ResetForTests(); }

  // The name is read into a zeroed 100-char buffer, so a longer class name comes back truncated
  // rather than overflowing.
  static std::string ClassOf(HWND hwnd) {
    char name[100] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
  }

  platform::display::HeadlessBackend m_display;
};

// A minimal form whose class info names it "TFrmTest", which is the window class name the first
// test expects.
class TFrmTest : public TForm {
 public:
  static const TClassInfo& StaticClass() {
    static const TClassInfo info("TFrmTest", &TForm::StaticClass());
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  // A null owner leaves the form as a plain stack object owned by the test.
  TFrmTest() : TForm(nullptr) {}
};

// Nothing gets a window until Handle() is asked for. Asking for the button's handle must first
// create the form's window, because the child needs its parent.
TEST_F(Windows, WindowsAreCreatedOnDemandAndLeadBackToTheirControl) {
  TFrmTest form;
  form.SetClientWidth(532);
  form.SetClientHeight(397);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->SetBounds(33, 188, 105, 41);
  button->SetCaption("Déšť");
  // Size, parent, bounds and caption so far are only recorded on the objects.
  EXPECT_FALSE(form.HandleAllocated());

  HWND hButton = button->Handle();
  ASSERT_NE(hButton, nullptr);
  ASSERT_TRUE(form.HandleAllocated()) << "the parent's window comes first";
  HWND hForm = form.Handle();
  EXPECT_EQ(ClassOf(hForm), "TFrmTest");
  EXPECT_EQ(ClassOf(hButton), "TButton");
  EXPECT_EQ(GetParent(hButton), hForm);

  // The atom name is "ControlOfs" (10 chars) followed by 16 uppercase hex digits, 26 in all; the
  // digit check starts at index 10.
  std::string atomName = ControlAtomString();
  ASSERT_EQ(atomName.size(), 26u);
  EXPECT_EQ(atomName.rfind("ControlOfs", 0), 0u);
  EXPECT_EQ(atomName.find_first_not_of("0123456789ABCDEF", 10), std::string::npos);
  // Each window carries its control pointer as a property under that atom, and FindControl maps a
  // handle back to it; a null handle maps to null.
  EXPECT_EQ(GetPropA(hButton, MAKEINTATOM(ControlAtom())), static_cast<TControl*>(button));
  EXPECT_EQ(FindControl(hForm), static_cast<TControl*>(&form));
  EXPECT_EQ(FindControl(nullptr), nullptr);

  RECT r{};
  GetClientRect(hForm, &r);
  EXPECT_EQ(r.right, 532);
  EXPECT_EQ(r.bottom, 397);
  // The button's window rect minus the form's client origin gives 33,188, so bounds are relative
  // to the parent's client area; the width check gives 105.
  GetWindowRect(hButton, &r);
  POINT origin{0, 0};
  ClientToScreen(hForm, &origin);
  EXPECT_EQ(r.left - origin.x, 33);
  EXPECT_EQ(r.top - origin.y, 188);
  EXPECT_EQ(r.right - r.left, 105);
  // A caption set as UTF-8 with accented letters must come back unchanged through the wide call,
  // into a 32-unit buffer.
  char16_t text[32] = {};
  GetWindowTextW(hButton, text, 32);
  EXPECT_EQ(std::u16string(text), u"Déšť");
}

TEST_F(Windows, StateChangesReachTheWindow) {
  TFrmTest form;
  auto* button = new TButton(&form);
  button->SetParent(&form);
  HWND h = button->Handle();
  ASSERT_NE(h, nullptr);
  button->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(h));
  button->SetEnabled(true);
  EXPECT_TRUE(IsWindowEnabled(h));
  button->SetVisible(false);
  // Hiding is checked through the WS_VISIBLE style bit.
  EXPECT_FALSE(GetWindowLongPtrW(h, GWL_STYLE) & WS_VISIBLE);
  button->SetBounds(10, 20, 30, 40);
  RECT r{};
  GetClientRect(h, &r);
  // The client size equals the bounds' width and height, 30 by 40, so the button window is
  // expected to have no frame taking up space.
  EXPECT_EQ(r.right, 30);
  EXPECT_EQ(r.bottom, 40);
  button->SetCaption("Stop");
  char text[16] = {};
  GetWindowTextA(h, text, 16);
  EXPECT_STREQ(text, "Stop");
}

// WindowProc is a replaceable member. The hook handles only kProbe and passes everything else to
// the saved procedure, so the form's normal handling stays intact while it is installed.
TEST_F(Windows, WindowMessagesGoThroughTheReplaceableWindowProc) {
  TFrmTest form;
  HWND h = form.Handle();
  ASSERT_NE(h, nullptr);
  constexpr UINT kProbe = WM_USER + 7;
  int hooked = 0;
  TControl::TWndMethod previous = form.WindowProc;
  form.WindowProc = [&](TMessage& m) {
    if (m.Msg == kProbe) {
      ++hooked;
      m.Result = 1234;
      return;
    }
    previous(m);
  };
  // The hook's Result of 1234 is what SendMessageW returns. Once the saved procedure is back, the
  // probe gets the default answer of 0 and hooked stays at 1, showing the hook was bypassed.
  EXPECT_EQ(SendMessageW(h, kProbe, 0, 0), 1234);
  form.WindowProc = previous;
  EXPECT_EQ(SendMessageW(h, kProbe, 0, 0), 0);
  EXPECT_EQ(hooked, 1);
}

TEST_F(Windows, FreeingAControlDestroysItsWindow) {
  TFrmTest form;
  auto* button = new TButton(&form);
  button->SetParent(&form);
  HWND h = button->Handle();
  ASSERT_TRUE(IsWindow(h));
  // Deleting the control destroys its window and unregisters the handle, so FindControl then
  // yields null.
  delete button;
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(FindControl(h), nullptr);

  HWND hForm = form.Handle();
  // DestroyHandle drops only the window; the form object lives on and its next Handle() call
  // builds a new window.
  form.DestroyHandle();
  EXPECT_FALSE(IsWindow(hForm));
  EXPECT_FALSE(form.HandleAllocated());
  EXPECT_NE(form.Handle(), nullptr) << "a new window on demand";
}

// A single border with only the system menu and minimize icons gives no maximize box and no thick
// frame. poScreenCenter puts the midpoint of the window rect at half the screen size, with integer
// halving on both sides.
TEST_F(Windows, FormStylesFollowBorderStyleAndIcons) {
  TFrmTest form;
  form.SetBorderStyle(TFormBorderStyle::bsSingle);
  form.SetBorderIcons(biSystemMenu | biMinimize);
  form.SetPosition(TPosition::poScreenCenter);
  form.SetClientWidth(532);
  form.SetClientHeight(397);
  HWND h = form.Handle();
  ASSERT_NE(h, nullptr);
  LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME) << "a single border does not resize";
  RECT r{};
  GetWindowRect(h, &r);
  EXPECT_EQ((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2);
  EXPECT_EQ((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
}

}  // namespace
}  // namespace framework

#include "framework/timer.h"

namespace framework {
namespace {

// The timer runs on the backend's clock, not wall time: each Advance(1000) followed by PumpPending
// delivers one tick, five in all.
TEST_F(Windows, TimersTickOnThePlatformClock) {
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = TMethod{"Tick", [&](TObject*) { ++ticks; }};
  timer.SetInterval(1000);
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  for (int second = 0; second < 5; ++second) {
    m_display.Clock().Advance(1000);
    platform::user::PumpPending();
  }
  EXPECT_EQ(ticks, 5);
  // Once the timer is disabled, even three more simulated seconds give no tick, and no timer is
  // left scheduled.
  timer.SetEnabled(false);
  m_display.Clock().Advance(3000);
  platform::user::PumpPending();
  EXPECT_EQ(ticks, 5) << "a disabled timer stays quiet";
  EXPECT_FALSE(platform::user::NextTimerDue().has_value());
}

}  // namespace
}  // namespace framework

#include "framework/application.h"
#include "framework/screen.h"
#include "framework/exception.h"

namespace framework {
namespace {

// Run keeps pumping until the main form closes. A handler's exception is shown through
// MessageBoxProc, and the loop goes on.
TEST_F(Windows, TheLoopShowsHandlerErrorsAndGoesOnUntilTheMainFormCloses) {
  TApplication app;
  app.Initialize();
  app.SetTitle("Sonimira");
  std::vector<std::string> boxes;
  // Instead of showing a box, records "caption|text|flags" and answers 1 as the pressed button.
  app.MessageBoxProc = [&](const std::string& text, const std::string& caption, unsigned flags) {
    boxes.push_back(caption + "|" + text + "|" + std::to_string(flags));
    return 1;
  };
  TForm* form = nullptr;
  // CreateForm fills the null pointer, and the first form created becomes MainForm.
  app.CreateForm(form);
  ASSERT_EQ(app.MainForm(), form);
  EXPECT_EQ(Screen().PixelsPerInch(), 96);

  // A timer whose handler fails on its first tick and closes the form on
  // its third, so Run returns.
  auto* timer = new TTimer(form);
  int ticks = 0;
  // Tick 1 throws, tick 2 does nothing, and tick 3 posts WM_CLOSE so Run returns; ticks therefore
  // ends at 3.
  timer->OnTimer = TMethod{"Tick", [&](TObject*) {
                             ++ticks;
                             if (ticks == 1) throw EInvalidOperation("No MCI device open");
                             if (ticks == 3) PostMessageW(form->Handle(), WM_CLOSE, 0, 0);
                           }};
  timer->SetInterval(1000);
  timer->SetEnabled(false);
  timer->SetEnabled(true);
  app.Run();
  EXPECT_EQ(ticks, 3) << "the loop went on after the error";
  // Exactly one box: the application title as caption, the exception's message with a full stop
  // added, and flags 16.
  EXPECT_EQ(boxes, std::vector<std::string>{"Sonimira|No MCI device open.|16"});
  EXPECT_TRUE(app.Terminated());
  // Closing the main form only marks the application terminated; the form's window still exists
  // afterwards.
  EXPECT_TRUE(IsWindow(form->Handle())) << "closing the main form ends the loop; the form lives on";
}

}  // namespace
}  // namespace framework

#include "framework/button.h"
#include "framework/edit_controls.h"

namespace framework {
namespace {

// The parent receives WM_COMMAND carrying the child's handle in lParam and reflects it to that
// button. Only notification code 0 runs OnClick; code 5 leaves clicks at 1.
TEST_F(Windows, AClickReflectedFromTheParentRunsOnClick) {
  TFrmTest form;
  auto* button = new TButton(&form);
  button->SetParent(&form);
  int clicks = 0;
  // Counts only calls whose sender is the button itself.
  button->OnClick = TMethod{"t1Click", [&](TObject* sender) { clicks += sender == button; }};
  HWND h = button->Handle();
  ASSERT_NE(h, nullptr);
  SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(0, 0 /* BN_CLICKED */), reinterpret_cast<LPARAM>(h));
  EXPECT_EQ(clicks, 1);
  SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(0, 5 /* another notification */), reinterpret_cast<LPARAM>(h));
  EXPECT_EQ(clicks, 1);
}

// The subclass records each WM_CHAR that gets past TSpinEdit's filtering and reaches
// DefaultHandler.
TEST_F(Windows, TypedLettersNeverReachTheMinutesField) {
  struct Field : TSpinEdit {
    using TSpinEdit::TSpinEdit;
    void DefaultHandler(TMessage& m) override {
      if (m.Msg == WM_CHAR) reached.push_back(static_cast<char32_t>(m.WParam));
      TSpinEdit::DefaultHandler(m);
    }
    std::u32string reached;
  };
  TFrmTest form;
  auto* field = new Field(&form);
  field->SetParent(&form);
  HWND h = field->Handle();
  ASSERT_NE(h, nullptr);
  for (char32_t c : std::u32string(U"1a-+.x\r\b9é "))
    SendMessageW(h, WM_CHAR, static_cast<WPARAM>(c), 0);
  // Of "1a-+.x\r\b9é " only the digits, '-', '+', '.' and backspace get through; letters, carriage
  // return, the accented letter and space are dropped.
  EXPECT_EQ(field->reached, U"1-+.\b9");
}

}  // namespace
}  // namespace framework

#include <cstdlib>
#include <fstream>

#include "framework/definition.h"
#include "framework/graphic_controls.h"
#include "framework/register_classes.h"
#include "platform/gdi/gdi.h"
#include "tests/framework/main_window_classes.h"

namespace framework {
namespace {

// Loads the real main-window definition with its resources, then checks the gauge's painted pixels
// along row 306 as progress grows.
TEST_F(Windows, TheMainWindowPaintsItsGaugeBarAfterTicks) {
  RegisterFrameworkClasses();
  RegisterClass(test::TMediaPlayer::StaticClass());
  test::TFrmMain form;
  TReadOptions options;
  options.SourceName = "FrmMain.def";
  options.LoadBinary = [](const std::string& name) -> std::optional<TBytes> {
    std::ifstream in(std::string(SONIMIRA_RESOURCES) + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), {});
    return TBytes(data.begin(), data.end());
  };
  options.SkipClasses = {"TSkinData"};  // a layer above the framework
  std::ifstream def(std::string(SONIMIRA_RESOURCES) + "/FrmMain.def", std::ios::binary);
  ReadDefinition(form, std::string((std::istreambuf_iterator<char>(def)), {}), options);
  form.Show();
  HWND h = form.Handle();
  ASSERT_NE(h, nullptr);
  RECT client{};
  GetClientRect(h, &client);
  EXPECT_EQ(client.right, 532);
  EXPECT_EQ(client.bottom, 397);

  // "progress" must exist and be a TGauge; a dynamic_cast to a reference throws bad_cast
  // otherwise.
  auto& gauge = dynamic_cast<TGauge&>(*form.FindComponent("progress"));
  gauge.SetMaxValue(600);
  // The bar after n one-second ticks: inner width 463, PercentDone truncated.
  struct Case {
    int ticks;
    int bar;
  };
  int done = 0;
  for (Case c : {Case{5, 0}, Case{6, 4}, Case{300, 231}, Case{600, 463}}) {
    // done carries over between cases, so progress accumulates: five ticks, then one more to six,
    // and so on.
    for (; done < c.ticks; ++done) gauge.AddProgress(1);
    UpdateWindow(h);
    HDC dc = GetDC(h);
    const int y = 306;
    // Column 32 is the black border. The bar fills from x 33 through 33 + bar - 1, and the first
    // white pixel at 33 + bar is checked only while the bar is not full.
    EXPECT_EQ(GetPixel(dc, 32, y), RGB(0, 0, 0)) << "left border";
    if (c.bar > 0) {
      EXPECT_EQ(GetPixel(dc, 33, y), RGB(230, 230, 230)) << c.ticks;
      EXPECT_EQ(GetPixel(dc, 33 + c.bar - 1, y), RGB(230, 230, 230)) << c.ticks;
    }
    if (c.bar < 463) {
      EXPECT_EQ(GetPixel(dc, 33 + c.bar, y), RGB(255, 255, 255)) << c.ticks;
    }
    ReleaseDC(h, dc);
  }
  // When SONIMIRA_SCREENSHOT is set, the painted screen is saved as a PNG to that path.
  if (const char* out = std::getenv("SONIMIRA_SCREENSHOT")) m_display.SaveScreenPng(out);
}

}  // namespace
}  // namespace framework
