#include "core/ifr/ifr_package.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "platform/uefi/hii.h"

namespace ovi {
namespace {

using efi::IfrOpcode;

constexpr size_t kPackageHeaderSize = sizeof(efi::HiiPackageHeader);
constexpr size_t kTypicalOpcodeLength = 6;

// The bytes without which an opcode means nothing. Fields that later versions of the standard added are not counted.
constexpr size_t MinimumLength(IfrOpcode code) {
  switch (code) {
    case IfrOpcode::FormSet:
      return offsetof(efi::IfrFormSet, flags);
    case IfrOpcode::Form:
      return sizeof(efi::IfrForm);
    case IfrOpcode::FormMap:
      return sizeof(efi::IfrFormMap) + sizeof(efi::IfrFormMapMethod);
    case IfrOpcode::Varstore:
      return sizeof(efi::IfrVarstore);
    case IfrOpcode::VarstoreNameValue:
      return sizeof(efi::IfrVarstoreNameValue);
    case IfrOpcode::VarstoreEfi:
      return offsetof(efi::IfrVarstoreEfi, size);
    case IfrOpcode::Subtitle:
    case IfrOpcode::Text:
      return sizeof(efi::IfrStatement);
    case IfrOpcode::ResetButton:
      return sizeof(efi::IfrResetButton);
    case IfrOpcode::Action:
    case IfrOpcode::Ref:
      return sizeof(efi::IfrQuestion);
    case IfrOpcode::OneOf:
    case IfrOpcode::Numeric:
    case IfrOpcode::Checkbox:
    case IfrOpcode::Date:
    case IfrOpcode::Time:
    case IfrOpcode::OrderedList:
      return sizeof(efi::IfrNumeric);
    case IfrOpcode::String:
      return offsetof(efi::IfrString, flags);
    case IfrOpcode::Password:
      return sizeof(efi::IfrPassword);
    case IfrOpcode::OneOfOption:
      return sizeof(efi::IfrOneOfOption);
    case IfrOpcode::Default:
      return sizeof(efi::IfrDefault);
    case IfrOpcode::RefreshId:
      return sizeof(efi::IfrRefreshId);
    case IfrOpcode::EqIdVal:
    case IfrOpcode::EqIdId:
    case IfrOpcode::EqIdValList:
      return sizeof(efi::IfrEqId);
    case IfrOpcode::Get:
    case IfrOpcode::Set:
      return sizeof(efi::IfrGetSet);
    default:
      return sizeof(efi::IfrHeader);
  }
}

constexpr std::optional<IfrPackage::Kind> ListedKind(IfrOpcode code) {
  switch (code) {
    case IfrOpcode::Varstore:
    case IfrOpcode::VarstoreNameValue:
    case IfrOpcode::VarstoreEfi:
      return IfrPackage::Kind::Varstore;
    case IfrOpcode::Guid:
      return IfrPackage::Kind::Guid;
    case IfrOpcode::Ref:
      return IfrPackage::Kind::Ref;
    case IfrOpcode::ModalTag:
      return IfrPackage::Kind::ModalTag;
    default:
      return std::nullopt;
  }
}

// What the check asks of each opcode, by its code, so that it takes one load and not two searches.
struct OpcodeRule {
  uint8_t minimum_length = 0;
  bool question = false;
  std::optional<IfrPackage::Kind> listed;
};

constexpr size_t kOpcodeCodes = size_t{1} << std::numeric_limits<uint8_t>::digits;

constexpr std::array<OpcodeRule, kOpcodeCodes> kOpcodeRules = [] {
  std::array<OpcodeRule, kOpcodeCodes> rules{};
  for (size_t code = 0; code < kOpcodeCodes; ++code) {
    const auto opcode = static_cast<IfrOpcode>(code);
    rules[code] = {static_cast<uint8_t>(MinimumLength(opcode)), IsQuestionOpcode(opcode), ListedKind(opcode)};
  }
  return rules;
}();

// The length that the header gives, when it is that of a forms package and lies inside.
std::optional<size_t> FormsPackageLength(ByteSpan package) {
  ByteReader in(package);
  const auto header = in.Read<efi::HiiPackageHeader>();
  if (in.Failed() || header.type() != efi::HiiPackageType::Forms) return std::nullopt;
  if (header.length() < kPackageHeaderSize || header.length() > package.size()) return std::nullopt;
  return header.length();
}

}  // namespace

const IfrOp* IfrOpList::FirstWithin(const IfrOp& scope) const {
  const auto first = static_cast<uint32_t>(&scope + 1 - ops_);
  const auto found = std::lower_bound(positions_.begin(), positions_.end(), first);
  return found != positions_.end() && ops_ + *found < scope.scope_end() ? ops_ + *found : nullptr;
}

const IfrOp* IfrOp::Find(IfrOpcode code) const {
  for (const IfrOp& op : scope()) {
    if (op.Is(code)) return &op;
  }
  return nullptr;
}

Ref<IfrPackage> IfrPackage::Parse(ByteSpan package) {
  const std::optional<size_t> length = FormsPackageLength(package);
  std::optional<Buffer> copy = length ? Buffer::Allocate(*length) : std::nullopt;
  if (!copy) return nullptr;
  std::copy_n(package.begin(), *length, copy->begin());
  return Parse(std::move(*copy), 0);
}

Ref<IfrPackage> IfrPackage::Parse(Buffer list, size_t offset) {
  const ByteSpan package = Slice(list, offset);
  const std::optional<size_t> length = FormsPackageLength(package);
  if (!length) return nullptr;

  Ref<IfrPackage> result = MakeRef<IfrPackage>();
  result->bytes_ = package.first(*length);
  result->storage_ = std::move(list);  // Moves the bytes' owner, not the bytes.
  return result->Index() ? result : nullptr;
}

// Only the first form set of a package is ever shown, so the walk ends with it.
bool IfrPackage::Index() {
  ops_.reserve(std::min(bytes_.size() / kTypicalOpcodeLength, kMaxOpcodes));
  std::vector<size_t> open_scopes;
  size_t offset = kPackageHeaderSize;
  do {
    if (bytes_.size() - offset < sizeof(efi::IfrHeader)) return false;
    IfrOp op;
    op.bytes_ = &bytes_[offset];
    op.code_ = bytes_[offset];
    op.length_and_scope_ = bytes_[offset + 1];
    const OpcodeRule& rule = kOpcodeRules[op.code_];
    if (op.length() < rule.minimum_length || op.length() > bytes_.size() - offset) return false;
    if (ops_.empty() && !(op.Is(IfrOpcode::FormSet) && op.has_scope())) return false;
    offset += op.length();

    if (op.Is(IfrOpcode::End)) {
      ops_[open_scopes.back()].scope_size_ = static_cast<uint32_t>(ops_.size() - open_scopes.back() - 1);
      open_scopes.pop_back();
      continue;
    }
    if (!open_scopes.empty()) op.parent_distance_ = static_cast<uint32_t>(ops_.size() - open_scopes.back());
    if (op.has_scope()) open_scopes.push_back(ops_.size());
    if (open_scopes.size() > kMaxDepth || ops_.size() == kMaxOpcodes) return false;
    if (rule.listed) listed_[static_cast<size_t>(*rule.listed)].push_back(static_cast<uint32_t>(ops_.size()));
    question_count_ += rule.question;
    ops_.push_back(op);
  } while (!open_scopes.empty());
  return true;
}

const IfrOp* IfrPackage::At(size_t offset) const {
  const auto op = std::partition_point(ops_.begin(), ops_.end(), [&](const IfrOp& o) { return OffsetOf(&o) < offset; });
  return op != ops_.end() && OffsetOf(&*op) == offset ? &*op : nullptr;
}

uint32_t IfrPackage::OffsetOf(const IfrOp* op) const {
  return op ? static_cast<uint32_t>(op->bytes_ - bytes_.data()) : 0;
}

}  // namespace ovi
