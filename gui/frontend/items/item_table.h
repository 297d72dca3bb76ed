// Page tables. A page is one constexpr ItemSpec with its items nested inside, drawn and focused in the order written.
// dialogs/confirm_box.cpp is a short example.
#pragma once

#include <initializer_list>
#include <type_traits>

#include "gui/controls/layout_type.h"
#include "gui/framework/item_value.h"
#include "gui/frontend/items/style.h"
#include "platform/string_token.h"

namespace ovi {

// The name by which a page's code finds one of its items: a value of an enumeration of the page's own. Values of
// different enumerations never match, so one table can be grafted into another.
class ItemId {
 public:
  constexpr ItemId() = default;
  template <typename Enum>
  requires std::is_enum_v<Enum>
  constexpr ItemId(Enum name) : enumeration_(&kIdentity<Enum>), value_(static_cast<int>(name)) {}

  constexpr bool operator==(const ItemId&) const = default;

 private:
  // Writable, so that no linker folds two of them into one.
  template <typename Enum>
  static inline char kIdentity;

  const char* enumeration_ = nullptr;
  int value_ = 0;
};

struct ItemSpec {
  LayoutTypeId type = LayoutTypeId::None;
  // Only for the items that code refers to.
  ItemId id = {};
  // A string of the driver's own package.
  StringToken text = kNoString;
  // Only where it is not the usual one for the type, as in an edit box for numbers.
  ValueTypeCode value_type = ValueTypeCode::None;
  Style style = {};
  std::initializer_list<ItemSpec> children = {};
};

}  // namespace ovi
