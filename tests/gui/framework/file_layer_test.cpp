#include "base/bytes.h"
#include "gui/framework/built_in_font.h"
#include "gui/framework/file_stream.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/load_file.h"
#include "platform/uefi/loaded_image.h"
#include "platform/uefi/volume_block.h"
#include "tests/bed/bed.h"

namespace ovi {
namespace {

using FileLayerTest = bed::BedTest;

constexpr char kNoFile[] = "(no file)";

Bytes Text(std::string_view text) { return ToVector(BytesOfElements(text)); }

std::string Contents(std::optional<FileStream> stream) {
  if (!stream) return kNoFile;
  Bytes bytes(stream->Length());
  return stream->Read(bytes) ? std::string(bytes.begin(), bytes.end()) : "(unreadable)";
}

std::string DeviceContents(std::u16string_view name) {
  std::unique_ptr<DeviceFile> file = FileOpenByName(name);
  return file ? Contents(FileStream(std::move(file))) : kNoFile;
}

TEST_F(FileLayerTest, SearchesTheBootVolumeThenTheNamedOneThenTheRest) {
  std::vector<bed::Drive*> drives;
  for (int i = 0; i < 12; ++i) drives.push_back(&bed::Drive::Attach({.label = i == 0 ? u"fs2 DATA" : u"OTHER"}));
  for (const int i : {0, 2, 3}) drives[i]->Put(u"\\pics\\a.bmp", Text(Format("on %d", i)));
  drives[11]->Put(u"\\last.png", Text("on 11"));
  const bed::Holdings before = bed::CurrentHoldings();

  EXPECT_EQ(Contents(FileOpenForRead("FILE://pics\\a.bmp")), "on 0");
  EXPECT_EQ(Contents(FileOpenForRead("file://last.png")), "on 11");
  EXPECT_EQ(Contents(FileOpenForRead("file://fs2:\\pics\\a.bmp")), "on 2") << "a label must not capture a number";
  EXPECT_EQ(Contents(FileOpenForRead("file://fs10:\\pics\\a.bmp")), "on 0");
  EXPECT_EQ(Contents(FileOpenForRead("file://missing")), kNoFile);
  EXPECT_EQ(Contents(FileOpenForRead("last.png")), kNoFile);
  EXPECT_EQ(DeviceContents(u"fs2_D:\\pics\\a.bmp"), "on 0");

  HandleProtocol<efi::LoadedImageProtocol>(ImageHandle())->device = drives[3]->handle();
  EXPECT_EQ(Contents(FileOpenForRead("file://pics\\a.bmp")), "on 3");
  EXPECT_EQ(bed::CurrentHoldings(), before);
}

TEST_F(FileLayerTest, OpensTheBuiltInFontOnlyByItsExactName) {
  EXPECT_EQ(Text(Contents(FileOpenForRead("DroidSans.ttf"))), ToVector(BuiltInFont()));
  EXPECT_FALSE(FileOpenForRead("droidsans.ttf"));
  EXPECT_FALSE(FileOpenForRead("file://DroidSans.ttf"));
}

TEST_F(FileLayerTest, ReadsAllOrNothingAndSeeksInsideTheFile) {
  const Bytes digits = Text("0123456789");
  bed::Drive::Attach().Put(u"\\digits", digits);
  for (const auto& file : {FileOpenMemory(digits), FileOpenByName(u"fs0:\\digits")}) {
    Bytes three(3);
    EXPECT_EQ(file->Seek(2, SeekOrigin::Start), Status::Success);
    EXPECT_EQ(file->Seek(3, SeekOrigin::Current), Status::Success);
    EXPECT_EQ(file->Read(three), Status::Success);
    EXPECT_EQ(three, Text("567"));
    EXPECT_EQ(file->Read(three), Status::EndOfFile);
    EXPECT_EQ(file->Seek(UINT64_MAX, SeekOrigin::Current), Status::NotFound);
    EXPECT_EQ(file->Seek(1, SeekOrigin::End), Status::Unsupported);
    EXPECT_EQ(file->position(), 8u);
    EXPECT_EQ(file->Seek(0, SeekOrigin::End), Status::Success);
    EXPECT_EQ(file->position(), 10u);
  }
}

TEST_F(FileLayerTest, AShortReadFailsAndKeepsThePosition) {
  bed::Drive& drive = bed::Drive::Attach();
  drive.Put(u"\\shrinking", Text("0123456789"));
  std::optional<FileStream> stream = FileOpenForRead("file://shrinking");
  drive.Put(u"\\shrinking", Text("0123"));
  Bytes buffer(8);
  EXPECT_FALSE(stream->Read(buffer));
  buffer.resize(2);
  EXPECT_TRUE(stream->Read(buffer));
  EXPECT_EQ(buffer, Text("01"));
}

TEST_F(FileLayerTest, OpensFirmwareFiles) {
  constexpr Guid kFile = MakeGuid("ABCDEF01-2222-3333-4444-555555555555");
  bed::VolumeFiles().push_back({kFile,
                                efi::FileType::Freeform,
                                {{efi::SectionType::Raw, Text("data")},
                                 {efi::SectionType::UserInterface, ByteWriter().TerminatedUtf16(u"Notes").Finish()}}});
  EXPECT_EQ(DeviceContents(u"fv0:abcdef012222:19"), "data");
  EXPECT_EQ(DeviceContents(u"FV0:\\NOTES:0x19"), "data");
  EXPECT_EQ(Text(DeviceContents(u"fv0:Notes")), tools::PackSections(bed::VolumeFiles().back().sections));
  EXPECT_EQ(DeviceContents(u"fv0:Nothing"), kNoFile);
  EXPECT_EQ(DeviceContents(u"fv9:Notes"), kNoFile);

  static const std::string_view kFlash = "two blocks and more";
  efi::VolumeBlockProtocol blocks{.GetPhysicalAddress =
                                      [](efi::VolumeBlockProtocol*, efi::PhysicalAddress* address) {
                                        *address = reinterpret_cast<uintptr_t>(kFlash.data());
                                        return Status::Success;
                                      },
                                  .GetBlockSize =
                                      [](efi::VolumeBlockProtocol*, uint64_t block, size_t* size, size_t* count) {
                                        *size = 5;
                                        *count = 2 - block;
                                        return block < 2 ? Status::Success : Status::InvalidParameter;
                                      }};
  efi::Handle volume = LocateHandles<efi::FirmwareVolumeProtocol>().at(0);
  ASSERT_EQ(InstallProtocol(volume, blocks), Status::Success);
  EXPECT_EQ(DeviceContents(u"fv0:"), "two blocks");
}

TEST_F(FileLayerTest, OpensMemoryBlockAndLoadFileDevices) {
  static const std::string_view kBytes = "0123456789abcdefghij";
  EXPECT_EQ(DeviceContents(Format(u"a:0x%x:b", reinterpret_cast<uintptr_t>(kBytes.data()))), "0123456789a");

  efi::DiskIoProtocol disk{.ReadDisk = [](efi::DiskIoProtocol*, uint32_t, uint64_t offset, size_t size, void* buffer) {
    kBytes.copy(static_cast<char*>(buffer), size, offset);
    return Status::Success;
  }};
  efi::LoadFileProtocol loader{
      [](efi::LoadFileProtocol*, const efi::DevicePathProtocol*, efi::Boolean, size_t* size, void* buffer) {
        if (std::exchange(*size, kBytes.size()) < kBytes.size()) return Status::BufferTooSmall;
        kBytes.copy(static_cast<char*>(buffer), kBytes.size());
        return Status::Success;
      }};
  efi::Handle device = bed::Drive::Attach({.capacity = 4096}).handle();
  ASSERT_EQ(InstallProtocol(device, disk), Status::Success);
  ASSERT_EQ(InstallProtocol(device, loader), Status::Success);

  EXPECT_EQ(DeviceContents(u"b0:10:3"), "ghi");
  EXPECT_EQ(FileOpenByName(u"b0:100")->size(), 4096u - 0x100);
  EXPECT_EQ(DeviceContents(u"l0:"), kBytes);
  EXPECT_EQ(FileOpenByName(u"l0:")->Seek(0, SeekOrigin::Start), Status::Unsupported);
  for (const auto name : {u"", u"b0", u"b:0", u"l1:", u"x0:"}) EXPECT_EQ(DeviceContents(name), kNoFile);
}

}  // namespace
}  // namespace ovi
