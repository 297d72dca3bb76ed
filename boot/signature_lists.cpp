#include "boot/signature_lists.h"

#include "base/containers.h"
#include "platform/uefi/signature_list.h"

namespace ovi {
namespace {

constexpr size_t kMaxVariableSize = 128 * 1024;
constexpr size_t kHeaderSize = sizeof(efi::SignatureListHeader);
constexpr size_t kOwnerSize = sizeof(Guid);

constexpr Guid kKnownTypes[] = {
    efi::kCertX509Sha256,  efi::kCertX509Sha384,    efi::kCertX509Sha512,
    efi::kCertSha256,      efi::kCertX509,          efi::kCertRsa2048,
    efi::kCertRsa2048Sha1, efi::kCertRsa2048Sha256, efi::kCertExternalManagement,
};

// The smallest list holds its header, one owner and one byte.
constexpr size_t kMinListSize = kHeaderSize + kOwnerSize + 1;

// A signature of any non-zero size can be counted; only one that holds more than its owner, and fits in its list,
// can be read.
bool IsWellFormed(const efi::SignatureListHeader& header) {
  return Contains(kKnownTypes, header.type) && header.header_size == 0 && header.signature_size != 0 &&
         header.list_size >= kMinListSize && header.list_size <= kMaxVariableSize;
}

ByteSpan FirstSignature(ByteSpan variable, size_t offset, const efi::SignatureListHeader& header) {
  if (header.signature_size <= kOwnerSize || header.signature_size > header.list_size - kHeaderSize) return {};
  return Slice(variable, offset + kHeaderSize + kOwnerSize, header.signature_size - kOwnerSize);
}

}  // namespace

Result<std::vector<SignatureList>> ParseSignatureLists(ByteSpan variable) {
  if (variable.size() > kMaxVariableSize) return Status::SecurityViolation;
  std::vector<SignatureList> lists;
  for (size_t offset = 0;; offset += lists.back().size) {
    const auto header = ReadAt<efi::SignatureListHeader>(variable, offset);
    if (!header || header->list_size > variable.size() - offset) break;
    if (!IsWellFormed(*header)) return Status::SecurityViolation;
    const size_t signature_size = header->signature_size;
    lists.push_back({
        .type = header->type,
        .offset = offset,
        .size = header->list_size,
        .signature_count = AlignUp(header->list_size - kHeaderSize, signature_size) / signature_size,
        .first_signature = FirstSignature(variable, offset, *header),
    });
  }
  if (lists.empty()) return Status::SecurityViolation;
  return lists;
}

Result<size_t> ValidateSignatureLists(ByteSpan variable) {
  const Result<std::vector<SignatureList>> lists = ParseSignatureLists(variable);
  if (!lists) return lists.status();
  size_t count = 0;
  for (const SignatureList& list : *lists) count += list.signature_count;
  return count;
}

}  // namespace ovi
