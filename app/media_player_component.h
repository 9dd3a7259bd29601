// The media device as a framework component: the definition's
// "TMediaPlayer" object. It owns one device of the media layer, gives it
// its own (never shown) window as the callback window, and turns the
// MM_MCINOTIFY messages posted there into OnNotify.
#pragma once

#include <cstdint>

#include "framework/win_control.h"
#include "media/media_player.h"

namespace sonimira {

class TMediaPlayer : public framework::TWinControl {
 public:
  static const framework::TClassInfo& StaticClass();
  const framework::TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TMediaPlayer(framework::TComponent* owner);

  // Open, Play and Stop as the device does them (Open raises the media
  // system's error text; Play and Stop raise "No MCI device open" without
  // an open device and return the command's result otherwise), with this
  // component's window as the callback window.
  void Open();
  MCIERROR Play();
  MCIERROR Stop();

  const std::string& FileName() const { return m_device.FileName(); }
  void SetFileName(const std::string& name) { m_device.SetFileName(name); }
  void SetNotifyRequest(bool value) { m_device.SetNotifyRequest(value); }
  TMPNotifyValues NotifyOutcome() const { return m_device.NotifyOutcome(); }
  bool Opened() const { return m_device.Opened(); }

  // Bit n stands for button n of TMPBtnType; only stored, never drawn.
  std::uint32_t VisibleButtons() const { return m_visibleButtons; }
  void SetVisibleButtons(std::uint32_t buttons) { m_visibleButtons = buttons & 0x1FF; }

  // The device itself, for what the program does not use through here.
  ::TMediaPlayer& Device() { return m_device; }

  // Bound by the definition to the form's MediaPlayerNotify.
  framework::TMethod OnNotify;

  void WndProc(framework::TMessage& message) override;

 private:
  void UseOwnWindow();

  ::TMediaPlayer m_device;
  std::uint32_t m_visibleButtons = 0x1FF;
};

// Sends the media layer's completion messages through the window layer's
// PostMessage, to the window that each command named. Done once.
void RouteMediaNotificationsToWindows();

}  // namespace sonimira
