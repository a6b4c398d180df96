// A bundle whose change-log module cannot be loaded, or a web engine that would end the
// program as it starts: choosing Change Log tells the user in the error alert, shows no
// window, and the run goes on.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>

#include "app/localized.h"
#include "build_config.h"
#include "tests/support/bundle_copy.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/scoped_sandbox.h"
#include "tests/support/test_app.h"
#include "ui/change_log_module.h"
#include "ui/main_menu_bar.h"

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

class ChangeLogModuleTest : public QObject {
  Q_OBJECT

 private slots:
  void aModuleThatCannotBeLoadedIsReported_data() {
    QTest::addColumn<QString>("replacement");  // what stands in the module's place
    QTest::addColumn<QString>("reason");       // a part of the alert's text

    QTest::newRow("missing") << QString() << "not found";
    QTest::newRow("not a library") << "garbage"
                                   << "The change log cannot be shown: ";
    // A real Qt plugin, but not the change-log module.
    QTest::newRow("another plugin") << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats/libqgif.so"
                                    << "it is not the change-log module";
  }

  void aModuleThatCannotBeLoadedIsReported() {
    QFETCH(QString, replacement);
    QFETCH(QString, reason);
    ScopedBundleCopy bundle;
    const QString module = ChangeLogModule::Path();
    QVERIFY(module.startsWith(bundle.Bundle().NativePath() + "/"));
    QVERIFY(QFile::remove(module));
    if (replacement == "garbage") {
      QFile file(module);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(4096, 'x'));
    } else if (!replacement.isEmpty()) {
      QVERIFY(QFile::copy(replacement, module));
    }

    ModalAnswerer answerer;
    answerer.Press("OK");
    MainMenuBar::Instance()->FindItem("HelpChangeLog")->trigger();

    QCOMPARE(answerer.Shown().size(), 1);
    const ShownDialog& alert = answerer.Shown().at(0);
    QCOMPARE(alert.ObjectName, QString("UnhandledErrorAlert"));
    QVERIFY2(alert.Text.startsWith("The change log cannot be shown: "), qPrintable(alert.Text));
    QVERIFY2(alert.Text.contains(reason), qPrintable(alert.Text));
    QVERIFY(!ChangeLogModule::Current());
  }

  void rootWithTheSandboxOnIsToldHowToAllowIt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opening");  // how the alert's text begins

    QTest::newRow("English") << "en"
                             << "The change log cannot be shown: ";
    QTest::newRow("Japanese") << "ja" << QString::fromUtf8("変更履歴を表示できません。");
  }

  // Unchecked, the web engine's browser process would exit, and this program with it.
  void rootWithTheSandboxOnIsToldHowToAllowIt() {
#ifdef Q_OS_LINUX
    if (geteuid() != 0) QSKIP("only root meets the web engine's refusal");
#else
    QSKIP("the web engine refuses root on Linux only");
#endif
    QFETCH(QString, language);
    QFETCH(QString, opening);
    LocalizedTexts::SetCurrentLanguage(language);
    ModalAnswerer answerer;
    answerer.Press("OK");
    {
      const ScopedSandboxOn sandbox;
      MainMenuBar::Instance()->FindItem("HelpChangeLog")->trigger();
    }

    QCOMPARE(answerer.Shown().size(), 1);
    const QString text = answerer.Shown().at(0).Text;
    QVERIFY2(text.startsWith(opening), qPrintable(text));
    QVERIFY2(text.contains("QTWEBENGINE_DISABLE_SANDBOX=1"), qPrintable(text));
    QVERIFY(!ChangeLogModule::Current());
  }

  void cleanup() { LocalizedTexts::SetCurrentLanguage("en"); }
};

VORNID_QTEST_MAIN(ChangeLogModuleTest)
#include "change_log_module_test.moc"
