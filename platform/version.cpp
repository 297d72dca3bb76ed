#include "platform/settings.h"

namespace ovi::settings {

constexpr std::u16string_view kVersion = OVI_VERSION;
static_assert(kVersion.size() == 4);

constinit const std::u16string_view kVersionMajor = kVersion.substr(0, 2);
constinit const std::u16string_view kVersionMinor = kVersion.substr(2);

}  // namespace ovi::settings
