#pragma once

#include <functional>
#include <utility>

#include "textui/key_input.h"
#include "textui/text_object.h"

namespace ovi {

// Calls a handler when its key is pressed.
class HotKeyObject final : public TextObject {
 public:
  HotKeyObject(KeyBinding key, std::function<void()> handler) : key_(key), handler_(std::move(handler)) {}

  bool Matches(const ActionObject& action) const;
  Status HandleAction(ActionObject& action) override;

 private:
  KeyBinding key_;
  std::function<void()> handler_;
};

}  // namespace ovi
