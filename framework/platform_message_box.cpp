// Application().MessageBox without a program-supplied procedure: the
// platform's modal message box.
#include "framework/application.h"
#include "framework/form.h"
#include "framework/window_glue.h"
#include "platform/base/utf.h"
#include "platform/user/user.h"
#include "platform/user/widgets/message_box.h"

namespace framework {

int PlatformMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  // The owner is the form that holds the active window's control; when there is none, the main
  // form is used.
  TCustomForm* owner = GetParentForm(FindControl(GetActiveWindow()));
  if (!owner) owner = Application().MainForm();
  // A form whose window does not exist yet gives a null handle, so the box then has no owner
  // window.
  HWND hwnd = owner && owner->HandleAllocated() ? owner->Handle() : nullptr;
  // The texts are UTF-8 and are converted to UTF-16 for the wide call; its result code is returned
  // as it is.
  const std::u16string wideText = platform::Utf8ToUtf16(text);
  const std::u16string wideCaption = platform::Utf8ToUtf16(caption);
  return MessageBoxW(hwnd, wideText.c_str(), wideCaption.c_str(), flags);
}

}  // namespace framework
