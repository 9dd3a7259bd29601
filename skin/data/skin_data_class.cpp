// TSkinData's published properties, in their published order, and its
// registration under "TSkinData".
#include "skin/data/skin_data_class.h"

#include "framework/class_info.h"
#include "skin/data/skin_data.h"

namespace skin {

namespace {

using framework::TObject;
using framework::TPropInfo;
using framework::TPropKind;

// Converts the framework's TObject with static_cast, so every accessor below assumes the class
// info only ever hands it a TSkinData.
TSkinData& Self(TObject& o) { return static_cast<TSkinData&>(o); }
const TSkinData& Self(const TObject& o) { return static_cast<const TSkinData&>(o); }

// Factory that the class info uses to build a TSkinData under `owner`.
framework::TComponent* Create(framework::TComponent* owner) { return new TSkinData(owner); }

// Builds an ordinal property (integer, enumeration or set) whose value travels as int64. `names`
// lists the enumeration or set members in ordinal or bit order, and every property built here
// carries a default.
TPropInfo Ordinal(std::string name, TPropKind kind, std::vector<std::string> names, std::int64_t defaultValue,
                  std::function<std::int64_t(const TSkinData&)> get, std::function<void(TSkinData&, std::int64_t)> set) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = kind;
  p.Names = std::move(names);
  p.HasDefault = true;
  p.DefaultOrd = defaultValue;
  // The typed getter and setter are wrapped so the framework can call them with a plain TObject.
  p.GetOrd = [get](const TObject& o) { return get(Self(o)); };
  p.SetOrd = [set](TObject& o, std::int64_t v) { set(Self(o), v); };
  return p;
}

// A boolean is published as the two-member enumeration False/True. Reading maps true to 1; writing
// treats any nonzero ordinal as true, so an ordinal of 2 sets true.
TPropInfo Boolean(std::string name, bool defaultValue, std::function<bool(const TSkinData&)> get,
                  std::function<void(TSkinData&, bool)> set) {
  return Ordinal(
      std::move(name), TPropKind::Enumeration, {"False", "True"}, defaultValue ? 1 : 0,
      [get](const TSkinData& d) -> std::int64_t { return get(d) ? 1 : 0; },
      [set](TSkinData& d, std::int64_t v) { set(d, v != 0); });
}

// String counterpart of Ordinal: it also marks a default, but the value is passed as text.
TPropInfo Text(std::string name, std::string defaultValue, std::function<std::string(const TSkinData&)> get,
               std::function<void(TSkinData&, const std::string&)> set) {
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = TPropKind::String;
  p.HasDefault = true;
  p.DefaultStr = std::move(defaultValue);
  p.GetStr = [get](const TObject& o) { return get(Self(o)); };
  p.SetStr = [set](TObject& o, const std::string& v) { set(Self(o), v); };
  return p;
}

// The order must match TSkinControlType because bit n of the stored set is member n. For example,
// "xcMenuItem" is bit 2, one of the two bits DefaultSkinControls clears.
std::vector<std::string> ControlTypeNames() {
  return {"xcMainMenu", "xcPopupMenu",   "xcMenuItem", "xcToolbar",     "xcControlbar", "xcCombo",
          "xcCheckBox", "xcRadioButton", "xcProgress", "xcScrollbar",   "xcEdit",       "xcButton",
          "xcBitBtn",   "xcSpeedButton", "xcSpin",     "xcPanel",       "xcGroupBox",   "xcStatusBar",
          "xcTab",      "xcTrackBar",    "xcSystemMenu", "xcFastReport"};
}

// The order must match TSkinOption for the same reason.
std::vector<std::string> OptionNames() {
  return {"xoMDIScrollbar", "xoMenuMerge", "xoTransparent", "xoPreview",  "xoParentBackGround",
          "xoNoFocusRect",  "xoToolbarBK", "xoMDIChildBorder", "xoMenuBG", "xoFormScrollbar"};
}

// Properties are listed in the order of these AddProp calls, which is the published order.
void Describe(framework::TClassInfo& info) {
  info.AddProp(Boolean(
      "Active", false, [](const TSkinData& d) { return d.Active(); }, [](TSkinData& d, bool v) { d.SetActive(v); }));
  // DisableTag defaults to 99. The int64 written to it is narrowed to int32, the range that
  // MinValue and MaxValue declare.
  TPropInfo tag = Ordinal(
      "DisableTag", TPropKind::Integer, {}, 99, [](const TSkinData& d) { return std::int64_t{d.DisableTag}; },
      [](TSkinData& d, std::int64_t v) { d.DisableTag = static_cast<std::int32_t>(v); });
  tag.MinValue = INT32_MIN;
  tag.MaxValue = INT32_MAX;
  info.AddProp(std::move(tag));
  // Sets pass through unsigned long. The default has all 22 bits set except 2 and 21: 4194303 - 4
  // - 2097152 = 2097147. On writing, bits above the bitset's size are dropped by the bitset
  // constructor.
  info.AddProp(Ordinal(
      "SkinControls", TPropKind::Set, ControlTypeNames(), static_cast<std::int64_t>(DefaultSkinControls().to_ulong()),
      [](const TSkinData& d) { return static_cast<std::int64_t>(d.SkinControls.to_ulong()); },
      [](TSkinData& d, std::int64_t v) { d.SkinControls = SkinControlSet(static_cast<unsigned long>(v)); }));
  // The Options default is xoPreview (bit 3) plus xoToolbarBK (bit 6), which gives 8 + 64 = 72.
  info.AddProp(Ordinal(
      "Options", TPropKind::Set, OptionNames(), static_cast<std::int64_t>(DefaultSkinOptions().to_ulong()),
      [](const TSkinData& d) { return static_cast<std::int64_t>(d.Options.to_ulong()); },
      [](TSkinData& d, std::int64_t v) { d.Options = SkinOptionSet(static_cast<unsigned long>(v)); }));
  // Skin3rd has no default and no value getter or setter. The framework reaches the list object
  // through GetObj instead.
  TPropInfo rows;
  rows.Name = "Skin3rd";
  rows.Kind = TPropKind::Strings;
  rows.GetObj = [](TObject& o) -> framework::TPersistent* { return Self(o).Skin3rdList(); };
  info.AddProp(std::move(rows));
  TPropInfo file = Text(
      "SkinFile", {}, [](const TSkinData& d) { return d.SkinFile(); },
      [](TSkinData& d, const std::string& v) { d.SetSkinFile(v); });
  // SkinFile can be read and written but is not stored.
  file.Stored = false;
  info.AddProp(std::move(file));
  info.AddProp(Text(
      "SkinStore", "(none)", [](const TSkinData& d) { return d.SkinStore(); },
      [](TSkinData& d, const std::string& v) { d.SetSkinStore(v); }));
  // Ordinals 0 to 3 follow TSkinFormType, and the default 0 is sfMainform.
  info.AddProp(Ordinal(
      "SkinFormtype", TPropKind::Enumeration, {"sfMainform", "sfOnlyThisForm", "sfDialog", "sfDLL"}, 0,
      [](const TSkinData& d) { return static_cast<std::int64_t>(d.SkinFormtype()); },
      [](TSkinData& d, std::int64_t v) {
        // An out-of-range ordinal such as 4 or -1 is ignored, and the current form type stays.
        if (v >= 0 && v <= 3) d.SetSkinFormtype(static_cast<TSkinFormType>(v));
      }));
  // Always written: the fixed text is part of what the definition carries.
  info.AddProp(Text(
      "Version", {}, [](const TSkinData& d) { return d.Version(); },
      [](TSkinData& d, const std::string& v) { d.SetVersion(v); }));
  info.AddProp(Boolean(
      "MenuUpdate", true, [](const TSkinData& d) { return d.MenuUpdate; },
      [](TSkinData& d, bool v) { d.MenuUpdate = v; }));
  info.AddProp(Boolean(
      "MenuMerge", false, [](const TSkinData& d) { return d.MenuMerge; },
      [](TSkinData& d, bool v) { d.MenuMerge = v; }));
  // The event property moves the method in as given and returns it by value.
  TPropInfo changed;
  changed.Name = "OnSkinChanged";
  changed.Kind = TPropKind::Event;
  changed.GetMethod = [](const TObject& o) { return Self(o).OnSkinChangedMethod; };
  changed.SetMethod = [](TObject& o, framework::TMethod m) { Self(o).OnSkinChangedMethod = std::move(m); };
  info.AddProp(std::move(changed));
}

}  // namespace

// Function-local statics build the class info once, with TComponent as its parent. The immediately
// invoked lambda fills its properties on the first call only, so every later call returns the same
// filled info.
const framework::TClassInfo& TSkinData::StaticClass() {
  static framework::TClassInfo info("TSkinData", &framework::TComponent::StaticClass(), &Create);
  static const bool built = [] {
    Describe(info);
    return true;
  }();
  (void)built;
  return info;
}

// Each call registers the same static class info.
void RegisterSkinDataClass() { framework::RegisterClass(TSkinData::StaticClass()); }

}  // namespace skin
