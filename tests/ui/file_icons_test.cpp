// File icons and the caution icon, each with a 1x and a 2x bitmap.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "inspection/mbs_icon.h"
#include "tests/fixtures/test_world.h"
#include "tests/support/test_app.h"

class FileIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void missingItemGivesNoIcon() {
    QVERIFY(MBS_Icon::Get(FolderItem(), 18).isNull());
    QTemporaryDir dir;
    const QString path = dir.filePath("gone.indd");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!MBS_Icon::Get(FolderItem(path), 18).isNull());
    QVERIFY(QFile::remove(path));
    QVERIFY(MBS_Icon::Get(FolderItem(path), 18).isNull());
  }

  void bundleIconAtOneAndTwoTimes() {
    TestWorld::FakeApplications apps;
    const FolderItem bundle = apps.AddInDesign("19.0");
    const QIcon icon = MBS_Icon::Get(bundle, 18);
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(18, 18), QSize(36, 36)}));
    QCOMPARE(icon.pixmap(QSize(18, 18), 1.0).size(), QSize(18, 18));
    // On a display of double density the 2x bitmap is drawn.
    QCOMPARE(icon.pixmap(QSize(18, 18), 2.0).size(), QSize(36, 36));
  }

  void cautionIcon() {
    const QIcon icon = MBS_Icon::AlertCaution(32);
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(64, 64)}));
    const QImage image = icon.pixmap(QSize(32, 32), 1.0).toImage();
    QVERIFY(image.hasAlphaChannel());
    // Transparency kept: a corner of the badge is clear, its middle is not.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QVERIFY(qAlpha(image.pixel(16, 20)) > 0);
  }
};

VORNID_QTEST_MAIN(FileIconsTest)
#include "file_icons_test.moc"
