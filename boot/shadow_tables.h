// The copies of the ACPI and SMBIOS entry points in the legacy BIOS area.
#pragma once

namespace ovi {

// Places them before a UEFI image is started.
void PassFirmwareTablesHook();

// Removes the ACPI one again before a legacy boot, for which the legacy BIOS places its own.
void ClearShadowRegionHook();

}  // namespace ovi
