// Property tables and behaviour of the standard controls.
#include "framework/button.h"
#include "framework/check_controls.h"
#include "framework/edit_controls.h"
#include "framework/exception.h"
#include "framework/form.h"
#include "framework/graphic_controls.h"
#include "framework/register_classes.h"
#include "framework/timer.h"

namespace framework {

namespace {

// This is the factory that each class record stores so the class can be created by name; T must
// have a constructor that takes an owner.
template <typename T>
TComponent* Create(TComponent* owner) {
  return new T(owner);
}

}  // namespace

// TMemo and TGauge share this list for BorderStyle. The order fixes the ordinals, so bsNone is 0
// and bsSingle is 1.
const std::vector<std::string>& BorderStyleNames() {
  static const std::vector<std::string> names = {"bsNone", "bsSingle"};
  return names;
}

// ---- TButton ----------------------------------------------------------------

const TClassInfo& TButton::StaticClass() {
  // info is not const so that the builder can add properties to it. The static built flag runs the
  // builder only once, on the first call, after info exists.
  static TClassInfo info("TButton", &TWinControl::StaticClass(), &Create<TButton>);
  static const bool built = [] {
    // Each entry gives the published name, the getter, the setter and, when present, the trailing
    // default value.
    TClassBuilder<TButton>(info)
        .Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel, false)
        .Boolean("Default", &TButton::Default, &TButton::SetDefault, false)
        .Integer("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0)
        .Boolean("TabStop", &TButton::TabStop, &TButton::SetTabStop, true);
    return true;
  }();
  (void)built;
  return info;
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  // 75 by 25 is the size before any definition sets the bounds.
  SetBounds(0, 0, 75, 25);
  m_tabStop = true;
}

// ---- TSpinEdit ----------------------------------------------------------------

const TClassInfo& TSpinEdit::StaticClass() {
  static TClassInfo info("TSpinEdit", &TWinControl::StaticClass(), &Create<TSpinEdit>);
  static const bool built = [] {
    // Passing ColorIdents() lets Color be read and written as a name from that table. MaxValue,
    // MinValue and Value have no default given.
    TClassBuilder<TSpinEdit>(info)
        .Integer("Color", &TSpinEdit::Color, &TSpinEdit::SetColor, clWindow, &ColorIdents())
        .Integer("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement, 1)
        .Integer("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue)
        .Integer("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue)
        .Boolean("TabStop", &TSpinEdit::TabStop, &TSpinEdit::SetTabStop, true)
        .Integer("Value", &TSpinEdit::Value, &TSpinEdit::SetValue);
    return true;
  }();
  (void)built;
  return info;
}

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 22);
  SetColor(clWindow);
  m_tabStop = true;
  m_model.SetMinValue(0);
  // Both bounds are 0, which CheckValue treats as no bounds, so a new spin edit takes any int
  // until MinValue or MaxValue is set.
  m_model.SetMaxValue(0);
  m_model.SetText("0");
}

int TSpinEdit::Value() const {
  // Every read and step in this class calls SyncFromWindow before it touches the model.
  SyncFromWindow();
  return m_model.Value();
}

std::string TSpinEdit::Text() const {
  SyncFromWindow();
  return m_model.Text();
}

void TSpinEdit::UpClick() {
  SyncFromWindow();
  // The text is compared before and after, so TextChanged fires only on a real change. At MaxValue
  // 100, text "100" stepped up stays "100" and fires nothing, while " 100" becomes "100" and does
  // fire.
  std::string before = m_model.Text();
  m_model.StepUp();
  if (m_model.Text() != before) TextChanged();
}

void TSpinEdit::DownClick() {
  SyncFromWindow();
  std::string before = m_model.Text();
  m_model.StepDown();
  if (m_model.Text() != before) TextChanged();
}

void TSpinEdit::SetValue(int v) {
  SyncFromWindow();
  std::string before = m_model.Text();
  // A value past a bound is clamped before it is written. Setting the value the text already shows
  // fires nothing.
  m_model.SetValue(v);
  if (m_model.Text() != before) TextChanged();
}

void TSpinEdit::SetText(const std::string& text) {
  // This does not call SyncFromWindow or clamp; the text is stored exactly as given when it
  // differs from the model's.
  if (text == m_model.Text()) return;
  m_model.SetText(text);
  TextChanged();
}

// ---- TMemo --------------------------------------------------------------------

const TClassInfo& TMemo::StaticClass() {
  static TClassInfo info("TMemo", &TWinControl::StaticClass(), &Create<TMemo>);
  static const bool built = [] {
    TClassBuilder<TMemo>(info)
        .Enum("Alignment", AlignmentNames(), &TMemo::Alignment, &TMemo::SetAlignment,
              TAlignment::taLeftJustify)
        .Enum("BevelKind", {"bkNone", "bkTile", "bkSoft", "bkFlat"}, &TMemo::BevelKind,
              &TMemo::SetBevelKind, TBevelKind::bkNone)
        .Enum("BorderStyle", BorderStyleNames(), &TMemo::BorderStyle, &TMemo::SetBorderStyle,
              TBorderStyle::bsSingle)
        .Integer("Color", &TMemo::Color, &TMemo::SetColor, clWindow, &ColorIdents())
        .Strings("Lines", &TMemo::Lines)
        .Boolean("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false)
        .Enum("ScrollBars", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}, &TMemo::ScrollBars,
              &TMemo::SetScrollBars, TScrollStyle::ssNone)
        .Boolean("TabStop", &TMemo::TabStop, &TMemo::SetTabStop, true)
        .Boolean("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap, true);
    return true;
  }();
  (void)built;
  return info;
}

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 185, 89);
  SetColor(clWindow);
  m_tabStop = true;
  // Every change to Lines runs TextChanged. The lambda holds this, so the destructor clears the
  // callback.
  m_lines->OnChange = [this] { TextChanged(); };
}

TMemo::~TMemo() { m_lines->OnChange = nullptr; }

// ---- TLabel -------------------------------------------------------------------

const TClassInfo& TLabel::StaticClass() {
  static TClassInfo info("TLabel", &TGraphicControl::StaticClass(), &Create<TLabel>);
  static const bool built = [] {
    TClassBuilder<TLabel>(info)
        .Enum("Alignment", AlignmentNames(), &TLabel::Alignment, &TLabel::SetAlignment,
              TAlignment::taLeftJustify)
        .Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true)
        .Enum("Layout", {"tlTop", "tlCenter", "tlBottom"}, &TLabel::Layout, &TLabel::SetLayout,
              TTextLayout::tlTop)
        .Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false)
        .Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false);
    return true;
  }();
  (void)built;
  return info;
}

// ---- TImage -------------------------------------------------------------------

const TClassInfo& TImage::StaticClass() {
  static TClassInfo info("TImage", &TGraphicControl::StaticClass(), &Create<TImage>);
  static const bool built = [] {
    TClassBuilder<TImage>(info)
        .Boolean("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize, false)
        .Boolean("Center", &TImage::Center, &TImage::SetCenter, false)
        .Boolean("Stretch", &TImage::Stretch, &TImage::SetStretch, false)
        .Boolean("Transparent", &TImage::Transparent, &TImage::SetTransparent, false);
    return true;
  }();
  (void)built;
  return info;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 105, 105);
  // Any change to the picture repaints the image.
  m_picture.OnChange = [this] { Invalidate(); };
}

void TImage::DefineProperties(TFiler& filer) {
  // Picture is handled here, not as a published property. The first callback loads the bytes into
  // m_picture, the second returns its bytes, and the flag is true only for a non-empty picture.
  filer.DefineBinaryProperty(
      "Picture", [this](std::span<const std::uint8_t> data) { m_picture.SetData(data); },
      [this] { return m_picture.Data(); }, !m_picture.Empty());
}

// ---- TGauge -------------------------------------------------------------------

const TClassInfo& TGauge::StaticClass() {
  static TClassInfo info("TGauge", &TGraphicControl::StaticClass(), &Create<TGauge>);
  static const bool built = [] {
    TClassBuilder<TGauge>(info)
        .Integer("BackColor", &TGauge::BackColor, &TGauge::SetBackColor, clWhite, &ColorIdents())
        .Enum("BorderStyle", BorderStyleNames(), &TGauge::BorderStyle, &TGauge::SetBorderStyle,
              TGaugeBorderStyle::bsSingle)
        .Integer("ForeColor", &TGauge::ForeColor, &TGauge::SetForeColor, clBlack, &ColorIdents())
        .Enum("Kind", {"gkText", "gkHorizontalBar", "gkVerticalBar", "gkPie", "gkNeedle"},
              &TGauge::Kind, &TGauge::SetKind, TGaugeKind::gkHorizontalBar)
        .Integer("MinValue", &TGauge::MinValue, &TGauge::SetMinValue, 0)
        .Integer("MaxValue", &TGauge::MaxValue, &TGauge::SetMaxValue, 100)
        .Integer("Progress", &TGauge::Progress, &TGauge::SetProgress, 0)
        .Boolean("ShowText", &TGauge::ShowText, &TGauge::SetShowText, true);
    return true;
  }();
  (void)built;
  return info;
}

TGauge::TGauge(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 100, 100);
  // Changes in the model repaint the gauge.
  m_model.OnRepaint = [this] { Invalidate(); };
}

void TGauge::SetBackColor(TColor c) {
  // Each setter below returns early when the value is unchanged, so a redundant assignment causes
  // no repaint.
  if (c == m_backColor) return;
  m_backColor = c;
  Invalidate();
}

void TGauge::SetForeColor(TColor c) {
  if (c == m_foreColor) return;
  m_foreColor = c;
  Invalidate();
}

void TGauge::SetBorderStyle(TGaugeBorderStyle s) {
  if (s == m_borderStyle) return;
  m_borderStyle = s;
  Invalidate();
}

void TGauge::SetKind(TGaugeKind k) {
  if (k == m_kind) return;
  m_kind = k;
  Invalidate();
}

void TGauge::SetShowText(bool s) {
  if (s == m_showText) return;
  m_showText = s;
  Invalidate();
}

// ---- TTimer -------------------------------------------------------------------

const TClassInfo& TTimer::StaticClass() {
  static TClassInfo info("TTimer", &TComponent::StaticClass(), &Create<TTimer>);
  static const bool built = [] {
    TClassBuilder<TTimer>(info)
        .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
        .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
        .Event("OnTimer", &TTimer::OnTimer);
    return true;
  }();
  (void)built;
  return info;
}

TTimer::~TTimer() {
  // A timer's own Driver takes the place of the default one; when there is neither, no platform
  // timer was ever started.
  const TDriver& driver = Driver ? Driver : DefaultTimerDriver();
  // The platform timer is stopped only if this timer actually started one.
  if (m_running && driver) driver(*this, false);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == m_enabled) return;
  // If Update throws because no timer could be started, Enabled goes back to its old value and the
  // exception is passed on. Enabled then still matches the stopped timer.
  bool before = m_enabled;
  m_enabled = enabled;
  try {
    Update();
  } catch (...) {
    m_enabled = before;
    throw;
  }
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == m_interval) return;
  m_interval = ms;
  // A new interval restarts the timer so that it takes effect; an interval of 0 leaves the timer
  // stopped.
  Update();
}

void TTimer::Update() {
  const TDriver& driver = Driver ? Driver : DefaultTimerDriver();
  if (!driver) return;
  // Any running timer is stopped first, so each change of Enabled or Interval starts again from
  // scratch.
  if (m_running) {
    driver(*this, false);
    m_running = false;
  }
  // A definition enables its timers before it binds OnTimer; Loaded() starts them.
  if (ComponentState() & csLoading) return;
  // A start needs all three: Enabled, a non-zero Interval and a bound OnTimer. An Interval of 0
  // simply leaves the timer stopped, with no error.
  if (m_enabled && m_interval != 0 && OnTimer) {
    if (!driver(*this, true)) throw EInvalidOperation("Not enough timers available");
    m_running = true;
  }
}

void TTimer::Loaded() {
  TComponent::Loaded();
  // By now the definition has set Enabled, Interval and OnTimer, so the timer can start.
  Update();
}

// ---- TCheckBox / TRadioButton ----------------------------------------------------

const TClassInfo& TCheckBox::StaticClass() {
  static TClassInfo info("TCheckBox", &TWinControl::StaticClass(), &Create<TCheckBox>);
  static const bool built = [] {
    // The Alignment list here has two names, so the default taRightJustify is ordinal 1.
    TClassBuilder<TCheckBox>(info)
        .Enum("Alignment", {"taLeftJustify", "taRightJustify"}, &TCheckBox::Alignment,
              &TCheckBox::SetAlignment, TLeftRight::taRightJustify)
        .Boolean("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed, false)
        .Boolean("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false)
        .NotStored()
        .Enum("State", {"cbUnchecked", "cbChecked", "cbGrayed"}, &TCheckBox::State,
              &TCheckBox::SetState, TCheckBoxState::cbUnchecked)
        .Boolean("TabStop", &TCheckBox::TabStop, &TCheckBox::SetTabStop, true);
    return true;
  }();
  (void)built;
  return info;
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 97, 17);
  m_tabStop = true;
}

void TCheckBox::SetState(TCheckBoxState s) {
  if (s == m_state) return;
  m_state = s;
  Invalidate();
  // While a definition is loading, the state changes without Click, so reading one runs no
  // handlers.
  if (!(ComponentState() & csLoading)) Click();
}

const TClassInfo& TRadioButton::StaticClass() {
  static TClassInfo info("TRadioButton", &TWinControl::StaticClass(), &Create<TRadioButton>);
  static const bool built = [] {
    TClassBuilder<TRadioButton>(info)
        .Enum("Alignment", {"taLeftJustify", "taRightJustify"}, &TRadioButton::Alignment,
              &TRadioButton::SetAlignment, TLeftRight::taRightJustify)
        .Boolean("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked, false)
        .Boolean("TabStop", &TRadioButton::TabStop, &TRadioButton::SetTabStop, false);
    return true;
  }();
  (void)built;
  return info;
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::SetChecked(bool c) {
  if (c == m_checked) return;
  m_checked = c;
  // Checking one radio button unchecks every other TRadioButton among its parent's controls. Those
  // calls pass false, so they never enter this loop.
  if (c && Parent()) {
    for (int i = 0; i < Parent()->ControlCount(); ++i)
      if (auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); other && other != this)
        other->SetChecked(false);
  }
  // Only the checked button is a tab stop, so Tab lands on the selection; a new radio button
  // starts as no tab stop.
  m_tabStop = c;
  Invalidate();
  // Unchecking never clicks. Checking clicks unless a definition is loading.
  if (c && !(ComponentState() & csLoading)) Click();
}

// ---- registry ---------------------------------------------------------------------

void RegisterFrameworkClasses() {
  // Each record is built on its first StaticClass call, so repeated calls pass the same records to
  // RegisterClass again.
  for (const TClassInfo* info :
       {&TForm::StaticClass(), &TButton::StaticClass(), &TSpinEdit::StaticClass(),
        &TMemo::StaticClass(), &TLabel::StaticClass(), &TImage::StaticClass(),
        &TGauge::StaticClass(), &TTimer::StaticClass(), &TCheckBox::StaticClass(),
        &TRadioButton::StaticClass()})
    RegisterClass(*info);
}

}  // namespace framework

namespace framework {

void TButton::Click() {
  TWinControl::Click();
  // After the base click, a button whose ModalResult is not mrNone passes it to its parent form;
  // with mrNone nothing more happens.
  if (m_modalResult == mrNone) return;
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(m_modalResult);
}

}  // namespace framework
