/*
 * Runs the program-wide application object. It holds the title, the main form and the terminated
 * flag. Run shows the main form and pumps messages until Terminate or the main form's removal
 * clears the loop condition, and errors from window messages reach HandleException once Initialize
 * has been called.
 */
#include "framework/application.h"

#include <cstdio>

#include "framework/error_text.h"
#include "framework/form.h"
#include "framework/screen.h"
#include "framework/window_glue.h"

namespace framework {

const TClassInfo& TApplication::StaticClass() {
  static const TClassInfo info("TApplication", &TComponent::StaticClass());
  return info;
}

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  // Owned components, the forms included, are destroyed before the window error handler is
  // cleared.
  DestroyComponents();
  // The handler captures this, so it is removed before the object goes.
  SetWindowErrorHandler(nullptr);
}

void TApplication::Initialize() {
  int dpi = ScreenDensity();
  // A non-positive density leaves the screen's current value.
  if (dpi > 0) Screen().SetPixelsPerInch(dpi);
  SetWindowErrorHandler([this](const std::exception& e) { HandleException(e); });
}

void TApplication::ProcessMessages() {
  while (PumpOneMessage(false)) {
  }
}

bool TApplication::HandleMessage() {
  // A failed blocking pump means the quit message arrived, so the loop ends.
  if (!PumpOneMessage(true)) m_terminated = true;
  // HandleMessage reports whether the loop may continue.
  return !m_terminated;
}

void TApplication::Run() {
  m_terminated = false;
  // The loop also ends once Notification clears m_mainForm when the main form is removed.
  if (m_mainForm) m_mainForm->Show();
  while (!m_terminated && m_mainForm) HandleMessage();
}

void TApplication::Terminate() {
  // A repeated Terminate posts no second quit.
  if (m_terminated) return;
  m_terminated = true;
  PostQuit();
}

void TApplication::HandleException(const std::exception& error) {
  if (OnException)
    OnException(error);
  else
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
  MessageBox(ErrorDisplayText(error.what()), m_title, kMbOk | kMbIconError);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (MessageBoxProc) return MessageBoxProc(text, caption, flags);
  // Without a procedure set, the platform's message box is used.
  return PlatformMessageBox(text, caption, flags);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Forgetting the removed main form keeps Run from touching a destroyed form.
  if (operation == TOperation::opRemove && component == m_mainForm) m_mainForm = nullptr;
}

TApplication& Application() {
  // Created on first use and never deleted, so its destructor does not run at program exit.
  static TApplication* application = new TApplication();  // lives to the end of the program
  return *application;
}

}  // namespace framework
