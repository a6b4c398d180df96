#include "tests/support/chooser_world.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTest>
#include <stdexcept>

#include "app/app.h"
#include "app/localized.h"
#include "app/preferences.h"
#include "inspection/indesign.h"
#include "platform/keyboard.h"
#include "platform/system_ticks.h"
#include "tests/fixtures/header_builder.h"
#include "ui/my_list_box.h"

namespace {
void DefaultSettings() {
  Preferences::gAllowOpenHigherVersion = false;
  Preferences::gAllowQuitButtonActiveted = false;
  LocalizedTexts::SetCurrentLanguage("en");
}
}  // namespace

ChooserWorld::ChooserWorld() {
  Apps.UseAsApplicationsFolder();
  DefaultSettings();
}

ChooserWorld::~ChooserWorld() {
  DefaultSettings();
  App::instance()->Files.clear();
  Keyboard::SetSource({});
  System::SetTickSource({});
  InDesign::InstalledApps.clear();
  InDesign::InstalledAppsIncludeBeta.clear();
  InDesign::BootingAppNames.clear();
}

FolderItem ChooserWorld::Add(const QString& version, const QString& suffix) {
  return Apps.AddInDesign(version, suffix);
}

pid_t ChooserWorld::Run(const FolderItem& bundle) { return Apps.Launch(bundle); }

FileClass& ChooserWorld::MakeRecord(uint32_t major, uint32_t minor) {
  InDesign::GetInstalledApps();
  const QByteArray header =
      HeaderBuilder::Header(HeaderBuilder::Kind::Document, HeaderBuilder::Order::Little, major, minor);
  const FolderItem document = HeaderBuilder::WriteDocument(mDocuments.path(), DocumentName, header);
  mRecord = InDesign::MakeNewFileClass(document);
  if (!mRecord) throw std::runtime_error("no record for the document");
  App::instance()->Files = {mRecord};
  return *mRecord;
}

std::unique_ptr<Window1> ChooserWorld::OpenWindow(uint32_t major, uint32_t minor, bool show) {
  MakeRecord(major, minor);
  auto window = std::make_unique<Window1>();
  window->idx = 0;
  window->IsInstalled = !mRecord->App.IsNil();
  // The same flags as the judgement of the batch gives the record.
  window->JudgeFile();
  window->SetAppList();
  window->SetFileInfo();
  window->SetEaseUse();
  window->CheckBox1()->setChecked(Preferences::gAllowOpenHigherVersion);
  window->CheckBox2()->setChecked(Preferences::gAllowQuitButtonActiveted);
  if (!show) return window;
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) throw std::runtime_error("the window does not show");
  return window;
}

std::unique_ptr<Window1> ChooserWorld::EmptyWindow(uint32_t major, uint32_t minor, bool isInstalled) {
  MakeRecord(major, minor);
  auto window = std::make_unique<Window1>();
  window->idx = 0;
  window->IsInstalled = isInstalled;
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) throw std::runtime_error("the window does not show");
  return window;
}

int RowNamed(const myListBox& list, const QString& name) {
  for (int row = 0; row < list.ListCount(); ++row)
    if (list.Cell(row, 0) == name) return row;
  return -1;
}

namespace {
QPoint RowCentre(myListBox& list, int row) {
  QTreeWidgetItem* item = list.topLevelItem(row);
  if (!item) throw std::runtime_error("no such row");
  list.scrollToItem(item);
  return list.visualItemRect(item).center();
}
}  // namespace

void ClickRow(myListBox& list, int row, Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, RowCentre(list, row));
}

void DoubleClickRow(myListBox& list, int row, Qt::KeyboardModifiers modifiers) {
  // The events a double-click gives a widget: the second press comes as the
  // double-click itself (QTest::mouseDClick sends one press more).
  QWidget* viewport = list.viewport();
  const QPoint at = RowCentre(list, row);
  const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
    QApplication::sendEvent(viewport, &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}
