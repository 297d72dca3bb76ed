/*
 * Loads the driver on virtual boards in different states and checks what it leaves behind: its
 * protocols, its hooks, its stored values and the moment the POST screen starts. Tests that need a
 * special board or driver file change it before the load. Where the load must fail, what the
 * driver holds is compared before and after. The last test leaves the driver out and gives damaged
 * setup data straight to the parser.
 */
#include "board/console_control.h"
#include "boot/post_screen.h"
#include "boot/post_services.h"
#include "core/form_browser.h"
#include "core/hooks.h"
#include "core/model/setup_data.h"
#include "core/model/setup_data_format.h"
#include "core/variables/variable_cache.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/text_input.h"
#include "tests/driver/setup_run.h"

namespace ovi::bed {
namespace {

using StartUp = BedTest;

// Returns a reference into the driver file, so a change made through it is what the next load
// reads.
tools::VolumeSection& BlobSection() {
  for (tools::VolumeSection& section : DriverFile().sections) {
    if (section.type == efi::SectionType::FreeformGuid) return section;
  }
  std::abort();
}

// The hook number is a template argument, so a run-time loop could not walk through the hooks. The
// sequence 0 to count - 1 is expanded at compile time instead, and the fold is true only if every
// hook has a row.
template <uint32_t... Offsets>
bool EveryHookHasARow(std::integer_sequence<uint32_t, Offsets...>) {
  constexpr auto first = static_cast<uint32_t>(kFirstHookId);
  return (Hook<static_cast<HookId>(first + Offsets)>().HasRow() && ...);
}

// Can be used several times in one test, because a failure that passes leaves the holdings as they
// were for the next load.
void ExpectCleanFailure(Status expected) {
  const Holdings before = CurrentHoldings();
  EXPECT_EQ(LoadDriver(), expected);
  EXPECT_EQ(CurrentHoldings(), before);
  EXPECT_FALSE(PostScreenStarted());
}

TEST_F(StartUp, ReplacesTheFirmwaresBrowserAndPutsItsProtocolsOnOneHandle) {
  // This browser is there first, so the single handle found below shows that it was replaced and
  // not merely joined by a second one.
  efi::FormBrowser2Protocol earlier{};
  ASSERT_EQ(InstallProtocol(earlier), Status::Success);
  LoadQuietDriver();

  const std::vector<efi::Handle> browsers = LocateHandles<efi::FormBrowser2Protocol>();
  ASSERT_EQ(browsers.size(), 1u);
  EXPECT_EQ(HandleProtocol<efi::FormBrowser2Protocol>(browsers[0]), &FormBrowser2());
  EXPECT_TRUE(HasProtocol(browsers[0], efi::PostServicesProtocol::kGuid));
  EXPECT_TRUE(HasProtocol(browsers[0], efi::LogoStateProtocol::kGuid));
}

TEST_F(StartUp, FindsItsDataBehindSomebodyElsesSection) {
  auto& sections = DriverFile().sections;
  // The added section has the same type but starts with another GUID. The search must compare the
  // GUID and go on, not take the first section of that type.
  sections.insert(sections.begin(), {efi::SectionType::FreeformGuid, ToVector(BytesOf(efi::kMainFormsetGuid))});
  LoadQuietDriver();
  EXPECT_EQ(CurrentValues().size(), kFixedVariableCount);
}

TEST_F(StartUp, FailsCleanlyWithoutUsableSetupData) {
  InstallBoard();
  Bytes& section = BlobSection().data;
  // Half of the section still begins with the right GUID, so it is found and then rejected as
  // corrupted. Flipping a bit of its first byte below spoils the GUID, and then it is not found at
  // all.
  section.resize(section.size() / 2);
  ExpectCleanFailure(Status::VolumeCorrupted);
  section[0] ^= 1;
  ExpectCleanFailure(Status::NotFound);
}

TEST_F(StartUp, FailsCleanlyWhenItCannotWatchTheDisplay) {
  InstallBoard();
  for (const Call call : {Call::CreateEvent, Call::RegisterProtocolNotify}) {
    FailCall(call, Status::OutOfResources);
    ExpectCleanFailure(Status::OutOfResources);
  }
}

TEST_F(StartUp, GivesEveryHookARowSoThatNoDefaultStandsIn) {
  LoadQuietDriver();
  // Both ends belong to the range, hence the + 1.
  constexpr uint32_t count = static_cast<uint32_t>(kLastHookId) - static_cast<uint32_t>(kFirstHookId) + 1;
  EXPECT_TRUE(EveryHookHasARow(std::make_integer_sequence<uint32_t, count>()));

  static int defaults = 0;
  // These defaults are set after the load, when the hooks already have rows, so none may run. The
  // default for Reserved10 would return the 7 it is given, while the row answers 0.
  Hook<HookId::Reserved10>().SetDefault([](uintptr_t word) { return ++defaults, word; });
  Hook<HookId::Reserved24>().SetDefault([](uintptr_t, uintptr_t) { ++defaults; });
  Hook<HookId::Reserved27>().SetDefault([] { ++defaults; });
  EXPECT_EQ(CallHook<HookId::Reserved10>(uintptr_t{7}), 0u);
  CallHook<HookId::Reserved24>(uintptr_t{1}, uintptr_t{2});
  CallHook<HookId::Reserved27>();
  EXPECT_EQ(defaults, 0);
}

TEST_F(StartUp, HasWhatAnEarlierBootStored) {
  constexpr board::Field kTimeout = board::FirstWord(board::store::kTimeout);
  // The value is stored in one boot and the driver is loaded anew in the next, so 17 can only come
  // from the variable.
  InEarlierBoot([&] {
    LoadQuietDriver();
    ASSERT_EQ(VarSetNvram(VariableIndex::Timeout, BytesOf(uint16_t{17})), Status::Success);
  });
  LoadQuietDriver();
  EXPECT_EQ(*VarGetNumber(VariableIndex::Timeout, 0, kTimeout.width), 17u);
}

TEST_F(StartUp, ThePostScreenWaitsForTheLastConsoleProtocolButNotForThePointer) {
  // Both protocols are missing at first. Only Console Control is added later, so the screen starts
  // while there is still no pointer.
  InstallBoard({"console-control", "pointer"});
  ASSERT_EQ(LoadDriver(), Status::Success);
  EXPECT_FALSE(PostScreenStarted());
  EXPECT_EQ(board::InstallConsoleControl(), Status::Success);
  EXPECT_TRUE(PostScreenStarted());
}

TEST_F(StartUp, AKeyboardCountsOnlyOnceTheSystemHasAnInputConsole) {
  InstallBoard();
  efi::SimpleTextInputProtocol* keyboard = std::exchange(SystemTable().con_in, nullptr);
  const efi::Handle input_handle = SystemTable().console_in_handle;
  ASSERT_EQ(LoadDriver(), Status::Success);
  EXPECT_FALSE(PostScreenStarted());

  // The system table is filled in before the protocol is installed, because the installation is
  // what makes the driver look again.
  SystemTable().con_in = keyboard;
  ASSERT_EQ(InstallProtocol(*keyboard), Status::Success);
  EXPECT_TRUE(PostScreenStarted());
  EXPECT_EQ(SystemTable().console_in_handle, input_handle) << "the output handle has no keyboard on it";
}

TEST_F(StartUp, NoCutOrDamagedSetupDataGetsPastTheReader) {
  // The section starts with its GUID, and the parser wants only what follows.
  const Bytes blob = ToVector(Slice(BlobSection().data, sizeof(Guid)));
  const std::optional<SetupData> whole = ParseSetupData(blob);
  ASSERT_TRUE(whole);
  // Tries the lengths 0, 97, 194 and so on. It stops one alignment unit before the end, since so
  // short a cut may remove nothing but padding. Adding to `size` also avoids a subtraction that
  // could wrap.
  for (size_t size = 0; size + blob::Control::kAlignment < blob.size(); size += 97) {
    EXPECT_FALSE(ParseSetupData(Slice(blob, 0, size))) << size;
  }

  const auto header = *ReadAt<blob::Header>(blob);
  // The list starts with a 32-bit count followed by the page offsets, so two words in is the page
  // with index 1. That is why a parent of 1 makes it its own parent.
  const uint32_t page = *ReadAt<uint32_t>(blob, header.page_list + 2 * sizeof(uint32_t));
  // The word right after the page record is the offset of its first control, counted from the
  // control area.
  const size_t control = header.control_area + *ReadAt<uint32_t>(blob, page + sizeof(blob::Page));
  // Each row overwrites 16 bits. At page_list + 2 these are the upper half of the little-endian
  // count, so 0xFFFF there makes it at least 0xFFFF0000.
  const struct {
    const char* fault;
    size_t offset;
    uint16_t value;
  } kDamage[] = {
      {"no variables", header.variable_list, 0},
      {"no pages", header.page_list, 0},
      {"a huge count", header.page_list + 2, 0xFFFF},
      {"a page that is its own parent", page + offsetof(blob::Page, parent), 1},
      {"a page of no form set", page + offsetof(blob::Page, formset_index), 9},
      {"a link to no page", control + offsetof(blob::Control, target_page), 999},
      {"a control of no variable", control + offsetof(blob::Control, variable), 999},
      {"defaults that run off the end", control + offsetof(blob::Control, value_size), 0xFFFF},
  };
  for (const auto& [fault, offset, value] : kDamage) {
    // A fresh copy for each row, so that a rejection is due to that one fault.
    Bytes damaged = blob;
    WriteAt(damaged, offset, value);
    EXPECT_FALSE(ParseSetupData(damaged)) << fault;
  }
}

}  // namespace
}  // namespace ovi::bed
