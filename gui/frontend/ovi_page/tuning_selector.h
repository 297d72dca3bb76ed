#pragma once

#include "gui/frontend/board_info/tuning_mode.h"

namespace ovi {

class ItemNode;

// Steps through the tuning modes. The settings stay as they are until Apply, so that looking through the modes and
// coming back to the first changes nothing.
class TuningSelector {
 public:
  explicit TuningSelector(ItemNode& page);
  TuningSelector(const TuningSelector&) = delete;
  TuningSelector& operator=(const TuningSelector&) = delete;

  // Shows the mode that the settings stand for, and forgets any choice.
  void Load();
  void Apply();

 private:
  void OviTuningModeNext();
  void OviTuningModePrevious();
  void Choose(TuningMode mode);
  void ShowName();

  ItemNode& page_;
  TuningMode mode_ = TuningMode::Normal;
  bool chosen_ = false;
};

}  // namespace ovi
