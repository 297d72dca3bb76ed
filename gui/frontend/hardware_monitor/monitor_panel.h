#pragma once

#include <string>
#include <vector>

#include "gui/frontend/board_info/readings.h"
#include "gui/frontend/run/run_component.h"

namespace ovi {

class ItemNode;

// The live values in the Advanced page's side panel. A sensor may be slow to read, so each tick reads only one, and the
// panel changes when all have had their turn.
class MonitorPanel final : public RunComponent {
 public:
  using RunComponent::RunComponent;

 private:
  struct Reading {
    BoardValue value;
    ItemNode* label;
    std::u16string text;
  };

  void OnSetupLoaded() override;

  void HwMonitorPanelBuild(ItemNode& panel);
  void HwMonitorRefreshStep();
  static void Read(Reading& reading);
  void ShowReadings();

  std::vector<Reading> readings_;
  size_t position_ = 0;
};

}  // namespace ovi
