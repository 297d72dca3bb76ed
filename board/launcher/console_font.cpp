/*
 * Registers the additional glyphs with the firmware's HII database, as one contiguous package
 * list: a header, the font package and an end package.
 */
#include "board/launcher/console_font.h"

#include "base/bytes.h"
#include "platform/protocols.h"
#include "platform/uefi/hii.h"

namespace ovi::board {
namespace {

constexpr Guid kListGuid = MakeGuid("3D7B0C52-8E14-4A69-B5F3-71C29A6E04D8");

// The bytes go into the list as they are, so they must begin with the package's own header.
constexpr uint8_t kSimpleFontPackage[] = {
#include "resources/fonts/console.inc"
};

}  // namespace

Status InstallConsoleFont() {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  if (!database) return Status::NotFound;

  constexpr auto kEnd = efi::HiiPackageHeader::Make(efi::HiiPackageType::End, sizeof(efi::HiiPackageHeader));
  // The total covers all three parts. Here sizeof needs just the type, so kHeader may appear in
  // its own initializer.
  constexpr efi::HiiPackageListHeader kHeader = {kListGuid,
                                                 sizeof(kHeader) + sizeof(kSimpleFontPackage) + sizeof(kEnd)};
  const Bytes list = ByteWriter().Write(kHeader).Write(kSimpleFontPackage).Write(kEnd).Finish();
  efi::HiiHandle handle = nullptr;
  return database->NewPackageList(database, reinterpret_cast<const efi::HiiPackageListHeader*>(list.data()), nullptr,
                                  &handle);
}

}  // namespace ovi::board
