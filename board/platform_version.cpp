#include "board/platform_version.h"

#include "platform/board/platform_version.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

Status GetItem(size_t item, const char** text) {
  if (item != efi::PlatformVersionProtocol::kVersionItem) return Status::NotFound;
  *text = "1.20.4602.2019";
  return Status::Success;
}

efi::PlatformVersionProtocol protocol = {.GetItem = GetItem};

}  // namespace

Status InstallPlatformVersion() { return InstallProtocol(protocol); }

}  // namespace ovi::board
