#include "textui/hot_key_object.h"

#include "textui/action_object.h"

namespace ovi {

bool HotKeyObject::Matches(const ActionObject& action) const { return action.key() && KeyMatches(*action.key(), key_); }

Status HotKeyObject::HandleAction(ActionObject& action) {
  if (!Matches(action)) return Status::Unsupported;
  if (handler_) handler_();
  action.Clear();
  return Status::Success;
}

}  // namespace ovi
