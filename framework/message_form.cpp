/*
 * Builds a modal message dialog and shows it: a word-wrapped label sized to the text and one OK
 * button centred below it. The constructor measures the text in the form's font, sizes the client
 * area from it, then centres the window over the owning form or the screen. ShowMessage picks that
 * form and runs the dialog until it closes.
 */
#include "framework/message_form.h"

#include <algorithm>

#include "framework/application.h"
#include "framework/button.h"
#include "framework/graphic_controls.h"
#include "framework/window_glue.h"
#include "platform/base/utf.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text/text_flags.h"
#include "platform/user/user.h"

namespace framework {

namespace {

// Layout sizes in pixels for the margins, the button and the narrowest text area.
constexpr int kMargin = 12;
constexpr int kGap = 14;  // between the text and the button
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kMinTextWidth = 100;
// Very long lines wrap instead of making a form wider than the screen.
constexpr int kMaxTextWidthPercent = 75;

// Returns 0 by 0 when no screen DC can be had. DT_NOPREFIX shows "&" as written; the width is
// capped at maxWidth even when one long word would be wider.
SIZE MeasureText(const TFont& font, const std::string& text, int maxWidth) {
  SIZE size{0, 0};
  HDC dc = GetDC(nullptr);
  if (!dc) return size;
  HFONT hfont = CreateFontFor(font);
  HGDIOBJ old = SelectObject(dc, hfont);
  std::u16string wide = platform::Utf8ToUtf16(text);
  RECT r{0, 0, maxWidth, 0};
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
  SelectObject(dc, old);
  DeleteObject(hfont);
  ReleaseDC(nullptr, dc);
  size.cx = std::min(r.right - r.left, maxWidth);
  size.cy = r.bottom - r.top;
  return size;
}

}  // namespace

const TClassInfo& TMessageForm::StaticClass() {
  static const TClassInfo info("TMessageForm", &TForm::StaticClass());
  return info;
}

TMessageForm::TMessageForm(TComponent* owner, const std::string& text, TCustomForm* over) : TForm(owner) {
  SetCaption(Application().Title());
  SetBorderStyle(TFormBorderStyle::bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(TPosition::poDesigned);

  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  // Example: a screen 1920 wide allows 1440 pixels of text; narrow screens still allow
  // kMinTextWidth.
  const int maxTextWidth = std::max(kMinTextWidth, screenWidth * kMaxTextWidthPercent / 100);
  SIZE textSize = MeasureText(*Font(), text, maxTextWidth);
  const int textWidth = std::max<int>(textSize.cx, kMinTextWidth);
  // Example: text 300 wide gives a client width of 324; short text still gets 100 + 24.
  const int clientWidth = std::max(textWidth, kButtonWidth) + 2 * kMargin;

  m_message = new TLabel(this);
  m_message->SetName("Message");
  m_message->SetParent(this);
  m_message->SetWordWrap(true);
  m_message->SetCaption(text);
  m_message->SetBounds(kMargin, kMargin, textWidth, textSize.cy);

  m_ok = new TButton(this);
  m_ok->SetName("OK");
  m_ok->SetParent(this);
  m_ok->SetCaption("OK");
  m_ok->SetDefault(true);
  // Default and cancel together let both Enter and Esc close the form with mrOk.
  m_ok->SetCancel(true);
  m_ok->SetModalResult(mrOk);
  m_ok->SetTabStop(true);
  // Example: text 16 high puts the button at 42 and makes the client height 42 + 25 + 12 = 79.
  const int buttonTop = kMargin + textSize.cy + kGap;
  m_ok->SetBounds((clientWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);

  SetClientWidth(clientWidth);
  SetClientHeight(buttonTop + kButtonHeight + kMargin);

  // Centred on the form it belongs to, else on the screen; kept on screen.
  TCreateParams params;
  // The create parameters give the outer window size that fits the client size set above.
  CreateParams(params);
  RECT area{0, 0, screenWidth, GetSystemMetrics(SM_CYSCREEN)};
  // The form's own rectangle is used only when it has a window that is visible.
  if (over && over->HandleAllocated() && IsWindowVisible(over->Handle())) GetWindowRect(over->Handle(), &area);
  int left = area.left + (area.right - area.left - params.Width) / 2;
  int top = area.top + (area.bottom - area.top - params.Height) / 2;
  // Clamping keeps the top-left corner on screen; a form wider than the screen starts at 0.
  left = std::clamp(left, 0, std::max(0, screenWidth - params.Width));
  top = std::clamp(top, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - params.Height));
  SetBounds(left, top, params.Width, params.Height);
}

void ShowMessage(const std::string& text) {
  TCustomForm* over = GetParentForm(FindControl(GetActiveWindow()));
  if (!over) over = Application().MainForm();
  // A local form owned by the application, so it is destroyed when ShowModal returns.
  TMessageForm form(&Application(), text, over);
  form.ShowModal();
}

}  // namespace framework
