#pragma once

#include <array>

#include "platform/event.h"

namespace ovi {

// Waits for the console protocols, and starts the POST screen once all of them are there.
class ConsoleArrival {
 public:
  // After a failure nothing is registered.
  Status RegisterConsoleNotifications();

  // Takes in the protocols that were installed before the registration, which may start the POST screen at once.
  void CatchUp();

 private:
  enum Console { kGraphics, kConsoleControl, kTextInput, kTextOutput, kConsoleCount };

  struct ConsoleNotifyRecord {
    Event event;
    bool arrived = false;
  };

  void OnConsoleProtocolArrived(Console console);
  bool TakeArrival(Console console);

  std::array<ConsoleNotifyRecord, kConsoleCount> consoles_;
  Event display_changed_;
};

}  // namespace ovi
