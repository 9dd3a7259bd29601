// The screen as the framework sees it: its density and the open forms.
#pragma once

#include <vector>

namespace framework {

class TCustomForm;

class TScreen {
 public:
  // Dots per inch of the screen; forms designed at another density are
  // scaled when created.
  int PixelsPerInch() const { return m_pixelsPerInch; }
  void SetPixelsPerInch(int ppi) { m_pixelsPerInch = ppi > 0 ? ppi : 96; }

  // The open forms, in order of creation (index 0 first).
  int FormCount() const { return static_cast<int>(m_forms.size()); }
  TCustomForm* Forms(int index) const;

 private:
  friend class TCustomForm;
  void AddForm(TCustomForm* form) { m_forms.push_back(form); }
  void RemoveForm(TCustomForm* form);

  int m_pixelsPerInch = 96;
  std::vector<TCustomForm*> m_forms;
};

TScreen& Screen();

}  // namespace framework
