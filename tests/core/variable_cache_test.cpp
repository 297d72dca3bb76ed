/*
 * Checks the cache of variable values against what is stored on the virtual board. The fixture has
 * loaded the driver and filled the cache before a test body starts, so each test begins by setting
 * up the cached or stored bytes it needs. The tests then write through one side and read the
 * other, to see which writes stay in the cache, which reach the store and which count as a change.
 * The last two save settings as user defaults and bring them back.
 */
#include "core/variables/variable_cache.h"

#include "core/exit_commands.h"
#include "core/hooks.h"
#include "core/languages.h"
#include "core/model/setup_tables.h"
#include "core/variables/defaults.h"
#include "core/variables/password_record.h"
#include "core/variables/user_defaults.h"
#include "tests/driver/setup_run.h"

namespace ovi::bed {
namespace {

using Cache = SetupRunTest;
using UserDefaults = SetupRunTest;

constexpr board::Field kRatio = BOARD_FIELD(core_ratio);
constexpr VariableName kTimeout = board::store::kTimeout.variable;

TEST_F(Cache, AFieldBeyondTheValueReadsAsZerosAndGrowsItWhenWritten) {
  ASSERT_EQ(VarSetNvram(VariableIndex::Timeout, Bytes{1, 2}), Status::Success);
  // Four bytes from offset 1 of {1, 2} are 2, 0, 0, 0, which is 2 in little-endian order.
  EXPECT_EQ(*VarGetNumber(VariableIndex::Timeout, 1, 4), 2u);
  EXPECT_EQ(*VarGetNumber(VariableIndex::Timeout, 9, 1), 0u);
  // The write at offset 3 makes the value four bytes long and fills the gap at offset 2 with zero.
  // Only the cache changes: the stored variable keeps its two bytes.
  EXPECT_EQ(VarSetNumber(VariableIndex::Timeout, 3, 1, 7), Status::Success);
  EXPECT_EQ(VarGetCachedOrNvram(VariableIndex::Timeout), (Bytes{1, 2, 0, 7}));
  EXPECT_EQ(*ReadVariable(kTimeout), (Bytes{1, 2}));

  EXPECT_EQ(VarSetNumber(VariableAt(CurrentValues().size()), 0, 1, 7), Status::InvalidParameter);
  // The end of this range, SIZE_MAX + 2, wraps round to 1, so a plain comparison of the sum with a
  // size limit would let it through.
  EXPECT_EQ(VarSetNumber(VariableIndex::Timeout, SIZE_MAX, 2, 7), Status::InvalidParameter);
}

TEST_F(Cache, AWriteToAnEmptyEntryKeepsTheOtherStoredFields) {
  EXPECT_EQ(WriteVariable(kTimeout, efi::kVariableStored, Bytes{1, 2}), Status::Success);
  // With the entry empty, the write has to fetch the stored {1, 2} before it changes byte 0.
  // Otherwise the value would be {9}, and the 2 would be lost at the next save.
  CurrentValues().Entry(VariableIndex::Timeout)->clear();
  EXPECT_EQ(VarSetNumber(VariableIndex::Timeout, 0, 1, 9), Status::Success);
  EXPECT_EQ(VarGetCachedOrNvram(VariableIndex::Timeout), (Bytes{9, 2}));
}

// The cached number is an index into the list of languages, while the variable holds the
// language's code. Unlike the timeout above, the write goes to the store at once, so it can fail
// with the store's error.
TEST_F(Cache, TheLanguageIsAPositionThatIsStoredAtOnce) {
  ASSERT_EQ(VarSetNumber(VariableIndex::Language, 0, 2, 3), Status::Success);
  EXPECT_EQ(*ReadVariable(efi::kPlatformLang), ToVector(BytesOf("chs")));
  EXPECT_EQ(*VarGetNumber(VariableIndex::Language, 0, 2), 3u);

  EXPECT_EQ(VarSetNumber(VariableIndex::Language, 0, 2, Languages().size()), Status::InvalidParameter);
  // The store is made to refuse the write. Position 3 and "chs" must both survive, or the cache
  // and the variable would name different languages.
  FailCall(Call::SetVariable, Status::DeviceError);
  EXPECT_EQ(VarSetNumber(VariableIndex::Language, 0, 2, 1), Status::DeviceError);
  EXPECT_EQ(*VarGetNumber(VariableIndex::Language, 0, 2), 3u);
  EXPECT_EQ(StoredLanguage(), "chs");
}

TEST_F(Cache, OnlyASettingCountsAsAChange) {
  // Static, so that the lambda can count without capturing anything.
  static int changes = 0;
  Hook<HookId::ValueChanged>().Register({[] { ++changes; }});
  ClearSetupValueChanged();
  // A count of boot options is bookkeeping, and the next write asks for no notice. Neither may set
  // the flag or run the hook, so the one change counted at the end is the timeout's.
  EXPECT_EQ(VarSetNumber(VariableIndex::BootOptionCount, 0, 2, 5), Status::Success);
  EXPECT_EQ(VarSetValueNoNotify(VariableIndex::Timeout, 0, Bytes{5}), Status::Success);
  EXPECT_FALSE(SetupValueChanged());
  EXPECT_EQ(VarSetNumber(VariableIndex::Timeout, 0, 2, 6), Status::Success);
  EXPECT_TRUE(SetupValueChanged());
  EXPECT_EQ(changes, 1);
}

TEST_F(Cache, AReloadLeavesTheBufferWhereOtherDriversKnowIt) {
  // The address is compared, not the contents: a reload has to copy into the existing buffer,
  // because a new one would leave others with a stale pointer.
  const uint8_t* buffer = CurrentValues().Value(VariableIndex::Setup).data();
  EXPECT_EQ(VarLoadAllVariables(), Status::Success);
  VarRefreshCacheEntry(VariableIndex::Setup);
  EXPECT_EQ(CurrentValues().Value(VariableIndex::Setup).data(), buffer);
}

TEST_F(Cache, TheDefaultsAndTheValuesAfterThemReadEachStoreOnceAndAnew) {
  ASSERT_EQ(VarLoadAllVariables(), Status::Success);  // leaves a copy that is out of date by the write below
  uint32_t attributes = 0;
  Bytes setup = ReadVariable(kRatio.store->variable, &attributes).value_or({});
  ASSERT_GT(setup.size(), kRatio.offset);
  // One more than the stored byte, wrapping from 255 to 0, always differs from it, so a value
  // taken from the old copy is noticed at the end.
  const uint8_t ratio = static_cast<uint8_t>(setup[kRatio.offset] + 1);
  setup[kRatio.offset] = ratio;
  ASSERT_EQ(WriteVariable(kRatio.store->variable, attributes, setup), Status::Success);

  // DefaultsInit has to read the stores again, so `reads` is above zero. The load after it reuses
  // that copy and must add no reads, which is why the total still equals `reads`.
  const size_t before = CallCount(Call::ExtractConfig);
  ASSERT_EQ(DefaultsInit(), Status::Success);
  const size_t reads = CallCount(Call::ExtractConfig) - before;
  ASSERT_EQ(VarLoadAllVariables(&StandardDefaults(), NvramCopy::Reuse), Status::Success);
  VarFreeNvramCopy();
  EXPECT_GT(reads, 0u);
  EXPECT_EQ(CallCount(Call::ExtractConfig) - before, reads);
  EXPECT_EQ(Cached(kRatio), ratio);
}

TEST_F(UserDefaults, BringBackSettingsButNeitherPasswordsNorCounters) {
  // Each password is one byte value repeated, so the old one can be searched for in the pack and
  // told from the new one.
  const Bytes old_password(board::kPasswordSize, 0xA5), new_password(board::kPasswordSize, 0x5A);
  Edit(kRatio, 40);
  Edit(board::kQuietBoot, 0);
  EXPECT_EQ(VarSetValue(VariableIndex::Passwords, 0, old_password), Status::Success);
  EXPECT_EQ(VarSetNumber(VariableIndex::DriverOptionCount, 0, 2, 4), Status::Success);
  ASSERT_EQ(VarPackIntoIndex3(), Status::Success);
  const Bytes pack = VarGetNvram(VariableIndex::UserDefaults);
  EXPECT_EQ(std::search(pack.begin(), pack.end(), old_password.begin(), old_password.end()), pack.end());

  // Everything is changed after the pack was made. Unpacking must return the ratio from 30 to 40
  // and quiet boot from 1 to 0, but leave the new password and the count of 1 alone.
  Edit(kRatio, 30);
  Edit(board::kQuietBoot, 1);
  EXPECT_EQ(VarSetValue(VariableIndex::Passwords, 0, new_password), Status::Success);
  EXPECT_EQ(VarSetNumber(VariableIndex::DriverOptionCount, 0, 2, 1), Status::Success);
  VarUnpackFromIndex3();
  EXPECT_EQ(Cached(kRatio), 40u);
  EXPECT_EQ(Cached(board::kQuietBoot), 0u);
  EXPECT_EQ(ToVector(CurrentValues().Value(VariableIndex::Passwords).first(board::kPasswordSize)), new_password);
  EXPECT_EQ(*VarGetNumber(VariableIndex::DriverOptionCount, 0, 2), 1u);
  EXPECT_TRUE(ResetRequested());
}

TEST_F(UserDefaults, FollowAVariableThatMovedAndSkipOneThatChangedItsSize) {
  const auto entry = [](uint32_t index, const VariableName& variable, const Bytes& value) {
    ByteWriter out;
    out.U32(index).U16(static_cast<uint16_t>(value.size())).Write(variable.vendor);
    // The index, the size and the vendor GUID take 4 + 2 + 16 = 22 bytes, and the name is padded
    // with zeros up to byte 102, where the value begins. The object of a call is evaluated before
    // its arguments, so out.size() already includes the name.
    return out.Append(BytesOfElements(variable.name)).Fill(102 - out.size()).Append(value).Finish();
  };
  ByteWriter pack;
  // Index 900 is not the timeout's own, so that entry must be found by name and vendor. The second
  // entry brings two bytes for a variable of another size and must be passed over.
  pack.U32(UINT32_MAX).Append(entry(900, kTimeout, {42, 0})).Append(entry(35, efi::kSecureBootSetup, {1, 1}));
  // This slice ends after one of the two value bytes. The cut entry must not be applied, so the
  // timeout stays 42 and does not become 43.
  pack.Append(Slice(entry(2, kTimeout, {43, 0}), 0, 103));
  *CurrentValues().Entry(VariableIndex::UserDefaults) = pack.Finish();

  VarUnpackFromIndex3();
  EXPECT_EQ(Cached(board::FirstWord(board::store::kTimeout)), 42u);
  EXPECT_EQ(Cached({&board::store::kSecureBootSetup}), 0u);
}

}  // namespace
}  // namespace ovi::bed
