// The board's O.C. Profile tool: it has setup show the profile page, and knows what is in the .CMO files.
#pragma once

#include "platform/board/ext_protocol.h"

namespace ovi::board {

#pragma pack(push, 1)
// A file is this header and then the variables that a profile holds, back to back.
struct ProfileHeader {
  static constexpr uint32_t kSignature = 0x4F4D4324;  // "$CMO"
  // Counts the changes to the list of variables and to their layouts.
  static constexpr uint16_t kRevision = 1;

  uint32_t crc = 0;  // of all that follows it, to the end of the file
  uint32_t signature = kSignature;
  uint16_t revision = kRevision;
  uint16_t cpu_family = 0;
  char model[20] = {};
};
#pragma pack(pop)
static_assert(sizeof(ProfileHeader) == 32);

// Both directions work on setup's unsaved values. A profile that is refused changes none of them.
efi::ProfileResult TransferProfile(efi::ProfileAction action, size_t* size, void** buffer);

// Returns when the user has left the page.
Status RunProfileTool();

}  // namespace ovi::board
