// Picks the display back end named by SONIMIRA_DISPLAY. An SDL display that
// cannot start is an error, not a silent switch to the invisible headless
// screen: a user would otherwise see a program that runs and shows nothing.
#include "platform/display/display.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/display/headless/headless_backend.h"
#ifdef SONIMIRA_HAVE_SDL_BACKEND
#include "platform/display/sdl/sdl_backend.h"
#endif

namespace platform::display {

std::unique_ptr<Backend> CreateBackendFromEnvironment() {
  const char* value = std::getenv("SONIMIRA_DISPLAY");
  const std::string_view name = value ? value : "";
  if (name == "headless") return std::make_unique<HeadlessBackend>();
  if (name.empty() || name == "sdl") {
#ifdef SONIMIRA_HAVE_SDL_BACKEND
    return SdlBackend::Create();
#else
    std::fputs("display: this build has no SDL display (SONIMIRA_SDL=OFF); "
               "set SONIMIRA_DISPLAY=headless\n", stderr);
    return nullptr;
#endif
  }
  std::fprintf(stderr, "display: unknown SONIMIRA_DISPLAY \"%.*s\" (use \"sdl\" or \"headless\")\n",
               static_cast<int>(name.size()), name.data());
  return nullptr;
}

}  // namespace platform::display
