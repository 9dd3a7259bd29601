// Text controls: the integer spin field and the multi-line memo.
#pragma once

#include <memory>

#include "framework/spin_edit_model.h"
#include "framework/strings.h"
#include "framework/win_control.h"

namespace framework {

class TSpinButton;

enum class TBorderStyle { bsNone, bsSingle };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TBevelKind { bkNone, bkTile, bkSoft, bkFlat };

// An edit holding an integer, with up and down arrows (a TSpinButton child
// once it has a window). Text semantics: TSpinEditModel.
class TSpinEdit : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TSpinEdit(TComponent* owner);

  int Increment() const { return m_model.Increment(); }
  void SetIncrement(int v) { m_model.SetIncrement(v); }
  int MinValue() const { return m_model.MinValue(); }
  void SetMinValue(int v) { m_model.SetMinValue(v); }
  int MaxValue() const { return m_model.MaxValue(); }
  void SetMaxValue(int v) { m_model.SetMaxValue(v); }
  // The value and text are those of the window's text at this moment
  // while the control has a window (whatever was typed, notified or not).
  int Value() const;
  void SetValue(int v);
  std::string Text() const;
  void SetText(const std::string& text);

  TSpinEditModel& Model() { return m_model; }

  // The arrows: Value +/- Increment, limited to the bounds, written back
  // to the window.
  void UpClick();
  void DownClick();
  // The arrows' window (created with the edit's), nullptr before.
  TSpinButton* Button() const { return m_button; }

  void CreateParams(TCreateParams& params) override;
  // Typed characters pass only through TSpinEditModel::AcceptsChar; edits
  // in the window (EN_CHANGE) update the model.
  void WndProc(TMessage& message) override;

 protected:
  void TextChanged() override;
  // Creates the edit's window with the arrows inside its right edge.
  void CreateWnd() override;
  void BoundsChanged() override;
  void EnabledChanged() override;

 private:
  // Takes the window's text into the model.
  void SyncFromWindow() const;
  void PlaceButton();

  mutable TSpinEditModel m_model;
  TSpinButton* m_button = nullptr;
};

class TMemo : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TMemo(TComponent* owner);
  ~TMemo() override;

  TStrings* Lines() const { return m_lines.get(); }
  TAlignment Alignment() const { return m_alignment; }
  void SetAlignment(TAlignment a) { m_alignment = a; }
  TBevelKind BevelKind() const { return m_bevelKind; }
  void SetBevelKind(TBevelKind k) { m_bevelKind = k; }
  TBorderStyle BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(TBorderStyle s) { m_borderStyle = s; }
  bool ReadOnly() const { return m_readOnly; }
  void SetReadOnly(bool r) { m_readOnly = r; }
  TScrollStyle ScrollBars() const { return m_scrollBars; }
  void SetScrollBars(TScrollStyle s) { m_scrollBars = s; }
  bool WordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool w) { m_wordWrap = w; }

  void CreateParams(TCreateParams& params) override;

 protected:
  void TextChanged() override;

 private:
  std::unique_ptr<TStrings> m_lines = std::make_unique<TStringList>();
  TAlignment m_alignment = TAlignment::taLeftJustify;
  TBevelKind m_bevelKind = TBevelKind::bkNone;
  TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
  bool m_readOnly = false;
  TScrollStyle m_scrollBars = TScrollStyle::ssNone;
  bool m_wordWrap = true;
};

const std::vector<std::string>& BorderStyleNames();

}  // namespace framework
