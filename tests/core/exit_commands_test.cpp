#include "core/exit_commands.h"

#include "base/text.h"
#include "board/form_driver.h"
#include "board/ifr_builder.h"
#include "board/string_table.h"
#include "core/announcements.h"
#include "core/forms/package_changes.h"
#include "core/forms/question_value.h"
#include "core/languages.h"
#include "core/links.h"
#include "core/message_box_record.h"
#include "core/model/setup_tables.h"
#include "core/setup_entry.h"
#include "core/variables/defaults.h"
#include "core/variables/password_record.h"
#include "core/variables/variable_cache.h"
#include "platform/board/defaults_store.h"
#include "platform/board/post_services.h"
#include "tests/driver/setup_run.h"

namespace ovi::bed {
namespace {

using Save = SetupRunTest;
using Discard = SetupRunTest;
using LoadDefaults = SetupRunTest;
using Defaults = BedTest;

constexpr board::Field kRatio = BOARD_FIELD(core_ratio);
constexpr board::Field kTimeout = board::FirstWord(board::store::kTimeout);
constexpr board::Field kNetworkStack = OVI_FIELD(kNetworkStack, efi::NetworkStackSettings, enabled);
constexpr uint64_t kFactoryRatio = board::kProcessor.ratio;
const Bytes kPassword(board::kPasswordSize, 0x5A);

// All that is stored but the count of saves.
std::map<std::string, Bytes> Settings() {
  std::map<std::string, Bytes> contents = NvramContents();
  std::erase_if(contents, [](const auto& variable) { return variable.first.starts_with("SetUpdateCountVar"); });
  return contents;
}

Bytes CachedUserPassword() { return ToVector(CurrentValues().Value(VariableIndex::Passwords).first(kPassword.size())); }

// Another driver's form set of one interactive number, whose default is 5.
class NumberDriver : public board::FormDriver {
 public:
  static constexpr Guid kGuid = MakeGuid("6E0C3F14-85A2-4D7B-B1C9-30F4E8D25A67");

  // Without storage the forms still declare the varstore, but the driver does not register it, so
  // a save of the question finds no taker.
  explicit NumberDriver(bool has_storage) : FormDriver(kGuid) {
    board::IfrBuilder ifr({.guid = kGuid, .title = 1});
    ifr.Varstore(1, kGuid, "Number", 1);
    ifr.Form(1, 1, [&] { ifr.Numeric({1, 1, 1, 1, 0, efi::IfrQuestion::kCallback}, {}, [&] { ifr.Default(5); }); });
    if (has_storage) AddVarstore({kGuid, u"Number", 1});
    EXPECT_EQ(Publish(ifr.Finish(), board::StringTable().Packages()), Status::Success);
    ReplayPackageNotifications();
  }

  // Takes the first control of the last page, so it holds just as long as no other form set is
  // added after this one.
  const ControlRecord& question() const { return *Tables().pages.back().controls.front(); }

  std::optional<uint8_t> own_default;

 private:
  Status OnCallback(const Call& call) override {
    // Other actions get Unsupported too, which does not veto an edit: the tests change the
    // question to 8 and succeed.
    if (call.action != efi::CallbackAction::DefaultStandard || !own_default) return Status::Unsupported;
    call.value.u8 = *own_default;
    return Status::Success;
  }
};

// Takes every value into memory, and then says that it could not store it, as a card whose memory fails does.
class ForgetfulDriver final : public NumberDriver {
 public:
  ForgetfulDriver() : NumberDriver(/*has_storage=*/true) {}

 private:
  Bytes Load(const Varstore&) override { return memory_; }
  Status Store(const Varstore&, ByteSpan value) override {
    // Keeps the value before reporting the failure, so the next Load returns the very value that
    // was refused.
    memory_ = ToVector(value);
    return Status::DeviceError;
  }

  Bytes memory_ = Bytes(1);
};

class Answers : public PostLink {
 public:
  // Puts itself in place as the link to POST, so it has to be created before a command that asks
  // and must outlive it.
  explicit Answers(bool yes) : yes_(yes) { Links().post = this; }
  void EnsurePostScreen() override {}
  void CloseKeyPollTimer() override {}
  bool Confirm(const MessageBoxRecord&) override { return yes_; }

 private:
  bool yes_;
};

TEST_F(Save, StoresEditsDirectlyAndThroughTheirDriverAndSaysSo) {
  const AnnouncementCounter before(announcement::kBeforeSave), after(announcement::kAfterSave);
  Edit(kRatio, 41);
  Edit(kTimeout, 9);
  EXPECT_EQ(Stored(kRatio), kFactoryRatio);
  RequestReset();

  EXPECT_EQ(SaveSetupValues(), Status::Success);
  EXPECT_EQ(Stored(kRatio), 41u);
  EXPECT_EQ(Stored(kTimeout), 9u);
  EXPECT_EQ(VarGetNvram(VariableIndex::ResetMarker), (Bytes{1, 0}));
  EXPECT_EQ(before.count(), 1);
  EXPECT_EQ(after.count(), 1);
}

TEST_F(Save, WithoutEditsChangesNoByte) {
  const auto before = Settings();
  EXPECT_EQ(SaveSetupValues(), Status::Success);
  EXPECT_EQ(Settings(), before);
}

// Counts the writes of one save, then repeats the save with the first, second and each later write
// failing in turn. A failure counts when it costs an edit and must be ignored when it does not.
TEST_F(Save, ReportsExactlyTheFailedWritesThatLoseAnEdit) {
  const board::Field fields[] = {kRatio, kTimeout, kNetworkStack};
  const size_t start = CallCount(Call::SetVariable);
  ASSERT_EQ(SaveSetupValues(), Status::Success);
  const size_t writes = CallCount(Call::SetVariable) - start;

  size_t reports = 0;
  for (size_t failing = 0; failing < writes; ++failing) {
    const uint64_t value = 30 + failing;
    for (const board::Field& field : fields) Edit(field, value);
    // Lets that many writes pass and fails the one after them, so skip = 2 hits the third write.
    FailCall(Call::SetVariable, Status::DeviceError, {.skip = failing});
    const Status status = SaveSetupValues();
    StopFailing();

    int lost = 0;
    for (const board::Field& field : fields) {
      EXPECT_EQ(Cached(field), value) << failing;
      lost += Stored(field) != value;
    }
    EXPECT_LE(lost, 1) << "the other variables are still written";
    EXPECT_EQ(status, lost ? Status::DeviceError : Status::Success) << failing;
    reports += lost;
  }
  // With at most one loss per round, a sum of 3 means that three rounds each lost one edit and the
  // other rounds reported success.
  EXPECT_EQ(reports, std::size(fields));
}

TEST_F(Save, FailsOnlyForAnEditThatAVarstoreRefusesAndNamesItsFormSet) {
  const NumberDriver driver(/*has_storage=*/false);
  const VariableIndex variable = driver.question().variable;
  CurrentValues().Entry(variable)->resize(sizeof(uint32_t));  // as a driver that fills it through the browser
  EXPECT_EQ(SaveSetupValues(), Status::Success) << "its default was never changed";
  EXPECT_EQ(SaveRefusedBy(), nullptr);

  ASSERT_EQ(EditControlNumber(driver.question(), 8), Status::Success);
  EXPECT_TRUE(Failed(SaveSetupValues()));
  EXPECT_EQ(SaveRefusedBy(), driver.hii_handle());
  EXPECT_EQ(CurrentValues().Value(variable)[0], 8);

  // Back at its default the question has nothing to lose, so the failure that follows must be laid
  // to the timeout alone.
  ASSERT_EQ(EditControlNumber(driver.question(), 5), Status::Success);
  FailCall(Call::SetVariable, Status::DeviceError, {.times = SIZE_MAX});
  Edit(kTimeout, 9);
  EXPECT_TRUE(Failed(SaveSetupValues()));
  EXPECT_EQ(SaveRefusedBy(), nullptr) << "no form set holds the timeout";
}

TEST_F(Save, FailsForAnEditThatItsDriverKeepsOnlyInMemory) {
  const ForgetfulDriver driver;
  ASSERT_EQ(EditControlNumber(driver.question(), 8), Status::Success);
  EXPECT_EQ(SaveSetupValues(), Status::DeviceError);
  EXPECT_EQ(SaveRefusedBy(), driver.hii_handle());
  // By now Load returns 8, equal to the cache, so comparing the two is not enough: the earlier
  // failure has to be remembered.
  EXPECT_EQ(SaveSetupValues(), Status::DeviceError) << "it seems to hold that value now, but has not stored it";
}

TEST_F(Save, WritesNothingWhileAFormObjects) {
  static int boxes = 0;
  LocateProtocol<efi::PostServicesProtocol>()->ShowMessageBox = [](auto...) { return ++boxes, Status::Success; };
  Edit(BOARD_FIELD(core_voltage_mode), 1);
  Edit(BOARD_FIELD(core_voltage), 1500);
  // Compares everything, the count of saves included, since an aborted save must stop before its
  // first write.
  const auto before = NvramContents();
  EXPECT_EQ(SaveSetupValues(), Status::Aborted);
  EXPECT_EQ(NvramContents(), before);
  EXPECT_EQ(boxes, 1);

  // Turning the protection off settles the form's objection to the voltage edits, which are still
  // pending in the cache and now get saved.
  Edit(BOARD_FIELD(overvoltage_protection), 0);
  EXPECT_EQ(SaveSetupValues(), Status::Success);
}

TEST_F(Discard, UndoesEditsAndTheLanguageButOnlyBackToTheLastSave) {
  const auto before = Settings();
  Edit(kRatio, 41);
  EXPECT_EQ(VarSetNumber(VariableIndex::Language, 0, 2, 1), Status::Success);
  RequestReset();
  // Called without Ask::Yes, so it goes ahead unasked; no Answers object exists yet.
  EXPECT_EQ(ExitDiscardChanges(), Status::Success);
  EXPECT_EQ(Cached(kRatio), kFactoryRatio);
  EXPECT_EQ(Settings(), before);
  EXPECT_FALSE(ResetRequested());

  const Answers answers(true);
  EXPECT_EQ(VarSetNumber(VariableIndex::Language, 0, 2, 1), Status::Success);
  ASSERT_TRUE(ExitSaveAndReset());
  // Language 1 is saved by now and 4 is not, so the discard must come back to 1, which is stored
  // as fr-FR.
  EXPECT_EQ(VarSetNumber(VariableIndex::Language, 0, 2, 4), Status::Success);
  EXPECT_TRUE(ExitDiscardChangesAndExit());
  EXPECT_EQ(StoredLanguage(), "fr-FR");
  EXPECT_TRUE(ResetRequested()) << "what was saved still needs its reset";
}

TEST_F(Discard, AndItsSiblingsDoNothingWhenTheAnswerIsNo) {
  const Answers answers(false);
  Edit(kRatio, 41);
  EXPECT_EQ(ExitDiscardChanges(Ask::Yes), Status::Aborted);
  // Naming a box makes this command ask first; without one it loads the defaults at once.
  ExitLoadDefaults(StandardDefaults(), &message_box::kLoadOptimizedDefaults);
  EXPECT_FALSE(ExitSaveAndReset());
  EXPECT_FALSE(ExitDiscardChangesAndExit());
  EXPECT_EQ(Cached(kRatio), 41u);
  EXPECT_EQ(Stored(kRatio), kFactoryRatio);
}

TEST_F(LoadDefaults, ChangesOnlyTheCacheAndNeitherLanguageNorPasswords) {
  const Bytes factory = VarGetNvram(VariableIndex::Setup);
  Edit(kRatio, 41);
  Edit(board::kQuietBoot, 0);
  EXPECT_EQ(VarSetValue(VariableIndex::Setup, BOARD_FIELD(display_order).offset, Bytes{3, 2, 1}), Status::Success);
  EXPECT_EQ(VarSetValue(VariableIndex::Setup, BOARD_FIELD(asset_tag).offset, BytesOf(u"Lab")), Status::Success);
  EXPECT_EQ(VarSetValue(VariableIndex::Passwords, 0, kPassword), Status::Success);
  EXPECT_EQ(VarSetNumber(VariableIndex::Language, 0, 2, 1), Status::Success);
  EXPECT_EQ(VarSetNumber(VariableIndex::BootOptionCount, 0, 2, 7), Status::Success);
  ASSERT_EQ(SaveSetupValues(), Status::Success);
  const auto saved = NvramContents();

  ExitLoadDefaults(StandardDefaults());
  EXPECT_EQ(VarGetCachedOrNvram(VariableIndex::Setup), factory);
  EXPECT_EQ(Cached(board::kQuietBoot), 1u);
  EXPECT_EQ(CachedUserPassword(), kPassword);
  EXPECT_EQ(*VarGetNumber(VariableIndex::Language, 0, 2), 1u);
  EXPECT_EQ(*VarGetNumber(VariableIndex::BootOptionCount, 0, 2), 7u);
  EXPECT_EQ(NvramContents(), saved);
  EXPECT_TRUE(ResetRequested());

  ExitLoadDefaults(ManufacturingDefaults());
  EXPECT_EQ(Cached(board::kQuietBoot), 0u);
}

TEST_F(LoadDefaults, LetsADriverNameItsOwn) {
  EXPECT_EQ(WriteVariable({u"Number", NumberDriver::kGuid}, efi::kVariableStored, Bytes{9}), Status::Success);
  NumberDriver driver(/*has_storage=*/true);
  EXPECT_EQ(*GetControlNumber(driver.question()), 9u) << "a new form set shows what is stored, not its default";
  ExitLoadDefaults(StandardDefaults());
  // own_default is still empty, so the form's 5 replaces the stored 9; once it is set, the
  // driver's 6 goes before the form's 5.
  EXPECT_EQ(*GetControlNumber(driver.question()), 5u);
  driver.own_default = 6;
  ExitLoadDefaults(StandardDefaults());
  EXPECT_EQ(*GetControlNumber(driver.question()), 6u);
}

TEST_F(LoadDefaults, TheFormsAloneGiveDefaultsOnlyToDriversOwnVarstores) {
  const NumberDriver driver(true);
  ASSERT_EQ(VarSetNvram(driver.question().variable, Bytes{9}), Status::Success);
  ASSERT_EQ(VarSetNvram(VariableIndex::Timeout, Bytes{77, 0}), Status::Success);
  // Drops the kept copy of storage, so that the build below sees the 9 and the 77 just written.
  VarFreeNvramCopy();
  VariableCache cache;
  BuildDefaultsFromControls(cache, DefaultsClass::Manufacturing);
  // The driver's varstore takes the form's 5 over the stored 9, while the timeout, a variable
  // setup knows by itself, keeps the stored 77.
  EXPECT_EQ(ToVector(cache.Value(driver.question().variable)), Bytes{5});
  EXPECT_EQ(ToVector(cache.Value(VariableIndex::Timeout)), (Bytes{77, 0}));
}

TEST_F(Defaults, TheStoreOverridesTheFormsWhichOverrideWhatIsStored) {
  LoadQuietDriver();
  Bytes store = *ReadVariable(efi::kStdDefaults);
  const auto patch = [&](const board::FormVariable& store_entry, ByteSpan value) {
    const std::string name = ToAscii(store_entry.variable.name);
    // Looks for the plain name in the store and overwrites the bytes that follow it, skipping the
    // one byte that ends the name. The name must occur, and the value must fit within its entry,
    // since nothing moves.
    const auto found = std::search(store.begin(), store.end(), name.begin(), name.end());
    std::copy(value.begin(), value.end(), found + name.size() + 1);
  };
  patch(board::store::kTimeout, Bytes{25});
  patch(board::store::kPasswords, kPassword);
  EXPECT_EQ(WriteVariable(efi::kStdDefaults, efi::kVariableStored, store), Status::Success);
  EXPECT_EQ(DeleteVariable(efi::kMfgDefaults), Status::Success);
  // Shows two layers in one value: the forms turn the first two bytes from 1, 0 into 0, 1, and the
  // last byte, for which they give no default, stays at 77.
  EXPECT_EQ(WriteVariable(efi::kNetworkStack, efi::kVariableStored, Bytes{1, 0, 0, 0, 0, 0, 0, 77}), Status::Success);
  EXPECT_EQ(WriteVariable(efi::kDefaultBootOrder, efi::kVariableStored, Bytes{2, 0, 1, 0}), Status::Success);
  OpenForms();

  EXPECT_EQ(ToVector(StandardDefaults().Value(VariableIndex::Timeout)), (Bytes{25, 0}));
  // The store does carry a password here, but it must not become a default.
  EXPECT_EQ(StandardDefaults().Value(VariableIndex::Passwords)[0], 0);
  EXPECT_EQ(ToVector(ManufacturingDefaults().Value(BoardQuestion(kNetworkStack).variable)),
            (Bytes{0, 1, 0, 0, 0, 0, 0, 77}));
  EXPECT_EQ(ToVector(StandardDefaults().Value(VariableIndex::BootOrder)), (Bytes{2, 0, 1, 0}));
  EXPECT_TRUE(ManufacturingDefaults().Value(VariableIndex::BootOrder).empty());
}

TEST_F(Defaults, AMissingPasswordRecordIsMadeWholeBeforeBooting) {
  LoadQuietDriver();
  EXPECT_EQ(DeleteVariable(board::store::kPasswords.variable), Status::Success);
  EXPECT_EQ(BuildSetupDataBeforeBoot(), Status::Success);
  DriverInitCleanup();

  Bytes expected(sizeof(PasswordRecord));
  // A fresh record is all zeros but for its last byte.
  expected.back() = 1;
  EXPECT_EQ(*ReadVariable(board::store::kPasswords.variable), expected);
}

}  // namespace
}  // namespace ovi::bed
