// Stand-ins for the two classes of the main window definition that live
// above the framework: the program's window class and the media device.
#pragma once

#include <string>
#include <vector>

#include "framework/form.h"
#include "framework/win_control.h"

namespace framework::test {

// The media device lives in a layer above the framework; the definition only
// needs a windowed class of that name with its stored properties.
class TMediaPlayer : public TWinControl {
 public:
  static const TClassInfo& StaticClass() {
    static TClassInfo info("TMediaPlayer", &TWinControl::StaticClass(),
                           [](TComponent* o) -> TComponent* { return new TMediaPlayer(o); });
    static const bool built = [] {
      TClassBuilder<TMediaPlayer>(info)
          .Set("VisibleButtons", {"btPlay", "btPause", "btStop", "btNext", "btPrev", "btStep", "btBack",
                                  "btRecord", "btEject"},
               &TMediaPlayer::VisibleButtons, &TMediaPlayer::SetVisibleButtons, 0x1FF)
          .Event("OnNotify", &TMediaPlayer::OnNotify);
      return true;
    }();
    (void)built;
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TMediaPlayer(TComponent* owner) : TWinControl(owner) {}
  std::uint32_t VisibleButtons() const { return m_buttons; }
  void SetVisibleButtons(std::uint32_t b) { m_buttons = b; }
  TMethod OnNotify;

 private:
  std::uint32_t m_buttons = 0x1FF;
};

// The program's window class as the definition binds it: its handlers only
// record that they ran.
class TFrmMain : public TForm {
 public:
  static const TClassInfo& StaticClass() {
    static TClassInfo info("TFrmMain", &TForm::StaticClass());
    static const bool built = [] {
      TClassBuilder<TFrmMain> b(info);
      for (const char* name : {"t1Click", "t2Click", "t3Click", "t4Click", "t5Click", "t6Click", "t7Click",
                               "t8Click", "stopClick", "Button1Click", "progresstimerTimer",
                               "MediaPlayerNotify"})
        info.AddMethod(name, [name](TObject& self, TObject*) { static_cast<TFrmMain&>(self).Calls.push_back(name); });
      return true;
    }();
    (void)built;
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  TFrmMain() : TForm(nullptr) {}
  std::vector<std::string> Calls;
};

}  // namespace framework::test
