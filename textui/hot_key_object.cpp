#include "textui/hot_key_object.h"

#include "textui/action_object.h"

namespace ovi {

Status HotKeyObject::HandleAction(ActionObject& action) {
  if (!action.key() || !KeyMatches(*action.key(), key_)) return Status::Unsupported;
  if (handler_) handler_();
  action.Clear();
  return Status::Success;
}

}  // namespace ovi
