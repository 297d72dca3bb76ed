// Turns a form set into pages, controls and variables. It needs no firmware, so the tool that builds the setup data
// runs the same code.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ifr/ifr_package.h"
#include "core/model/setup_tables.h"
#include "platform/status.h"

namespace ovi {

// A form set and the package list that it came with.
struct FormsetSource {
  efi::HiiHandle handle = nullptr;
  Ref<IfrPackage> ifr;
  // Gives the names of name/value entries and the texts of string defaults; empty for a string that does not exist.
  std::function<std::u16string(StringToken)> read_string;
  // Called with each page as soon as its controls are in place, while they are still fresh in the cache; may be empty.
  std::function<void(const PageRecord&)> page_filled;
};

// The form set's GUID, with the class and subclass of its GUID opcodes.
FormsetIdRecord ReadFormsetClassIds(const IfrPackage& ifr);

// Adds the form set to tables that hold at least the root page, and gives its pages in their stored order. The first
// has no parent. A form with the id and the number of controls of one of the `vacant` pages takes that page's place.
// Aborted for a form set of a class that setup does not show.
Result<std::vector<PageIndex>> ParseFormset(SetupTables& tables, const FormsetSource& source,
                                            std::vector<PageIndex> vacant = {});

}  // namespace ovi
