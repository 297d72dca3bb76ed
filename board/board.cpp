#include "board/board.h"

#include <algorithm>

#include "base/format.h"
#include "board/console_control.h"
#include "board/dram_profiles.h"
#include "board/fan_controller.h"
#include "board/firmware_forms.h"
#include "board/flash_service.h"
#include "board/hardware_monitor.h"
#include "board/hash_service.h"
#include "board/image_source.h"
#include "board/ip_over_pppoe.h"
#include "board/item_control.h"
#include "board/key_code.h"
#include "board/legacy_bios.h"
#include "board/lockable_drive.h"
#include "board/main_formset/main_form_driver.h"
#include "board/main_formset/option_removal.h"
#include "board/memory_services.h"
#include "board/monitor.h"
#include "board/network_stack.h"
#include "board/on_screen_keyboard.h"
#include "board/own_variables.h"
#include "board/platform_version.h"
#include "board/pointer.h"
#include "board/processor_services.h"
#include "board/raid_driver.h"
#include "platform/firmware.h"
#include "platform/uefi/text_output.h"

namespace ovi::board {
namespace {

struct Service {
  std::string_view name;
  Status (*install)();
  Stage stage = Stage::BeforeDriver;
};

// In the order of installation.
constexpr Service kServices[] = {
    {"network-stack", InstallNetworkStack, Stage::BeforeDevices},
    {"own-variables", InstallOwnVariables},
    {"console-control", InstallConsoleControl},
    {"key-code", InstallKeyCode},
    {"pointer", InstallPointer},
    {"monitor", InstallMonitor},
    {"version", InstallPlatformVersion},
    {"image-data", InstallImageSource},
    {"flash", InstallFlashService},
    {"hash", InstallHashService},
    {"ip-over-pppoe", InstallIpOverPppoe},
    {"lockable-drive", InstallLockableDrive},
    {"raid", InstallRaidDriver},
    {"fans", InstallFanController},
    {"main-formset", InstallMainFormset},
    {"input-panel", InstallOnScreenKeyboard},
    {"item-control", InstallItemControl},
    {"processor", InstallProcessorServices},
    {"memory", InstallMemoryServices},
    {"dram-profile", InstallDramProfiles},
    {"hardware-monitor", InstallHardwareMonitor},
    {"legacy-bios", InstallLegacyBios},
    {"option-removal", InstallOptionRemoval},
    {"form-filter", InstallFirmwareFormFilter},
    {"browser-forwarding", InstallBrowserForwarding},
};

}  // namespace

void InstallServices(Stage stage, const Omitted& omitted) {
  for (const Service& service : kServices) {
    if (service.stage != stage || std::find(omitted.begin(), omitted.end(), service.name) != omitted.end()) continue;
    const Status status = service.install();
    auto* console = SystemTable().con_out;
    if (Failed(status) && console) {
      // The console is where a board without a debug port tells of it; there is nowhere further.
      (void)console->OutputString(console, Format(u"Board service %a: %r\r\n", service.name, status).c_str());
    }
  }
}

}  // namespace ovi::board
