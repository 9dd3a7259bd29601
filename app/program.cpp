#include "app/program.h"

#include <cstdio>
#include <exception>

#include "app/frm_main.h"
#include "app/media_player_component.h"
#include "app/message_box_proc.h"
#include "framework/application.h"
#include "platform/user/widgets/register.h"

namespace sonimira {

int RunProgram() {
  framework::TApplication& app = framework::Application();
  platform::user::RegisterStandardControls();
  RouteMediaNotificationsToWindows();
  app.Initialize();
  UsePlatformMessageBoxes();
  app.SetTitle("Sonimira");
  TFrmMain* FrmMain = nullptr;
  try {
    app.CreateForm(FrmMain);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sonimira: %s\n", error.what());
    app.ShowException(error);
    return 1;
  }
  app.Run();
  // An orderly end: the form frees its components (the media device
  // closes itself) and destroys its windows.
  delete FrmMain;
  return 0;
}

}  // namespace sonimira
