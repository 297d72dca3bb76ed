// The order into which the user has dragged the start menu's buttons, as it is stored.
#pragma once

#include "gui/framework/item_value.h"
#include "platform/variables.h"

namespace ovi {

// A StartButton for each place, from left to right.
inline constexpr VariableName kLayoutOrderVariable{u"FPLayoutOrder", MakeGuid("4DB88A62-6721-47A0-9082-280B00323594")};

// The values are those that the variable holds.
enum class StartButton : uint16_t { EnterSetup = 5, Continue = 6, Shell = 7, Boot = 8, Bbs = 9 };

// The default order, unless the stored one names each button exactly once.
ItemOrder ReadLayoutOrder();
Status FrontPageSaveLayoutOrder(const ItemOrder& order);

}  // namespace ovi
