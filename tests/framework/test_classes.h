// A small component with one published property of every kind, for the
// property-access and definition tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/colors.h"
#include "framework/component.h"
#include "framework/filer.h"
#include "framework/font.h"
#include "framework/strings.h"

namespace framework::test {

// Enumerators follow the order of the names given to Enum, so ordinal 2 is wsSunken.
enum class TWidgetStyle { wsPlain, wsRaised, wsSunken };

class TWidget : public TComponent {
 public:
  // The class info and its property list are function-local statics: the registering lambda runs
  // once, on the first call, and later calls return the same info.
  static const TClassInfo& StaticClass() {
    static TClassInfo info("TWidget", &TComponent::StaticClass(),
                           [](TComponent* owner) -> TComponent* { return new TWidget(owner); });
    static const bool built = [] {
      // Defaults given here (clBtnFace, true, wsPlain, 0) match the field initialisers below.
      // Color gets the colour identifier table, so its text uses names such as clWhite. Edges
      // members take bits by position, from ebLeft at bit 0 to ebBottom at bit 3.
      TClassBuilder<TWidget>(info)
          .Integer("Width", &TWidget::Width, &TWidget::SetWidth)
          .Integer("Color", &TWidget::Color, &TWidget::SetColor, clBtnFace, &ColorIdents())
          .Boolean("Enabled", &TWidget::Enabled, &TWidget::SetEnabled, true)
          .Enum("Style", {"wsPlain", "wsRaised", "wsSunken"}, &TWidget::Style, &TWidget::SetStyle,
                TWidgetStyle::wsPlain)
          .Set("Edges", {"ebLeft", "ebTop", "ebRight", "ebBottom"}, &TWidget::Edges,
               &TWidget::SetEdges, 0)
          .String("Caption", &TWidget::Caption, &TWidget::SetCaption)
          .Object("Font", &TWidget::Font)
          .Strings("Lines", &TWidget::Lines)
          .Event("OnClick", &TWidget::OnClick);
      return true;
    }();
    (void)built;
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TWidget(TComponent* owner) : TComponent(owner) {}

  int Width() const { return m_width; }
  void SetWidth(int w) { m_width = w; }
  TColor Color() const { return m_color; }
  void SetColor(TColor c) { m_color = c; }
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool e) { m_enabled = e; }
  TWidgetStyle Style() const { return m_style; }
  void SetStyle(TWidgetStyle s) { m_style = s; }
  std::uint32_t Edges() const { return m_edges; }
  void SetEdges(std::uint32_t e) { m_edges = e; }
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& c) { m_caption = c; }
  TFont* Font() const { return m_font.get(); }
  TStrings* Lines() const { return m_lines.get(); }

  // A binary property stored by the component itself, as the skin
  // component stores its skin.
  void DefineProperties(TFiler& filer) override {
    // The last argument is true only when Payload holds bytes; the reader replaces Payload with
    // the loaded data and the writer returns a copy of it.
    filer.DefineBinaryProperty(
        "Payload", [this](std::span<const std::uint8_t> d) { Payload.assign(d.begin(), d.end()); },
        [this] { return Payload; }, !Payload.empty());
  }

  // Public so tests can bind and call it directly; it is the widget's registered event property.
  TMethod OnClick;
  TBytes Payload;

 private:
  int m_width = 0;
  TColor m_color = clBtnFace;
  bool m_enabled = true;
  TWidgetStyle m_style = TWidgetStyle::wsPlain;
  std::uint32_t m_edges = 0;
  std::string m_caption;
  // Font and line list belong to the widget and go out as raw pointers through the Object and
  // Strings properties, so they live as long as the widget does.
  std::unique_ptr<TFont> m_font = std::make_unique<TFont>();
  // Declared as the TStrings base but holding a TStringList.
  std::unique_ptr<TStrings> m_lines = std::make_unique<TStringList>();
};

// A form-like root with published handlers, as a program's window class has.
class TPanelRoot : public TComponent {
 public:
  static const TClassInfo& StaticClass() {
    // Same once-only registration as TWidget, but with no factory and with published methods, so
    // handlers can be found by name.
    static TClassInfo info("TPanelRoot", &TComponent::StaticClass());
    static const bool built = [] {
      TClassBuilder<TPanelRoot>(info)
          .String("Caption", &TPanelRoot::Caption, &TPanelRoot::SetCaption)
          .Method("ButtonClick", &TPanelRoot::ButtonClick)
          .Method("OtherClick", &TPanelRoot::OtherClick);
      return true;
    }();
    (void)built;
    return info;
  }
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TPanelRoot(TComponent* owner = nullptr) : TComponent(owner) {}

  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& c) { m_caption = c; }
  // Each handler records its own name and the sender's component name, or "?" for a sender that is
  // not a component, so tests see which handler ran for which control.
  void ButtonClick(TObject* sender) { Clicks.push_back("ButtonClick:" + Sender(sender)); }
  void OtherClick(TObject* sender) { Clicks.push_back("OtherClick:" + Sender(sender)); }

  std::vector<std::string> Clicks;
  std::vector<std::string> LoadedOrder;

 private:
  static std::string Sender(TObject* sender) {
    auto* c = dynamic_cast<TComponent*>(sender);
    return c ? c->Name() : "?";
  }
  std::string m_caption;
};

}  // namespace framework::test
