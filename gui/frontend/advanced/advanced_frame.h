// The part of the Advanced page that never changes.
#pragma once

#include "gui/frontend/items/item_table.h"

namespace ovi::advanced {

enum class Id {
  Ornament,
  Model,
  Clock,
  Language,
  Favorites,
  Fans,
  HotKeys,
  TabBar,
  FormArea,
  HelpIcon,
  HelpLine,
  MonitorPanel,
  MonitorSections,
  LastModified,
  OviMode,
  Faq,
};

inline constexpr int kFormAreaWidth = 837;
inline constexpr int kFormAreaHeight = 466;

extern const ItemSpec kFrame;

}  // namespace ovi::advanced
