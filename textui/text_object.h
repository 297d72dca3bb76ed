#pragma once

#include "platform/status.h"

namespace ovi {

class ActionObject;

// Anything on the text screen that draws itself or takes input.
class TextObject {
 public:
  TextObject() = default;
  TextObject(const TextObject&) = delete;
  TextObject& operator=(const TextObject&) = delete;
  virtual ~TextObject() = default;

  virtual Status Draw() { return Status::Success; }
  // Unsupported leaves the action to the next object.
  virtual Status HandleAction(ActionObject&) { return Status::Unsupported; }
};

}  // namespace ovi
