#pragma once

#include "core/model/setup_data.h"

namespace ovi::tools {

// The inverse of ParseSetupData.
Bytes WriteSetupData(const SetupData& data);

}  // namespace ovi::tools
