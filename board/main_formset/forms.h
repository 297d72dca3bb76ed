// The board's main form set: the tabs of setup and the pages below them.
#pragma once

#include <vector>

#include "board/main_formset/varstores.h"
#include "board/sensors.h"

namespace ovi::board {

// The driver knows several of these forms by their ids.
enum class FormId : uint16_t {
  Root = 10001,
  Favorites = 10003,
  Main = 10004,
  Overclocking = 10009,
  Advanced = 10010,
  Monitor = 10013,
  Boot = 10015,
  Tool = 10017,
  Exit = 10018,
  Service = 10019,
  Security = 10022,
  DriveSecurity = 10023,
  HealthControllers = 10025,
  SecureBoot = 10030,
  Csm = 10031,
  Cpu = 10037,
  TrustedComputing = 10040,
  Sata = 10041,
  OnboardDevices = 10042,
  PowerManagement = 10043,
  NetworkStack = 10044,
  CpuFan = 10046,
  ChassisFan = 10047,
  DriverHealth = 10081,
  MemoryModules = 10082,
  BootConfiguration = 10089,
  BbsPriorities = 10258,
  DramTiming = 10400,
  Presets = 10401,
};

// The commands of the driver that a link can stand for.
enum class SetupAction : uint16_t {
  DiscardAndExit = 2,
  SaveChanges = 3,
  DiscardChanges = 4,
  LoadDefaults = 5,
  SaveUserDefaults = 6,
  RestoreUserDefaults = 7,
  ReviewAndSave = 9,
  EnterFlash = 0x27,
};

// Questions without storage have ids above those of the fields.
namespace question {

constexpr uint16_t OfAction(SetupAction action) { return 0x8000 + static_cast<uint16_t>(action); }

inline constexpr uint16_t kDate = 0x8100;
inline constexpr uint16_t kTime = 0x8101;
inline constexpr uint16_t kPreset = 0x8102;
inline constexpr uint16_t kDrive = 0x8103;
inline constexpr uint16_t kLaunchShell = 0x8104;
inline constexpr uint16_t kStartMenu = 0x8105;
inline constexpr uint16_t kOtherFormset = 0x8106;
inline constexpr uint16_t kDriverHealth = 0x8107;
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
  const Varstore* store;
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
