/*
 * Answers requests for one text item, the version string, from what InstalledRelease reports, and
 * refuses other items with NotFound.
 */
#include "board/platform_version.h"

#include "base/format.h"
#include "board/flash_service.h"
#include "platform/board/platform_version.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

Status GetItem(size_t item, const char** text) {
  if (item != efi::PlatformVersionProtocol::kVersionItem) return Status::NotFound;
  static const ReleaseStamp release = InstalledRelease();
  // Static, so the pointer handed out stays valid; "46" and "03" give "1.20.4603.2019".
  static const std::string version = Format("1.20.%a%a.2019", release.version_major, release.version_minor);
  *text = version.c_str();
  return Status::Success;
}

efi::PlatformVersionProtocol protocol = {.GetItem = GetItem};

}  // namespace

Status InstallPlatformVersion() { return InstallProtocol(protocol); }

}  // namespace ovi::board
