#include "gui/frontend/start_menu/layout_order.h"

#include <algorithm>

#include "base/bytes.h"

namespace ovi {

ItemOrder ReadLayoutOrder() {
  using enum StartButton;
  ItemOrder usual;
  for (const StartButton button : {EnterSetup, Continue, Shell, Boot, Bbs})
    usual.push_back(static_cast<uint16_t>(button));

  const Result<Bytes> variable = ReadVariable(kLayoutOrderVariable);
  if (!variable || variable->size() != BytesOfElements(usual).size()) return usual;
  const ItemOrder stored = ElementsOf<uint16_t>(*variable);
  return std::is_permutation(stored.begin(), stored.end(), usual.begin()) ? stored : usual;
}

Status FrontPageSaveLayoutOrder(const ItemOrder& order) {
  return WriteVariable(kLayoutOrderVariable, efi::kVariableStored, BytesOfElements(order));
}

}  // namespace ovi
