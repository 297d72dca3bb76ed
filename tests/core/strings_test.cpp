#include "board/form_driver.h"
#include "board/string_table.h"
#include "core/hii_strings.h"
#include "core/languages.h"
#include "core/string_width.h"
#include "core/version_strings.h"
#include "platform/board/platform_version.h"
#include "resources/strings/core.h"
#include "tests/driver/setup_run.h"

namespace ovi::bed {
namespace {

// The bare firmware has no language variables, so each test says what they hold.
class Strings : public BedTest {
 protected:
  static void Load(std::string_view codes, std::string_view language) {
    // An empty text deletes a variable that is not there, which is refused and leaves it missing, as meant.
    (void)WriteVariable(efi::kPlatformLangCodes, efi::kVariableVolatile, BytesOfElements(codes));
    (void)WriteVariable(efi::kPlatformLang, efi::kVariableStored, BytesOfElements(language));
    ASSERT_EQ(LoadDriver(), Status::Success);
  }

  static std::vector<std::u16string> Names() {
    std::vector<std::u16string> names;
    for (const LanguageEntry& language : Languages()) names.push_back(OwnText(language.name_id));
    return names;
  }

  efi::HiiHandle Publish(const board::StringTable& strings) {
    EXPECT_EQ(other_driver_.Publish({}, strings.Packages()), Status::Success);
    return other_driver_.hii_handle();
  }

  board::FormDriver other_driver_{MakeGuid("0B5F0E77-1C52-4E0A-9B39-7A6D2C481F03")};
};

TEST_F(Strings, EachLanguageIsListedUnderItsOwnName) {
  Load("en-US;;fr-FR;ja-JP;", "fr-FR");
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"English", u"Français", u"日本語"}));
  EXPECT_EQ(OwnText(StringId::LanguageName), u"Français");

  const StringToken first_id = Languages()[0].name_id;
  InitLanguageList();
  EXPECT_EQ(Languages()[0].name_id, first_id) << "listing them again must not grow the package";
}

TEST_F(Strings, MissingOrOverlongLanguageVariablesMeanEnglish) {
  Load("", std::string(40, 'x'));
  EXPECT_EQ(CurrentLanguage(), "en-US");
  EXPECT_EQ(Names(), std::vector<std::u16string>{u"English"});
}

TEST(BestLanguageTest, DropsSubtagsButNeverCutsOne) {
  EXPECT_EQ(BestLanguage("en;fr-CA;fr-FR", "fr-FR"), "fr-FR");
  EXPECT_EQ(BestLanguage("fr;en", "en-US"), "en");
  EXPECT_EQ(BestLanguage("fr-CA", "FR-fr"), "fr-CA");
  EXPECT_EQ(BestLanguage("eng;chs", "en-US"), "");
}

TEST_F(Strings, AnotherDriversStringFallsBackToEnglish) {
  Load("en-US;fr-FR;de-DE", "de-DE");
  const efi::HiiHandle package = Publish(board::StringTable({{"fr-FR", u"Français"}, {"en-US", u"English"}}));
  EXPECT_EQ(HiiText(package, 1), u"English");

  const std::u16string text(300, u'x');
  const StringToken english_only = HiiSetOrAddString(package, kNewString, "en-US", text);
  EXPECT_EQ(HiiGetStringForLanguage(package, english_only, "fr-FR"), text);
  EXPECT_EQ(HiiGetStringForLanguage(package, 99), std::nullopt);
}

TEST_F(Strings, AnAddedStringReadsTheSameInEveryLanguageEvenAfterARefusal) {
  Load("en-US;fr-FR;ru-RU", "en-US");
  Languages();
  for (const size_t refusals : {0, 1, 2}) {
    FailCall(Call::SetString, Status::NotFound, {.skip = 1, .times = refusals});
    const StringToken id = HiiAddOrUpdateString(nullptr, u"SATA6G_1");
    for (const LanguageEntry& language : Languages()) {
      EXPECT_EQ(HiiGetStringForLanguage(nullptr, id, language.code), u"SATA6G_1") << refusals << language.code;
    }
  }

  // Every second write fails: each language takes new strings, but never another's id.
  SetFaultRule([writes = 0](Call call) mutable {
    return call == Call::SetString && ++writes % 2 == 0 ? Status::NotFound : Status::Success;
  });
  EXPECT_NE(HiiAddOrUpdateString(nullptr, u"ends"), kNoString);
}

TEST_F(Strings, TheVersionLineHasBuiltInDigitsWithoutThePlatformsService) {
  Load("en-US;de-DE", "de-DE");
  UpdateVersionStrings();
  UpdateVersionStrings();
  EXPECT_EQ(OwnText(StringId::VersionLine), u"Version 1.10.1000. Copyright (C) 2019 Tarv");
  EXPECT_EQ(OwnText(StringId::MainTitle), u"Ovi-Setup-Programm - Copyright (C) 2019 Tarv");
}

TEST_F(Strings, TheVersionLineTakesThePlatformsDigits) {
  efi::PlatformVersionProtocol version{
      .GetItem = [](size_t, const char** text) { return *text = "2.07.0314.2021", Status::Success; }};
  EXPECT_EQ(InstallProtocol(version), Status::Success);
  Load("en-US", "en-US");
  PostUpdateVersionStrings();
  EXPECT_EQ(OwnText(StringId::VersionLine), u"Version 2.07.0314. Copyright (C) 2021 Tarv");
}

TEST_F(Strings, WidthsAreInColumnsAndGlyphsAreFreed) {
  Load("en-US", "en-US");
  const StringToken two_lines = HiiAddOrUpdateString(nullptr, u"AB\r\nABCD");
  const Holdings before = CurrentHoldings();
  EXPECT_EQ(GetStringMaxLineColumns(nullptr, two_lines), 4u);
  EXPECT_EQ(GetStringColumns(nullptr, kNoString), 0u);
  EXPECT_EQ(GetStringPixelWidth(u"ABC"), 57u);
  EXPECT_EQ(CurrentHoldings(), before);
}

}  // namespace
}  // namespace ovi::bed
