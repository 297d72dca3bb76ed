// On two processor families the board notes how their own settings stood when the setup run began.
#pragma once

#include <optional>

#include "platform/memory.h"

namespace ovi {

void CpuFamilyHookA();
void CpuFamilyHookB();

// Nothing on any other processor, or when no form set declares the family's variable.
const std::optional<Bytes>& ProcessorSettingsAtStart();

}  // namespace ovi
