// What the controls need from the front end that builds them.
#pragma once

#include <cstdint>

namespace ovi {

class ItemControl;

// A window in which the user types with the pointer.
class InputPanel {
 public:
  enum class Mode : uint8_t { Decimal = 1, Text = 3 };

  // Brings the panel to the front with the keys of that mode. It may not exist on this board; then nothing happens.
  virtual void Open(Mode mode) = 0;
  // Hides the panel if Open was what showed it.
  virtual void Close() = 0;
  virtual bool IsShown() const = 0;
  virtual bool IsBeingMoved() const = 0;

 protected:
  ~InputPanel() = default;
};

// Other drivers read these numbers through the extension protocol.
enum class StepDirection : uint8_t { None = 0, Plus = 1, Minus = 2 };

// Outlives every control that it is given to.
class ControlHost {
 public:
  // Says "Invalid Input Range" in a message box, then shows the page again with the focus on the field.
  virtual void ShowRangeError(ItemControl& field) = 0;
  // Brackets the commit that '+' or '-' causes in a string field, which leaves the stepping to the question's driver.
  virtual void SetStepDirection(StepDirection direction) = 0;
  virtual InputPanel* GetInputPanel() { return nullptr; }

 protected:
  ~ControlHost() = default;
};

}  // namespace ovi
