#include <gtest/gtest.h>

#include "app/general.h"
#include "app/localized.h"

#include <QRegularExpression>

namespace {

class LocalizedTest : public testing::Test {
 protected:
  void TearDown() override { LocalizedTexts::SetCurrentLanguage("en"); }
};

TEST_F(LocalizedTest, EveryKeyHasItsEnglishDefaultExactly) {
  const auto keys = LocalizedTexts::AllKeys();
  ASSERT_EQ(keys.size(), 53u);
  LocalizedTexts::SetCurrentLanguage("en");
  EXPECT_EQ(Localized::kCapOpenWith(), "Open with ");
  EXPECT_EQ(Localized::kCapQuit(), "Quit ");
  EXPECT_EQ(Localized::kPreferences(), "Preferences...");
  EXPECT_EQ(RegExQeto::kAlert_Metacharacters(), "Metacharacters ^ $ \\b cannot be used alone.");
  EXPECT_EQ(General::kQuitVornId(), "Quit Vorn Id");
  EXPECT_EQ(Localized::kQuitVorn(), "Quit Vorn Id");
  for (const auto& [key, english] : keys)
    EXPECT_EQ(LocalizedTexts::Lookup(key.toUtf8().constData(), english.toUtf8().constData(), "en"), english);
}

TEST_F(LocalizedTest, JapaneseTableTranslatesEveryKeyAndBothTagsSayJa) {
  LocalizedTexts::SetCurrentLanguage("ja");
  EXPECT_EQ(Localized::kLang(), "ja");
  EXPECT_EQ(LocalizedMenu::kLocal(), "ja");
  for (const auto& [key, english] : LocalizedTexts::AllKeys()) {
    const QString japanese = LocalizedTexts::Lookup(key.toUtf8().constData(), english.toUtf8().constData(), "");
    EXPECT_FALSE(japanese.isEmpty()) << key.toStdString();
    if (english.contains(QRegularExpression("[a-z]{3}")) && !key.endsWith("kLocal") && !key.endsWith("kLang")) {
      EXPECT_NE(japanese, english) << "untranslated: " << key.toStdString();
    }
  }
  EXPECT_EQ(Localized::kBooting(), QString::fromUtf8("起動中"));
}

TEST_F(LocalizedTest, MissingTranslationFallsBackToEnglishInJapanese) {
  LocalizedTexts::SetCurrentLanguage("ja");
  EXPECT_EQ(LocalizedTexts::Lookup("Localized.kNoSuchKey", "Fallback text ", ""), "Fallback text ");
}

TEST_F(LocalizedTest, ExplicitLanguageWinsOverTheCurrentOne) {
  LocalizedTexts::SetCurrentLanguage("en");
  EXPECT_EQ(Localized::kLang("ja"), "ja");
  EXPECT_EQ(Localized::kOpen("ja"), QString::fromUtf8("開く"));
  LocalizedTexts::SetCurrentLanguage("ja");
  EXPECT_EQ(Localized::kOpen("en"), "Open");
  // A language without a table gives the English default.
  EXPECT_EQ(Localized::kLang("fr"), "en");
}

}  // namespace
