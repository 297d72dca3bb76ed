// Finding the board's forms in the model.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/records.h"
#include "platform/board/form_ids.h"

namespace ovi {

// The page with this form id in the board's form set, or in the given one; null when there is none.
const PageRecord* FindQuestionByKey(FormId form);
const PageRecord* FindQuestionByGuidAndKey(const Guid& formset, uint16_t form_id);

// Whether the page is that form of the board's form set.
bool IsBoardForm(const PageRecord& page, FormId form);

// False for a page that has been removed, and for the forms that the graphical pages never show.
bool CanShowForm(const PageRecord& page);

// The forms that have a tab, in the order of the page list.
std::vector<const PageRecord*> TopForms();

// False for a form at the top, which has a tab.
bool HasParentForm(const PageRecord& page);

// The titles of the page's ancestors and its own, as in "Advanced\USB Configuration". For a page that was reached from
// My Favorite in `favorite_depth` steps, the path starts there instead.
std::u16string ItemPagePathText(const PageRecord& page, std::optional<size_t> favorite_depth = std::nullopt);

}  // namespace ovi
