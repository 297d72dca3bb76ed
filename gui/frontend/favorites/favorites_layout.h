// The page table of My Favorite, and the tables of the items that are added to it.
#pragma once

#include "gui/frontend/items/item_table.h"

namespace ovi::favorites {

enum class Id { Forms, Trees, PageUp, PageDown, Toggle, QuestionHelp, List, Recover, DeleteAll, Exit };

extern const ItemSpec kPage;

// Below Id::Forms.
extern const ItemSpec kFormButton;
extern const Style kClosedForm;
extern const Style kOpenForm;

// Below Id::Trees, and within that.
extern const ItemSpec kTree;
extern const ItemSpec kTreeNode;

// What Id::Toggle offers.
extern const Style kOffersExpansion;
extern const Style kOffersCollapse;

// Below Id::List.
extern const ItemSpec kFavorite;

}  // namespace ovi::favorites
