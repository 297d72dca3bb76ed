// The groups of legacy devices behind the BBS options.
#pragma once

#include <optional>
#include <string>

#include "base/legacy_order.h"
#include "boot/boot_option.h"
#include "platform/board/browser_variables.h"
#include "platform/string_token.h"

namespace ovi {

// The device paths of the disabled devices, which outlast a renumbering of the BBS table.
inline constexpr VariableName kDisabledDevsVariable{u"DisabledDevs", efi::kBootOptionCount.vendor};

// Gives each BBS option of BootOrder its group and device names. Options and groups without a partner are dropped from
// their orders.
void RebuildLegacyGroups();

std::optional<LegacyGroup> CachedLegacyGroup(const BootOption& option);

// Whether the option has a group whose first device is enabled.
bool LegacyGroupIsBootable(const BootOption& option);

// The name of the first device of the option's cached group.
std::optional<std::u16string> GetLegacyDevOrderName(const BootOption& option);

// The BBS option with a group that is `n`th in list order; null when there are fewer.
const BootOption* NthLegacyGroup(size_t n);

// The title of the page on which the option's devices are put in order: one of the driver's strings.
StringToken LegacyGroupTitle(const BootOption& option);

// Chooses the group that this page edits, unless there is no `n`th.
void BootSelectLegacyGroup(size_t n);
const BootOption* CurrentBbsOption();

// Writes the current group's device count into the cache, for the forms.
void PublishCurrentLegacyGroup();

}  // namespace ovi
