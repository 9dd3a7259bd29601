// ShowMessage's modal TMessageForm and the default error display through
// the platform's message box.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/button.h"
#include "framework/graphic_controls.h"
#include "framework/message_form.h"
#include "framework/window_glue.h"
#include "platform/display/virtual_keys.h"
#include "platform/user/widgets/message_box.h"
#include "tests/framework/framework_fixture.h"

namespace framework {
namespace {

using framework_test::FrameworkFixture;

class MessageForm : public FrameworkFixture {
 protected:
  // Finds the message form by its window class among the top-level windows.
  static HWND Form() { return FindWindowA("TMessageForm", nullptr); }
  static RECT WindowRect(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
  }
};

enum class CloseBy { Enter, Escape, ClickOk, CloseCommand };

TEST_F(MessageForm, ShowsTitleTextAndOkAndClosesByEnterEscapeOrClick) {
  struct CloseCase {
    const char* name;
    CloseBy by;
  };
  const CloseCase cases[] = {
      {"Enter", CloseBy::Enter},
      {"Escape", CloseBy::Escape},
      {"click on OK", CloseBy::ClickOk},
      {"the close command", CloseBy::CloseCommand},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    HWND form = nullptr;
    std::string caption, label, okText;
    DWORD style = 0, exStyle = 0;
    bool okFocused = false;
    // The script runs when ShowMessage's modal loop first waits, so the form exists by then. It
    // records what is shown, then closes the form one of four ways, after which ShowMessage must
    // return.
    Script({[&] {
      form = Form();
      ASSERT_NE(form, nullptr);
      caption = TextOf(form);
      style = static_cast<DWORD>(GetWindowLongW(form, GWL_STYLE));
      exStyle = static_cast<DWORD>(GetWindowLongW(form, GWL_EXSTYLE));
      auto* f = static_cast<TMessageForm*>(FindControl(form));
      ASSERT_NE(f, nullptr);
      label = f->Message()->Caption();
      okText = TextOf(f->OkButton()->Handle());
      okFocused = GetFocus() == f->OkButton()->Handle();
      switch (c.by) {
        case CloseBy::Enter: Display().PressKey(VK_RETURN); break;
        case CloseBy::Escape: Display().PressKey(VK_ESCAPE); break;
        case CloseBy::ClickOk: {
          // Raw input: the modal loop itself must handle it.
          const POINT at = ToScreen(f->OkButton()->Handle(), POINT{10, 10});
          Display().Click(at.x, at.y);
          break;
        }
        // Posted rather than sent, so the close passes through the modal loop like real input.
        case CloseBy::CloseCommand: PostMessageW(form, WM_CLOSE, 0, 0); break;
      }
    }});
    // The '\r' breaks reach the label unchanged, as the label check shows.
    ShowMessage("Sonimira 1.0\rDéšť a vítr\r");
    EXPECT_TRUE(ScriptDone()) << "ShowMessage returned before the form was shown";
    EXPECT_EQ(caption, "Sonimira");
    EXPECT_EQ(label, "Sonimira 1.0\rDéšť a vítr\r");
    EXPECT_EQ(okText, "OK");
    EXPECT_TRUE(okFocused);
    EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME) << "a dialog frame, no icon";
    EXPECT_TRUE(style & WS_CAPTION);
    // IsWindow being false means the window was destroyed, not merely hidden.
    EXPECT_FALSE(IsWindow(form)) << "the form is gone after ShowMessage";
  }
}

TEST_F(MessageForm, IsSizedToItsTextAndCentredOnTheActiveForm) {
  TForm owner(nullptr);
  owner.SetBorderStyle(TFormBorderStyle::bsSingle);
  owner.SetClientWidth(560);
  owner.SetClientHeight(300);
  owner.SetLeft(100);
  owner.SetTop(60);
  owner.Show();
  PumpUntilIdle();
  const RECT ownerRect = WindowRect(owner.Handle());

  struct Shown {
    RECT window{};
    RECT client{};
    RECT text{};
    RECT ok{};
    BOOL ownerEnabled = TRUE;
  };
  // Each call runs ShowMessage once with a script that measures the form while it is shown and
  // then presses Enter. s is filled by reference before ShowMessage returns.
  auto show = [&](const std::string& text) {
    Shown s;
    Script({[&] {
      HWND form = Form();
      ASSERT_NE(form, nullptr);
      auto* f = static_cast<TMessageForm*>(FindControl(form));
      s.window = WindowRect(form);
      GetClientRect(form, &s.client);
      s.text = RECT{f->Message()->Left(), f->Message()->Top(), f->Message()->Left() + f->Message()->Width(),
                    f->Message()->Top() + f->Message()->Height()};
      s.ok = RECT{f->OkButton()->Left(), f->OkButton()->Top(), f->OkButton()->Left() + f->OkButton()->Width(),
                  f->OkButton()->Top() + f->OkButton()->Height()};
      // Read while the message is up: the owner must be disabled then and enabled again
      // afterwards.
      s.ownerEnabled = IsWindowEnabled(owner.Handle());
      SavePng("message_form");
      EXPECT_EQ(s.client.right, f->ClientWidth());
      EXPECT_EQ(s.window.right - s.window.left, f->Width());
      Display().PressKey(VK_RETURN);
    }});
    ShowMessage(text);
    return s;
  };
  Shown small = show("OK?");
  Shown big = show(
      "Sonimira 1.0\rAutor: Tým Sonimira\rFirma: Sonimira s.r.o.\rE-mail: info@sonimira.example\r"
      "Telefon: +420 000 000 000\rFax: +420 000 000 001\rA velmi dlouhý řádek, který je mnohem delší než "
      "ostatní řádky této zprávy\r");

  EXPECT_FALSE(small.ownerEnabled) << "other forms are disabled while the message is shown";
  EXPECT_TRUE(IsWindowEnabled(owner.Handle())) << "and enabled again after";
  EXPECT_GT(big.client.right, small.client.right);
  // Seven '\r'-ended lines against one, so the client area must be more than 5 * 10 pixels taller.
  EXPECT_GT(big.client.bottom, small.client.bottom + 5 * 10) << "seven lines are taller than one";
  for (const Shown* s : {&small, &big}) {
    // Text above the button, both inside the client area, the button centred.
    EXPECT_GT(s->text.bottom - s->text.top, 0);
    EXPECT_LE(s->text.bottom, s->ok.top);
    EXPECT_LE(s->text.right, s->client.right);
    EXPECT_LE(s->ok.bottom, s->client.bottom);
    // The button counts as centred when its left margin equals its right margin, within one pixel
    // for rounding.
    EXPECT_NEAR(s->ok.left, s->client.right - s->ok.right, 1);
    // Centred on the owner form.
    EXPECT_NEAR((s->window.left + s->window.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1);
    EXPECT_NEAR((s->window.top + s->window.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2, 1);
  }
}

TEST_F(MessageForm, ButtonModalResultEndsShowModalWithIt) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  auto* yes = new TButton(&form);
  yes->SetParent(&form);
  yes->SetBounds(10, 10, 75, 25);
  // A button with modal result 6 ends ShowModal with that value, after its OnClick handler has
  // run.
  yes->SetModalResult(6);
  int clicks = 0;
  yes->OnClick.Code = [&](TObject*) { ++clicks; };
  Script({[&] {
    const POINT at = ToScreen(yes->Handle(), POINT{5, 5});
    Display().Click(at.x, at.y);
  }});
  EXPECT_EQ(form.ShowModal(), 6);
  EXPECT_EQ(clicks, 1) << "OnClick runs before the form ends";
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  EXPECT_FALSE(form.Modal());
  // A second ShowModal on the same form, ended by WM_CLOSE, returns mrCancel.
  Script({[&] { PostMessageW(form.Handle(), WM_CLOSE, 0, 0); }});
  EXPECT_EQ(form.ShowModal(), mrCancel) << "closing a modal form cancels it";
}

TEST_F(MessageForm, AQuitWhileModalEndsTheFormAndReachesTheOuterLoop) {
  TForm form(nullptr);
  form.SetClientWidth(200);
  form.SetClientHeight(100);
  // A quit posted during the modal loop ends it with mrNone. The WM_QUIT must still be in the
  // queue for the outer loop, which the PeekMessage below confirms.
  Script({[&] { PostQuitMessage(0); }});
  EXPECT_EQ(form.ShowModal(), mrNone);
  MSG msg{};
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
}

// The default error display: the platform's message box, error icon, the
// title as caption, a full stop added where the text lacks one.
TEST_F(MessageForm, DefaultErrorHandlerUsesThePlatformMessageBox) {
  struct Case {
    const char* error;
    const char* shown;
  };
  // Texts ending in '.' or '!' are kept as they are, while those ending in a letter or a digit get
  // a full stop.
  const Case cases[] = {
      {"Soubor nenalezen", "Soubor nenalezen."},
      {"No MCI device open.", "No MCI device open."},
      {"Chyba: 42", "Chyba: 42."},
      {"Hotovo!", "Hotovo!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::string caption, text;
    bool okOnly = false;
    Script({[&] {
      // #32770 is the standard dialog window class, used here to find the message box.
      HWND box = FindWindowW(u"#32770", nullptr);
      ASSERT_NE(box, nullptr);
      caption = TextOf(box);
      text = TextOf(GetDlgItem(box, platform::user::widgets::kMessageTextId));
      // Only an OK button: there is no Cancel button and an OK button is present.
      okOnly = GetDlgItem(box, IDCANCEL) == nullptr && GetDlgItem(box, IDOK) != nullptr;
      Display().PressKey(VK_RETURN);
    }});
    Application().HandleException(std::runtime_error(c.error));
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(caption, "Sonimira");
    EXPECT_EQ(text, c.shown);
    EXPECT_TRUE(okOnly) << "one OK button";
  }
}

}  // namespace
}  // namespace framework
