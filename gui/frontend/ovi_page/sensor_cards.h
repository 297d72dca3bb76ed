#pragma once

#include <array>

#include "gui/frontend/board_info/readings.h"

namespace ovi {

class GraphControl;
class ItemNode;

// The readings of the Ovi page that change: the temperatures, the core voltage and the fans. A sensor may be slow to
// read, so they take turns.
class SensorCards {
 public:
  explicit SensorCards(ItemNode& page);

  // Both need the page's controls. The first reads everything at once.
  void Start();
  void Stop();
  // Reads the next sensor; after the last, the CPU temperature as well.
  void OviInfoRotate();

 private:
  struct Fan {
    ItemNode* row = nullptr;
    int64_t speed = 0;
  };

  void OviFanListBuild();
  void ReadEntry(size_t entry);
  void FinishCycle();
  void RunSpinners(bool on);
  GraphControl& history() const;

  ItemNode& page_;
  std::array<Fan, kFanCount> fans_;
  size_t position_ = 0;
  bool has_history_ = false;
};

}  // namespace ovi
