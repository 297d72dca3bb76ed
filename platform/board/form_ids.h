#pragma once

#include <cstdint>

namespace ovi {

// The forms of the board's main form set. The driver knows several of them by their ids.
enum class FormId : uint16_t {
  Root = 10001,
  Favorites = 10003,
  Main = 10004,
  Service = 10005,
  Overclocking = 10009,
  Advanced = 10010,
  Monitor = 10013,
  Boot = 10015,
  Tool = 10017,
  Exit = 10018,
  Security = 10022,
  DriveSecurity = 10023,
  DrivePasswords = 10024,
  HealthControllers = 10025,
  // This board has none of the reserved forms. Where there are any, the tree map or the settings export leaves them
  // out.
  Reserved10026 = 10026,
  Reserved10027 = 10027,
  Reserved10028 = 10028,
  SecureBoot = 10030,
  Csm = 10031,
  Cpu = 10037,
  DeviceInformation = 10038,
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
  DeviceOrder = 10274,
  DramTiming = 10400,
  Presets = 10401,
  Reserved10491 = 10491,
};

}  // namespace ovi
