// The ACPI Boot Graphics Resource Table, which tells the operating system where the boot logo is.
#pragma once

#include <cstddef>

#include "platform/uefi/acpi_table.h"
#include "textui/display.h"

namespace ovi {

// Publishes that area of the screen as the logo.
void AcpiInstallBgrt(const PixelRect& logo, bool displayed);
void BgrtMarkNotDisplayed();
void BgrtRemove();

// For the graphical POST services, which may update the table themselves. The table is null while none is installed.
struct InstalledBgrt {
  efi::BootGraphicsTable* table = nullptr;
  size_t key = 0;
};
InstalledBgrt& Bgrt();

}  // namespace ovi
