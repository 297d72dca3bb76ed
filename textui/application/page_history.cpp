#include "textui/application/page_history.h"

#include <algorithm>

#include "core/model/setup_tables.h"

namespace ovi::text {

void PageHistory::PageHistoryPush(const PageRecord& from, const PageRecord& to) {
  if (way_.empty()) way_.push_back(Form::Of(from));
  way_.erase(std::find(way_.begin(), way_.end(), Form::Of(to)), way_.end());
  way_.push_back(Form::Of(to));
}

std::optional<PageIndex> PageHistory::PageHistoryFind(const PageRecord& page) const {
  const auto entry = std::find(way_.begin(), way_.end(), Form::Of(page));
  if (entry == way_.end() || entry == way_.begin()) return std::nullopt;
  for (const PageRecord& candidate : Tables().pages) {
    if (Form::Of(candidate) == entry[-1]) return candidate.index;
  }
  return std::nullopt;
}

}  // namespace ovi::text
