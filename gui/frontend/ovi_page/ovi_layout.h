// What the Ovi page looks like: cards of readings on the left, and a column with the tuning mode and the boot order.
#pragma once

#include "gui/frontend/items/item_table.h"

namespace ovi::ovi_layout {

enum class Id {
  HeaderBanner,
  FooterBanner,
  Logo,
  Clock,
  Language,
  Body,

  Version,
  CpuName,
  CpuSpeed,
  Memory,
  CpuTemperature,
  History,
  CoreVoltage,
  BoardTemperature,
  DimmList,
  DramProfile,
  DramProfileName,
  StorageList,
  Drive,
  FanList,
  FanSpinner,
  FanName,
  FanSpeed,
  FanCurveCard,
  FanControl,

  Tuning,
  TuningDial,
  TuningBalance,
  PreviousMode,
  Mode,
  NextMode,
  BootArea,
  SwitchAll,
  BootList,
  BootMenu,

  Defaults,
  SaveAndExit,
  AdvancedMode,
  Faq,
};

extern const ItemSpec kPage;

// What the page adds for each of the board's slots, ports, fans and boot options.
extern const ItemSpec kDimmLine;
extern const ItemSpec kStorageLine;
extern const ItemSpec kFanRow;
extern const ItemSpec kBootRow;

// "Switch all" lets the boot order have the tuning mode's room too.
struct BootAreaLayout {
  Style area;
  Style list;
};
extern const BootAreaLayout kUsualBootArea;
extern const BootAreaLayout kExpandedBootArea;

}  // namespace ovi::ovi_layout
