#pragma once

#include "core/links.h"

namespace ovi {

// What the core needs to load, edit, reset and save BootOrder, DriverOrder and LegacyDevOrder.
OrderVariables& TheOrderVariables();

}  // namespace ovi
