// Builds the current tables from the setup data and the form sets that the HII database holds now.
#pragma once

#include <optional>
#include <vector>

#include "core/model/records.h"
#include "platform/status.h"

namespace ovi {

// The form sets that a SendForm caller asked for.
struct SendFormScope {
  std::vector<efi::HiiHandle> handles;
  std::optional<Guid> formset_guid;
};

// Limits the builds that follow to the scope, or with none lifts the limit.
void SetSendFormScope(std::optional<SendFormScope> scope);

// Keeps the setup data's pages whose form set is present and unchanged, parses every other form set, and starts to
// watch the database for changes. A previous build is freed first.
Status InitSetupDataFromHii();

// Frees the build with its refresh events and queued package changes, and goes back to the setup data's own tables.
void FreeSetupData();

// Names the page that lists the other drivers' form sets. Their first pages become its children, now and later.
void SetDynamicPagesParent(PageIndex page);

}  // namespace ovi
