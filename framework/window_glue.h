// The framework's windows: the control atom, the lookup from a window to
// its control, and the window procedure every framework window shares.
#pragma once

#include <functional>
#include <string>

#include "platform/base/win_types.h"

namespace framework {

class TControl;
class TFont;

// A font object for `font`; the caller deletes it.
HFONT CreateFontFor(const TFont& font);

// The platform's message box, owned by the active form (else the main
// form); without a window layer the text goes to the standard error
// stream and IDOK is returned.
int PlatformMessageBox(const std::string& text, const std::string& caption, unsigned flags);

// "ControlOfs" + the program's module instance and the creating thread's
// id, 8 upper-case hexadecimal digits each: the name of the window property
// that leads from a framework window to its control.
std::string ControlAtomString();
// The global atom of that name, added once; 0 without a window layer.
ATOM ControlAtom();
// The control whose window `hwnd` is, or nullptr.
TControl* FindControl(HWND hwnd);

// Called with an error that escaped a message handler; the application
// installs its default handler here. Without one the error is dropped, so
// it never unwinds through the window layer.
void SetWindowErrorHandler(std::function<void(const std::exception&)> handler);

// The screen's dots per inch; 0 without a window layer.
int ScreenDensity();
// Waits for one message and dispatches it; false for the quit message (or
// when there is no window layer).
bool PumpOneMessage(bool wait);
// Ends the message loop (posts the quit message).
void PostQuit();

}  // namespace framework
