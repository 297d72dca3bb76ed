// Bringing one form set into the current tables: what the first build and later changes have in common.
#pragma once

#include <optional>
#include <vector>

#include "core/forms/formset_list.h"
#include "core/forms/model_build.h"

namespace ovi {

const std::optional<SendFormScope>& CurrentSendFormScope();
// The root page until the front end has named one.
PageIndex DynamicPagesParent();

// Parses the entry's package, gives its pages their place and connects them. `vacant` pages may be filled again.
// Aborted for a form set that is not listed with the others.
Status LoadFormset(FormsetEntry& entry, std::vector<PageIndex> vacant = {});

// Makes the entry's pages ready for use: its question index, storage for the questions without any, refresh events.
void ConnectFormset(FormsetEntry& entry);

// Writes the number of counted form sets to "DynamicPageCount".
void PublishDynamicPageCount();

}  // namespace ovi
