#include "board/form_driver.h"
#include "board/string_table.h"
#include "core/forms/call_context.h"
#include "core/hii_strings.h"
#include "core/languages.h"
#include "core/package_languages.h"
#include "core/pass_texts.h"
#include "core/setup_entry.h"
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

// Another driver's languages are asked for once while they are watched, and anew after each change to its list.
TEST_F(Strings, HeldLanguagesOfAPackageFollowEachChangeToIt) {
  Load("en-US;fr-FR;de-DE", "de-DE");
  WatchLanguageChanges();
  const efi::HiiHandle package = Publish(board::StringTable({{"fr-FR", u"Français"}, {"en-US", u"English"}}));
  EXPECT_EQ(HiiText(package, 1), u"English");
  const size_t asked = CallCount(Call::GetLanguages);
  EXPECT_EQ(HiiText(package, 1), u"English");
  EXPECT_EQ(CallCount(Call::GetLanguages), asked);

  // A string in a language that the list lacks brings that language.
  StringToken german = kNewString;
  ASSERT_EQ(Hii().string->NewString(Hii().string, package, &german, "de-DE", nullptr, u"Deutsch", nullptr),
            Status::Success);
  EXPECT_EQ(HiiText(package, german), u"Deutsch");

  // The list goes, and the next one is given its handle, in plain German alone.
  other_driver_.Withdraw();
  EXPECT_EQ(Publish(board::StringTable({{"de", u"Deutsch"}})), package);
  EXPECT_EQ(HiiText(package, 1), u"Deutsch");

  // Outside the watch every read asks.
  StopWatchingLanguageChanges();
  const size_t unwatched = CallCount(Call::GetLanguages);
  EXPECT_EQ(HiiText(package, 1), u"Deutsch");
  EXPECT_EQ(CallCount(Call::GetLanguages), unwatched + 1);
}

// In a pass, another driver's texts come from one copy of its list once they have been asked for twice; a call of a
// driver, which may change them, or an announcement drops it.
TEST_F(Strings, APassReadsAnotherDriversTextsFromACopyUntilADriverIsCalled) {
  Load("en-US;fr-FR", "fr-FR");
  WatchLanguageChanges();
  board::StringTable table({{"fr-FR", u"Français"}, {"en-US", u"English"}});
  std::vector<StringToken> ids;
  for (const std::u16string_view text : {u"Un", u"Deux", u"Trois", u"Quatre", u"Cinq"}) {
    const std::u16string_view texts[] = {text, u"English"};
    ids.push_back(table.Add(texts));
  }
  const StringToken english_only = table.Add(std::vector<std::u16string_view>{u"", u"Six"});
  ids.push_back(english_only);
  const efi::HiiHandle package = Publish(table);
  const auto asked = [start = CallCount(Call::GetString)] { return CallCount(Call::GetString) - start; };
  const auto read_all = [&] {
    std::vector<std::u16string> texts;
    for (const StringToken id : ids) texts.push_back(HiiText(package, id));
    return texts;
  };
  const std::vector<std::u16string> expected{u"Un", u"Deux", u"Trois", u"Quatre", u"Cinq", u"Six"};

  EXPECT_EQ(read_all(), expected);
  {
    // A list that cannot be exported is read from the database, and the export is not tried again in the pass.
    const TextPass pass;
    FailCall(Call::ExportPackageLists, Status::OutOfResources);
    const size_t exported = CallCount(Call::ExportPackageLists);
    EXPECT_EQ(read_all(), expected);
    EXPECT_EQ(read_all(), expected);
    EXPECT_EQ(CallCount(Call::ExportPackageLists), exported + 1);
  }
  const size_t unpassed = asked();
  {
    const TextPass pass;
    EXPECT_EQ(read_all(), expected);
    EXPECT_EQ(read_all(), expected);
    EXPECT_EQ(asked() - unpassed, 2u) << "only the reads before the copy ask the database";

    // A write is seen at once; so is a driver's own change after it has been called.
    EXPECT_EQ(HiiSetOrAddString(package, ids[0], "fr-FR", u"Premier"), ids[0]);
    EXPECT_EQ(HiiText(package, ids[0]), u"Premier");
    ASSERT_EQ(Hii().string->SetString(Hii().string, package, ids[1], "fr-FR", u"Second", nullptr), Status::Success);
    { const DriverCall call({package, VariableIndex::None}); }
    EXPECT_EQ(HiiText(package, ids[1]), u"Second");

    // So is a list that is gone, and another that takes its handle.
    other_driver_.Withdraw();
    EXPECT_EQ(HiiText(package, ids[2]), u"");
    EXPECT_EQ(Publish(board::StringTable({{"fr-FR", u"Nouveau"}})), package);
    EXPECT_EQ(HiiText(package, 1), u"Nouveau");
  }
  // Outside a pass every read asks.
  const size_t passed = asked();
  EXPECT_EQ(HiiText(package, 1), u"Nouveau");
  EXPECT_EQ(HiiText(package, 1), u"Nouveau");
  EXPECT_EQ(HiiText(package, 1), u"Nouveau");
  EXPECT_GE(asked() - passed, 3u);
  StopWatchingLanguageChanges();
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

// While setup runs, the driver's texts come from one copy of its package, which also holds what the driver wrote since.
TEST_F(Strings, DuringARunTheDriversTextsComeFromOneCopyThatKeepsUpWithItsWrites) {
  Load("en-US;fr-FR;de-DE", "fr-FR");
  const auto stored = [](StringToken id, const char* code) {
    std::u16string text(200, u'\0');
    size_t size = text.size() * sizeof(char16_t);
    const Status status =
        Hii().string->GetString(Hii().string, code, DriverHiiHandle(), id, text.data(), &size, nullptr);
    return Succeeded(status) ? std::optional(text.substr(0, text.find(u'\0'))) : std::nullopt;
  };
  const StringToken kIds[] = {StringId::LanguageName, StringId::MainTitle, StringId::VersionLine};
  // An export asks for the size first.
  const auto exports = [start = CallCount(Call::ExportPackageLists)] {
    return (CallCount(Call::ExportPackageLists) - start) / 2;
  };
  {
    const SetupRunningScope running;
    // Nor are its languages asked for each text.
    const size_t asked = CallCount(Call::GetLanguages);
    for (const char* code : {"en-US", "fr-FR", "de-DE"}) {
      for (const StringToken id : kIds) EXPECT_EQ(HiiGetStringForLanguage(nullptr, id, code), stored(id, code)) << code;
    }
    EXPECT_EQ(exports(), 1u);
    EXPECT_EQ(CallCount(Call::GetLanguages), asked);

    HiiSetOrAddString(nullptr, StringId::MainTitle, "de-DE", u"Neu");
    const StringToken added = HiiAddOrUpdateString(nullptr, u"SATA6G_1");
    for (const char* code : {"en-US", "fr-FR", "de-DE"}) {
      EXPECT_EQ(HiiGetStringForLanguage(nullptr, StringId::MainTitle, code), stored(StringId::MainTitle, code));
      EXPECT_EQ(HiiGetStringForLanguage(nullptr, added, code), u"SATA6G_1") << code;
    }
    EXPECT_EQ(OwnText(StringId::MainTitle), stored(StringId::MainTitle, "fr-FR"));
    EXPECT_EQ(HiiGetStringForLanguage(nullptr, StringId::MainTitle, "de-DE"), u"Neu");
    EXPECT_EQ(exports(), 1u);
  }
  // The copy is only for the run.
  const SetupRunningScope next_run;
  EXPECT_EQ(OwnText(StringId::MainTitle), stored(StringId::MainTitle, "fr-FR"));
  EXPECT_EQ(exports(), 2u);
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
