#include "gui/frontend/items/item_text.h"

#include "core/hii_strings.h"

namespace ovi {

std::u16string ItemText::Resolve() const { return id_ == kNoString ? literal_ : HiiText(package_, id_); }

}  // namespace ovi
