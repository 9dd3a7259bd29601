// A form's menu bar.
#include "framework/form.h"
#include "framework/menus.h"
#include "platform/user/user.h"
#include "platform/user/widgets/menu_bar.h"

namespace framework {

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (menu == m_menu) return;
  if (m_menu) m_menu->m_form = nullptr;
  if (menu && menu->m_form) menu->m_form->SetMenu(nullptr);
  m_menu = menu;
  if (m_menu) m_menu->m_form = this;
  if (!m_handle) return;
  // The client size stays; the window grows or shrinks by the bar.
  RECT client{};
  GetClientRect(m_handle, &client);
  ::SetMenu(m_handle, m_menu ? m_menu->Handle() : nullptr);
  TCreateParams params;
  CreateParams(params);
  SetWindowPos(m_handle, nullptr, 0, 0, params.Width, params.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCustomForm::CreateWnd() {
  TWinControl::CreateWnd();
  if (m_handle && m_menu) ::SetMenu(m_handle, m_menu->Handle());
}

}  // namespace framework
