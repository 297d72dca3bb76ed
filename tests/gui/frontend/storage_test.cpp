/*
 * Checks how volumes are listed and named, how paths select them, how files are rewritten and how
 * the folder browser moves. Each test attaches simulated drives first and enumerates them
 * afterwards, as the list describes the handles found at that moment. Volumes are numbered fs0,
 * fs1 and so on.
 */
#include <list>

#include "gui/frontend/storage/folder_browser.h"
#include "platform/protocols.h"
#include "tests/bed/bed.h"

namespace ovi::bed {
namespace {

using StorageTest = BedTest;

// Another handle for the drive's file system, at the end of these nodes.
void AddVolume(const Drive& drive, std::initializer_list<efi::PathKind> nodes) {
  // The installed protocol points into the path, so the path must outlive this call. A list keeps
  // its elements in place as it grows.
  static std::list<DevicePath> paths;
  DevicePath& path = paths.emplace_back();
  for (const efi::PathKind kind : nodes) path = path.With(kind, Bytes(2));
  efi::Handle handle = nullptr;
  EXPECT_EQ(InstallProtocol(handle, efi::DevicePathProtocol::kGuid, path.get()), Status::Success);
  EXPECT_EQ(InstallProtocol(handle, *HandleProtocol<efi::SimpleFileSystemProtocol>(drive.handle())), Status::Success);
}

TEST_F(StorageTest, UsbDrivesAreCountedAmongThemselvesButKeepTheirNames) {
  using namespace efi::path;
  const Drive& sata = Drive::Attach({.bus = Bus::Sata, .capacity = uint64_t{512} << 20});
  // Only the last of these paths is expected to count as USB: the first ends in a CD-ROM, and the
  // second has SCSI ahead of its USB node.
  AddVolume(sata, {kPci, kUsb, kCdRom});
  AddVolume(sata, {kPci, kScsi, kUsb});
  AddVolume(sata, {kPci, kUsb, kUsb, kHardDrive});

  const StorageList list = StorageList::Enumerate();
  EXPECT_EQ(list.volumes().at(3).label, u"fs3:\\ [512 MB]");
  const std::vector<StorageVolume> usb = list.UsbVolumes();
  ASSERT_EQ(usb.size(), 1u);
  // The name still opens the fourth volume, while the label counts from fs0 among USB volumes.
  EXPECT_EQ(usb[0].name, u"fs3:\\");
  EXPECT_EQ(usb[0].label, u"fs0:\\ [USB 512 MB]");
}

TEST_F(StorageTest, APathNamesItsVolume) {
  EXPECT_EQ(StorageVolumeIndexOfPath(u"fs12:\\fs3"), 12u);
  EXPECT_EQ(StorageVolumeIndexOfPath(u"fs:\\"), 0u);
  // This number is 2 to the 64th. It must stick at the maximum, since wrapping round to 0 would
  // select the first volume.
  EXPECT_EQ(StorageVolumeIndexOfPath(u"fs18446744073709551616:\\"), UINT64_MAX);

  Drive::Attach().Put(u"\\a", {});
  const StorageList list = StorageList::Enumerate();
  EXPECT_TRUE(list.FileOpenOnVolume(u"fs0:\\a"));
  // These fail for a volume that does not exist, a missing backslash after the colon, and a file
  // that does not exist.
  for (const auto* path : {u"fs1:\\a", u"fs0:a", u"fs0:\\b"}) EXPECT_FALSE(list.FileOpenOnVolume(path));
}

TEST_F(StorageTest, AWriteReplacesTheWholeFileOrFails) {
  Drive& drive = Drive::Attach({.capacity = 100});
  drive.Put(u"\\a", Bytes(50, 1));
  const StorageList list = StorageList::Enumerate();
  const auto write = [&list](size_t size) {
    return FileWriteAll(*list.FileOpenOnVolume(u"fs0:\\a", File::Mode::Create), Bytes(size, 2));
  };
  EXPECT_EQ(write(10), Status::Success);
  // The file held 50 bytes, so none of the old 40 at its end may remain.
  EXPECT_EQ(*drive.Get(u"\\a"), Bytes(10, 2));
  // One byte more than the drive's capacity of 100.
  EXPECT_TRUE(Failed(write(101)));
  FailCall(Call::FileFlush, Status::DeviceError);
  EXPECT_EQ(write(10), Status::DeviceError);
  // Failed writes must close their file as well.
  EXPECT_EQ(CurrentHoldings().open_files, 0u);
}

TEST_F(StorageTest, TheBrowserStaysWhereItIsWhenItCannotGoOn) {
  Drive::Attach().Put(u"\\a.cap", {});
  const StorageList list = StorageList::Enumerate();
  FolderBrowser browser(list, u".cap", u".CAP");
  browser.Descend({.name = u".."});
  EXPECT_FALSE(browser.Descend({.name = u"missing"}));
  EXPECT_EQ(browser.path(), u"fs0:\\");
  EXPECT_EQ(browser.entries().size(), 1u);
}

}  // namespace
}  // namespace ovi::bed
