#pragma once

#include <string>
#include <vector>

namespace ovi {

class VariableCache;

// A line "prompt [old]->[new]" for each of the board's settings that can be seen and whose cached value reads
// differently from the one in `before`, in the order of the forms.
std::vector<std::u16string> SettingsDiffCollect(const VariableCache& before);

}  // namespace ovi
