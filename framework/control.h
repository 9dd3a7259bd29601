// A control: a component with a place in its parent (bounds), a look
// (colour, font, caption) and visibility and enabled states. Windowed
// controls (TWinControl) have a window of their own; graphic controls are
// painted by their parent.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/colors.h"
#include "framework/component.h"
#include "framework/font.h"
#include "framework/framework_messages.h"

namespace framework {

class TWinControl;

enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TControl : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TControl(TComponent* owner);
  // Leaves the parent first, so the parent never lists a freed control.
  ~TControl() override;

  TWinControl* Parent() const { return m_parent; }
  // Moves the control to the end (the top) of `parent`'s controls; nullptr
  // takes it out. A control following its parent's font takes it over.
  virtual void SetParent(TWinControl* parent);
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  int Left() const { return m_left; }
  int Top() const { return m_top; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  void SetLeft(int v) { SetBounds(v, m_top, m_width, m_height); }
  void SetTop(int v) { SetBounds(m_left, v, m_width, m_height); }
  void SetWidth(int v) { SetBounds(m_left, m_top, v, m_height); }
  void SetHeight(int v) { SetBounds(m_left, m_top, m_width, v); }
  // Position in the parent's client area and size; negative sizes become 0.
  virtual void SetBounds(int left, int top, int width, int height);
  // The client area's size; a form's differs from its outer size.
  virtual int ClientWidth() const { return m_width; }
  virtual int ClientHeight() const { return m_height; }
  virtual void SetClientWidth(int v) { SetWidth(v); }
  virtual void SetClientHeight(int v) { SetHeight(v); }

  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);

  TColor Color() const { return m_color; }
  void SetColor(TColor color);
  TFont* Font() const { return m_font.get(); }
  bool ParentFont() const { return m_parentFont; }
  void SetParentFont(bool parentFont);
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);
  TBiDiMode BiDiMode() const { return m_bidiMode; }
  void SetBiDiMode(TBiDiMode mode) { m_bidiMode = mode; }

  // Multiplies position and size (and the font height) by m / d, as a form
  // created on a screen of another density does.
  virtual void ScaleBy(int m, int d);

  // The control's message handler. It starts as WndProc; a skin may chain
  // its own in front (keeping the previous value to call) and put the
  // previous one back later.
  using TWndMethod = std::function<void(TMessage&)>;
  TWndMethod WindowProc;
  // Sends a message straight to WindowProc; returns its Result.
  LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  // The framework's own handling (CM_ENABLEDCHANGED, CM_VISIBLECHANGED,
  // ...), then DefaultHandler for the rest.
  virtual void WndProc(TMessage& message);
  // What a message does without the framework: a windowed control passes
  // it to its window class's procedure; a graphic control does nothing.
  virtual void DefaultHandler(TMessage& message);

  // Runs OnClick.
  virtual void Click();
  TMethod OnClick;

  // Asks for a repaint; the windowed layer fills it in.
  virtual void Invalidate() {}
  // Draws the control into `dc`, whose origin is the control's top-left
  // corner (graphic controls are painted this way by their parent).
  virtual void Paint(HDC /*dc*/) {}

 protected:
  // Hooks for descendants: the state named changed.
  virtual void BoundsChanged() {}
  virtual void VisibleChanged() {}
  virtual void EnabledChanged() {}
  virtual void ColorChanged() { Invalidate(); }
  virtual void FontChanged() { Invalidate(); }
  virtual void TextChanged() { Invalidate(); }
  // Copies the parent's font while ParentFont is set.
  void TakeParentFont();

 private:
  friend class TWinControl;
  void OnFontChange();

  TWinControl* m_parent = nullptr;
  int m_left = 0;
  int m_top = 0;
  int m_width = 0;
  int m_height = 0;
  bool m_visible = true;
  bool m_enabled = true;
  TColor m_color = clBtnFace;
  std::unique_ptr<TFont> m_font = std::make_unique<TFont>();
  bool m_parentFont = true;
  bool m_takingParentFont = false;
  std::string m_caption;
  TBiDiMode m_bidiMode = TBiDiMode::bdLeftToRight;
};

// A control without a window: its parent paints it.
class TGraphicControl : public TControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  using TControl::TControl;
  // Repaints the control's area of its parent.
  void Invalidate() override;
};

// The names the property tables share.
const std::vector<std::string>& BiDiModeNames();
const std::vector<std::string>& AlignmentNames();

}  // namespace framework
