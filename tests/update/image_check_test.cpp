#include <optional>

#include "base/bytes.h"
#include "board/flash_service.h"
#include "platform/firmware.h"
#include "platform/hob_list.h"
#include "platform/protocols.h"
#include "platform/uefi/loaded_image.h"
#include "platform/uefi/runtime_services.h"
#include "tests/update/flash_fixture.h"
#include "update/flash_attempt.h"
#include "update/image_search.h"
#include "update/pending_capsule.h"

namespace ovi::bed {
namespace {

using efi::CompressionType;
using efi::SectionType;
using tools::CompressSections;
using tools::PackVolume;
using tools::VolumeFile;
using tools::VolumeSection;

constexpr Guid kOtherGuid = MakeGuid("11111111-2222-3333-4444-555555555555");
constexpr size_t kFirstFile = efi::kPlainVolumeHeaderSize;
constexpr size_t kFirstSection = kFirstFile + sizeof(efi::FileHeader);
constexpr size_t kFirstSectionData = kFirstSection + sizeof(efi::SectionHeader);

const Bytes kProgram = {'M', 'Z', 1, 2, 3, 4, 5};
const VolumeSection kProgramSection{SectionType::Pe32, kProgram};

Bytes VolumeOf(std::vector<VolumeSection> sections, efi::FileType type = efi::FileType::Driver) {
  return PackVolume({{efi::kImageFlashDriverFile, type, std::move(sections)}});
}

Bytes WrappedInVolume(Bytes inner) {
  const VolumeSection packed = CompressSections({{SectionType::VolumeImage, std::move(inner)}}, CompressionType::Lzma);
  return PackVolume({{kOtherGuid, efi::FileType::VolumeImage, {packed}}});
}

VolumeSection GuidDefined(const VolumeSection& inner) {
  const efi::GuidDefinedHeader header{kOtherGuid, sizeof(efi::SectionHeader) + sizeof(header)};
  return {SectionType::GuidDefined, ByteWriter().Write(header).Append(tools::PackSections({inner})).Finish()};
}

template <typename T>
Bytes Patched(Bytes bytes, size_t offset, T value) {
  EXPECT_TRUE(WriteAt(bytes, offset, value));
  return bytes;
}

Bytes Joined(ByteSpan first, ByteSpan second) { return ByteWriter().Append(first).Append(second).Finish(); }

// An extended volume header, a large file and a section with an extended size.
Bytes VolumeOfLongHeaders() {
  const uint32_t section_size = 8 + kProgram.size();
  ByteWriter out;
  out.Append(Slice(PackVolume({}), 0, kFirstFile)).Write(efi::VolumeExtendedHeader{kOtherGuid, 20}).AlignTo(8);
  out.Patch(offsetof(efi::VolumeHeader, extended_header_offset), uint16_t{kFirstFile});
  out.Write(efi::FileHeader{.name = efi::kImageFlashDriverFile, .type = efi::FileType::Driver, .attributes = 1});
  out.U64(32 + section_size);
  out.Write(efi::SectionHeader{efi::Size24::From(efi::Size24::kMax), SectionType::Pe32}).U32(section_size);
  return out.Append(kProgram).AlignTo(4096, 0xFF).Finish();
}

Status Search(ByteSpan image) {
  ImageSearch search;
  const Result<ByteSpan> found = search.FvFindSection(image, efi::kImageFlashDriverFile, SectionType::Pe32);
  if (found) EXPECT_EQ(ToVector(*found), kProgram);
  return found.status();
}

TEST_F(BedTest, TheSearchFindsTheDriverOrSaysWhyNot) {
  const Bytes plain = VolumeOf({kProgramSection});
  const Bytes lzma = VolumeOf({CompressSections({kProgramSection}, CompressionType::Lzma)});
  const size_t lzma_header = kFirstSectionData + sizeof(efi::CompressionHeader);
  Bytes nested = plain;
  for (size_t i = 0; i < ImageSearch::kMaxNesting; ++i) nested = WrappedInVolume(nested);

  const struct {
    const char* what;
    Bytes image;
    Status expected;
  } cases[] = {
      {"plain", plain, Status::Success},
      {"after another section", VolumeOf({{SectionType::Raw, {1}}, kProgramSection}), Status::Success},
      {"stored", VolumeOf({CompressSections({kProgramSection}, CompressionType::None)}), Status::Success},
      {"LZMA", lzma, Status::Success},
      {"LZMA by another number", Patched(lzma, lzma_header - 1, uint8_t{0x77}), Status::Success},
      {"in a compressed volume", WrappedInVolume(plain), Status::Success},
      {"after a gap and a volume", Joined(Bytes(8192), Joined(PackVolume({}), plain)), Status::Success},
      {"long headers", VolumeOfLongHeaders(), Status::Success},
      {"off the search step", Joined(Bytes(2048), plain), Status::NotFound},
      {"raw file", VolumeOf({kProgramSection}, efi::FileType::Raw), Status::NotFound},
      {"no extractor", VolumeOf({GuidDefined(kProgramSection)}), Status::NotFound},
      {"cut", ToVector(Slice(plain, 0, plain.size() - 1)), Status::VolumeCorrupted},
      {"volume of size 0", Patched(plain, offsetof(efi::VolumeHeader, length), 0), Status::VolumeCorrupted},
      {"extended header outside", Patched(plain, offsetof(efi::VolumeHeader, extended_header_offset), uint16_t{4090}),
       Status::VolumeCorrupted},
      {"file of size 0", Patched(plain, kFirstFile + 20, efi::Size24{}), Status::VolumeCorrupted},
      {"file too long", Patched(plain, kFirstFile + 20, efi::Size24::From(4096)), Status::VolumeCorrupted},
      {"section of size 0", Patched(plain, kFirstSection, efi::Size24{}), Status::VolumeCorrupted},
      {"section too long", Patched(plain, kFirstSection, efi::Size24::From(12)), Status::VolumeCorrupted},
      {"nested too deeply", nested, Status::VolumeCorrupted},
      {"unpacks to 4 GiB", Patched(lzma, lzma_header + 5, UINT32_MAX), Status::BadBufferSize},
      {"unpacks to less than it says", Patched(lzma, lzma_header + 5, 1000), Status::VolumeCorrupted},
      {"dictionary of 2 GiB", Patched(lzma, lzma_header + 1, 1u << 31), Status::VolumeCorrupted},
  };
  for (const auto& test : cases) EXPECT_EQ(Search(test.image), test.expected) << test.what;
}

TEST_F(BedTest, NoChangedByteLeadsTheSearchAstray) {
  const VolumeSection stored = CompressSections({kProgramSection}, CompressionType::None);
  for (const Bytes& image : {VolumeOfLongHeaders(), WrappedInVolume(VolumeOf({stored})), VolumeOf({stored})}) {
    for (size_t offset = 0; offset < 200; ++offset) {
      for (const uint8_t value : {0x00, 0x01, 0x7F, 0xFF}) {
        const Bytes changed = Patched(image, offset, value);
        ImageSearch search;
        // The sanitizers are the judge.
        ToVector(search.FvFindSection(changed, efi::kImageFlashDriverFile, SectionType::Pe32).value_or({}));
      }
    }
  }
}

TEST_F(BedTest, ASectionThatFailsAuthenticationIsNotUsed) {
  static uint32_t verdict = 0;
  static const efi::SectionExtractionProtocol extractor{
      [](efi::SectionExtractionProtocol*, const void*, void** output, size_t* size, uint32_t* authentication) {
        const Bytes stream = tools::PackSections({kProgramSection});
        *output = CopyToPool(stream).release();
        *size = stream.size();
        *authentication = verdict;
        return Status::Success;
      }};
  InstalledProtocol installed;
  EXPECT_EQ(installed.Install(kOtherGuid, &extractor), Status::Success);
  const Bytes image = VolumeOf({GuidDefined(kProgramSection)});
  const Holdings before = CurrentHoldings();

  EXPECT_EQ(Search(image), Status::Success);
  verdict = efi::SectionExtractionProtocol::kAuthenticationFailed;
  EXPECT_EQ(Search(image), Status::SecurityViolation);
  EXPECT_EQ(CurrentHoldings(), before);
}

TEST_F(FlashTest, OnlyTheImagesOwnInstanceIsUsedAndThePlatformsComeBack) {
  board::FlashService first, second;
  for (board::FlashService* platform : {&first, &second}) (void)InstallProtocol<efi::FlashUpdateProtocol>(*platform);
  const std::vector<efi::FlashUpdateProtocol*> platform = FlashInstances();
  {
    const Bytes bare = GoodImage();
    FlashAttempt attempt(bare);
    ASSERT_EQ(attempt.FlashImageCheck(), Status::Success);
    ASSERT_EQ(FlashInstances().size(), 1u);
    EXPECT_EQ(attempt.Flash([](uint32_t, uint32_t) {}), Status::NotFound) << "not yet accepted";
    EXPECT_EQ(attempt.FlashPrepareImage(), Status::Success);
    EXPECT_EQ(attempt.Describe().version, u"4603");
    EXPECT_EQ(DescribeImage(first).version, u"4602");
  }
  EXPECT_EQ(FlashInstances(), platform);
  {
    const Bytes silent = ImageWith(tools::FlashDriverFile(Program("installs nothing")));
    FlashAttempt attempt(silent);
    EXPECT_EQ(attempt.FlashImageCheck(), Status::Success);
    EXPECT_EQ(attempt.FlashPrepareImage(), Status::NotFound);
  }
  EXPECT_EQ(FlashInstances(), platform);
  EXPECT_TRUE(PartIsUntouched());
}

TEST_F(FlashTest, ADriverThatTheLoaderDistrustsIsNeverStarted) {
  static const auto load = BootServices().LoadImage;
  BootServices().LoadImage = [](auto... arguments) {
    EXPECT_EQ(load(arguments...), Status::Success);
    return Status::SecurityViolation;
  };
  EXPECT_EQ(board::InstallFlashService(), Status::Success);
  const Holdings before = CurrentHoldings();
  EXPECT_EQ(FlashAttempt(GoodCapsule()).FlashImageCheck(), Status::SecurityViolation);
  EXPECT_TRUE(Launches().empty());
  EXPECT_EQ(CurrentHoldings(), before);
}

// The image's driver, as an older image brings it: it knows no sizes.
Bytes UnsizedFlashDriverProgram() {
  return Program("flash driver without sizes", [](efi::Handle image) {
    HandleProtocol<efi::LoadedImageProtocol>(image)->code_type = efi::MemoryType::BootServicesCode;
    static std::optional<board::FlashService> service;
    service.emplace().revision = 0;
    return InstallProtocol<efi::FlashUpdateProtocol>(*service);
  });
}

TEST_F(FlashTest, TheDriverIsHandedOnlyTheImageThatTheHeaderLeadsTo) {
  ASSERT_EQ(board::InstallFlashService(), Status::Success);
  for (const bool sized : {true, false}) {
    const Bytes image = SmallImage(sized ? FlashDriverProgram() : UnsizedFlashDriverProgram());
    {
      const Bytes capsule = BehindCapsuleHeader(image);
      FlashAttempt attempt(capsule);
      ASSERT_EQ(attempt.FlashImageCheck(), Status::Success);
      EXPECT_EQ(attempt.FlashPrepareImage(), Status::Success) << sized;
    }
    // Taken for bare images, whose driver is found at the next step; the image in them is never read as a volume.
    for (const TamperedHeader& header : TamperedHeaders(image)) {
      const Bytes capsule = BehindCapsuleHeader(image, header.sizes, header.gap);
      FlashAttempt attempt(capsule);
      ASSERT_EQ(attempt.FlashImageCheck(), Status::Success) << header.what;
      EXPECT_EQ(attempt.FlashPrepareImage(), Status::Unsupported) << header.what << sized;
    }
  }
  EXPECT_TRUE(PartIsUntouched());
}

Bytes Wrapped(const Guid& wrapper, ByteSpan capsule, uint32_t header_size = 64) {
  return ByteWriter().Write(efi::CapsuleHeader{wrapper, header_size}).AlignTo(64).Append(capsule).Finish();
}

TEST_F(BedTest, ThePendingCapsuleIsFoundBehindThoseThatDoNotFit) {
  const Bytes capsule = tools::PackCapsule(kProgram);
  const Bytes passed_over[] = {
      Bytes(100),
      ToVector(Slice(capsule, 0, 20)),
      ToVector(Slice(capsule, 0, capsule.size() - 1)),
      Wrapped(efi::kUpdateWrapperGuid, capsule, UINT32_MAX),
  };
  for (const Bytes& memory : passed_over) AddCapsuleHob(memory.data(), memory.size());
  const Bytes by_variable = Wrapped(kOtherGuid, capsule);
  AddCapsuleHob(by_variable.data(), by_variable.size());
  EXPECT_FALSE(FindFwUpdateCapsule());

  const Bytes padded = Wrapped(efi::kUpdateWrapperGuid, Joined(capsule, Bytes(500)));
  AddCapsuleHob(padded.data(), padded.size());
  EXPECT_EQ(ToVector(FindFwUpdateCapsule().value()), capsule);

  EXPECT_EQ(WriteVariable(efi::kUpdateWrapperVariable, efi::kVariableBootServiceAccess, BytesOf(kOtherGuid)),
            Status::Success);
  EXPECT_EQ(FindFwUpdateCapsule().value().data(), by_variable.data() + 64);

  auto* first_capsule = const_cast<uint8_t*>(HobList()[1].data());
  WriteAt({first_capsule, sizeof(efi::HobHeader)}, offsetof(efi::HobHeader, length), uint16_t{0});
  EXPECT_FALSE(FindFwUpdateCapsule());
}

}  // namespace
}  // namespace ovi::bed
