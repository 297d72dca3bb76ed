#pragma once

#include <string>

namespace ovi {

// The current settings of the main form set as the contents of a text file: a byte-order mark, the time, and a line
// "prompt [value]" for each. Empty when there is no setting to tell of.
std::u16string ExportSettingsText();

}  // namespace ovi
