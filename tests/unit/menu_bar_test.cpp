#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

#include "app/app.h"
#include "app/localized.h"
#include "tests/support/modal_answerer.h"
#include "ui/change_log_module.h"
#include "ui/cocoa_menu.h"
#include "ui/main_menu_bar.h"
#include "ui/window_prefs.h"

namespace {

struct ItemRow {
  const char* menu;
  const char* name;
  const std::type_info& type;
  const char* text;
  const char* shortcut;
  bool autoEnabled;
};

// Every menu in order, each with its items in order.
const ItemRow kItems[] = {
    {"FileMenu", "FileClose", typeid(CocoaMenu::CocoaMenuItemClose), "Close", "Cmd+W", true},
    {"FileMenu", "AppAbout", typeid(ApplicationMenuItem), nullptr, "", true},
    {"FileMenu", "FilePreferences", typeid(ApplicationMenuItem), "Preferences...", "Cmd+,", true},
    {"FileMenu", "FileSeparator1", typeid(ApplicationMenuItem), "-", "", true},
    {"FileMenu", "FileQuit", typeid(QuitMenuItem), "Quit", "Cmd+Q", true},
    {"EditMenu", "EditUndo", typeid(CocoaMenu::CocoaMenuItemUndo), "&Undo", "Cmd+Z", true},
    {"EditMenu", "EditRedo", typeid(CocoaMenu::CocoaMenuItemRedo), "Redo", "Cmd+Shift+Z", true},
    {"EditMenu", "EditSeparator1", typeid(MenuItem), "-", "", true},
    {"EditMenu", "EditCut", typeid(MenuItem), "Cut", "Cmd+X", true},
    {"EditMenu", "EditCopy", typeid(MenuItem), "Copy", "Cmd+C", true},
    {"EditMenu", "EditPaste", typeid(MenuItem), "Paste", "Cmd+V", true},
    {"EditMenu", "EditClear", typeid(MenuItem), "Delete", "", true},
    {"EditMenu", "EditSelectAll", typeid(CocoaMenu::CocoaMenuItemSelectAll), "Select All", "Cmd+A", true},
    {"WindowMenu", "WindowMinimize", typeid(CocoaMenu::MenuItemMinimize), "Minimize", "Cmd+M", false},
    {"WindowMenu", "WindowZoom", typeid(CocoaMenu::MenuItemZoom), "Zoom", "", false},
    {"WindowMenu", "WindowSeparator1", typeid(MenuItem), "-", "", true},
    {"WindowMenu", "WindowBringAlltoFront", typeid(CocoaMenu::MenuItemBringAllToFront), "Bring All to Front", "",
     false},
    {"HelpMenu", "HelpChangeLog", typeid(MenuItem), "Change Log", "", true},
};

TEST(MenuBarTest, MenusAndItemsStandInOrderWithTheirNamesTextsShortcutsAndClasses) {
  MainMenuBar* bar = MainMenuBar::Instance();
  ASSERT_EQ(bar->Count(), 4);
  const QStringList titles{"FileMenu", "EditMenu", "WindowMenu", "HelpMenu"};
  const QStringList texts{"File", "Edit", "Window", "Help"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bar->Item(i)->Name(), titles[i]);
    EXPECT_EQ(bar->Item(i)->Text(), texts[i]);
  }
  QMap<QString, int> position;
  for (const ItemRow& row : kItems) {
    MenuItem* menu = bar->Child(row.menu);
    ASSERT_NE(menu, nullptr);
    const int index = position[row.menu]++;
    MenuItem* item = menu->Item(index);
    ASSERT_NE(item, nullptr) << row.name;
    EXPECT_EQ(item->Name(), row.name);
    EXPECT_TRUE(typeid(*item) == row.type) << row.name;
    if (row.text) {
      EXPECT_EQ(item->Text(), row.text) << row.name;
    }
    EXPECT_EQ(item->ShortcutText(), row.shortcut) << row.name;
    EXPECT_EQ(item->AutoEnabled, row.autoEnabled) << row.name;
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->isSeparator(), QString(row.text) == "-") << row.name;
    EXPECT_EQ(bar->FindItem(row.name), item);
  }
  for (auto it = position.cbegin(); it != position.cend(); ++it) EXPECT_EQ(bar->Child(it.key())->Count(), it.value());
}

TEST(MenuBarTest, OneMenuTreeServesEveryWindow) {
  EXPECT_EQ(MainMenuBar::Instance(), App::instance()->MenuBar);
  QWidget first, second;
  QMenuBar* a = MainMenuBar::Instance()->CreateMenuBar(&first);
  QMenuBar* b = MainMenuBar::Instance()->CreateMenuBar(&second);
  EXPECT_EQ(a->actions(), b->actions());
  MenuItem* zoom = MainMenuBar::Instance()->FindItem("WindowZoom");
  zoom->SetEnabled(false);
  EXPECT_FALSE(a->actions().at(2)->menu()->actions().at(1)->isEnabled());
  zoom->SetEnabled(true);
  EXPECT_TRUE(b->actions().at(2)->menu()->actions().at(1)->isEnabled());
}

TEST(MenuBarTest, CommandShortcutsMapToTheCommandKey) {
  // Qt's Ctrl is Command on macOS and Ctrl elsewhere.
  EXPECT_EQ(MainMenuBar::Instance()->FindItem("EditRedo")->shortcut(), QKeySequence("Ctrl+Shift+Z"));
  EXPECT_EQ(MainMenuBar::Instance()->FindItem("FilePreferences")->shortcut(), QKeySequence("Ctrl+,"));
  EXPECT_EQ(MainMenuBar::Instance()->FindItem("WindowMinimize")->shortcut(), QKeySequence("Ctrl+M"));
  EXPECT_TRUE(MainMenuBar::Instance()->FindItem("WindowZoom")->shortcut().isEmpty());
}

TEST(MenuBarTest, TheGlobalAccessorsFindTheirItems) {
  EXPECT_EQ(AppAbout()->Name(), "AppAbout");
  EXPECT_EQ(WindowMinimize()->Name(), "WindowMinimize");
  EXPECT_EQ(WindowZoom()->Name(), "WindowZoom");
  EXPECT_EQ(WindowBringAlltoFront()->Name(), "WindowBringAlltoFront");
  EXPECT_EQ(MainMenuBar::Instance()->FindItem("NoSuchItem"), nullptr);
}

// A window opened beside a modal one would stand behind it, out of reach until the modal
// one is answered: Preferences and Change Log are off while one is up, About stays on.
TEST(MenuBarTest, PreferencesAndChangeLogAreOffWhileAModalWindowIsUp) {
  MainMenuBar* bar = MainMenuBar::Instance();
  const auto enabled = [bar](const char* name) { return bar->FindItem(name)->Enabled(); };
  bar->UpdateMenus();
  ASSERT_TRUE(enabled("FilePreferences") && enabled("HelpChangeLog"));

  // What the handlers answered, whether a window opened, and the items' states.
  std::optional<std::map<std::string, bool>> during;
  ModalAnswerer answerer;
  // Answered once the alert has the focus, as a user answers it.
  answerer.PressWhen("OK", [&] {
    if (!QApplication::focusWidget()) return false;
    std::map<std::string, bool> seen;
    // A shortcut reaches the handlers without the menus being updated first.
    seen["preferences handled"] = App::instance()->_FilePreferences_Action();
    seen["change log handled"] = App::instance()->_HelpChangeLog_Action();
    seen["window opened"] = WindowPrefs::Current() || ChangeLogModule::Current();
    bar->UpdateMenus();
    for (const char* name : {"FilePreferences", "HelpChangeLog", "AppAbout"}) seen[name] = enabled(name);
    during = seen;
    return true;
  });
  QMessageBox alert(QMessageBox::Information, "Vorn Id", "An alert", QMessageBox::Ok);
  alert.exec();

  ASSERT_TRUE(during) << "the alert was not answered";
  const std::map<std::string, bool> expected{{"preferences handled", false}, {"change log handled", false},
                                             {"window opened", false},       {"FilePreferences", false},
                                             {"HelpChangeLog", false},       {"AppAbout", true}};
  EXPECT_EQ(*during, expected);
  if (WindowPrefs::Current()) WindowPrefs::Current()->close();
  ChangeLogModule::Release();

  // Back on as the alert goes, with no other window to take the focus and update them.
  EXPECT_TRUE(enabled("FilePreferences"));
  EXPECT_TRUE(enabled("HelpChangeLog"));
}

}  // namespace
