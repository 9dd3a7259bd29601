// The application: its title, its forms, the message loop and the default
// handler of errors that escape event handlers.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "framework/component.h"

namespace framework {

class TCustomForm;

// Flags of MessageBox, with the platform's values.
inline constexpr unsigned kMbOk = 0x0;
inline constexpr unsigned kMbIconError = 0x10;

class TApplication : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  TApplication();
  ~TApplication() override;

  // Takes the screen's density from the display and routes errors that
  // escape window messages and timers to HandleException.
  void Initialize();

  // The text of the taskbar entry and the caption of message boxes.
  const std::string& Title() const { return m_title; }
  void SetTitle(const std::string& title) { m_title = title; }

  // Creates a form owned by the application; the first becomes MainForm.
  template <typename T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    if (!m_mainForm) m_mainForm = reference;
  }
  TCustomForm* MainForm() const { return m_mainForm; }

  // Shows the main form and handles messages until it closes (or
  // Terminate); errors raised by handlers are shown and the loop goes on.
  void Run();
  // Handles every message that is waiting, without blocking.
  void ProcessMessages();
  // Waits for one message and handles it; false once the loop must end.
  bool HandleMessage();
  void Terminate();
  bool Terminated() const { return m_terminated; }

  // OnException when set, else ShowException.
  void HandleException(const std::exception& error);
  // A message box: caption Title, error icon, OK, the error's text with a
  // full stop appended when its last character lies above ".".
  void ShowException(const std::exception& error);
  std::function<void(const std::exception&)> OnException;

  // Shows a message box and returns the button pressed: MessageBoxProc
  // when set, else the platform's message box (owned by the active form),
  // and without a window layer the standard error stream.
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
  std::function<int(const std::string& text, const std::string& caption, unsigned flags)> MessageBoxProc;

  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::string m_title;
  TCustomForm* m_mainForm = nullptr;
  bool m_terminated = false;
};

TApplication& Application();

}  // namespace framework
