#include "boot/secure_boot.h"

#include "boot/signature_lists.h"
#include "core/exit_commands.h"
#include "core/forms/model_build.h"
#include "core/model/setup_tables.h"
#include "platform/board/setup_variables.h"
#include "platform/uefi/signature_list.h"
#include "tests/boot/load_options_fixture.h"
#include "tools/common/host_files.h"

namespace ovi {
namespace {

Bytes Sample(const std::string& name) { return *tools::ReadHostFile(bed::SourcePath("tests/boot/samples/" + name)); }

Bytes Joined(ByteSpan first, ByteSpan second) { return ByteWriter().Append(first).Append(second).Finish(); }

Bytes List(efi::SignatureListHeader header) {
  return ByteWriter().Write(header).Fill(std::max<size_t>(header.list_size, sizeof(header)) - sizeof(header)).Finish();
}

Bytes CertificateList(std::string_view certificate) {
  const auto size = static_cast<uint32_t>(sizeof(Guid) + certificate.size());
  const efi::SignatureListHeader header{efi::kCertX509, 28 + size, 0, size};
  return ByteWriter().Write(header).Write(Guid{}).Append(BytesOfElements(certificate)).Finish();
}

TEST(SignatureLists, CountsThoseOfAnOutsideTool) {
  const Bytes certificate = Sample("certificate.esl"), hashes = Sample("two_hashes.esl"),
              revoked = Sample("revoked.esl");
  EXPECT_EQ(ValidateSignatureLists(certificate).value_or(0), 1u);
  const Bytes all = Joined(Joined(hashes, revoked), certificate);
  EXPECT_EQ(ValidateSignatureLists(all).value_or(0), 4u);
  for (size_t size = 0; size < all.size(); ++size) {
    const size_t whole = size < hashes.size() ? 0 : size < hashes.size() + revoked.size() ? 2 : 3;
    EXPECT_EQ(ValidateSignatureLists(ToVector(Slice(all, 0, size))).value_or(0), whole);
  }
}

TEST(SignatureLists, RefusesMalformedOnes) {
  const Guid type = efi::kCertSha256;
  const efi::SignatureListHeader malformed[] = {
      {Guid{}, 76, 0, 48}, {type, 44, 0, 16}, {type, 80, 4, 48},
      {type, 76, 0, 0},    {type, 0, 0, 48},  {type, 0x20001, 0, 48},
  };
  for (const auto& header : malformed) {
    EXPECT_EQ(ValidateSignatureLists(Joined(List({type, 76, 0, 48}), List(header))).status(), Status::SecurityViolation)
        << &header - malformed;
  }
  EXPECT_TRUE(ValidateSignatureLists(List({type, 0x20000, 0, 48})));

  // Signatures that overrun their list, or hold no more than their owner, still count; they are never read.
  for (const uint32_t size : {49u, 0xFFFFFFFFu, 16u}) {
    const Result<std::vector<SignatureList>> lists = ParseSignatureLists(List({type, 76, 0, size}));
    ASSERT_TRUE(lists) << size;
    EXPECT_EQ(lists->front().signature_count, size == 16 ? 3u : 1u);
    EXPECT_TRUE(lists->front().first_signature.empty());
  }
}

class SecureBootTest : public LoadOptionsTest {
 protected:
  static void PutDatabase(std::u16string_view name, ByteSpan lists) {
    EXPECT_EQ(WriteVariable({name, efi::kImageSecurityDatabaseGuid}, efi::kVariableStored, lists), Status::Success);
  }
  static Bytes States() { return ReadVariable(efi::kSecureVarPresent).value_or({}); }
};

TEST_F(SecureBootTest, DiscardTellsThePageTheStateOfEachKey) {
  StartDriver();
  ASSERT_EQ(InitSetupDataFromHii(), Status::Success);
  const Bytes factory = CertificateList("a certificate from the factory.."), other = Sample("certificate.esl");
  for (const auto name : {u"dbtDefault", u"dbrDefault", u"dbDefault", u"KEKDefault"}) PutVariable(name, factory);
  PutDatabase(u"dbx", other);
  PutDatabase(u"dbt", other);
  PutDatabase(u"dbr", factory);
  PutDatabase(u"db", Joined(other, factory));
  PutVariable(u"KEK", Joined(factory, CertificateList("Ovi sample certificate, the second")));
  EXPECT_EQ(ExitDiscardChanges(), Status::Success);

  const Bytes expected = {1, 1, 2, 3, 4, 0};
  EXPECT_EQ(States(), expected);
  const auto index = Tables().FindVariable(efi::kSecureVarPresent.name, efi::kSecureVarPresent.vendor);
  ASSERT_TRUE(index);
  EXPECT_EQ(ToVector(CurrentValues().Value(*index)), expected);

  PutDatabase(u"dbr", {});
  PutVariable(u"PK", Bytes(100, 0x11));
  SecureBootStateHook();
  EXPECT_EQ(States(), expected);

  // The search for a marked certificate ends at a list too small to hold a digest.
  PutVariable(u"PK", {});
  PutVariable(u"KEK", Joined(CertificateList("too short"), CertificateList("Ovi sample certificate, the second")));
  SecureBootStateHook();
  EXPECT_EQ(States(), (Bytes{1, 1, 0, 3, 1, 0}));
}

}  // namespace
}  // namespace ovi
