// TSkinData: the skin component. It keeps the compressed skin (the
// SkinStream property), decodes it into skin objects and a colour table,
// and tells the skin manager when to skin or unskin windows.
//
// A framework component registered as "TSkinData": the definition reader
// creates it, sets its published properties by name, hands it the binary
// SkinStream property and calls Loaded() once the whole definition is read.
// A designer state is a plain flag (there is no designer here).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/strings.h"
#include "platform/base/win_types.h"
#include "skin/data/skin_objects.h"
#include "skin/data/skin_types.h"

namespace skin {

class TSkinReader;
class TQuickIni;

// System colour designators (top byte set, COLOR_* index below) used as
// defaults until a skin sets a colour; painters resolve them.
inline constexpr COLORREF SystemColour(int index) { return 0xFF000000u | static_cast<COLORREF>(index); }

struct SkinColourTable {
  COLORREF WindowText = SystemColour(8);          // COLOR_WINDOWTEXT
  COLORREF TitleTextActive = SystemColour(9);     // COLOR_CAPTIONTEXT
  COLORREF TitleTextNoActive = SystemColour(19);  // COLOR_INACTIVECAPTIONTEXT
  COLORREF ButtonFace = SystemColour(15);         // COLOR_BTNFACE
  COLORREF ButtonText = SystemColour(18);         // COLOR_BTNTEXT
  COLORREF ButtonHilight = SystemColour(20);      // COLOR_BTNHIGHLIGHT
  COLORREF Buttonlight = SystemColour(20);
  COLORREF ButtonShadow = SystemColour(16);       // COLOR_BTNSHADOW
  COLORREF ButtonDkShadow = SystemColour(21);     // COLOR_3DDKSHADOW
  COLORREF HilightText = SystemColour(14);        // COLOR_HIGHLIGHTTEXT
  COLORREF Hilight = SystemColour(13);            // COLOR_HIGHLIGHT
  COLORREF Menubar = SystemColour(15);
  COLORREF MenuBarText = SystemColour(7);         // COLOR_MENUTEXT
  COLORREF MenuText = SystemColour(7);
  COLORREF Menu = SystemColour(4);                // COLOR_MENU
  COLORREF Scrollbar = SystemColour(0);           // COLOR_SCROLLBAR
};

class TSkinData : public framework::TComponent {
 public:
  using FormSkinEvent = std::function<void(TSkinData* sender, const std::string& name, bool& doSkin)>;
  using NotifyEvent = std::function<void(TSkinData* sender)>;

  // Published: Active, DisableTag, SkinControls, Options, Skin3rd,
  // SkinFile (not stored), SkinStore, SkinFormtype, Version, MenuUpdate,
  // MenuMerge, OnSkinChanged; plus the binary property SkinStream.
  static const framework::TClassInfo& StaticClass();
  const framework::TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TSkinData(framework::TComponent* owner = nullptr);
  ~TSkinData() override;

  // --- published properties (values at creation beside them) ---
  bool Active() const { return m_active; }  // false
  void SetActive(bool value);
  std::int32_t DisableTag = 99;
  SkinControlSet SkinControls = DefaultSkinControls();
  SkinOptionSet Options = DefaultSkinOptions();
  const std::vector<std::string>& Skin3rd() const { return m_skin3rd->Lines(); }  // 117 rows
  // Copies the rows.
  void SetSkin3rd(const std::vector<std::string>& rows);
  // The rows as the string list the definition reads and writes.
  framework::TStringList* Skin3rdList() const { return m_skin3rd.get(); }
  const std::string& SkinFile() const { return m_skinFile; }
  // Stores the path; at run time an existing file replaces the byte store
  // and is loaded, then the windows using this component are refreshed.
  void SetSkinFile(const std::string& path);
  // "(Good)" in a designer with a stored skin, otherwise "(none)".
  std::string SkinStore() const;
  void SetSkinStore(const std::string&) {}
  TSkinFormType SkinFormtype() const { return m_formType; }
  void SetSkinFormtype(TSkinFormType type) { m_formType = type; }
  std::string Version() const { return "4.13.08.38"; }
  void SetVersion(const std::string&) {}
  bool MenuUpdate = true;
  bool MenuMerge = false;
  FormSkinEvent OnFormSkin;
  NotifyEvent OnSkinChanged;
  // OnSkinChanged as the definition binds it: a handler taking the sender.
  framework::TMethod OnSkinChangedMethod;

  // --- the SkinStream property ---
  // Payload: StoredSize (int32) then StoredSize bytes. StoredSize <= 0 keeps
  // the byte store and loads nothing. A payload shorter than StoredSize
  // keeps the bytes that are there.
  void ReadSkinStream(std::span<const std::uint8_t> payload);
  // The byte store's size, then the bytes: what was read, unchanged.
  std::vector<std::uint8_t> WriteSkinStream() const;
  const std::vector<std::uint8_t>& ByteStore() const { return m_store; }

  // Declares SkinStream: read through ReadSkinStream, written through
  // WriteSkinStream, always stored.
  void DefineProperties(framework::TFiler& filer) override;
  // After the whole definition was read: FinishLoading.
  void Loaded() override;

  // --- lifecycle ---
  // Decodes the byte store and builds the skin objects. False (previous
  // objects kept, SkinEmpty true) when the archive cannot be read.
  bool LoadSkin();
  // Once the window definition has been read.
  void FinishLoading();
  // The manager asks before skinning a window of class `className`.
  void DecideWindowSkin(HWND window, const std::string& className, bool& doSkin);
  // The manager has carried out a request for this component.
  void FireSkinChanged();

  // --- who owns it, and what the system offers ---
  void SetDesigning(bool designing) { m_designing = designing; }
  // The definition is being read (also while the reader has csReading set).
  void SetReading(bool reading) { m_reading = reading; }
  bool Reading() const { return m_reading || (ComponentState() & framework::csReading) != 0; }
  void SetOwnerIsForm(bool ownerIsForm) { m_ownerIsForm = ownerIsForm; }
  void SetHasScrollBarInfo(bool has) { m_hasScrollBarInfo = has; }

  // --- the skin ---
  bool SkinEmpty = true;
  std::string SkinName;
  SkinColourTable Colours;
  COLORREF FrameColor = SystemColour(15);
  std::vector<COLORREF> SectionColors;
  std::array<COLORREF, 10> CustomColors{};
  COLORREF FaceBrushColour = SystemColour(15);  // the FaceBrush's colour
  // A solid brush of ButtonFace, made at every build (none before the
  // first); owned by the component.
  HBRUSH FaceBrush() const { return m_faceBrush; }
  // The application window's small icon at the small-icon size over magenta
  // (the transparent colour), built by FinishLoading; empty without an icon.
  SkinBitmap AppIcon;
  // Where FinishLoading finds the application's icon. Unset: the icon of
  // the form that owns this component. The component destroys what it gets.
  std::function<HICON(int cx, int cy)> AppIconSource;
  // Four 16 x 16 glyphs (restore, maximise, minimise, close), white masked,
  // from the built-in "TESSERAMENU"; owned by the component.
  HIMAGELIST MenuGlyphs() const { return m_menuGlyphs; }
  std::uint8_t FramePaintEnabled = 1;

  // Slots: the first six always exist; the others only when the skin
  // defines them (Track, TrackVert, Toolbar, ComboxArrow after any build).
  std::unique_ptr<TDataSkinBorder> LeftBorder, RightBorder, TopBorder, BottomBorder;
  std::unique_ptr<TDataSkinTitle> Title;
  std::unique_ptr<TDataSkinButton> Buttons;
  std::vector<std::unique_ptr<TDataSkinSysButton>> SysButtons;
  std::unique_ptr<TDataSkinBorder> Progress;
  std::unique_ptr<TDataSkinObject> ProgressChunk, MenuBar, GroupBoxEdge;
  std::unique_ptr<TDataSkinBoxLabel> GroupBox;
  std::unique_ptr<TDataSkinBorder> Tabs;
  std::unique_ptr<TDataSkinObject> StatusBarEdges, TabPane, ToolBars;
  std::unique_ptr<TDataSkinBorder> ComboButton;
  std::unique_ptr<TDataSkinObject> SunkEdge, ExtraImages, Headerbar, MenuItem, MenuBackground, Scrollbar;
  std::unique_ptr<TDataSkinObject> HorzScroll, VertScroll, HorzScrollThumb, VertScrollThumb;
  std::unique_ptr<TDataSkinObject> TrackbarThumbHorz, TrackbarThumbVert, TrackbarThumbLeft, TrackbarThumbRight,
      TrackbarThumbUp, TrackbarThumbDown;
  std::unique_ptr<TDataSkinBorder> UpDownHorz, UpDownVert;
  std::unique_ptr<TDataSkinObject> Track, TrackVert, Toolbar, ComboxArrow;

 private:
  void Build(const TQuickIni& ini, const TSkinReader& reader);
  void ApplySkinChange();
  void BuildAppIcon();
  // SunkEdge and ComboButton merged into one 50-pixel-per-frame strip.
  void BuildComboComposite();
  void RecreateFaceBrush();

  bool m_active = false;
  bool m_designing = false;
  bool m_reading = false;
  bool m_ownerIsForm = true;
  bool m_hasScrollBarInfo = true;
  std::unique_ptr<framework::TStringList> m_skin3rd;
  HBRUSH m_faceBrush = nullptr;
  HIMAGELIST m_menuGlyphs = nullptr;
  std::string m_skinFile;
  TSkinFormType m_formType = TSkinFormType::sfMainform;
  std::vector<std::uint8_t> m_store;
};

}  // namespace skin
