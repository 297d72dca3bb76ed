// The variables through which the driver and the board's forms tell each other what there is to list.
#pragma once

#include "platform/uefi/legacy_bios.h"
#include "platform/uefi/load_option.h"
#include "platform/variables.h"

namespace ovi::efi {

inline constexpr VariableName kPlatformLang{u"PlatformLang", kGlobalVariableGuid};
inline constexpr VariableName kPlatformLangCodes{u"PlatformLangCodes", kGlobalVariableGuid};

// Each of these starts with a u16 count.
inline constexpr VariableName kBootOptionCount{u"BootManager", MakeGuid("B4909CF3-7B93-4751-9BD8-5BA8220B9BB2")};
inline constexpr VariableName kBootMenuEntryCount{u"BootNowCount", MakeGuid("052E6EB0-F240-42C5-8309-45874545C6B4")};
inline constexpr VariableName kDriverOptionCount{u"DriverManager", MakeGuid("C0B4FB05-15E5-4588-9FE9-B3D39C067715")};
inline constexpr VariableName kLegacyGroupCount{u"LegacyDev", kLegacyDevOrderGuid};
inline constexpr VariableName kLegacyDeviceCount{u"LegacyGroup", kLegacyDevOrderGuid};
inline constexpr VariableName kDynamicPageCount{u"DynamicPageCount", MakeGuid("B63BF800-F267-4F55-9217-E97FB3B69846")};
inline constexpr VariableName kDriverHealthControllerCount{u"DrvHealthCtrlCnt",
                                                           MakeGuid("58279C2D-FB19-466E-B42E-CD437016DC25")};

// One byte: 1 when setup was entered with the user password.
inline constexpr VariableName kSystemAccess{u"SystemAccess", MakeGuid("E770BB69-BCB4-4D04-9E97-23FF9456FEAC")};

}  // namespace ovi::efi
