#pragma once

#include <span>

#include "gui/frontend/items/item_node.h"

namespace ovi {

// Fills a scroll list of a page with one button of the `row` table for each of the options, under its name and with its
// icon. Whatever order the user drags them into becomes the run's EditedBootOrder.
void FillBootOrderList(ItemNode& list, const ItemSpec& row, std::span<const uint16_t> options);

}  // namespace ovi
