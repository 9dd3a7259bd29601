/*
 * Registers the published properties of TCustomForm and the creation function of TForm. Each form
 * joins the Screen's form list when it is constructed and leaves it when destroyed. The icon is
 * stored as a binary property. After loading, a Scaled form is rescaled from the density it was
 * designed at to the screen's. Close chooses between ending a modal loop, ending the application
 * and hiding the form; GetParentForm walks up the control tree and TabOrderList walks down it.
 */
#include "framework/form.h"

#include "framework/application.h"
#include "framework/screen.h"

namespace framework {

const TClassInfo& TCustomForm::StaticClass() {
  static TClassInfo info("TCustomForm", &TWinControl::StaticClass());
  static const bool built = [] {
    TClassBuilder<TCustomForm>(info)
        // A form's outer size follows from its client size and frame.
        .Integer("Width", &TCustomForm::Width, &TCustomForm::SetWidth)
        .NotStored()
        .Integer("Height", &TCustomForm::Height, &TCustomForm::SetHeight)
        .NotStored()
        .Boolean("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll, true)
        .Set("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"},
             &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
             biSystemMenu | biMinimize | biMaximize)
        .Enum("BorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
              &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle, TFormBorderStyle::bsSizeable)
        .Integer("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
        .Integer("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
        .Boolean("ParentFont", &TCustomForm::ParentFont, &TCustomForm::SetParentFont, false)
        .Enum("Position", {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                           "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"},
              &TCustomForm::Position, &TCustomForm::SetPosition, TPosition::poDesigned)
        .Boolean("Visible", &TCustomForm::Visible, &TCustomForm::SetVisible, false)
        .Event("OnClose", &TCustomForm::OnClose)
        .Event("OnCreate", &TCustomForm::OnCreate)
        .Event("OnDestroy", &TCustomForm::OnDestroy)
        .Event("OnShow", &TCustomForm::OnShow)
        .Integer("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch)
        .Boolean("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled, true)
        .Integer("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight);
    return true;
  }();
  (void)built;
  return info;
}

const TClassInfo& TForm::StaticClass() {
  // Only TForm's info gets a function that creates an instance for an owner; TCustomForm is
  // registered without one.
  static const TClassInfo info("TForm", &TCustomForm::StaticClass(),
                               [](TComponent* owner) -> TComponent* { return new TForm(owner); });
  return info;
}

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  // A new form starts hidden and with its own font. It joins Screen().Forms before any definition
  // is read into it.
  SetVisible(false);
  SetParentFont(false);
  Screen().AddForm(this);
}

TCustomForm::~TCustomForm() {
  DestroyComponents();
  Screen().RemoveForm(this);
}

void TCustomForm::DefineProperties(TFiler& filer) {
  // The reader lambda replaces the icon's data. hasData is false for an empty icon, so the writer
  // leaves Icon out.
  filer.DefineBinaryProperty(
      "Icon", [this](std::span<const std::uint8_t> data) { m_icon.SetData(data); },
      [this] { return m_icon.Data(); }, !m_icon.Empty());
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  int screenPpi = Screen().PixelsPerInch();
  // Example: designed at 96 ppi and shown on a 120 ppi screen, ScaleBy(120, 96) turns ClientWidth
  // 400 into 500. PixelsPerInch is then set to the screen's, so running Loaded again does not
  // scale a second time.
  if (m_scaled && m_pixelsPerInch > 0 && screenPpi != m_pixelsPerInch) {
    ScaleBy(screenPpi, m_pixelsPerInch);
    m_pixelsPerInch = screenPpi;
  }
}

void TCustomForm::ScaleBy(int m, int d) {
  if (d == 0 || m == d) return;
  // The multiplication is done in 64 bits before the division, so large sizes do not overflow. The
  // result truncates toward zero: a font height of -11 at 120/96 is -13.75, which becomes -13.
  auto scale = [m, d](int v) { return static_cast<int>(static_cast<long long>(v) * m / d); };
  // The position of a form is the screen's business; its client size and
  // everything inside scale.
  m_clientWidth = scale(m_clientWidth);
  m_clientHeight = scale(m_clientHeight);
  Font()->SetHeight(scale(Font()->Height()));
  // Each control scales itself and its own children through its ScaleBy. TextHeight is left
  // unscaled.
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ScaleBy(m, d);
}

}  // namespace framework

namespace framework {

void TCustomForm::Close() {
  OnClose(this);
  if (m_modal) {
    // A result that is already set, such as mrOk, is kept. mrNone becomes mrCancel, which ends the
    // loop in ShowModal.
    if (m_modalResult == mrNone) m_modalResult = mrCancel;
    return;
  }
  // The application that created the form, else the program's.
  auto* app = dynamic_cast<TApplication*>(Owner());
  if (!app) app = &Application();
  // Any form other than the main form is only hidden, and its window is kept.
  if (app->MainForm() == this)
    app->Terminate();
  else
    SetVisible(false);
}

}  // namespace framework

namespace framework {

TCustomForm* GetParentForm(TControl* control) {
  // Returns the control itself when it is a form. Returns nullptr for a null control or one with
  // no form among its parents.
  while (control) {
    if (auto* form = dynamic_cast<TCustomForm*>(control)) return form;
    control = control->Parent();
  }
  return nullptr;
}

std::vector<TWinControl*> TCustomForm::TabOrderList() const {
  std::vector<TWinControl*> list;
  // Depth first, each container's children in their own tab order.
  auto add = [&list](auto& self, const TWinControl* container) -> void {
    for (TWinControl* child : container->TabList()) {
      list.push_back(child);
      self(self, child);
    }
  };
  add(add, this);
  return list;
}

}  // namespace framework
