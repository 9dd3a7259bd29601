// Sets and enumerations of the skin component's published properties.
#pragma once

#include <bitset>
#include <cstdint>

namespace skin {

enum TSkinControlType : int {
  xcMainMenu, xcPopupMenu, xcMenuItem, xcToolbar, xcControlbar, xcCombo, xcCheckBox, xcRadioButton,
  xcProgress, xcScrollbar, xcEdit, xcButton, xcBitBtn, xcSpeedButton, xcSpin, xcPanel, xcGroupBox,
  xcStatusBar, xcTab, xcTrackBar, xcSystemMenu, xcFastReport,
  kSkinControlTypeCount
};

enum TSkinOption : int {
  xoMDIScrollbar, xoMenuMerge, xoTransparent, xoPreview, xoParentBackGround, xoNoFocusRect, xoToolbarBK,
  xoMDIChildBorder, xoMenuBG, xoFormScrollbar,
  kSkinOptionCount
};

enum class TSkinFormType : int { sfMainform = 0, sfOnlyThisForm = 1, sfDialog = 2, sfDLL = 3 };

// Bit n of a set is member n, as stored.
using SkinControlSet = std::bitset<kSkinControlTypeCount>;
using SkinOptionSet = std::bitset<kSkinOptionCount>;

// At creation: every control family except menu items and FastReport.
inline SkinControlSet DefaultSkinControls() {
  SkinControlSet set;
  set.set();
  set.reset(xcMenuItem);
  set.reset(xcFastReport);
  return set;
}

inline SkinOptionSet DefaultSkinOptions() {
  SkinOptionSet set;
  set.set(xoPreview);
  set.set(xoToolbarBK);
  return set;
}

}  // namespace skin
