/*
 * Shows application message boxes with the platform's wide-character message box, owned by the
 * main window when it has one.
 */
#include "app/message_box_proc.h"

#include "framework/application.h"
#include "framework/form.h"
#include "platform/base/utf.h"
#include "platform/user/widgets/message_box.h"

namespace sonimira {

int ShowPlatformMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  framework::TCustomForm* main = framework::Application().MainForm();
  // When there is no main form or its window does not exist yet, as during its creation, the box
  // has no owner.
  HWND owner = main && main->HandleAllocated() ? main->Handle() : nullptr;
  const std::u16string wideText = platform::Utf8ToUtf16(text);
  const std::u16string wideCaption = platform::Utf8ToUtf16(caption);
  return MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), flags);
}

// Installs the platform box as the application's message box procedure.
void UsePlatformMessageBoxes() { framework::Application().MessageBoxProc = ShowPlatformMessageBox; }

}  // namespace sonimira
