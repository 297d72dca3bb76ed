/*
 * Prepares NVRAM for a power-up, runs the driver's boot in the background and notes when it enters
 * setup. Timeout, passwords, quiet boot and options are stored first, then PowerUp loads the
 * driver and calls RunToBoot, while the test drives the keys. The quiet boot setting and both
 * passwords share one record, which is written whole at a change.
 */
#include "tests/boot/post_fixture.h"

#include <list>

#include "base/format.h"
#include "board/load_options.h"
#include "boot/password_scramble.h"
#include "boot/run_to_boot_state.h"
#include "core/links.h"
#include "core/setup_entry.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"
#include "textui/key_input.h"

namespace ovi::bed {
namespace {

// Takes the place of the setup front end and returns after one key.
class StandInSetup final : public FrontEndLink {
 public:
  explicit StandInSetup(std::function<void()> entered) : entered_(std::move(entered)) {}

  Status GuiStart() override {
    EnterSetupOnce();
    // Called before the state is changed, so the entry holds the post state that setup was entered
    // from.
    entered_();
    RunToBoot().setup_requested = false;
    RunToBoot().post_state = PostState::SetupRunning;
    ReadConsoleKey();
    return Status::Success;
  }
  void SetGopMode1024() override {}
  void ConfirmResetWithoutSaving() override {}
  void ConfirmSaveAndExit() override {}
  void ConfirmExitWithoutSaving() override {}
  void MenuCheckPage() override {}

 private:
  std::function<void()> entered_;
};

// Text beyond the maximum is cut and the rest filled with zeros. An empty password stays all zero,
// without scrambling.
PasswordRecord::Password Stored(std::u16string_view text) {
  std::array<char16_t, PasswordRecord::kMaxCharacters> characters{};
  text.copy(characters.data(), characters.size());
  if (!text.empty()) ScramblePasswordText(characters);
  return std::bit_cast<PasswordRecord::Password>(characters);
}

}  // namespace

PostTest::PostTest() {
  SetTimeout(0);
  StoreRecord();
}

void PostTest::SetTimeout(uint16_t seconds) {
  (void)WriteVariable({u"Timeout", board::kBoardGuid}, efi::kVariableStored, BytesOf(seconds));
}

void PostTest::SetQuietBoot(QuietBoot setting) {
  record_.quiet_boot = static_cast<uint8_t>(setting);
  StoreRecord();
}

void PostTest::SetPasswords(std::u16string_view user, std::u16string_view administrator) {
  record_.user = Stored(user);
  record_.administrator = Stored(administrator);
  StoreRecord();
}

void PostTest::StoreRecord() {
  (void)WriteVariable(efi::kPasswordRecordVariable, efi::kVariableStored, BytesOf(record_));
}

// The counter gives the files different names. With empty contents no file is written, and the
// option points to a file that isn't there.
uint16_t PostTest::AddOption(const Bytes& file) {
  static int count = 0;
  const std::u16string name = Format(u"\\loader%d.efi", ++count);
  if (!file.empty()) drive_.Put(name, file);
  return *board::AddBootOption(name, drive_.path().WithFile(name));
}

void PostTest::Load(board::Omitted omitted) {
  InstallBoard(std::move(omitted));
  ASSERT_EQ(LoadDriver(), Status::Success);
  static StandInSetup setup([this] { setup_entries_.push_back({RunToBoot().post_state, RunToBoot().start_page}); });
  Links().front_end = &setup;
}

void PostTest::PowerUp(board::Omitted omitted) {
  // The omitted list is copied, as the task runs on after this returns. Load must come first,
  // since Post looks up the protocol that the driver provides.
  Start([this, omitted] {
    Load(omitted);
    returned_ = Post().RunToBoot();
  });
}

efi::PostServicesProtocol& PostTest::Post() { return *LocateProtocol<efi::PostServicesProtocol>(); }

// Counts all entries so far, so waiting for a second one takes 2.
bool PostTest::RunUntilSetup(size_t entries) {
  return RunUntil([&] { return setup_entries_.size() >= entries; }, Seconds(5));
}

// The returned list is live and grows as announcements come in. Later calls add to the same one. A
// std::list keeps the events at their addresses while more are added.
const std::vector<Guid>& WatchAnnouncements(std::initializer_list<Guid> announcements) {
  static std::vector<Guid> seen;
  static std::list<Event> watches;
  for (const Guid& guid : announcements) {
    (void)watches.emplace_back().WatchProtocol(
        guid, [guid] { seen.push_back(guid); }, efi::Tpl::Notify);
  }
  return seen;
}

}  // namespace ovi::bed
