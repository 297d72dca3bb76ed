// The one validated view of a forms package. Forms come from other people's drivers, so their lengths and scopes are
// checked once, here; everything else walks the resulting tree and cannot leave the package.
#pragma once

#include <array>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/ref.h"
#include "platform/uefi/ifr.h"

namespace ovi {

// One opcode. The opcodes of a package lie in an array in their stored order, without the ENDs: what a scope holds is
// the run between its opcode and `scope_end()`.
class IfrOp {
 public:
  // Steps over the opcodes that a scope holds directly.
  class Siblings {
   public:
    struct Iterator {
      const IfrOp& operator*() const { return *op; }
      void operator++() { op = op->scope_end(); }
      bool operator==(const Iterator&) const = default;

      const IfrOp* op;
    };

    Siblings(const IfrOp* first, const IfrOp* end) : first_(first), end_(end) {}
    Iterator begin() const { return {first_}; }
    Iterator end() const { return {end_}; }

   private:
    const IfrOp* first_;
    const IfrOp* end_;
  };

  efi::IfrOpcode code() const { return static_cast<efi::IfrOpcode>(code_); }
  bool Is(efi::IfrOpcode code) const { return this->code() == code; }
  size_t length() const { return length_and_scope_ & efi::IfrHeader::kLengthMask; }
  bool has_scope() const { return (length_and_scope_ & efi::IfrHeader::kScope) != 0; }
  ByteSpan bytes() const { return {bytes_, length()}; }

  // The opcode read as the layout `T`. Fields that the opcode is too short to hold read as zero.
  template <typename T>
  T As() const {
    T fields{};
    // Most opcodes hold the whole layout, and a copy of a known size costs a load or two.
    if (length() >= sizeof(T)) {
      std::memcpy(&fields, bytes_, sizeof(T));
    } else {
      CopyZeroExtended(MutableBytesOf(fields), bytes());
    }
    return fields;
  }

  // The bytes that follow the layout `T`.
  template <typename T>
  ByteSpan After() const {
    return Slice(bytes(), sizeof(T));
  }

  template <typename T>
  T Operand() const {
    return As<efi::IfrOperand<T>>().operand;
  }

  // The opcode whose scope holds this one; null at the top level.
  const IfrOp* parent() const { return parent_distance_ != 0 ? this - parent_distance_ : nullptr; }
  const IfrOp* scope_end() const { return this + 1 + scope_size_; }
  // Everything in the scope, at any depth.
  std::span<const IfrOp> scope() const { return {this + 1, scope_size_}; }
  Siblings children() const { return {this + 1, scope_end()}; }
  // The first opcode of that kind in the scope, at any depth.
  const IfrOp* Find(efi::IfrOpcode code) const;

 private:
  friend class IfrPackage;

  // The opcode's header is kept beside its links, so that a walk that looks for opcodes of some kind reads only this
  // array and not the package. The links fit in what is left, since a package holds at most `kMaxOpcodes`.
  static constexpr unsigned kHeaderByteBits = 8;
  static constexpr unsigned kLinkBits = std::numeric_limits<uint32_t>::digits - kHeaderByteBits;

  const uint8_t* bytes_ = nullptr;
  uint32_t parent_distance_ : kLinkBits = 0;
  uint32_t code_ : kHeaderByteBits = 0;
  uint32_t scope_size_ : kLinkBits = 0;
  uint32_t length_and_scope_ : kHeaderByteBits = 0;
};

// Some opcodes of one package, in their stored order.
class IfrOpList {
 public:
  struct Iterator {
    const IfrOp& operator*() const { return ops[*position]; }
    void operator++() { ++position; }
    bool operator==(const Iterator& other) const { return position == other.position; }

    const IfrOp* ops;
    const uint32_t* position;
  };

  IfrOpList(const IfrOp* ops, std::span<const uint32_t> positions) : ops_(ops), positions_(positions) {}
  Iterator begin() const { return {ops_, positions_.data()}; }
  Iterator end() const { return {ops_, positions_.data() + positions_.size()}; }
  size_t size() const { return positions_.size(); }
  // The first of them inside `scope`, at any depth.
  const IfrOp* FirstWithin(const IfrOp& scope) const;

 private:
  const IfrOp* ops_;
  std::span<const uint32_t> positions_;
};

// The opcodes that ask a question of the user.
constexpr bool IsQuestionOpcode(efi::IfrOpcode code) {
  switch (code) {
    case efi::IfrOpcode::OneOf:
    case efi::IfrOpcode::Checkbox:
    case efi::IfrOpcode::Numeric:
    case efi::IfrOpcode::Password:
    case efi::IfrOpcode::Action:
    case efi::IfrOpcode::Ref:
    case efi::IfrOpcode::Date:
    case efi::IfrOpcode::Time:
    case efi::IfrOpcode::String:
    case efi::IfrOpcode::OrderedList:
      return true;
    default:
      return false;
  }
}

class IfrPackage : public RefCounted {
 public:
  // The kinds of opcodes that are looked for across a whole form set. The check lists them as it meets them, so that
  // finding these few takes no further walk over every opcode.
  enum class Kind { Varstore, Guid, Ref, ModalTag };
  static constexpr size_t kKinds = 4;

  // Scopes nest no deeper than this, which bounds every walk up or down the tree.
  static constexpr size_t kMaxDepth = 64;
  // Hundreds of times what the largest real form set holds; it bounds the memory that the model of one can take.
  static constexpr size_t kMaxOpcodes = size_t{1} << 20;
  static_assert(kMaxOpcodes <= size_t{1} << IfrOp::kLinkBits);

  // Copies and checks a forms package, header included. Null unless it starts with a FORM_SET, every opcode lies
  // inside it and holds its mandatory fields, and every scope is closed.
  static Ref<IfrPackage> Parse(ByteSpan package);
  // Checks the forms package at `offset` of an exported package list, and keeps the whole list rather than copy the
  // package out of it: a copy would take as long as the export did.
  static Ref<IfrPackage> Parse(Buffer list, size_t offset);

  // The length that the package header gives.
  size_t size() const { return bytes_.size(); }
  const IfrOp& formset() const { return ops_.front(); }
  // The VARSTOREs of every kind, the GUIDs, the REFs or the MODAL_TAGs of the form set.
  IfrOpList Listed(Kind kind) const { return {ops_.data(), listed_[static_cast<size_t>(kind)]}; }
  // The questions of the form set, at any depth: at least as many as its pages can show.
  size_t question_count() const { return question_count_; }

  // Offsets count from the package header, so 0 can stand for no opcode.
  const IfrOp* At(size_t offset) const;
  uint32_t OffsetOf(const IfrOp* op) const;

 private:
  bool Index();

  Buffer storage_;
  ByteSpan bytes_;  // The package, inside `storage_`.
  std::vector<IfrOp> ops_;
  std::array<std::vector<uint32_t>, kKinds> listed_;  // Positions in `ops_`.
  size_t question_count_ = 0;
};

}  // namespace ovi
