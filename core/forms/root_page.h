// Page 0, which belongs to no form set and holds a link to each top-level page.
#pragma once

#include "core/model/records.h"

namespace ovi {

struct FormsetEntry;

// Starts the current tables with the setup data's root page. `top_level` has an element for each top-level page of the
// setup data: the form set that has that page now, or null.
void BuildRootPage(std::span<const FormsetEntry* const> top_level);

// Whether the page is one of the board's tabs.
bool IsTabPage(const PageRecord& page);

// Links the page if it is a tab, which the setup data reaches only through its parent form.
void AddTabLink(const PageRecord& page);

void AddFormsetLink(const PageRecord& first_page);

// Takes out the links whose page is gone.
void RemoveDeadRootLinks();

}  // namespace ovi
