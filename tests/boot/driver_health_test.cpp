#include "boot/driver_health.h"

#include "base/format.h"
#include "board/simulated_device.h"
#include "boot/device_repair.h"
#include "boot/launch.h"
#include "core/hii_strings.h"
#include "core/model/setup_tables.h"
#include "platform/firmware.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/uefi/driver_health.h"
#include "tests/boot/load_options_fixture.h"

namespace ovi {
namespace {

using efi::HealthStatus;

// A driver of one controller, whose state the test sets.
struct Patient : efi::DriverHealthProtocol {
  Patient() : efi::DriverHealthProtocol{Report, Mend} {}

  static Status Report(Self* self, efi::Handle controller, efi::Handle child, HealthStatus* status,
                       efi::HealthMessage** messages, efi::HiiHandle* form) {
    const Patient& patient = *static_cast<Patient*>(self);
    if (child || (controller && controller != patient.controller)) return Status::Unsupported;
    *status = patient.health;
    if (form) *form = patient.form;
    if (messages)
      *messages = reinterpret_cast<efi::HealthMessage*>(CopyToPool(BytesOfElements(patient.messages)).release());
    return Status::Success;
  }

  static Status Mend(Self* self, efi::Handle, efi::Handle, RepairNotify) {
    Patient& patient = *static_cast<Patient*>(self);
    patient.health = HealthStatus::Healthy;
    if (patient.on_repair) patient.on_repair();
    return Status::Success;
  }

  efi::Handle controller = ImageHandle();
  HealthStatus health = HealthStatus::Healthy;
  std::vector<efi::HealthMessage> messages = {{}};
  efi::HiiHandle form = nullptr;
  std::function<void()> on_repair;
};

// The board's RAID driver is the first, the patient the second.
class DriverHealthTest : public LoadOptionsTest {
 protected:
  DriverHealthTest() {
    StartDriver();
    EXPECT_EQ(InstallProtocol<efi::DriverHealthProtocol>(handle_, patient_), Status::Success);
  }

  void Activate(size_t driver, size_t entry) {
    EXPECT_EQ(DriverHealthSaveCount(driver), Status::Success);
    bed::Start([this, entry] { DriverHealthProcessEntry(link_, entry); });
  }

  Patient patient_;
  efi::Handle handle_ = nullptr;
  ControlRecord link_{.page = 7};
};

TEST_F(DriverHealthTest, ADriverThatNeedsRepairIsListedAndRepaired) {
  EXPECT_EQ(DriverHealthBuildDriverList(0), u"Ovi Simulated RAID Driver     Repair Required");
  EXPECT_EQ(DriverHealthBuildDriverList(1), Format(u"Driver At Handle %x", reinterpret_cast<uintptr_t>(handle_)));
  EXPECT_EQ(DriverHealthBuildDriverList(2), std::nullopt);

  Activate(0, 1);
  EXPECT_TRUE(bed::ConsoleShows(u"The mirror is intact.")) << bed::ConsoleText();
  bed::Press(efi::kCharEnter);
  EXPECT_EQ(VarGetNumber(VariableIndex::DriverHealthControllerCount, 0, 2).value_or(0), 2u);
  EXPECT_EQ(DriverHealthBuildControllerList(0), u"RAID Controller     Healthy");
  EXPECT_EQ(DriverHealthBuildControllerList(1), u"Mirror Volume     Healthy");
  EXPECT_EQ(DriverHealthBuildControllerList(2), std::nullopt);
}

TEST_F(DriverHealthTest, OnlyFifteenMessagesAreShown) {
  patient_.health = HealthStatus::Failed;
  for (int i = 20; i > 0; --i) {
    const StringToken text = HiiAddOrUpdateString(DriverHiiHandle(), Format(u"Message %d.", i));
    patient_.messages.insert(patient_.messages.begin(), {DriverHiiHandle(), text, 0});
  }
  Activate(1, 0);
  EXPECT_TRUE(bed::ConsoleShows(u"Message 15.") && !bed::ConsoleShows(u"Message 16.")) << bed::ConsoleText();
}

TEST_F(DriverHealthTest, ConfigurationLeadsToTheDriversForm) {
  patient_.health = HealthStatus::ConfigurationRequired;
  Tables().AddPage({});
  const PageRecord& page = Tables().AddPage({.handle = &patient_, .flags = PageFlag::Outside});
  Activate(1, 0);
  EXPECT_EQ(link_.target_page, kNoPage);
  patient_.form = &patient_;
  Activate(1, 0);
  EXPECT_EQ(link_.target_page, page.index);
  EXPECT_TRUE(page.parent == link_.page && page.flags.empty());
}

TEST_F(DriverHealthTest, RebootHappensOnlyWhenConfirmed) {
  patient_.health = HealthStatus::RebootRequired;
  Activate(1, 0);
  bed::Press(efi::ScanCode::Escape);
  EXPECT_TRUE(bed::RunToEnd() && !bed::ResetSeen());
  Activate(1, 0);
  bed::Press(efi::kCharEnter);
  EXPECT_EQ(bed::ResetSeen(), efi::ResetType::Cold);
}

TEST_F(DriverHealthTest, LaunchHasTheManagingDriverRepairTheDevice) {
  board::SimulatedDevice device({.pci_device = 9});
  device.driver() = handle_;
  EXPECT_EQ(device.Install(), Status::Success);
  const DevicePath volume = DevicePath::OfHandle(device.controller())->With(efi::path::kScsi, Bytes(4));
  patient_.controller = device.controller();
  patient_.health = HealthStatus::RepairRequired;
  patient_.on_repair = [&] {
    bed::Drive::Attach({.bus = bed::Bus::Scsi, .path = volume}).Put(u"\\os.efi", bed::Program("os"));
  };
  EXPECT_EQ(LaunchBootImage(volume.WithFile(u"\\os.efi"), {}, ReportErrors::No), Status::Success);
}

TEST_F(DriverHealthTest, AHandleThatManagesItselfEndsTheSearch) {
  void* opened = nullptr;
  EXPECT_EQ(BootServices().OpenProtocol(handle_, &patient_.kGuid, &opened, handle_, handle_, efi::kOpenByDriver),
            Status::Success);
  EXPECT_TRUE(IsHandleManagedBy(handle_, handle_));
  EXPECT_FALSE(IsHandleManagedBy(handle_, ImageHandle()));
}

}  // namespace
}  // namespace ovi
