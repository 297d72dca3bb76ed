#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ovi {

// The value of `VariableIndex::Passwords`. A password is kept scrambled; all zeros means that there is none.
struct PasswordRecord {
  static constexpr size_t kMaxCharacters = 20;
  using Password = std::array<uint8_t, kMaxCharacters * sizeof(char16_t)>;

  Password user;
  Password administrator;
  uint8_t quiet_boot;
};
static_assert(sizeof(PasswordRecord) == 81);
static_assert(offsetof(PasswordRecord, administrator) == 40);

// The bytes at the start of the record that no kind of defaults may change.
inline constexpr size_t kPasswordBytes = offsetof(PasswordRecord, quiet_boot);

}  // namespace ovi
