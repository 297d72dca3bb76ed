/*
 * Presents a simulated RAID controller with a mirrored volume and reports its health. Install
 * publishes the message texts, then the device, then the health protocol. The mirror's state is
 * held only in the variable "MirrorRepaired", which RepairMirror writes and GetHealth looks up, so
 * a repair shows at the next query.
 */
#include "board/raid_driver.h"

#include "board/board.h"
#include "board/form_driver.h"
#include "board/simulated_device.h"
#include "board/string_table.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/driver_health.h"
#include "platform/variables.h"

namespace ovi::board {
namespace {

using efi::HealthStatus;

constexpr VariableName kRepairedVariable{u"MirrorRepaired", kBoardGuid};
constexpr Guid kMessagesGuid = MakeGuid("5E1B7A64-3C0D-4F82-9B47-A2D86C19F3E5");

constexpr SimulatedDevice::Description kDescription = {
    .pci_device = 0x12,
    .sata_port = 0,
    .driver_name = u"Ovi Simulated RAID Driver",
    .controller_name = u"RAID Controller",
    .drive_name = u"Mirror Volume",
};

// The installed interface is the base part of this object, which is how the static functions get
// from `self` back to the driver.
class RaidDriver : efi::DriverHealthProtocol {
 public:
  RaidDriver() : efi::DriverHealthProtocol{GetHealth, RepairMirror} {}

  Status Install() {
    StringTable strings;
    // The tokens are kept because GetHealth names a message by its token together with the handle
    // of `messages_`.
    degraded_ = strings.Add(u"The two disks of the mirror differ.");
    intact_ = strings.Add(u"The mirror is intact.");
    Status status = messages_.Publish({}, strings.Packages());
    if (Succeeded(status)) status = device_.Install();
    // Has to follow the device's installation, which creates the driver handle that this protocol
    // goes on.
    if (Succeeded(status)) status = InstallProtocol<efi::DriverHealthProtocol>(device_.driver(), *this);
    return status;
  }

 private:
  bool Manages(efi::Handle controller, efi::Handle child) {
    return controller == device_.controller() && (!child || child == device_.drive());
  }

  // The driver, the controller and the volume are all as healthy as the mirror is.
  static Status GetHealth(Self* self, efi::Handle controller, efi::Handle child, HealthStatus* status,
                          efi::HealthMessage** messages, efi::HiiHandle* form) {
    auto& driver = *static_cast<RaidDriver*>(self);
    if (!status) return Status::InvalidParameter;
    // Without a controller the question is about the driver as a whole, and the child is not
    // looked at.
    if (controller && !driver.Manages(controller, child)) return Status::Unsupported;
    // Only whether the variable can be read counts, not its value.
    const bool repaired = ReadVariableAs<uint8_t>(kRepairedVariable).has_value();
    *status = repaired ? HealthStatus::Healthy : HealthStatus::RepairRequired;
    if (form) *form = nullptr;
    if (messages) {
      // The list is on the stack, so the caller gets a copy from pool, which is the caller's to
      // free. The empty entry marks its end.
      const efi::HealthMessage list[] = {
          {driver.messages_.hii_handle(), repaired ? driver.intact_ : driver.degraded_, 0}, {}};
      *messages = reinterpret_cast<efi::HealthMessage*>(CopyToPool(BytesOf(list)).release());
    }
    return Status::Success;
  }

  static Status RepairMirror(Self* self, efi::Handle controller, efi::Handle child, RepairNotify notify) {
    // Unlike in GetHealth, a null controller is refused here once the device is installed: a
    // repair has to name what it repairs.
    if (!static_cast<RaidDriver*>(self)->Manages(controller, child)) return Status::Unsupported;
    // The notification is for the caller's progress display only.
    if (notify) (void)notify(1, 1);
    return WriteVariable(kRepairedVariable, efi::kVariableStoredBootOnly, BytesOf(uint8_t{1}));
  }

  SimulatedDevice device_{kDescription};
  FormDriver messages_{kMessagesGuid};  // It has strings, but no forms.
  StringToken degraded_ = 0;
  StringToken intact_ = 0;
};

}  // namespace

Status InstallRaidDriver() {
  // Static because the installed protocols point into it after this returns.
  static RaidDriver driver;
  return driver.Install();
}

}  // namespace ovi::board
