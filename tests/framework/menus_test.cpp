// Menus: the platform menu built from the items, WM_COMMAND reaching the
// item's OnClick, shortcuts, the menu bar of a form, pop-up menus and
// owner-drawn items measured the standard way first.
#include <gtest/gtest.h>

#include "framework/form.h"
#include "framework/menus.h"
#include "platform/display/virtual_keys.h"
#include "platform/gdi/gdi.h"
#include "platform/user/widgets/menu_bar.h"
#include "platform/user/widgets/menu_calls.h"
#include "tests/framework/framework_fixture.h"

namespace framework {
namespace {

TEST(ShortCutText, NamesKeysWithTheirModifiers) {
  struct Case {
    TShortCut shortCut;
    const char* text;
  };
  // VK_F1 + 4 is F5. A key with no name, 0xFF here, gives empty text even with a modifier, as does
  // 0.
  const Case cases[] = {
      {static_cast<TShortCut>(scCtrl | 'O'), "Ctrl+O"},
      {static_cast<TShortCut>(scShift | (VK_F1 + 4)), "Shift+F5"},
      {static_cast<TShortCut>(scAlt | VK_DELETE), "Alt+Del"},
      {static_cast<TShortCut>(scShift | scCtrl | '7'), "Shift+Ctrl+7"},
      {VK_RETURN, "Enter"},
      {0, ""},
      {static_cast<TShortCut>(scCtrl | 0xFF), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortCutToText(c.shortCut), c.text) << c.shortCut;
}

TEST(MenuItems, TreeKeepsNoCyclesAndCommandsAreUniqueAndForgotten) {
  TPopupMenu menu(nullptr);
  auto* a = new TMenuItem(&menu);
  auto* b = new TMenuItem(&menu);
  menu.Items()->Add(a);
  a->Add(b);
  // Adding an item under its own child is refused, so b keeps no children and a stays under the
  // root.
  b->Add(a);  // would make a cycle
  EXPECT_EQ(b->Count(), 0);
  EXPECT_EQ(a->Parent(), menu.Items());
  EXPECT_NE(a->Command(), b->Command());
  // Commands are unique and can be looked up by number. Deleting an item removes it both from its
  // parent and from that lookup.
  EXPECT_EQ(TMenuItem::FindByCommand(b->Command()), b);
  EXPECT_EQ(b->Menu(), &menu);
  const UINT gone = b->Command();
  delete b;
  EXPECT_EQ(a->Count(), 0) << "a freed item leaves its parent";
  EXPECT_EQ(TMenuItem::FindByCommand(gone), nullptr);
  // A negative index inserts at the front, which pushes a to index 1.
  menu.Items()->Insert(-5, new TMenuItem(&menu));
  EXPECT_EQ(menu.Items()->Count(), 2);
  EXPECT_EQ(menu.Items()->IndexOf(a), 1);
}

class Menus : public framework_test::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    m_form = std::make_unique<TForm>(nullptr);
    m_form->SetBorderStyle(TFormBorderStyle::bsSingle);
    m_form->SetClientWidth(300);
    m_form->SetClientHeight(200);
    m_form->SetLeft(100);
    m_form->SetTop(100);
  }
  void TearDown() override {
    m_form.reset();
    FrameworkFixture::TearDown();
  }
  // Items are created with the form as owner, and each click appends the item's caption to
  // m_clicked.
  TMenuItem* AddItem(TMenuItem* parent, const std::string& caption) {
    auto* item = new TMenuItem(m_form.get());
    item->SetCaption(caption);
    item->OnClick.Code = [this, caption](TObject*) { m_clicked.push_back(caption); };
    parent->Add(item);
    return item;
  }
  // Reads by position, so separators count like any other item.
  static std::string MenuString(HMENU menu, int position) {
    char text[64] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
  }

  std::unique_ptr<TForm> m_form;
  std::vector<std::string> m_clicked;
};

TEST_F(Menus, MainMenuIsTheFormsBarAndCommandsReachOnClick) {
  auto* menu = new TMainMenu(m_form.get());
  TMenuItem* file = AddItem(menu->Items(), "&Soubor");
  TMenuItem* open = AddItem(file, "Otevřít");
  open->SetShortCut(static_cast<TShortCut>(scCtrl | 'O'));
  AddItem(file, "-");
  TMenuItem* quit = AddItem(file, "Konec");
  TMenuItem* hidden = AddItem(file, "Skrytá");
  hidden->SetVisible(false);
  m_form->SetMenu(menu);
  m_form->Show();
  PumpUntilIdle();

  HWND hwnd = m_form->Handle();
  HMENU bar = GetMenu(hwnd);
  ASSERT_NE(bar, nullptr);
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200) << "the bar does not eat the client area";
  EXPECT_EQ(MenuString(bar, 0), "&Soubor");
  HMENU sub = GetSubMenu(bar, 0);
  // Three of the four children appear: the hidden item is left out while the separator counts,
  // which puts quit at position 2.
  ASSERT_EQ(GetMenuItemCount(sub), 3) << "the hidden item is left out";
  // The shortcut's text follows the caption after a tab.
  EXPECT_EQ(MenuString(sub, 0), "Otevřít\tCtrl+O");
  EXPECT_EQ(GetMenuItemID(sub, 2), quit->Command());

  SendMessageW(hwnd, WM_COMMAND, quit->Command(), 0);
  quit->SetEnabled(false);
  SendMessageW(hwnd, WM_COMMAND, quit->Command(), 0);
  EXPECT_EQ(m_clicked, std::vector<std::string>{"Konec"}) << "a disabled item does not click";
  // The sub-menu is fetched again after the change instead of reusing sub.
  sub = GetSubMenu(GetMenu(hwnd), 0);
  EXPECT_TRUE(GetMenuState(sub, quit->Command(), MF_BYCOMMAND) & MF_GRAYED) << "the bar follows the item";

  // A command of an item that is gone does nothing.
  const UINT gone = hidden->Command();
  delete hidden;
  SendMessageW(hwnd, WM_COMMAND, gone, 0);
  EXPECT_EQ(m_clicked.size(), 1u);

  // The shortcut, pressed while the form has the focus; the same key
  // without Ctrl is no shortcut.
  Display().PressKey('O');
  Display().ReleaseKey('O');
  Application().ProcessMessages();
  EXPECT_EQ(m_clicked.size(), 1u);
  // Ctrl is held around this press, so this second attempt matches Ctrl+O, while the first, 'O'
  // alone, clicked nothing.
  Display().PressKey(VK_CONTROL);
  Display().PressKey('O');
  Display().ReleaseKey('O');
  Display().ReleaseKey(VK_CONTROL);
  Application().ProcessMessages();  // the framework's loop, where shortcuts are looked up
  EXPECT_EQ(m_clicked, (std::vector<std::string>{"Konec", "Otevřít"}));

  // Freed, the menu leaves the bar.
  delete menu;
  EXPECT_EQ(m_form->Menu(), nullptr);
  EXPECT_EQ(GetMenu(hwnd), nullptr);
}

TEST_F(Menus, ItemStateReachesThePlatformMenu) {
  TPopupMenu menu(m_form.get());
  TMenuItem* a = AddItem(menu.Items(), "A");
  TMenuItem* b = AddItem(menu.Items(), "B");
  a->SetChecked(true);
  b->SetDefault(true);
  HMENU h = menu.Handle();
  EXPECT_TRUE(GetMenuState(h, a->Command(), MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_EQ(GetMenuDefaultItem(h, FALSE, 0), b->Command());
  // Setting a default clears the other item's default on the same level. The handle is fetched
  // again after each change.
  a->SetDefault(true);
  EXPECT_FALSE(b->Default()) << "one default per level";
  h = menu.Handle();
  EXPECT_EQ(GetMenuDefaultItem(h, FALSE, 0), a->Command());
  a->SetChecked(false);
  EXPECT_FALSE(GetMenuState(menu.Handle(), a->Command(), MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(Menus, PopupChoosesAnItemAndOwnerDrawGetsTheStandardSizeFirst) {
  m_form->Show();
  PumpUntilIdle();
  TPopupMenu menu(m_form.get());
  TMenuItem* plain = AddItem(menu.Items(), "Obyčejná");
  TMenuItem* drawn = AddItem(menu.Items(), "Kreslená položka");
  SIZE standard{};
  RECT drawnRect{};
  int draws = 0;
  drawn->OnMeasureItem = [&](TMenuItem* sender, HDC dc, int& width, int& height) {
    EXPECT_EQ(sender, drawn);
    standard = SIZE{width, height};
    EXPECT_EQ(width, sender->StandardSize(dc).cx);
    height += 10;
  };
  drawn->OnDrawItem = [&](TMenuItem*, HDC dc, const RECT& rect, bool) {
    ++draws;
    drawnRect = rect;
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &rect, red);
    DeleteObject(red);
  };
  int popups = 0;
  menu.OnPopup.Code = [&](TObject*) { ++popups; };
  std::uint32_t drawnPixel = 0;
  // The steps run while Popup's own loop waits for input. The first saves a picture and samples
  // the screen at the middle of the drawn item, converting that point from the popup window
  // (#32768, the standard popup menu class) to screen coordinates. Then two Down presses and Enter
  // choose the second, owner-drawn item.
  Script({[&] {
            SavePng("popup_menu");
            POINT mid{(drawnRect.left + drawnRect.right) / 2, (drawnRect.top + drawnRect.bottom) / 2};
            HWND popup = FindWindowW(u"#32768", nullptr);
            ClientToScreen(popup, &mid);
            drawnPixel = ScreenPixel(mid.x, mid.y) & 0xFFFFFF;
            Display().PressKey(VK_DOWN);
          },
          [&] { Display().PressKey(VK_DOWN); }, [&] { Display().PressKey(VK_RETURN); }});
  menu.Popup(150, 150);
  PumpUntilIdle();
  EXPECT_EQ(popups, 1);
  EXPECT_GT(standard.cx, 0);
  // The measure handler saw the standard size before adding 10, and the drawn rectangle's height
  // shows that its change was used.
  EXPECT_GE(standard.cy, GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(drawnRect.bottom - drawnRect.top, standard.cy + 10);
  EXPECT_GT(draws, 0);
  EXPECT_EQ(drawnPixel, 0xFF0000u) << "the handler's drawing is on the screen";
  EXPECT_EQ(m_clicked, std::vector<std::string>{"Kreslená položka"});
  (void)plain;
}

}  // namespace
}  // namespace framework
