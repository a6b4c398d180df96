// The chooser window's list of installed InDesigns and its head: rows, running marks,
// the height per row count, the document's labels, the warnings, and the flags
// recomputed from the InDesigns that really run (fake InDesign processes), and a long
// document name shortened in the middle to the width the window gives it.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/app.h"
#include "inspection/indesign.h"
#include "tests/fixtures/header_builder.h"
#include "tests/fixtures/test_world.h"
#include "tests/support/chooser_world.h"
#include "tests/support/test_app.h"
#include "ui/canvas.h"
#include "ui/elided_label.h"
#include "ui/my_list_box.h"
#include "ui/window1.h"

namespace {

FolderItem WriteDocument(const QString& dir, const QString& name, uint32_t major, uint32_t minor) {
  using namespace HeaderBuilder;
  return HeaderBuilder::WriteDocument(dir, name, Header(Kind::Document, Order::Little, major, minor));
}

// Makes the record the window's document: App.Files(idx).
void UseRecord(Window1& w, const FileClassRef& record) {
  App::instance()->Files = {record};
  w.idx = 0;
}

QStringList Column(const myListBox& list, int column) {
  QStringList texts;
  for (int row = 0; row < list.ListCount(); ++row) texts << list.Cell(row, column);
  return texts;
}

const QString kEllipsis = QString::fromUtf8("\u2026");
const QString kLongNameA =
    "Quarterly catalogue spring collection for the northern region retailers final version A.indd";
const QString kLongNameB =
    "Quarterly catalogue spring collection for the northern region retailers final version B.indd";

// The chooser window of a document of 19.0 with that name, filled and shown as App
// shows it.
std::unique_ptr<Window1> WindowFor(ChooserWorld& world, const QString& documentName) {
  world.DocumentName = documentName;
  return world.OpenWindow(19, 0);
}

// The file-name label, which says what it paints.
ElidedLabel* FileNameLabel(const Window1& w) { return qobject_cast<ElidedLabel*>(w.LabelFileName()); }

// What a plain label of the same size, font, colours and alignment paints for the text.
QImage PlainLabelPainting(const QLabel& like, const QString& text) {
  QWidget holder;
  QLabel plain(&holder);
  plain.setTextFormat(Qt::PlainText);
  plain.setText(text);
  plain.setFont(like.font());
  plain.setPalette(like.palette());
  plain.setAlignment(like.alignment());
  plain.resize(like.size());
  return plain.grab().toImage();
}

// The label paints its shown text, nothing more or less; a shortened one fits the label.
bool PaintsItsShownText(ElidedLabel& label) {
  const QString shown = label.ShownText();
  return label.fontMetrics().horizontalAdvance(shown) <= label.width() &&
         label.grab().toImage() == PlainLabelPainting(label, shown);
}

}  // namespace

class Window1HeadTest : public QObject {
  Q_OBJECT

  QTemporaryDir documents;

 private slots:
  void cleanup() {
    App::instance()->Files.clear();
    InDesign::InstalledApps.clear();
    InDesign::InstalledAppsIncludeBeta.clear();
    InDesign::BootingAppNames.clear();
  }

  void heightFollowsRows_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    QTest::newRow("0") << 0 << 382;
    QTest::newRow("1") << 1 << 382;
    QTest::newRow("4") << 4 << 382;
    QTest::newRow("5") << 5 << 434;
    QTest::newRow("6") << 6 << 460;
    QTest::newRow("7") << 7 << 486;
    QTest::newRow("8") << 8 << 512;
  }

  void heightFollowsRows() {
    QFETCH(int, rows);
    QFETCH(int, height);
    TestWorld::FakeApplications apps;
    apps.UseAsApplicationsFolder();
    for (int i = 0; i < rows; ++i) apps.AddInDesign(QString::number(13 + i) + ".0");
    InDesign::GetInstalledApps();

    Window1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.SetAppList();
    QCOMPARE(w.AppList()->ListCount(), rows);
    QCOMPARE(w.MinHeight(), height);
    QCOMPARE(w.Height(), height);
    // The list is locked to all four edges, so it takes the difference.
    QCOMPARE(w.AppList()->height(), 129 + height - 390);
    QCOMPARE(w.PushButtonOpen()->geometry().bottom() + 1, height - 390 + 270);
  }

  void rowsShowBundlesVersionsAndRunningMarks() {
    TestWorld::FakeApplications apps;
    apps.UseAsApplicationsFolder();
    const FolderItem cs6 = apps.AddInDesign("8.0.2");
    const FolderItem v15 = apps.AddInDesign("15.0");
    const FolderItem v19 = apps.AddInDesign("19.0.1");
    const FolderItem beta = apps.AddInDesign("19.0", " Beta");
    const FolderItem v10 = apps.AddInDesign("10.0");
    const FolderItem notListed = apps.AddInDesign("17.0");
    apps.Launch(v19);
    apps.Launch(beta);
    apps.Launch(notListed);

    // Given out of order: the list sorts by version, numbers by value.
    InDesign::InstalledAppsIncludeBeta = {v19, v15, beta, cs6, v10};
    Window1 w;
    w.SetAppList();
    const myListBox& list = *w.AppList();
    QCOMPARE(Column(list, 1), QStringList({"8.0.2", "10.0", "15.0", "19.0", "19.0.1"}));
    QCOMPARE(Column(list, 0), QStringList({"Adobe InDesign CS6", "Adobe InDesign CC 2014", "Adobe InDesign 2020",
                                           "Adobe InDesign 2024 Beta", "Adobe InDesign 2024"}));
    QCOMPARE(Column(list, 2), QStringList({"", "", "", "Booting", "Booting"}));
    QCOMPARE(list.CellTag(4, 0).value<FolderItem>(), v19);
    QCOMPARE(list.CellTag(0, 0).value<FolderItem>(), cs6);
    QVERIFY(!list.CellTag(0, 1).isValid());
    QCOMPARE(list.ListIndex(), -1);
    for (int row = 0; row < list.ListCount(); ++row) QVERIFY(!list.topLevelItem(row)->icon(0).isNull());
    // The running list was refreshed, the one not installed included.
    QCOMPARE(InDesign::BootingAppNames.size(), 3);
  }

  void bundleWithoutVersionGetsNoRow() {
    TestWorld::FakeApplications apps;
    apps.UseAsApplicationsFolder();
    const FolderItem v19 = apps.AddInDesign("19.0");
    TestWorld::BundleSpec spec = TestWorld::StandardSpec("18.0");
    spec.versionKey = TestWorld::VersionKey::None;
    const FolderItem noVersion = apps.AddBundle(spec);
    InDesign::InstalledAppsIncludeBeta = {noVersion, v19};
    Window1 w;
    w.SetAppList();
    QCOMPARE(Column(*w.AppList(), 1), QStringList({"19.0"}));
  }

  void appNameLabel_data() {
    QTest::addColumn<QString>("appName");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("ver");
    QTest::addColumn<QString>("label");
    QTest::newRow("2024") << "Adobe InDesign 2024.app" << 19 << 0 << "19"
                          << "InDesign 2024 (19.0)";
    QTest::newRow("CC 2019") << "Adobe InDesign CC 2019.app" << 14 << 0 << "14"
                             << "InDesign CC 2019 (14.0)";
    QTest::newRow("CC 2018") << "Adobe InDesign CC 2018.app" << 13 << 0 << "13"
                             << "InDesign CC 2018 (13)";
    QTest::newRow("CS5.5") << "Adobe InDesign CS5.5.app" << 7 << 5 << "7.5"
                           << "InDesign CS5.5 (7.5)";
    QTest::newRow("no version") << "Adobe InDesign 2005.app" << 0 << 0 << "0"
                                << "InDesign 2005 (0)";
    QTest::newRow("none installed") << "" << 19 << 0 << "19"
                                    << " (19.0)";
    QTest::newRow("minor shown from 14") << "Adobe InDesign 2021.app" << 16 << 4 << "16"
                                         << "InDesign 2021 (16.4)";
  }

  void appNameLabel() {
    QFETCH(QString, appName);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, ver);
    QFETCH(QString, label);
    auto record = std::make_shared<FileClass>();
    record->File = WriteDocument(documents.path(), "Layout 1.indd", major, minor);
    record->Vers = {major, minor};
    record->Ver = ver;
    record->AppName = appName;
    Window1 w;
    UseRecord(w, record);
    w.IsInstalled = true;
    w.SetFileInfo();
    QCOMPARE(w.LabelAppName()->text(), label);
    QCOMPARE(w.LabelFileName()->text(), QString("Layout 1.indd"));
    QVERIFY(!w.Canvas1()->Backdrop().isNull());
    QCOMPARE(w.Canvas1()->Backdrop().availableSizes(), QList<QSize>({QSize(46, 46), QSize(92, 92)}));
  }

  // Each warning that holds shows the badge; the last one with a text wins.
  void warnings_data() {
    QTest::addColumn<bool>("needJudgment");
    QTest::addColumn<bool>("bootingApp");
    QTest::addColumn<bool>("bootingOther");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("badge");
    QTest::newRow("nothing wrong") << false << false << false << true << true << "" << false;
    QTest::newRow("fitting one runs with another") << false << true << true << true << true << "" << false;
    QTest::newRow("decision only") << true << false << false << true << true << "" << true;
    QTest::newRow("another runs") << true << false << true << true << true << "Another version of InDesign is booting."
                                  << true;
    QTest::newRow("not installed, another runs")
        << true << false << true << false << true << "The same version of InDesign is not installed." << true;
    QTest::newRow("not installed") << false << false << false << false << true
                                   << "The same version of InDesign is not installed." << true;
    QTest::newRow("empty list") << true << false << true << false << false << "InDesign is not installed." << true;
    QTest::newRow("empty list, all else fine")
        << false << false << false << true << false << "InDesign is not installed." << true;
  }

  void warnings() {
    QFETCH(bool, needJudgment);
    QFETCH(bool, bootingApp);
    QFETCH(bool, bootingOther);
    QFETCH(bool, installed);
    QFETCH(bool, rows);
    QFETCH(QString, message);
    QFETCH(bool, badge);
    auto record = std::make_shared<FileClass>();
    record->File = WriteDocument(documents.path(), "a.indd", 19, 0);
    record->Vers = {19, 0};
    record->Ver = "19";
    record->AppName = "Adobe InDesign 2024.app";
    Window1 w;
    UseRecord(w, record);
    if (rows) w.AppList()->AddRow("Adobe InDesign 2024");
    // A warning of an earlier state is cleared first.
    w.IsInstalled = false;
    w.SetFileInfo();
    w.NeedJudgment = needJudgment;
    w.IsBootingApp = bootingApp;
    w.IsBootingOtherApp = bootingOther;
    w.IsInstalled = installed;
    w.SetFileInfo();
    QCOMPARE(w.LabelMsg()->text(), message);
    QCOMPARE(!w.Canvas2()->Backdrop().isNull(), badge);
    if (badge) QCOMPARE(w.Canvas2()->Backdrop().availableSizes(), QList<QSize>({QSize(32, 32), QSize(64, 64)}));
  }

  // The flags follow the InDesigns that run now: installed 2023 (18), 2024 (19) and
  // 2025 (20), a document of 19.
  void judgeFile_data() {
    QTest::addColumn<QStringList>("running");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("bootingApp");
    QTest::addColumn<bool>("bootingOther");
    QTest::addColumn<bool>("needJudgment");
    QTest::newRow("none runs") << QStringList() << true << false << false << false;
    QTest::newRow("none runs, not installed") << QStringList() << false << false << false << true;
    QTest::newRow("only the fitting one") << QStringList({"19.0"}) << true << true << false << false;
    QTest::newRow("only another") << QStringList({"20.0"}) << true << false << true << true;
    QTest::newRow("fitting and another") << QStringList({"19.0", "18.0"}) << true << true << true << false;
    QTest::newRow("fitting and another, not installed")
        << QStringList({"19.0", "18.0"}) << false << true << true << true;
    QTest::newRow("two others") << QStringList({"18.0", "20.0"}) << true << false << true << true;
  }

  void judgeFile() {
    QFETCH(QStringList, running);
    QFETCH(bool, installed);
    QFETCH(bool, bootingApp);
    QFETCH(bool, bootingOther);
    QFETCH(bool, needJudgment);
    TestWorld::FakeApplications apps;
    apps.UseAsApplicationsFolder();
    QMap<QString, FolderItem> bundles;
    for (const char* v : {"18.0", "19.0", "20.0"}) bundles[v] = apps.AddInDesign(v);
    InDesign::GetInstalledApps();
    for (const QString& v : running) apps.Launch(bundles[v]);

    const FileClassRef record = InDesign::MakeNewFileClass(WriteDocument(documents.path(), "b.indd", 19, 0));
    QVERIFY(record);
    QCOMPARE(record->AppName, QString("Adobe InDesign 2024.app"));
    Window1 w;
    UseRecord(w, record);
    w.IsInstalled = installed;
    // Stale values from the window's creation are replaced.
    w.IsBootingApp = !bootingApp;
    w.IsBootingOtherApp = !bootingOther;
    w.NeedJudgment = !needJudgment;
    w.JudgeFile();
    QCOMPARE(w.IsBootingApp, bootingApp);
    QCOMPARE(w.IsBootingOtherApp, bootingOther);
    QCOMPARE(w.NeedJudgment, needJudgment);
    QCOMPARE(w.IsInstalled, installed);
  }

  // A name too long for the label loses its middle: the start and the end, extension
  // included, stay. A name that fits is shown whole.
  void fileNameAtTheDesignWidth_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("kept");  // the start and the end shown; none: shown whole
    QTest::newRow("short") << "Layout 1.indd" << QStringList();
    QTest::newRow("short, with an ampersand") << "Spring & Summer.indd" << QStringList();
    // Painted from the right, as any label paints such a text.
    QTest::newRow("short, right to left") << QString::fromUtf8("קטלוג אביב.indd") << QStringList();
    QTest::newRow("long") << kLongNameA << QStringList({"Quarterly catalogue", "version A.indd"});
    QTest::newRow("long Japanese") << QString::fromUtf8(
                                          "2024年春夏カタログ 北部地域の小売店向け 最終校正版 "
                                          "デザイン部確認済み 印刷用データ 修正版A.indd")
                                   << QStringList({QString::fromUtf8("2024年春夏"), QString::fromUtf8("修正版A.indd")});
  }

  void fileNameAtTheDesignWidth() {
    QFETCH(QString, name);
    QFETCH(QStringList, kept);
    ChooserWorld world;
    world.Add("19.0");
    const std::unique_ptr<Window1> w = WindowFor(world, name);
    ElidedLabel* label = FileNameLabel(*w);
    QVERIFY2(label, "the file-name label does not shorten a long name");
    QCOMPARE(label->width(), 358);
    // The whole name stays the label's text.
    QCOMPARE(label->text(), name);
    const QString shown = label->ShownText();
    if (kept.isEmpty()) {
      QCOMPARE(shown, name);
    } else {
      QCOMPARE(shown.count(kEllipsis), 1);
      const QString head = shown.section(kEllipsis, 0, 0);
      const QString tail = shown.section(kEllipsis, 1);
      QVERIFY2(name.startsWith(head) && head.startsWith(kept[0]), qPrintable(shown));
      QVERIFY2(name.endsWith(tail) && tail.endsWith(kept[1]), qPrintable(shown));
      QVERIFY2(head.size() + tail.size() < name.size(), qPrintable(shown));
    }
    QVERIFY(PaintsItsShownText(*label));
  }

  // Two names that differ only in their last word do not look the same.
  void longNamesThatDifferAtTheEndLookDifferent() {
    ChooserWorld world;
    world.Add("19.0");
    const std::unique_ptr<Window1> a = WindowFor(world, kLongNameA);
    const std::unique_ptr<Window1> b = WindowFor(world, kLongNameB);
    QCOMPARE(a->LabelFileName()->size(), b->LabelFileName()->size());
    QVERIFY(a->LabelFileName()->grab().toImage() != b->LabelFileName()->grab().toImage());
  }

  // The label widens and narrows with the window, and the shortening follows it; the end
  // is always kept.
  void fileNameFollowsTheWindowWidth() {
    ChooserWorld world;
    world.Add("19.0");
    const std::unique_ptr<Window1> w = WindowFor(world, kLongNameA);
    ElidedLabel* label = FileNameLabel(*w);
    QVERIFY2(label, "the file-name label does not shorten a long name");
    const QString atDesign = label->ShownText();
    QVERIFY(atDesign.contains(kEllipsis));

    w->resize(w->width() + 150, w->height());
    QCOMPARE(label->width(), 358 + 150);
    const QString wider = label->ShownText();
    QVERIFY2(wider.contains(kEllipsis) && wider.size() > atDesign.size(), qPrintable(wider));
    QVERIFY2(wider.endsWith("version A.indd"), qPrintable(wider));
    QVERIFY(PaintsItsShownText(*label));

    w->resize(900, w->height());
    QCOMPARE(label->ShownText(), kLongNameA);
    QVERIFY(PaintsItsShownText(*label));

    w->resize(450, w->height());
    QCOMPARE(label->width(), 358);
    QCOMPARE(label->ShownText(), atDesign);
    QVERIFY(PaintsItsShownText(*label));
  }

  // After another InDesign has quit, the rebuilt window loses its warning and the
  // running mark.
  void reViewFollowsTheRunningInDesigns() {
    TestWorld::FakeApplications apps;
    apps.UseAsApplicationsFolder();
    apps.AddInDesign("19.0");
    const FolderItem v20 = apps.AddInDesign("20.0");
    InDesign::GetInstalledApps();
    const pid_t other = apps.Launch(v20);

    const FileClassRef record = InDesign::MakeNewFileClass(WriteDocument(documents.path(), "c.indd", 19, 0));
    Window1 w;
    UseRecord(w, record);
    w.IsInstalled = true;
    w.ReView();
    QCOMPARE(w.LabelMsg()->text(), QString("Another version of InDesign is booting."));
    QVERIFY(!w.Canvas2()->Backdrop().isNull());
    QCOMPARE(Column(*w.AppList(), 2), QStringList({"", "Booting"}));

    QVERIFY(apps.Quit(other));
    w.ReView();
    QCOMPARE(w.LabelMsg()->text(), QString());
    QVERIFY(w.Canvas2()->Backdrop().isNull());
    QCOMPARE(Column(*w.AppList(), 2), QStringList({"", ""}));
    QVERIFY(!w.NeedJudgment);
  }
};

VORNID_QTEST_MAIN(Window1HeadTest)
#include "window1_head_test.moc"
