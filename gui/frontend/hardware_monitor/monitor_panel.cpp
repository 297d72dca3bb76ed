#include "gui/frontend/hardware_monitor/monitor_panel.h"

#include <span>

#include "gui/frontend/advanced/advanced_page.h"
#include "gui/frontend/board_info/info_text.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/board/cursor_pointer.h"
#include "resources/strings/hardware_monitor.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

struct Entry {
  StringToken name;
  BoardValue value;
};

constexpr Entry kCpuEntries[] = {{StringId::MonitorCpuFrequency, BoardValue::CpuSpeed},
                                 {StringId::MonitorTemperature, BoardValue::CpuTemperature},
                                 {StringId::MonitorBusClock, BoardValue::BusClock},
                                 {StringId::MonitorRatio, BoardValue::Multiplier},
                                 {StringId::MonitorCoreVoltage, BoardValue::CoreVoltage}};
constexpr Entry kMemoryEntries[] = {{StringId::MonitorMemoryFrequency, BoardValue::MemorySpeed},
                                    {StringId::MonitorMemoryVoltage, BoardValue::DramVoltage},
                                    {StringId::MonitorCapacity, BoardValue::MemorySize}};
constexpr Entry kVoltageEntries[] = {{StringId::MonitorRail12V, BoardValue::Rail12V},
                                     {StringId::MonitorRail5V, BoardValue::Rail5V},
                                     {StringId::MonitorRail3V, BoardValue::Rail3V}};

struct Section {
  StringToken title;
  std::span<const Entry> entries;
};

constexpr Section kSections[] = {{StringId::MonitorCpu, kCpuEntries},
                                 {StringId::MonitorMemory, kMemoryEntries},
                                 {StringId::MonitorVoltage, kVoltageEntries}};

// The entries stand in pairs; one that is left over has a line to itself.
constexpr size_t kEntriesPerLine = 2;
constexpr int kLineWidth = 164;
constexpr int kSeparatorWidth = 152;
constexpr int kTitleHeight = 46;
constexpr int kEntryHeight = 58;
constexpr int kNameHeight = 18;

enum class Id { Name, Value };

constexpr ItemSpec kSeparator = {.type = Image,
                                 .style = {theme::kRule, Width(kSeparatorWidth), Background(theme::kBand)}};
constexpr ItemSpec kTitle = {.type = TextLabel,
                             .style = {theme::kMiddle, Size(kLineWidth, kTitleHeight), TextColor(theme::kAccent)}};

template <int kWidth>
constexpr ItemSpec kEntry = {
    .type = PageContainer,
    .style = {Size(kWidth, kEntryHeight)},
    .children = {
        {.type = TextLabel, .id = Id::Name, .style = {theme::kCaption, Size(kWidth, kNameHeight)}},
        {.type = TextLabel, .id = Id::Value, .style = {Box(0, kNameHeight, kWidth, kNameHeight)}},
    }};

}  // namespace

void MonitorPanel::OnSetupLoaded() {
  HwMonitorPanelBuild(run().Get<AdvancedPage>().AttachMonitor([this] { HwMonitorRefreshStep(); }));
  for (Reading& reading : readings_) Read(reading);
  ShowReadings();
}

void MonitorPanel::HwMonitorPanelBuild(ItemNode& panel) {
  panel.AddStyle({Width(kLineWidth)});
  for (const auto& [title, entries] : kSections) {
    if (entries.empty()) continue;
    if (!readings_.empty()) panel.Append(kSeparator);
    panel.Append(kTitle).SetText(title);
    for (const Entry& entry : entries) {
      const bool left_over = &entry == &entries.back() && entries.size() % kEntriesPerLine != 0;
      ItemNode& row = panel.Append(left_over ? kEntry<kLineWidth> : kEntry<kLineWidth / kEntriesPerLine>);
      row[Id::Name].SetText(entry.name);
      readings_.push_back({entry.value, &row[Id::Value], std::u16string(info_text::kNotAvailable)});
    }
  }
}

void MonitorPanel::HwMonitorRefreshStep() {
  // A slow sensor would make the cursor stutter.
  if (efi::CursorPointerProtocol& pointer = run().pointer(); pointer.IsActive(&pointer)) return;
  if (position_ == readings_.size()) {
    ShowReadings();
    position_ = 0;
  }
  Read(readings_[position_++]);
}

void MonitorPanel::Read(Reading& reading) {
  if (std::optional<std::u16string> text = GetBoardInfoText(reading.value)) reading.text = std::move(*text);
}

void MonitorPanel::ShowReadings() {
  for (const Reading& reading : readings_) reading.label->SetText(reading.text);
}

}  // namespace ovi
