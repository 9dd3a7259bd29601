// Menu objects: building, reading back, state changes, and the failures of
// destroyed menus and bad positions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/user/widgets/widgets.h"

namespace {

// The all-ones value that lookups return for a missing item or a failure. SetMenuDefaultItem also
// accepts it to mean no default.
constexpr UINT kBad = static_cast<UINT>(-1);

// File
//   Open      (id 10)
//   ---------
//   Recent >  Sound (id 21, checked), Zvuky (id 22, grayed)
//   Exit      (id 11)
struct MenuFixture : ::testing::Test {
  // The sub-menu is built first so it can be attached as a pop-up item, after which it is
  // destroyed along with m_menu.
  void SetUp() override {
    m_recent = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(m_recent, MF_STRING | MF_CHECKED, 21, u"Sound"));
    ASSERT_TRUE(AppendMenuA(m_recent, MF_STRING | MF_GRAYED, 22, "Zvuky ptáků"));
    m_menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuA(m_menu, MF_STRING, 10, "&Open"));
    ASSERT_TRUE(AppendMenuA(m_menu, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenuA(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(m_recent), "Recent"));
    ASSERT_TRUE(AppendMenuA(m_menu, MF_STRING, 11, "E&xit"));
  }
  void TearDown() override {
    // Some tests destroy m_menu themselves, so it is checked before being destroyed; m_recent goes
    // with it.
    if (IsMenu(m_menu)) DestroyMenu(m_menu);
  }
  HMENU m_menu = nullptr;
  HMENU m_recent = nullptr;
};

TEST_F(MenuFixture, ReadsBackWhatWasBuilt) {
  EXPECT_EQ(GetMenuItemCount(m_menu), 4);
  EXPECT_EQ(GetMenuItemID(m_menu, 0), 10u);
  EXPECT_EQ(GetMenuItemID(m_menu, 1), 0u);    // separator
  EXPECT_EQ(GetMenuItemID(m_menu, 2), kBad);  // pop-up item
  EXPECT_EQ(GetSubMenu(m_menu, 2), m_recent);
  EXPECT_EQ(GetSubMenu(m_menu, 0), nullptr);

  char text[32];
  // Returns the 5 characters without the terminator, and the & mnemonic marker stays in the text.
  EXPECT_EQ(GetMenuStringA(m_menu, 11, text, sizeof text, MF_BYCOMMAND), 5);
  EXPECT_STREQ(text, "E&xit");
  // Found by command inside the sub-menu; UTF-8 in, UTF-16 out.
  char16_t wide[32];
  // The search by command reaches into the sub-menu. The wide length counts 11 UTF-16 units, one
  // per character.
  EXPECT_EQ(GetMenuStringW(m_menu, 22, wide, 32, MF_BYCOMMAND), 11);
  EXPECT_EQ(std::u16string(wide), u"Zvuky ptáků");
  // Without a buffer: the length; a separator has no text.
  EXPECT_EQ(GetMenuStringA(m_menu, 22, nullptr, 0, MF_BYCOMMAND), static_cast<int>(std::strlen("Zvuky ptáků")));
  // A separator addressed by position has no text, so the call returns 0.
  EXPECT_EQ(GetMenuStringA(m_menu, 1, text, sizeof text, MF_BYPOSITION), 0);
}

TEST_F(MenuFixture, NarrowTextIsCutOnlyBetweenCharacters) {
  // "Zvuky ptá" would split the two bytes of "á" with a 10-byte buffer.
  char text[10];
  const int n = GetMenuStringA(m_menu, 22, text, sizeof text, MF_BYCOMMAND);
  // A 10-byte buffer holds 9 bytes plus the terminator. "Zvuky pt" is 8 bytes, and á would need
  // bytes 9 and 10, so the cut falls back to 8.
  EXPECT_EQ(n, 8);
  EXPECT_STREQ(text, "Zvuky pt");
}

TEST_F(MenuFixture, StateChangesReturnThePreviousState) {
  EXPECT_EQ(GetMenuState(m_menu, 21, MF_BYCOMMAND), MF_CHECKED);
  // Each state setter returns the state the item had before the change.
  EXPECT_EQ(CheckMenuItem(m_menu, 21, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(GetMenuState(m_menu, 21, MF_BYCOMMAND), 0u);
  EXPECT_EQ(EnableMenuItem(m_menu, 22, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
  // The previous state of Open was enabled, which is 0, so the comparison is against MF_ENABLED.
  EXPECT_EQ(EnableMenuItem(m_menu, 0, MF_BYPOSITION | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
  EXPECT_EQ(GetMenuState(m_menu, 10, MF_BYCOMMAND), MF_GRAYED);
  // A pop-up item reports MF_POPUP and its item count in the high byte.
  EXPECT_EQ(GetMenuState(m_menu, 2, MF_BYPOSITION), MF_POPUP | (2u << 8));
  EXPECT_EQ(GetMenuState(m_menu, 1, MF_BYPOSITION), MF_SEPARATOR);
}

// Pairs a call name with a check that returns true when the call fails as expected. The
// captureless lambdas convert to this function pointer.
struct FailingCall {
  const char* name;
  bool (*fails)(HMENU menu);
};

TEST_F(MenuFixture, BadPositionsAndCommandsFailAsThePlatformDoes) {
  // With 4 items, position 4 is one past the end, and id 99 is absent anywhere in the tree. -1
  // converts to the largest position.
  const FailingCall calls[] = {
      {"GetMenuItemID", [](HMENU m) { return GetMenuItemID(m, 4) == kBad && GetMenuItemID(m, -1) == kBad; }},
      {"GetSubMenu", [](HMENU m) { return GetSubMenu(m, 99) == nullptr; }},
      {"GetMenuState", [](HMENU m) { return GetMenuState(m, 99, MF_BYCOMMAND) == kBad; }},
      {"EnableMenuItem", [](HMENU m) { return EnableMenuItem(m, 4, MF_BYPOSITION) == -1; }},
      {"CheckMenuItem", [](HMENU m) { return CheckMenuItem(m, 99, MF_BYCOMMAND) == static_cast<DWORD>(-1); }},
      {"GetMenuString", [](HMENU m) {
         char b[8] = "x";
         return GetMenuStringA(m, 7, b, 8, MF_BYPOSITION) == 0;
       }},
      {"RemoveMenu", [](HMENU m) { return !RemoveMenu(m, 4, MF_BYPOSITION); }},
      {"DeleteMenu", [](HMENU m) { return !DeleteMenu(m, 99, MF_BYCOMMAND); }},
      {"SetMenuDefaultItem", [](HMENU m) { return !SetMenuDefaultItem(m, 99, FALSE); }},
      {"InsertMenu by command", [](HMENU m) { return !InsertMenuA(m, 99, MF_BYCOMMAND, 5, "x"); }},
      {"GetMenuItemInfo", [](HMENU m) {
         MENUITEMINFOA info;
         info.fMask = MIIM_ID;
         return !GetMenuItemInfoA(m, 4, TRUE, &info);
       }},
  };
  for (const auto& call : calls) EXPECT_TRUE(call.fails(m_menu)) << call.name;
  // Checks that none of the failed calls changed the menu.
  EXPECT_EQ(GetMenuItemCount(m_menu), 4) << "a failed call changed the menu";
}

TEST_F(MenuFixture, DestroyedMenusFailEveryCallAndTakeTheirSubMenus) {
  ASSERT_TRUE(DestroyMenu(m_menu));
  EXPECT_FALSE(IsMenu(m_menu));
  EXPECT_FALSE(IsMenu(m_recent)) << "the sub-menu dies with its menu";
  const FailingCall calls[] = {
      {"DestroyMenu", [](HMENU m) { return !DestroyMenu(m); }},
      {"GetMenuItemCount", [](HMENU m) { return GetMenuItemCount(m) == -1; }},
      {"AppendMenu", [](HMENU m) { return !AppendMenuA(m, MF_STRING, 1, "x"); }},
      {"GetMenuItemID", [](HMENU m) { return GetMenuItemID(m, 0) == kBad; }},
      {"GetMenuState", [](HMENU m) { return GetMenuState(m, 0, MF_BYPOSITION) == kBad; }},
      {"SetMenuItemInfo", [](HMENU m) {
         MENUITEMINFOA info;
         info.fMask = MIIM_ID;
         return !SetMenuItemInfoA(m, 0, TRUE, &info);
       }},
  };
  for (const auto& call : calls) {
    EXPECT_TRUE(call.fails(m_menu)) << call.name;
    // Each call must also fail on the sub-menu, because it was destroyed with its parent.
    EXPECT_TRUE(call.fails(m_recent)) << call.name << " (sub-menu)";
  }
  // A new menu may reuse the slot; the old handle still fails.
  HMENU fresh = CreatePopupMenu();
  EXPECT_EQ(GetMenuItemCount(m_menu), -1);
  EXPECT_EQ(GetMenuItemCount(fresh), 0);
  DestroyMenu(fresh);
}

TEST_F(MenuFixture, RemoveKeepsTheSubMenuDeleteDestroysIt) {
  // RemoveMenu detaches Recent without destroying it. After it is reinserted at position 0,
  // DeleteMenu destroys it, and Open returns to position 0.
  ASSERT_TRUE(RemoveMenu(m_menu, 2, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(m_recent));
  EXPECT_EQ(GetMenuItemCount(m_menu), 3);
  ASSERT_TRUE(InsertMenuA(m_menu, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(m_recent), "Again"));
  EXPECT_EQ(GetSubMenu(m_menu, 0), m_recent);
  ASSERT_TRUE(DeleteMenu(m_menu, 0, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(m_recent));
  EXPECT_EQ(GetMenuItemID(m_menu, 0), 10u);
}

TEST_F(MenuFixture, ItemInfoReadsAndWritesEachMaskPart) {
  MENUITEMINFOA info;
  char text[4];
  info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU | MIIM_DATA;
  info.dwTypeData = text;
  info.cch = sizeof text;
  ASSERT_TRUE(GetMenuItemInfoA(m_menu, 2, TRUE, &info));
  EXPECT_EQ(info.hSubMenu, m_recent);
  EXPECT_EQ(info.fType, MFT_STRING);
  EXPECT_STREQ(text, "Rec");  // cut to cch - 1, terminated
  // cch reports the 3 characters copied, not counting the terminator.
  EXPECT_EQ(info.cch, 3u);

  // Without a buffer only the length comes back.
  MENUITEMINFOW wide;
  wide.fMask = MIIM_STRING;
  ASSERT_TRUE(GetMenuItemInfoW(m_menu, 22, FALSE, &wide));
  // The length is counted in UTF-16 units: 11 for the Czech text.
  EXPECT_EQ(wide.cch, 11u);

  // Writing: new text, id, owner-draw type and data, default state.
  MENUITEMINFOW set;
  set.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_DATA | MIIM_STATE;
  set.wID = 12;
  set.fType = MFT_OWNERDRAW;
  set.fState = MFS_DEFAULT | MFS_CHECKED;
  set.dwItemData = 0xABCD;
  char16_t name[] = u"Zavřít";
  set.dwTypeData = name;
  ASSERT_TRUE(SetMenuItemInfoW(m_menu, 11, FALSE, &set));
  MENUITEMINFOA back;
  back.fMask = MIIM_ID | MIIM_FTYPE | MIIM_DATA | MIIM_STATE;
  // Reads position 3 (Exit, now id 12) through the narrow call. This shows that the wide write and
  // the narrow read reach the same item.
  ASSERT_TRUE(GetMenuItemInfoA(m_menu, 3, TRUE, &back));
  EXPECT_EQ(back.wID, 12u);
  EXPECT_EQ(back.fType, MFT_OWNERDRAW);
  EXPECT_EQ(back.dwItemData, 0xABCDu);
  EXPECT_EQ(back.fState, MFS_DEFAULT | MFS_CHECKED);
  char16_t out[16];
  EXPECT_EQ(GetMenuStringW(m_menu, 12, out, 16, MF_BYCOMMAND), 0) << "owner-drawn items have no string";

  // A bad cbSize is refused.
  MENUITEMINFOA bad;
  // A cbSize of 8 is smaller than the structure, so the call is refused.
  bad.cbSize = 8;
  bad.fMask = MIIM_ID;
  EXPECT_FALSE(GetMenuItemInfoA(m_menu, 0, TRUE, &bad));
  EXPECT_FALSE(GetMenuItemInfoA(m_menu, 0, TRUE, nullptr));
}

TEST_F(MenuFixture, InsertMenuItemPlacesByPositionOrBeforeACommand) {
  MENUITEMINFOA info;
  info.fMask = MIIM_ID | MIIM_STRING;
  char first[] = "First";
  info.dwTypeData = first;
  info.wID = 1;
  ASSERT_TRUE(InsertMenuItemA(m_menu, 0, TRUE, &info));
  info.wID = 2;
  ASSERT_TRUE(InsertMenuItemA(m_menu, 11, FALSE, &info));  // before Exit
  info.wID = 3;
  ASSERT_TRUE(InsertMenuItemA(m_menu, 1000, TRUE, &info));  // past the end appends
  // First goes in at 0 and shifts the rest down. Id 2 lands just before Exit, and the out-of-range
  // position 1000 appends 3 at the end.
  const UINT expected[] = {1, 10, 0, kBad, 2, 11, 3};
  ASSERT_EQ(GetMenuItemCount(m_menu), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GetMenuItemID(m_menu, i), expected[i]) << i;
}

TEST_F(MenuFixture, DefaultItemIsUniqueAndClearable) {
  ASSERT_TRUE(SetMenuDefaultItem(m_menu, 10, FALSE));
  // Setting Exit by position 3 clears the default flag on Open, so only one default remains.
  ASSERT_TRUE(SetMenuDefaultItem(m_menu, 3, TRUE));
  EXPECT_EQ(GetMenuDefaultItem(m_menu, FALSE, 0), 11u);
  EXPECT_EQ(GetMenuState(m_menu, 10, MF_BYCOMMAND) & MF_DEFAULT, 0u);
  // kBad clears the default, and GetMenuDefaultItem then reports kBad.
  ASSERT_TRUE(SetMenuDefaultItem(m_menu, kBad, FALSE));
  EXPECT_EQ(GetMenuDefaultItem(m_menu, TRUE, 0), kBad);
}

TEST_F(MenuFixture, MenusCannotContainThemselvesAndLoopsStayFinite) {
  // A menu cannot contain itself, whether through AppendMenu or SetMenuItemInfo.
  EXPECT_FALSE(AppendMenuA(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(m_menu), "self"));
  MENUITEMINFOA info;
  info.fMask = MIIM_SUBMENU;
  info.hSubMenu = m_menu;
  EXPECT_FALSE(SetMenuItemInfoA(m_menu, 0, TRUE, &info));
  // A loop through two menus: the command search still ends.
  info.hSubMenu = m_menu;
  // m_recent's first item now opens m_menu, which forms a cycle through two menus.
  ASSERT_TRUE(SetMenuItemInfoA(m_recent, 0, TRUE, &info));
  // The search for the absent command 4242 still ends and reports kBad.
  EXPECT_EQ(GetMenuState(m_menu, 4242, MF_BYCOMMAND), kBad);
  // Breaking the loop again so that destroying frees each menu once.
  ASSERT_TRUE(RemoveMenu(m_recent, 0, MF_BYPOSITION));
}

TEST(MenuItems, OwnerDrawAndSeparatorItemsKeepTheirData) {
  HMENU menu = CreatePopupMenu();
  // With MF_OWNERDRAW, the string argument is stored as the item data 0x1234 rather than read as
  // text.
  ASSERT_TRUE(AppendMenuA(menu, MF_OWNERDRAW, 5, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(0x1234))));
  ASSERT_TRUE(AppendMenuW(menu, MF_SEPARATOR, 0, nullptr));
  MENUITEMINFOA info;
  info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID;
  ASSERT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &info));
  EXPECT_EQ(info.fType, MFT_OWNERDRAW);
  EXPECT_EQ(info.dwItemData, 0x1234u);
  EXPECT_EQ(info.wID, 5u);
  ASSERT_TRUE(GetMenuItemInfoA(menu, 1, TRUE, &info));
  EXPECT_EQ(info.fType, MFT_SEPARATOR);
  EXPECT_TRUE(DestroyMenu(menu));
}

}  // namespace
