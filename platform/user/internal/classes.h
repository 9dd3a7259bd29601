// Class registry lookups shared by window creation and the class calls.
#pragma once

#include <memory>
#include <string>

#include "platform/user/internal/window_object.h"

namespace platform::user::detail {

struct ClassKey {
  ATOM atom = 0;
  std::u16string name;
};

HINSTANCE ProgramInstance();
HINSTANCE NormalizeInstance(HINSTANCE instance);  // nullptr: the program
ClassKey KeyFromWide(LPCWSTR name);
ClassKey KeyFromNarrow(LPCSTR name);
// The module's own class first, then global and system classes.
std::shared_ptr<WindowClass> FindClass(const ClassKey& key, HINSTANCE instance);
ATOM Register(WindowClass&& wc);
bool Unregister(const ClassKey& key, HINSTANCE instance);
void ForgetProgramClasses();

}  // namespace platform::user::detail
