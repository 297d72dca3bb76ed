#include <algorithm>

#include "platform/file.h"
#include "platform/firmware.h"
#include "platform/memory.h"
#include "platform/protocols.h"
#include "tests/bed/bed.h"

namespace ovi::bed {
namespace {

constexpr Guid kTestGuid = MakeGuid("11111111-2222-3333-4444-555555555555");

TEST_F(BedTest, WrappersReleaseWhatTheyHold) {
  Drive& drive = Drive::Attach();
  drive.Put(u"\\A.TXT", {1});
  const Holdings before = CurrentHoldings();
  int ticks = 0;
  {
    Event timer;
    Event watcher;
    InstalledProtocol installed;
    std::vector<efi::Handle> arrived;
    EXPECT_EQ(timer.StartPeriodicTimer(Milliseconds(100), [&] { ++ticks; }), Status::Success);
    EXPECT_EQ(watcher.WatchProtocol(kTestGuid, [&] { arrived.push_back(watcher.NextArrival()); }), Status::Success);
    EXPECT_EQ(installed.Install(kTestGuid, nullptr), Status::Success);
    EXPECT_EQ(arrived, LocateHandles(kTestGuid));
    const Result<File> file = File::OpenVolume(drive.handle())->Open(u"a.txt");
    EXPECT_TRUE(file);
    RunFor(Milliseconds(350));
  }
  RunFor(Seconds(1));
  EXPECT_EQ(ticks, 3);

  FailCall(Call::SetTimer, Status::DeviceError);
  Event refused;
  EXPECT_EQ(refused.StartTimer(Seconds(1)), Status::DeviceError);
  EXPECT_EQ(CurrentHoldings(), before);
}

TEST_F(BedTest, VariablesAreListedWhateverTheLengthOfTheirNames) {
  const std::u16string long_name(300, u'x');
  InEarlierBoot([&] {
    EXPECT_EQ(WriteVariable({u"A", kTestGuid}, efi::kVariableStored, Bytes{1, 2}), Status::Success);
    EXPECT_EQ(WriteVariable({u"Gone", kTestGuid}, efi::kVariableVolatile, Bytes{1}), Status::Success);
    EXPECT_EQ(WriteVariable({long_name, kTestGuid}, efi::kVariableStored, Bytes{3}), Status::Success);
  });
  const std::vector<ListedVariable> listed = ListVariables();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].name, long_name);
  EXPECT_EQ(ReadVariableAs<uint16_t>(listed[0]), 0x0201);
  EXPECT_FALSE(ReadVariableAs<uint16_t>(listed[1]));

  FailCall(Call::GetNextVariableName, Status::DeviceError, {.times = SIZE_MAX});
  EXPECT_TRUE(ListVariables().empty());
}

TEST_F(BedTest, FilesReportWhatDidNotReachTheDrive) {
  Drive& drive = Drive::Attach({.capacity = 1024});
  Result<File> root = File::OpenVolume(drive.handle());
  Result<File> file = root->Open(u"new.bin", File::Mode::Create);
  EXPECT_EQ(file->Write(Bytes(1000, 7)), Status::Success);
  EXPECT_EQ(file->Write(Bytes(100)), Status::VolumeFull);
  EXPECT_EQ(file->ReadAll(999).status(), Status::BadBufferSize);
  EXPECT_EQ(file->Resize(2), Status::Success);
  EXPECT_EQ(file->Rename(u"kept.bin"), Status::Success);
  FailCall(Call::FileFlush, Status::DeviceError);
  EXPECT_EQ(file->FlushAndClose(), Status::DeviceError);

  EXPECT_EQ(*drive.Get(u"KEPT.BIN"), Bytes(2, 7));
  EXPECT_EQ(root->NextEntry()->name, u"kept.bin");
  EXPECT_EQ(root->NextEntry().status(), Status::NotFound);
}

TEST_F(BedTest, WaitingEndsWithTheFirstEventSignalled) {
  InstallBoard();
  std::vector<size_t> woken;
  Start([&] {
    for (int round = 0; round < 2; ++round) {
      Event timeout;
      EXPECT_EQ(timeout.StartTimer(Seconds(2)), Status::Success);
      woken.push_back(*WaitForAny({SystemTable().con_in->wait_for_key, timeout.handle()}));
      EXPECT_EQ(SystemTable().con_in->Reset(SystemTable().con_in, false), Status::Success);
    }
  });
  Press(u'a');
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(woken, (std::vector<size_t>{0, 1}));
}

// A raised level lasts for its scope, and never lowers one that the caller already holds.
TEST_F(BedTest, RaisingTheTaskPriorityKeepsAHigherOne) {
  Start([] {
    std::vector<efi::Tpl> seen;
    {
      const RaisedTpl notify(efi::Tpl::Notify);
      seen.push_back(CurrentTpl());
      {
        const RaisedTpl callback(efi::Tpl::Callback);
        seen.push_back(CurrentTpl());
      }
      seen.push_back(CurrentTpl());
    }
    seen.push_back(CurrentTpl());
    EXPECT_EQ(seen,
              (std::vector<efi::Tpl>{efi::Tpl::Notify, efi::Tpl::Notify, efi::Tpl::Notify, efi::Tpl::Application}));
  });
  ASSERT_TRUE(RunToEnd());
}

// What the fill leaves out is zeroed, a failed fill gives no array, and a fill that claims more than the array holds
// cannot reach past it.
TEST(MemoryTest, AFilledArrayHoldsWhatItsFillWroteAndZeroesTheRest) {
  const auto fill = [](size_t reported) {
    return [reported](MutableByteSpan bytes) -> std::optional<size_t> {
      std::fill(bytes.begin(), bytes.end(), 0xAA);
      bytes[0] = 1;
      return reported;
    };
  };
  EXPECT_EQ(ToVector(*Buffer::AllocateFilled(4, fill(1))), (Bytes{1, 0, 0, 0}));
  EXPECT_EQ(ToVector(*Buffer::AllocateFilled(2, fill(5))), (Bytes{1, 0xAA}));
  EXPECT_FALSE(Buffer::AllocateFilled(4, [](MutableByteSpan) -> std::optional<size_t> { return std::nullopt; }));
}

}  // namespace
}  // namespace ovi::bed
