// Fitting the board's default orders to the options and devices that there are now.
#pragma once

#include "boot/option_list.h"

namespace ovi {

// Adds the options that `order` does not name, as a cached order has them.
void AppendMissingOptions(const LoadOptionList& list, OptionOrder& order);

// The options that the default names, in its order, and then the others. All of them are enabled, except those that
// the default does not name and that are off now.
OptionOrder FitDefaultOrder(const LoadOptionList& list, const OptionOrder& default_order);

// The default with its groups arranged like the stored LegacyDevOrder; empty when the two have nothing in common.
Bytes ConvertDefaultLegacyDevOrder(ByteSpan stored_default);

// Gives each group of `cached` the device order that `source` has for the same devices.
void OrderLegacyGroupsByBootOrder(Bytes& cached, ByteSpan source);

}  // namespace ovi
