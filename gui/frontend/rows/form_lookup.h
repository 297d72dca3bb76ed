// Finding the board's forms in the model.
#pragma once

#include <optional>
#include <string>

#include "core/model/records.h"
#include "platform/board/form_ids.h"

namespace ovi {

// The page with this form id in the board's form set, or in the given one; null when there is none.
const PageRecord* FindQuestionByKey(FormId form);
const PageRecord* FindQuestionByGuidAndKey(const Guid& formset, uint16_t form_id);

// False for a form at the top, which has a tab.
bool HasParentForm(const PageRecord& page);

// The titles of the page's ancestors and its own, as in "Advanced\USB Configuration". For a page that was reached from
// My Favorite in `favorite_depth` steps, the path starts there instead.
std::u16string ItemPagePathText(const PageRecord& page, std::optional<size_t> favorite_depth = std::nullopt);

}  // namespace ovi
