#include "boot/bgrt.h"

#include <numeric>
#include <utility>

#include "image/bmp.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

using efi::BootGraphicsTable;

// The graphical POST services may put a larger logo into the same buffer.
constexpr size_t kSmallestImageBuffer = 4 << 20;

struct PublishedLogo {
  BootGraphicsTable table{};
  Buffer image;
};

PublishedLogo& Published() {
  static PublishedLogo logo;
  return logo;
}

void UpdateChecksum(BootGraphicsTable& table) {
  const ByteSpan bytes = BytesOf(table);
  table.header.checksum -= static_cast<uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0u));
}

BootGraphicsTable BgrtBuildTable(const Buffer& image, const PixelRect& logo, bool displayed) {
  BootGraphicsTable table{
      .header = {.signature = {'B', 'G', 'R', 'T'},
                 .length = sizeof(BootGraphicsTable),
                 .revision = 1,
                 .oem_id = {'V', 'O', 'D', 'R', 'E', 'N'},
                 .oem_table_id = "V E L ",
                 .oem_revision = 1,
                 .creator_id = {'V', 'E', 'L', ' '},
                 .creator_revision = 1},
      .version = 1,
      .status = displayed ? BootGraphicsTable::kDisplayed : uint8_t{0},
      .image = reinterpret_cast<uintptr_t>(image.data()),
      .x = static_cast<uint32_t>(logo.x),
      .y = static_cast<uint32_t>(logo.y),
  };
  UpdateChecksum(table);
  return table;
}

Result<Buffer> GopBuildBmpFromScreen(const PixelRect& area) {
  const std::optional<BltImage> pixels = GopReadScreen(area);
  if (!pixels) return Status::OutOfResources;
  return EncodeBmp(*pixels, kSmallestImageBuffer);
}

Status Install(efi::AcpiTableProtocol& acpi, const BootGraphicsTable& table) {
  return acpi.InstallAcpiTable(&acpi, &table, sizeof(table), &Bgrt().key);
}

void Forget() {
  Bgrt() = {};
  Published() = {};
}

}  // namespace

InstalledBgrt& Bgrt() {
  static InstalledBgrt installed;
  return installed;
}

void AcpiInstallBgrt(const PixelRect& logo, bool displayed) {
  auto* acpi = LocateProtocol<efi::AcpiTableProtocol>();
  if (!acpi || Bgrt().table) return;
  Result<Buffer> image = GopBuildBmpFromScreen(logo);
  if (!image) return;

  const BootGraphicsTable table = BgrtBuildTable(*image, logo, displayed);
  if (Failed(Install(*acpi, table))) return;
  Published() = {table, std::move(*image)};
  Bgrt().table = &Published().table;
}

void BgrtMarkNotDisplayed() {
  BootGraphicsTable* table = Bgrt().table;
  if (!table || (table->status & BootGraphicsTable::kDisplayed) == 0) return;
  auto* acpi = LocateProtocol<efi::AcpiTableProtocol>();
  if (!acpi || Failed(acpi->UninstallAcpiTable(acpi, Bgrt().key))) return;

  table->status &= ~BootGraphicsTable::kDisplayed;
  UpdateChecksum(*table);
  if (Failed(Install(*acpi, *table))) Forget();
}

void BgrtRemove() {
  if (!Bgrt().table) return;
  auto* acpi = LocateProtocol<efi::AcpiTableProtocol>();
  if (acpi && Succeeded(acpi->UninstallAcpiTable(acpi, Bgrt().key))) Forget();
}

}  // namespace ovi
