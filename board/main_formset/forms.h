// The board's main form set: the tabs of setup and the pages below them.
#pragma once

#include <vector>

#include "board/main_formset/varstores.h"
#include "board/sensors.h"
#include "platform/board/confirm_action.h"
#include "platform/board/form_ids.h"

namespace ovi::board {

// Questions without storage have ids above those of the fields.
namespace question {

constexpr uint16_t OfAction(ConfirmAction action) { return 0x8000 + static_cast<uint16_t>(action); }

inline constexpr uint16_t kDate = 0x8100;
inline constexpr uint16_t kTime = 0x8101;
inline constexpr uint16_t kPreset = 0x8102;
inline constexpr uint16_t kDrive = 0x8103;
inline constexpr uint16_t kLaunchShell = 0x8104;
inline constexpr uint16_t kStartMenu = 0x8105;
inline constexpr uint16_t kOtherFormset = 0x8106;
inline constexpr uint16_t kDriverHealth = 0x8107;
inline constexpr uint16_t kOcProfile = 0x8110;
inline constexpr uint16_t kFirstAutomatic = 0x8200;

}  // namespace question

inline constexpr size_t kPasswordSize = 40;
inline constexpr Field kUserPassword{&store::kPasswords, 0, kPasswordSize};
inline constexpr Field kAdministratorPassword{&store::kPasswords, kPasswordSize, kPasswordSize};
inline constexpr Field kQuietBoot{&store::kPasswords, 2 * kPasswordSize};

// A row of the Monitor tab, whose first option's text the form driver keeps up to date.
struct SensorRow {
  Sensor sensor;
  StringToken prompt;
  StringToken reading;

  constexpr Field field() const { return Element(BOARD_FIELD(watched_sensors), static_cast<size_t>(sensor)); }
};
std::span<const SensorRow> SensorRows();

struct FactoryValue {
  const FormVariable* store;
  Bytes standard;
  Bytes manufacturing;
};

struct MainForms {
  Bytes package;
  // Of each varstore that has a question with a default.
  std::vector<FactoryValue> factory_values;
};

MainForms BuildMainForms();

}  // namespace ovi::board
