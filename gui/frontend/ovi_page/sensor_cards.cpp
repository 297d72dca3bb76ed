#include "gui/frontend/ovi_page/sensor_cards.h"

#include <algorithm>

#include "gui/controls/graph_control.h"
#include "gui/controls/spinner_control.h"
#include "gui/frontend/board_info/info_text.h"
#include "gui/frontend/items/item_node.h"
#include "gui/frontend/ovi_page/ovi_layout.h"
#include "resources/images/controls.h"
#include "resources/strings/ovi.h"

namespace ovi {
namespace {

using ovi_layout::Id;

struct Entry {
  BoardValue value;
  Id label;
};

// The fans come first.
constexpr Entry kRotation[] = {{BoardValue::CpuFan, Id::FanSpeed},
                               {BoardValue::ChassisFan, Id::FanSpeed},
                               {BoardValue::CoreVoltage, Id::CoreVoltage},
                               {BoardValue::BoardTemperature, Id::BoardTemperature}};
constexpr StringToken kFanNames[kFanCount] = {StringId::CpuFanReading, StringId::ChassisFanReading};

constexpr int64_t kFastFanSpeed = 1000;
constexpr GraphSettings kHistoryScale = {.sample_maximum = 100};

void ShowReading(ItemNode& label, BoardValue value) {
  if (const std::optional<std::u16string> text = GetBoardInfoText(value)) label.SetText(*text);
}

uint16_t TemperatureSample() {
  const int64_t degrees = GetBoardInfoValue(BoardValue::CpuTemperature);
  return static_cast<uint16_t>(std::clamp<int64_t>(degrees, 0, kHistoryScale.sample_maximum));
}

}  // namespace

SensorCards::SensorCards(ItemNode& page) : page_(page) {
  for (const Id label : {Id::CpuTemperature, Id::CoreVoltage, Id::BoardTemperature}) {
    page_[label].SetText(info_text::kNotAvailable);
  }
  page_[Id::History].AddStyle({{Property::GraphSettings, BytesOf(kHistoryScale)}});
  OviFanListBuild();
}

void SensorCards::OviFanListBuild() {
  for (size_t fan = 0; fan < fans_.size(); ++fan) {
    ItemNode& row = page_[Id::FanList].Append(ovi_layout::kFanRow);
    row[Id::FanName].SetText(kFanNames[fan]);
    row[Id::FanSpeed].SetText(info_text::kNotAvailable);
    fans_[fan].row = &row;
  }
}

void SensorCards::Start() {
  // The line starts out level with the first reading, rather than climbing out of a temperature of zero.
  if (!std::exchange(has_history_, true)) {
    const uint16_t first = TemperatureSample();
    for (int x = 0; x < history().GetView().GetWidth(); ++x) history().AppendSample(first);
  }
  for (size_t entry = 0; entry < std::size(kRotation); ++entry) ReadEntry(entry);
  FinishCycle();
}

void SensorCards::Stop() { RunSpinners(false); }

void SensorCards::OviInfoRotate() {
  ReadEntry(position_);
  position_ = (position_ + 1) % std::size(kRotation);
  if (position_ == 0) FinishCycle();
}

void SensorCards::ReadEntry(size_t entry) {
  const auto [value, label] = kRotation[entry];
  const bool is_fan = entry < fans_.size();
  ShowReading((is_fan ? *fans_[entry].row : page_)[label], value);
  if (is_fan) fans_[entry].speed = GetBoardInfoValue(value);
}

void SensorCards::FinishCycle() {
  RunSpinners(true);
  history().AppendSample(TemperatureSample());
  ShowReading(page_[Id::CpuTemperature], BoardValue::CpuTemperature);
}

void SensorCards::RunSpinners(bool on) {
  using enum SpinnerControl::Speed;
  for (const auto& [row, speed] : fans_) {
    SpinnerControl& spinner = *(*row)[Id::FanSpinner].control<SpinnerControl>();
    spinner.SetSecondaryImage(speed > 0 ? 0 : ImageId::FanStopped);
    spinner.SetSpeed(speed < kFastFanSpeed ? SlowFan : FastFan);
    spinner.Run(on && speed > 0);
  }
}

GraphControl& SensorCards::history() const { return *page_[Id::History].control<GraphControl>(); }

}  // namespace ovi
