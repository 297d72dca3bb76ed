#pragma once

#include <cstdint>
#include <span>

#include "boot/boot_flow.h"
#include "core/model/records.h"

namespace ovi {

struct PageName {
  Guid formset;
  uint16_t form_id = 0;
  efi::HiiHandle handle = nullptr;  // Null stands for any.

  bool Names(const PageRecord& page) const;
};

// The top-level pages that the text-mode menu strip is to offer under one boot-flow code.
struct BootFlowPages {
  BootFlowCode code;
  std::span<const PageName> pages;
};

// Lifts the board's main pages to the top level and sets its special ones apart.
void ApplyPageVisibilityTable();

// The pages listed for the code, or else for the normal flow; none when neither has a list.
std::span<const PageName> SelectBootFlowPages(std::span<const BootFlowPages> lists, BootFlowCode code);
// The choice that ApplyPageVisibilityTable made. None means all top-level pages.
std::span<const PageName> BootFlowPageList();

}  // namespace ovi
