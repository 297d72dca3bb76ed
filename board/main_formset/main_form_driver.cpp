#include "board/main_formset/main_form_driver.h"

#include "base/format.h"
#include "base/text.h"
#include "board/flash_service.h"
#include "board/form_driver.h"
#include "board/main_formset/board_texts.h"
#include "board/main_formset/factory_settings.h"
#include "board/main_formset/forms.h"
#include "board/profile_tool.h"
#include "platform/board/announcements.h"
#include "platform/event.h"
#include "platform/uefi/driver_health.h"
#include "resources/board_strings/main.h"
#include "resources/board_strings/overclocking.h"
#include "resources/board_strings/tools.h"

namespace ovi::board {
namespace {

struct Preset {
  StringToken name;
  uint8_t core_ratio;
  uint16_t memory_frequency;  // 0 for automatic.
};

constexpr Preset kPresets[] = {
    {Text::PresetStock, kProcessor.ratio, 0}, {Text::PresetBalanced, 39, 2933}, {Text::PresetExtreme, 42, 3200}};

std::u16string ReadingOf(Sensor sensor) {
  constexpr uint32_t kMillivoltsPerVolt = 1000;
  const uint32_t value = ReadSensor(sensor);
  switch (sensor) {
    case Sensor::CpuTemperature:
    case Sensor::BoardTemperature:
      return Format(u"%d°C", value);
    case Sensor::CpuFan:
    case Sensor::ChassisFan:
      return Format(u"%d RPM", value);
    default:
      return Format(u"%d.%03d V", value / kMillivoltsPerVolt, value % kMillivoltsPerVolt);
  }
}

FormDriver::Varstore Served(const FormVariable& varstore) {
  return {varstore.variable.vendor, std::u16string(varstore.variable.name), varstore.size};
}

void WriteCounter(const FormVariable& counter, ByteSpan value) {
  // Most entries find what they would write, and the flash is spared that.
  if (const Result<Bytes> stored = ReadVariable(counter.variable); stored && SameBytes(*stored, value)) return;
  // The counter only counts visits; its form shows what was stored last.
  (void)WriteVariable(counter.variable, counter.attributes, value);
}

class MainFormDriver : public FormDriver {
 public:
  MainFormDriver() : FormDriver(efi::kMainFormsetGuid) {}

  Status Start() {
    MainForms forms = BuildMainForms();
    for (const FormVariable* varstore : store::kDeclared) {
      if (varstore->access == FormVariable::kThroughDriver) AddVarstore(Served(*varstore));
    }
    Status status = WriteFactorySettings(std::move(forms.factory_values));
    if (Succeeded(status)) status = Publish(forms.package, BoardStringPackages());
    if (Succeeded(status))
      status = setup_entry_.WatchProtocol(
          announcement::kSetupEntry, [this] { OnSetupEntry(); }, efi::Tpl::Callback);
    return status;
  }

 private:
  // Most boots never enter setup, so what only its pages need is left until then.
  void OnSetupEntry() {
    if (std::exchange(prepared_, true)) return;
    const ReleaseStamp release = InstalledRelease();
    SetText(Text::BiosVersionValue, Format(u"%a%a", release.version_major, release.version_minor));
    SetText(Text::BuildDateValue, ToUtf16(release.date));
    SetText(Text::ProcessorValue, ToUtf16(kProcessor.name));
    SetText(Text::TotalMemoryValue, Format(u"%d MB", kMemory.modules * kMemory.module_megabytes));
    SetText(Text::ModuleSizeValue, Format(u"%d MB", kMemory.module_megabytes));
    WritePresetTable();
    WriteCounter(store::kDriverHealthCount,
                 BytesOf(static_cast<uint16_t>(LocateHandles<efi::DriverHealthProtocol>().size())));
    KeepFirstOrdersAsDefaults();
  }

  Status OnCallback(const Call& call) override {
    using efi::CallbackAction;
    if (call.action == CallbackAction::Changed && call.question_id == question::kPreset)
      return ApplyPreset(call.value.u64);
    const bool pressed = call.action == CallbackAction::Changing || call.action == CallbackAction::Changed;
    if (pressed && call.question_id == question::kStartMenu) {
      if (call.action == CallbackAction::Changed) call.request = efi::ActionRequest::FormDiscardExit;
      return Status::Success;
    }
    if (pressed && call.question_id == question::kOcProfile) {
      return call.action == CallbackAction::Changed ? RunProfileTool() : Status::Success;
    }
    if (call.action == CallbackAction::Changing || call.action == CallbackAction::Retrieve) {
      for (const SensorRow& row : SensorRows()) {
        if (row.field().question_id() == call.question_id) SetText(row.reading, ReadingOf(row.sensor));
      }
    }
    return Status::Unsupported;
  }

  void WritePresetTable() const {
    ByteWriter table;
    table.U16(static_cast<uint16_t>(std::size(kPresets)));
    for (const Preset& preset : kPresets) table.Write(efi::EntryTableRow{hii_handle(), preset.name, Text::PresetsHelp});
    WriteCounter(store::kPresets, table.bytes());
  }

  Status ApplyPreset(uint64_t row) const {
    if (row >= std::size(kPresets)) return Status::InvalidParameter;
    Result<Bytes> setup = GetBrowserData(Served(store::kSetup));
    if (!setup) return setup.status();
    WriteAt(*setup, BOARD_FIELD(core_ratio).offset, kPresets[row].core_ratio);
    WriteAt(*setup, BOARD_FIELD(memory_frequency).offset, kPresets[row].memory_frequency);
    return SetBrowserData(Served(store::kSetup), *setup);
  }

  void SetText(StringToken id, std::u16string_view text) const { SetUntranslatedText(hii_handle(), id, text); }

  Event setup_entry_;
  bool prepared_ = false;
};

}  // namespace

Status InstallMainFormset() {
  static MainFormDriver driver;
  return driver.Start();
}

}  // namespace ovi::board
