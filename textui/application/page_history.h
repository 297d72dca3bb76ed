#pragma once

#include <optional>
#include <vector>

#include "core/model/records.h"

namespace ovi::text {

// The way by which the user came to the current page. It names pages by their forms, which outlast a rebuild.
class PageHistory {
 public:
  // Coming to a page that is on the way already cuts the way back to it.
  void PageHistoryPush(const PageRecord& from, const PageRecord& to);
  // The page from which this one was reached, if it still exists.
  std::optional<PageIndex> PageHistoryFind(const PageRecord& page) const;

 private:
  struct Form {
    efi::HiiHandle handle;
    uint16_t id;

    static Form Of(const PageRecord& page) { return {page.handle, page.form_id}; }
    bool operator==(const Form&) const = default;
  };

  std::vector<Form> way_;
};

}  // namespace ovi::text
