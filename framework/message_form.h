// ShowMessage: a small modal form of the program's own module (window
// class "TMessageForm") with the text and one "OK" button.
#pragma once

#include <string>

#include "framework/form.h"

namespace framework {

class TButton;
class TLabel;

class TMessageForm : public TForm {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Caption the application's title, no icon; the text (lines broken at CR,
  // LF or CR LF) above a centred "OK" button that is both the default and
  // the cancel button, so Enter and Escape close the form. The form is
  // sized to the text and centred on `over` (the screen when nullptr).
  TMessageForm(TComponent* owner, const std::string& text, TCustomForm* over);

  TLabel* Message() const { return m_message; }
  TButton* OkButton() const { return m_ok; }

 private:
  TLabel* m_message = nullptr;
  TButton* m_ok = nullptr;
};

// Shows `text` in a TMessageForm centred on the active form (else the
// screen) and waits until it is closed.
void ShowMessage(const std::string& text);

}  // namespace framework
