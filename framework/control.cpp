/*
 * Implements controls: their property table, their bounds, their state setters and a message path.
 * Each setter stores a changed value and then sends a CM_ message through Perform. Perform calls
 * WindowProc, which starts as WndProc; WndProc dispatches to the protected change hooks, or to
 * DefaultHandler for anything else. Font edits come back through the font's OnChange callback,
 * which ends ParentFont unless the edit came from copying the parent's font, and which spreads the
 * change to a windowed control's children.
 */
#include "framework/control.h"

#include <algorithm>

#include "framework/win_control.h"

namespace framework {

// Names are listed in the enumerators' order, so the name at index i belongs to the enumerator
// with value i.
const std::vector<std::string>& BiDiModeNames() {
  static const std::vector<std::string> names = {"bdLeftToRight", "bdRightToLeft",
                                                 "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"};
  return names;
}

const std::vector<std::string>& AlignmentNames() {
  static const std::vector<std::string> names = {"taLeftJustify", "taRightJustify", "taCenter"};
  return names;
}

// Built once, like TComponent's table. StoredWhen applies to Font, so the font is written only
// while ParentFont is false. Color is named through ColorIdents and defaults to clBtnFace.
const TClassInfo& TControl::StaticClass() {
  static TClassInfo info("TControl", &TComponent::StaticClass());
  static const bool built = [] {
    TClassBuilder<TControl>(info)
        .Integer("Left", &TControl::Left, &TControl::SetLeft)
        .Integer("Top", &TControl::Top, &TControl::SetTop)
        .Integer("Width", &TControl::Width, &TControl::SetWidth)
        .Integer("Height", &TControl::Height, &TControl::SetHeight)
        .Enum("BiDiMode", BiDiModeNames(), &TControl::BiDiMode, &TControl::SetBiDiMode,
              TBiDiMode::bdLeftToRight)
        .String("Caption", &TControl::Caption, &TControl::SetCaption)
        .Integer("Color", &TControl::Color, &TControl::SetColor, clBtnFace, &ColorIdents())
        .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
        .Object("Font", &TControl::Font)
        .StoredWhen([](const TControl& c) { return !c.ParentFont(); })
        .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
        .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true)
        .Event("OnClick", &TControl::OnClick);
    return true;
  }();
  (void)built;
  return info;
}

// Adds no properties of its own, so it inherits TControl's.
const TClassInfo& TGraphicControl::StaticClass() {
  static const TClassInfo info("TGraphicControl", &TControl::StaticClass());
  return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {
  // Both callbacks capture this. The destructor clears OnChange so the font cannot call back into
  // a control that is being torn down.
  m_font->OnChange = [this] { OnFontChange(); };
  WindowProc = [this](TMessage& message) { WndProc(message); };
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Result starts at 0, so a message nobody answers returns 0.
  TMessage message{msg, wParam, lParam, 0};
  // If a skin has left WindowProc empty, the message falls back to WndProc.
  if (WindowProc)
    WindowProc(message);
  else
    WndProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_ENABLEDCHANGED: EnabledChanged(); break;
    case CM_VISIBLECHANGED: VisibleChanged(); break;
    case CM_COLORCHANGED: ColorChanged(); break;
    case CM_FONTCHANGED: FontChanged(); break;
    case CM_TEXTCHANGED: TextChanged(); break;
    default: DefaultHandler(message); break;
  }
}

void TControl::DefaultHandler(TMessage&) {}

TControl::~TControl() {
  m_font->OnChange = nullptr;
  SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent) {
  // Setting the same parent again returns early, so the control is not moved to the top.
  if (parent == m_parent) return;
  if (m_parent) m_parent->RemoveControl(this);
  if (parent) parent->InsertControl(this);
  // A control that ends up with no parent keeps its current font, because TakeParentFont returns
  // early.
  if (m_parentFont) TakeParentFont();
}

TComponent* TControl::GetParentComponent() const { return m_parent; }

void TControl::SetParentComponent(TComponent* parent) {
  // Parents that are not windowed controls are ignored.
  if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes are clamped, so SetBounds(5, 5, -3, 10) stores a width of 0. If nothing changed
  // after clamping, BoundsChanged is not called.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (left == m_left && top == m_top && width == m_width && height == m_height) return;
  m_left = left;
  m_top = top;
  m_width = width;
  m_height = height;
  BoundsChanged();
}

void TControl::SetVisible(bool visible) {
  if (visible == m_visible) return;
  m_visible = visible;
  // The new state travels in wParam as 1 or 0.
  Perform(CM_VISIBLECHANGED, visible ? 1 : 0);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == m_enabled) return;
  m_enabled = enabled;
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetColor(TColor color) {
  if (color == m_color) return;
  m_color = color;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentFont(bool parentFont) {
  if (parentFont == m_parentFont) return;
  m_parentFont = parentFont;
  // Clearing the flag keeps the current font; setting it copies the parent's font at once.
  if (parentFont) TakeParentFont();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == m_caption) return;
  m_caption = caption;
  Perform(CM_TEXTCHANGED);
}

void TControl::TakeParentFont() {
  if (!m_parent) return;
  // The flag tells OnFontChange that this assignment came from the parent, so ParentFont stays
  // true.
  m_takingParentFont = true;
  m_font->Assign(*m_parent->Font());
  m_takingParentFont = false;
}

void TControl::OnFontChange() {
  // A font set on the control itself stops it following its parent.
  if (!m_takingParentFont) m_parentFont = false;
  Perform(CM_FONTCHANGED);
  // Only windowed controls have children to pass the font on to.
  if (auto* self = dynamic_cast<TWinControl*>(this)) self->NotifyChildrenOfFont();
}

void TControl::ScaleBy(int m, int d) {
  // A zero divisor is skipped to avoid division by zero, and m equal to d would change nothing.
  if (d == 0 || m == d) return;
  // The 64-bit product avoids overflow, and the division truncates: 75 * 4 / 3 gives 100, and 5 *
  // 1 / 2 gives 2.
  auto scale = [m, d](int v) { return static_cast<int>(static_cast<long long>(v) * m / d); };
  SetBounds(scale(m_left), scale(m_top), scale(m_width), scale(m_height));
  // Only a control's own font is scaled; a font that follows the parent comes from the parent.
  if (!m_parentFont) {
    m_font->SetHeight(scale(m_font->Height()));
    m_parentFont = false;
  }
}

// Passes this control as the sender.
void TControl::Click() { OnClick(this); }

}  // namespace framework
