#pragma once
// A chooser window over a real record in a real test world: fake InDesign bundles in a
// temporary Applications folder, a document with a real header, the record made from
// it as the only one of App's batch, and the window built as its creator builds it.
#include <QTemporaryDir>
#include <memory>

#include "inspection/file_class.h"
#include "tests/fixtures/test_world.h"
#include "ui/window1.h"

class myListBox;

class ChooserWorld {
 public:
  // Starts from the default settings, in English.
  ChooserWorld();
  // Empties the batch, restores the settings, the language, the keyboard and the clock;
  // the bundles' processes end with the world.
  ~ChooserWorld();

  TestWorld::FakeApplications Apps;
  // The file name of the document that MakeRecord writes.
  QString DocumentName = QStringLiteral("Layout.indd");

  // A bundle as the BundleSpec describes it.
  FolderItem Add(const TestWorld::BundleSpec& spec) { return Apps.AddBundle(spec); }
  // A release bundle of that version (suffix " Beta" or " Prerelease" for the others).
  FolderItem Add(const QString& version, const QString& suffix = QString());
  // Starts the bundle's fake InDesign; it runs until quit or the world ends.
  pid_t Run(const FolderItem& bundle);

  // Reads the installed InDesigns and makes the record of a document saved by
  // major.minor, the only one of App's batch.
  FileClass& MakeRecord(uint32_t major, uint32_t minor);
  FileClass& Record() const { return *mRecord; }

  // MakeRecord, then the window for it, filled and shown as App shows a chooser window
  // (flags, list, head, usable rows, check boxes from the settings); shown, but not
  // modally, unless show is false (the test then runs it modally itself).
  std::unique_ptr<Window1> OpenWindow(uint32_t major, uint32_t minor, bool show = true);
  // An empty window for the batch's record, shown, whose list the test fills itself.
  std::unique_ptr<Window1> EmptyWindow(uint32_t major, uint32_t minor, bool isInstalled);

 private:
  QTemporaryDir mDocuments;
  FileClassRef mRecord;
};

// The list's row whose column-0 text is name, -1 when there is none.
int RowNamed(const myListBox& list, const QString& name);
// Clicks a row of the list as the user does, with the keys held that the mouse events
// carry.
void ClickRow(myListBox& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DoubleClickRow(myListBox& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
