#pragma once

#include <initializer_list>
#include <type_traits>

namespace ovi {

// A set of the bits that an enum class names. It has the size of the enum, so it can stand in a stored record.
template <typename Enum>
class Flags {
 public:
  using Bits = std::underlying_type_t<Enum>;

  constexpr Flags() = default;
  constexpr Flags(Enum flag) : bits_(static_cast<Bits>(flag)) {}
  constexpr Flags(std::initializer_list<Enum> flags) {
    for (const Enum flag : flags) Set(flag);
  }
  static constexpr Flags FromBits(Bits bits) { return static_cast<Enum>(bits); }

  constexpr bool Has(Flags flags) const { return (bits_ & flags.bits_) == flags.bits_; }
  constexpr bool HasAny(Flags flags) const { return (bits_ & flags.bits_) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr Bits bits() const { return bits_; }

  constexpr void Set(Flags flags, bool on = true) {
    bits_ = static_cast<Bits>(on ? bits_ | flags.bits_ : bits_ & ~flags.bits_);
  }
  constexpr void Clear(Flags flags) { Set(flags, false); }

  friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(static_cast<Bits>(a.bits_ | b.bits_)); }
  friend constexpr bool operator==(Flags, Flags) = default;

 private:
  Bits bits_ = 0;
};

}  // namespace ovi
