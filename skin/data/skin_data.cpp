/*
 * Keeps a skin as raw archive bytes, decodes it into skin objects, and drives the skin manager for
 * the owning form. The definition reader reaches ReadSkinStream through DefineProperties, which
 * stores the bytes and loads them unless designing; Loaded then calls FinishLoading, which
 * registers with the manager and, for a main form, installs the hook and schedules skinning. Later
 * SetActive, SetSkinFile and ApplySkinChange schedule SkinAll, UnskinAll or Refresh actions with a
 * 250 delay. The designing and reading flags defer or skip most of this work.
 */
#include "skin/data/skin_data.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/filer.h"
#include "framework/form.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "skin/data/builtin_bitmaps.h"
#include "skin/data/gdi_bridge.h"
#include "skin/data/quick_ini.h"
#include "skin/data/skin3rd_defaults.h"
#include "skin/data/skin_manager_interface.h"
#include "skin/data/skin_reader.h"

namespace skin {

TSkinData::TSkinData(framework::TComponent* owner)
    : framework::TComponent(owner),
      LeftBorder(std::make_unique<TDataSkinBorder>("Left")),
      RightBorder(std::make_unique<TDataSkinBorder>("Right")),
      TopBorder(std::make_unique<TDataSkinBorder>("Top")),
      BottomBorder(std::make_unique<TDataSkinBorder>("Bottom")),
      Title(std::make_unique<TDataSkinTitle>("Title")),
      Buttons(std::make_unique<TDataSkinButton>("Buttons")),
      m_skin3rd(std::make_unique<framework::TStringList>()),
      m_menuGlyphs(CreateMenuGlyphList(BuiltinTesseraMenu())) {
  SetSkin3rd(DefaultSkin3rd());
}

TSkinData::~TSkinData() {
  // Unregisters only when a manager currently exists.
  if (ISkinManager* manager = CurrentSkinManager()) manager->UnregisterSkinData(this);
  if (m_menuGlyphs) ImageList_Destroy(m_menuGlyphs);
  if (m_faceBrush) DeleteObject(m_faceBrush);
}

void TSkinData::SetSkin3rd(const std::vector<std::string>& rows) {
  m_skin3rd->Clear();
  for (const auto& row : rows) m_skin3rd->Add(row);
}

void TSkinData::DefineProperties(framework::TFiler& filer) {
  filer.DefineBinaryProperty(
      "SkinStream", [this](std::span<const std::uint8_t> data) { ReadSkinStream(data); },
      [this] { return WriteSkinStream(); }, true);
}

void TSkinData::Loaded() {
  framework::TComponent::Loaded();
  FinishLoading();
}

void TSkinData::RecreateFaceBrush() {
  // Deleting the old brush first leaves the component owning at most one brush per rebuild.
  if (m_faceBrush) DeleteObject(m_faceBrush);
  m_faceBrush = CreateSolidBrush(PlainSkinColour(Colours.ButtonFace));
}

void TSkinData::BuildAppIcon() {
  // Cleared first, so any path that finds no icon leaves AppIcon empty.
  AppIcon = {};
  const int cx = GetSystemMetrics(SM_CXSMICON);
  const int cy = GetSystemMetrics(SM_CYSMICON);
  HICON icon = nullptr;
  // An AppIconSource, when set, wins over the owning form's icon.
  if (AppIconSource) {
    icon = AppIconSource(cx, cy);
  } else if (auto* form = dynamic_cast<framework::TCustomForm*>(Owner()); form && !form->Icon().Empty()) {
    icon = platform::gdi::LoadIconFromMemory(form->Icon().Data(), cx, cy);
  }
  if (!icon) return;
  AppIcon = IconToSkinBitmap(icon, cx, cy);
  // The component converted the icon into its own bitmap, so it destroys the handle.
  DestroyIcon(icon);
}
void TSkinData::ReadSkinStream(std::span<const std::uint8_t> payload) {
  std::uint32_t raw = 0;
  // Reads a little-endian 32-bit size; with fewer than 4 bytes the missing high bytes stay zero,
  // e.g. bytes 10 00 00 00 give 16.
  for (std::size_t i = 0; i < 4 && i < payload.size(); ++i) raw |= std::uint32_t{payload[i]} << (8 * i);
  const auto storedSize = static_cast<std::int32_t>(raw);
  // As signed, a header of FF FF FF FF is -1, so this returns and the existing store stays
  // unchanged.
  if (storedSize <= 0) return;
  const auto bytes = payload.size() > 4 ? payload.subspan(4) : std::span<const std::uint8_t>{};
  // Clamps to what is present: a size of 100 with 60 bytes after the header keeps 60.
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(storedSize), bytes.size());
  m_store.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
  if (!m_designing) LoadSkin();
}

std::vector<std::uint8_t> TSkinData::WriteSkinStream() const {
  std::vector<std::uint8_t> out;
  const auto size = static_cast<std::uint32_t>(m_store.size());
  // Little-endian, the same layout ReadSkinStream expects; an empty store writes four zero bytes,
  // which read back as size 0 and load nothing.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
  out.insert(out.end(), m_store.begin(), m_store.end());
  return out;
}

std::string TSkinData::SkinStore() const { return m_designing && !m_store.empty() ? "(Good)" : "(none)"; }

bool TSkinData::LoadSkin() {
  // Set before the early returns, so a failed or skipped load always reports an empty skin.
  SkinEmpty = true;
  if (m_designing) return false;
  TSkinReader reader;
  if (!reader.Load(m_store)) return false;
  std::vector<std::uint8_t> definition;
  std::string name;
  reader.ExtractContaining(".ini", definition, name);
  TQuickIni ini;
  ini.LoadFromBytes(definition);
  Build(ini, reader);
  return true;
}

void TSkinData::FinishLoading() {
  if (m_designing) return;
  m_reading = false;
  // Without scroll bar information, scroll bars are not skinned.
  if (!m_hasScrollBarInfo) SkinControls.reset(xcScrollbar);
  ISkinManager& manager = EnsureSkinManager();
  manager.RegisterSkinData(this);
  if (m_formType == TSkinFormType::sfMainform) {
    manager.InstallHook();
    if (m_active) {
      // An active main form with no skin drops back to inactive instead of scheduling.
      if (SkinEmpty) {
        m_active = false;
      } else {
        manager.ScheduleAction(SkinAction::SkinAll, 250);
      }
    }
    // Without main-menu skinning the system menu is not skinned; with it, menu items are not
    // skinned.
    if (!SkinControls.test(xcMainMenu)) {
      SkinControls.reset(xcSystemMenu);
    } else {
      SkinControls.reset(xcMenuItem);
    }
    BuildAppIcon();
    return;
  }
  // Any non-main form turns skinning on and adds itself to the started count.
  manager.SetSkinningOn(true);
  manager.SetStartedCount(manager.StartedCount() + 1);
  if (m_ownerIsForm && m_active) manager.SkinOwnerForm(this);
}

void TSkinData::SetActive(bool value) {
  if (value == m_active) return;
  m_active = value;
  // While reading or designing only the flag changes; FinishLoading acts on it later.
  if (Reading() || m_designing) return;
  switch (m_formType) {
    case TSkinFormType::sfMainform: {
      if (value && SkinEmpty) return;
      ISkinManager& manager = EnsureSkinManager();
      manager.SetActionSkinData(this);
      if (value) {
        manager.ScheduleAction(SkinAction::SkinAll, 250);
        // Activating the main form resets the started count to 1.
        manager.SetStartedCount(1);
      } else {
        manager.ScheduleAction(SkinAction::UnskinAll, 250);
      }
      return;
    }
    case TSkinFormType::sfOnlyThisForm: {
      ISkinManager& manager = EnsureSkinManager();
      // The action target is set before the empty-skin check, unlike the main-form case.
      manager.SetActionSkinData(this);
      if (value && SkinEmpty) return;
      manager.ScheduleAction(value ? SkinAction::SkinAll : SkinAction::UnskinAll, 250);
      return;
    }
    case TSkinFormType::sfDialog:
    case TSkinFormType::sfDLL:
      return;
  }
}

void TSkinData::SetSkinFile(const std::string& path) {
  m_skinFile = path;
  SkinEmpty = true;
  if (m_designing) {
    // In a designer a non-empty path discards the embedded bytes; an empty path keeps them.
    if (!path.empty()) m_store.clear();
    return;
  }
  std::error_code ec;
  // A missing file leaves the old bytes but SkinEmpty is already true.
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  m_store.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  LoadSkin();
  ApplySkinChange();
}

void TSkinData::ApplySkinChange() {
  if (Reading() || m_designing) return;
  // With no manager yet, FinishLoading registers this component first.
  if (!CurrentSkinManager()) FinishLoading();
  ISkinManager& manager = EnsureSkinManager();
  manager.SkinObjectsChanged(this);
  manager.SetActionSkinData(this);
  // A refresh is scheduled only when exactly one component has started.
  if (manager.StartedCount() == 1) manager.ScheduleAction(SkinAction::Refresh, 250);
}

void TSkinData::DecideWindowSkin(HWND, const std::string& className, bool& doSkin) {
  // A handler replaces the built-in rule entirely and decides doSkin alone.
  if (OnFormSkin) {
    OnFormSkin(this, className, doSkin);
    return;
  }
  // Month calendars are never skinned; classes prefixed "Tfr" are left alone when xcFastReport is
  // set.
  if (className == "SysMonthCal32" || (SkinControls.test(xcFastReport) && className.rfind("Tfr", 0) == 0)) {
    doSkin = false;
  }
}

void TSkinData::FireSkinChanged() {
  if (OnSkinChanged) OnSkinChanged(this);
  // The bound method is called even when OnSkinChanged is unset.
  OnSkinChangedMethod(this);
}

}  // namespace skin
