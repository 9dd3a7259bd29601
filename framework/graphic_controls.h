// Controls without a window of their own: the text label, the picture and
// the progress gauge.
#pragma once

#include "framework/control.h"
#include "framework/gauge_model.h"
#include "framework/graphic_data.h"

namespace framework {

enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };
enum class TGaugeBorderStyle { bsNone, bsSingle };

class TLabel : public TGraphicControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TLabel(TComponent* owner) : TGraphicControl(owner) {}

  TAlignment Alignment() const { return m_alignment; }
  void SetAlignment(TAlignment a) { m_alignment = a; }
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool a) { m_autoSize = a; }
  TTextLayout Layout() const { return m_layout; }
  void SetLayout(TTextLayout l) { m_layout = l; }
  // The parent's background shows through.
  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool t) { m_transparent = t; }
  bool WordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool w) { m_wordWrap = w; }

  void Paint(HDC dc) override;

 private:
  TAlignment m_alignment = TAlignment::taLeftJustify;
  bool m_autoSize = true;
  TTextLayout m_layout = TTextLayout::tlTop;
  bool m_transparent = false;
  bool m_wordWrap = false;
};

class TImage : public TGraphicControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TImage(TComponent* owner);

  // The picture's file bytes (JPEG, icon or BMP), stored as "Picture".
  TGraphicData& Picture() { return m_picture; }
  void DefineProperties(TFiler& filer) override;

  // Sized to the picture (the drawing layer applies it once decoded).
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool a) { m_autoSize = a; }
  bool Center() const { return m_center; }
  void SetCenter(bool c) { m_center = c; }
  // Stretched to the control's size.
  bool Stretch() const { return m_stretch; }
  void SetStretch(bool s) { m_stretch = s; }
  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool t) { m_transparent = t; }

  // Draws the JPEG or BMP picture, stretched when Stretch.
  void Paint(HDC dc) override;

 private:
  TGraphicData m_picture;
  bool m_autoSize = false;
  bool m_center = false;
  bool m_stretch = false;
  bool m_transparent = false;
};

// A progress gauge; its value semantics are TGaugeModel's.
class TGauge : public TGraphicControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TGauge(TComponent* owner);

  TColor BackColor() const { return m_backColor; }
  void SetBackColor(TColor c);
  TColor ForeColor() const { return m_foreColor; }
  void SetForeColor(TColor c);
  TGaugeBorderStyle BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(TGaugeBorderStyle s);
  TGaugeKind Kind() const { return m_kind; }
  void SetKind(TGaugeKind k);
  bool ShowText() const { return m_showText; }
  void SetShowText(bool s);

  int MinValue() const { return m_model.MinValue(); }
  void SetMinValue(int v) { m_model.SetMinValue(v); }
  int MaxValue() const { return m_model.MaxValue(); }
  void SetMaxValue(int v) { m_model.SetMaxValue(v); }
  int Progress() const { return m_model.Progress(); }
  void SetProgress(int v) { m_model.SetProgress(v); }
  int PercentDone() const { return m_model.PercentDone(); }
  void AddProgress(int v) { m_model.AddProgress(v); }

  TGaugeModel& Model() { return m_model; }

  // Off screen, then copied in one step: inside a one-pixel border the
  // background colour, then from the left a bar of the fore colour whose
  // width is TGaugeModel::BarWidth of the inner width.
  void Paint(HDC dc) override;

 private:
  TGaugeModel m_model;
  TColor m_backColor = clWhite;
  TColor m_foreColor = clBlack;
  TGaugeBorderStyle m_borderStyle = TGaugeBorderStyle::bsSingle;
  TGaugeKind m_kind = TGaugeKind::gkHorizontalBar;
  bool m_showText = true;
};

}  // namespace framework
