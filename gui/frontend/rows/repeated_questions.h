// A repeated question is the pattern of a list: it gets one row for each boot option, drive, driver or the like.
#pragma once

#include <string_view>
#include <vector>

#include "core/model/records.h"
#include "gui/frontend/items/item_text.h"

namespace ovi {

// A copy of the pattern for one element. Its texts are kept here, so that listing it adds no string to any package.
struct ListedQuestion {
  ControlRecord record;
  ItemText prompt;
  ItemText help;
};

bool IsRepeatedQuestion(const ControlRecord& control);

// As the list stands now.
std::vector<ListedQuestion> ExpandRepeatedQuestion(const ControlRecord& pattern);

// The prompt with the number in the place of its first integer conversion. It comes from another driver, so nothing
// else in it counts as a format.
std::u16string NumberedPrompt(std::u16string_view prompt, size_t number);

}  // namespace ovi
