/*
 * Wraps one media device as a framework component that the definition reader can create. Every
 * command first names this component's window as the callback window. The completion messages
 * posted to that window reach WndProc, which hands them to the device, and the device's callback
 * raises the component's OnNotify with the component as sender.
 */
#include "app/media_player_component.h"

#include "media/notify_sink.h"
#include "platform/user/user.h"

namespace sonimira {

const framework::TClassInfo& TMediaPlayer::StaticClass() {
  static framework::TClassInfo info("TMediaPlayer", &framework::TWinControl::StaticClass(),
                                    [](framework::TComponent* owner) -> framework::TComponent* {
                                      // The factory lets the definition reader create the
                                      // component by its class name.
                                      return new TMediaPlayer(owner);
                                    });
  static const bool built = [] {
    // The default 0x1FF sets all nine bits, one for each button name listed.
    framework::TClassBuilder<TMediaPlayer>(info)
        .Set("VisibleButtons",
             {"btPlay", "btPause", "btStop", "btNext", "btPrev", "btStep", "btBack", "btRecord", "btEject"},
             &TMediaPlayer::VisibleButtons, &TMediaPlayer::SetVisibleButtons, 0x1FF)
        .Event("OnNotify", &TMediaPlayer::OnNotify);
    return true;
  }();
  (void)built;
  return info;
}

TMediaPlayer::TMediaPlayer(framework::TComponent* owner) : framework::TWinControl(owner) {
  // Routing is also done here, so a component read from a definition gets its notifications even
  // when RunProgram did not route them first.
  RouteMediaNotificationsToWindows();
  // Forwards with this component, not the device, as the sender of OnNotify.
  m_device.OnNotify = [this](::TMediaPlayer&) { OnNotify(this); };
}

// Set before every command so that its notification is posted to this window.
void TMediaPlayer::UseOwnWindow() { m_device.SetCallbackWindow(Handle()); }

void TMediaPlayer::Open() {
  UseOwnWindow();
  m_device.Open();
}

MCIERROR TMediaPlayer::Play() {
  UseOwnWindow();
  return m_device.Play();
}

MCIERROR TMediaPlayer::Stop() {
  UseOwnWindow();
  return m_device.Stop();
}

void TMediaPlayer::WndProc(framework::TMessage& message) {
  // Media notifications are consumed here and not passed on to the default handling.
  if (message.Msg == MM_MCINOTIFY) {
    m_device.HandleNotify(message.WParam, message.LParam);
    return;
  }
  framework::TWinControl::WndProc(message);
}

void RouteMediaNotificationsToWindows() {
  // The static initialiser installs the sink only once, however many components are created.
  static const bool routed = [] {
    // PostMessage is safe from the audio thread; a window that is gone by
    // then makes it fail harmlessly.
    media::SetNotifySink([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      PostMessageW(window, message, wParam, lParam);
    });
    return true;
  }();
  (void)routed;
}

}  // namespace sonimira
