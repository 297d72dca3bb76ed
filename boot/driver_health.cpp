#include "boot/driver_health.h"

#include <algorithm>

#include "base/device_path.h"
#include "base/format.h"
#include "base/text.h"
#include "core/hii_strings.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "platform/board/browser_variables.h"
#include "platform/board/post_services.h"
#include "platform/firmware.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/component_name.h"
#include "platform/uefi/device_path_nodes.h"
#include "platform/uefi/device_path_to_text.h"
#include "platform/uefi/driver_health.h"
#include "platform/variables.h"
#include "resources/strings/boot.h"

namespace ovi {
namespace {

using efi::DriverHealthProtocol;
using efi::HealthStatus;

constexpr size_t kMaxMessages = 15;

struct Controller {
  efi::Handle handle = nullptr;
  efi::Handle child = nullptr;
  HealthStatus status = HealthStatus::Healthy;
};

struct ChosenDriver {
  efi::Handle handle = nullptr;
  std::vector<Controller> controllers;

  // Null when the driver has been unloaded since it was chosen.
  DriverHealthProtocol* protocol() const { return handle ? HandleProtocol<DriverHealthProtocol>(handle) : nullptr; }
};

ChosenDriver& Chosen() {
  static ChosenDriver driver;
  return driver;
}

efi::Handle NthDriver(size_t n) {
  const std::vector<efi::Handle> drivers = LocateHandles<DriverHealthProtocol>();
  return n < drivers.size() ? drivers[n] : nullptr;
}

std::optional<HealthStatus> StatusOf(DriverHealthProtocol* driver, efi::Handle controller, efi::Handle child) {
  HealthStatus status{};
  const bool known = driver && Succeeded(driver->GetHealthStatus(driver, controller, child, &status, nullptr, nullptr));
  return known ? std::optional(status) : std::nullopt;
}

std::u16string Line(std::u16string_view name, std::optional<HealthStatus> status) {
  constexpr std::u16string_view kStatusTexts[] = {u"Healthy", u"Repair Required",    u"Configuration Required",
                                                  u"Failed",  u"Reconnect Required", u"Reboot Required"};
  if (!status || static_cast<size_t>(*status) >= std::size(kStatusTexts)) return std::u16string(name);
  return Format(u"%s     %s", name, kStatusTexts[static_cast<size_t>(*status)]);
}

// The name of the controller, or without one that of the driver, in the driver's first language; empty for none.
std::u16string_view ComponentName(efi::Handle driver, efi::Handle controller = nullptr, efi::Handle child = nullptr) {
  auto* const names = HandleProtocol<efi::ComponentNameProtocol>(driver);
  if (!names || !names->supported_languages) return {};
  const std::string language(Split(names->supported_languages, ';').front());
  const char16_t* name = nullptr;
  const Status status = controller ? names->GetControllerName(names, controller, child, language.c_str(), &name)
                                   : names->GetDriverName(names, language.c_str(), &name);
  return Succeeded(status) ? ViewOf(name) : std::u16string_view();
}

// Empty for a handle without a path.
std::u16string PathText(efi::Handle handle) {
  const std::optional<DevicePath> path = DevicePath::OfHandle(handle);
  auto* const converter = LocateProtocol<efi::DevicePathToTextProtocol>();
  if (!path || !converter) return {};
  const PoolPtr<char16_t> text(converter->ConvertDevicePathToText(path->get(), false, true));
  return std::u16string(ViewOf(text.get()));
}

uintptr_t NumberOf(efi::Handle handle) { return reinterpret_cast<uintptr_t>(handle); }

// Whether the first button was chosen.
bool ShowBox(const std::u16string& message, efi::MessageBoxType type) {
  auto* const services = LocateProtocol<efi::PostServicesProtocol>();
  uint8_t choice = UINT8_MAX;
  return services &&
         Succeeded(services->ShowMessageBox(OwnText(StringId::DriverHealth).c_str(), message.c_str(), type, &choice)) &&
         choice == 0;
}

struct Report {
  HealthStatus status = HealthStatus::Healthy;
  std::u16string messages;
  efi::HiiHandle form = nullptr;
};

std::optional<Report> ReportOn(DriverHealthProtocol& driver, const Controller& controller) {
  Report report;
  efi::HealthMessage* list = nullptr;
  if (Failed(
          driver.GetHealthStatus(&driver, controller.handle, controller.child, &report.status, &list, &report.form))) {
    return std::nullopt;
  }
  const PoolPtr<efi::HealthMessage> owner(list);
  for (size_t i = 0; list && i < kMaxMessages && list[i].package; ++i) {
    if (list[i].text != kNoString) report.messages += HiiText(list[i].package, list[i].text) + u'\n';
  }
  return report;
}

void LeadToForm(ControlRecord& link, efi::HiiHandle form) {
  const auto page = std::ranges::find(Tables().pages, form, &PageRecord::handle);
  if (page == Tables().pages.end()) return;
  link.target_page = page->index;
  page->flags.Clear(PageFlag::Outside);
  page->parent = link.page;
}

void ShowReport(DriverHealthProtocol& driver, const Controller& controller, ControlRecord& link) {
  const std::optional<Report> report = ReportOn(driver, controller);
  if (!report) return;
  if (controller.status == HealthStatus::ConfigurationRequired && !report->form) return;
  if (!report->messages.empty()) ShowBox(report->messages, efi::MessageBoxType::Ok);
  if (report->status == HealthStatus::ConfigurationRequired && report->form) LeadToForm(link, report->form);
}

void Reconnect(const Controller& controller) {
  if (!ShowBox(OwnText(StringId::ReconnectControllerQuestion), efi::MessageBoxType::OkCancel)) return;
  // The health that is read afterwards shows the user whether the reconnection worked.
  (void)BootServices().DisconnectController(controller.handle, nullptr, nullptr);
  (void)BootServices().ConnectController(controller.handle, nullptr, nullptr, true);
}

void RepairAllAndReboot(DriverHealthProtocol& driver) {
  if (!ShowBox(OwnText(StringId::RebootQuestion), efi::MessageBoxType::OkCancel)) return;
  for (const Controller& controller : std::exchange(Chosen().controllers, {})) {
    if (controller.status == HealthStatus::RepairRequired) {
      // The health that is read next shows whether the repair worked.
      (void)driver.Repair(&driver, controller.handle, controller.child, nullptr);
    }
  }
  RuntimeServices().ResetSystem(efi::ResetType::Cold, Status::Success, 0, nullptr);
}

}  // namespace

std::optional<std::u16string> DriverHealthBuildDriverList(size_t driver) {
  const efi::Handle handle = NthDriver(driver);
  if (!handle) return std::nullopt;
  std::u16string name(ComponentName(handle));
  if (name.empty()) name = PathText(handle);
  if (name.empty()) return Format(u"Driver At Handle %x", NumberOf(handle));
  return Line(name, StatusOf(HandleProtocol<DriverHealthProtocol>(handle), nullptr, nullptr));
}

// The protocol cannot list a driver's controllers, so every handle is put to it.
size_t DriverHealthCountControllers(size_t driver) {
  ChosenDriver& chosen = Chosen() = {NthDriver(driver), {}};
  DriverHealthProtocol* const protocol = chosen.protocol();
  const auto add = [&](efi::Handle controller, efi::Handle child) {
    const std::optional<HealthStatus> status = StatusOf(protocol, controller, child);
    if (status) chosen.controllers.push_back({controller, child, *status});
  };
  const std::vector<efi::Handle> handles = AllHandles();
  for (const efi::Handle controller : handles) {
    add(controller, nullptr);
    for (const efi::Handle child : handles) add(controller, child);
  }
  return chosen.controllers.size();
}

Status DriverHealthSaveCount(size_t driver) {
  const uint64_t count = DriverHealthCountControllers(driver);
  const Status status =
      WriteVariable(efi::kDriverHealthControllerCount, efi::kVariableBootServiceAccess, BytesOf(count));
  VarRefreshCacheEntry(VariableIndex::DriverHealthControllerCount);
  return status;
}

std::optional<std::u16string> DriverHealthBuildControllerList(size_t entry) {
  if (entry >= Chosen().controllers.size()) return std::nullopt;
  Controller& controller = Chosen().controllers[entry];
  const std::optional<HealthStatus> status = StatusOf(Chosen().protocol(), controller.handle, controller.child);
  if (!status) return std::nullopt;
  controller.status = *status;
  const std::u16string_view name = ComponentName(Chosen().handle, controller.handle, controller.child);
  if (!name.empty()) return Line(name, status);
  return Line(Format(u"Controller %x Child %x", NumberOf(controller.handle), NumberOf(controller.child)), status);
}

void DriverHealthProcessEntry(ControlRecord& link, size_t entry) {
  DriverHealthProtocol* const driver = Chosen().protocol();
  if (!driver || entry >= Chosen().controllers.size()) return;
  const Controller controller = Chosen().controllers[entry];
  switch (controller.status) {
    case HealthStatus::RepairRequired:
      if (Failed(driver->Repair(driver, controller.handle, controller.child, nullptr))) return;
      [[fallthrough]];
    case HealthStatus::Healthy:
    case HealthStatus::ConfigurationRequired:
    case HealthStatus::Failed:
      return ShowReport(*driver, controller, link);
    case HealthStatus::ReconnectRequired:
      return Reconnect(controller);
    case HealthStatus::RebootRequired:
      return RepairAllAndReboot(*driver);
  }
}

}  // namespace ovi
