#include "gui/frontend/ovi_page/fan_thumbnail.h"

#include "base/format.h"
#include "gui/controls/fan_chart_scale.h"
#include "gui/controls/graph_control.h"
#include "gui/frontend/fan/fan_config.h"
#include "gui/frontend/items/item_node.h"
#include "gui/frontend/items/theme.h"
#include "resources/images/ovi_page.h"

namespace ovi {
namespace {

using enum LayoutTypeId;

// The grid has a line at both ends of each axis, hence the odd sizes.
constexpr int kLeft = 48;
constexpr int kTop = 48;
constexpr int kWidth = 321;
constexpr int kHeight = 133;

// Both axes run from 0 to 100.
constexpr int kFullScale = 100;
constexpr int kDutyStep = 25;
constexpr int kDegreeStep = 20;
constexpr int kMarkWidth = 40;

constexpr GraphSettings kCurveMode = {.curve_mode = 1};

constexpr Style kChartArea = {Box(kLeft, kTop, kWidth, kHeight)};
constexpr ItemSpec kGrid = {.type = Image, .style = {kChartArea, Picture(ImageId::FanCurveGrid)}};
constexpr ItemSpec kCurve = {.type = Graph, .style = {kChartArea, {Property::LineColor, theme::kAccent}}};
constexpr ItemSpec kDutyMark = {.type = TextLabel,
                                .style = {theme::kScaleMark, Align(HorizontalAlignment::Right), Width(kMarkWidth)}};
constexpr ItemSpec kDegreeMark = {.type = TextLabel,
                                  .style = {theme::kScaleMark, Align(HorizontalAlignment::Center), Width(kMarkWidth)}};

class FanThumbnail final : public ItemNode {
 public:
  FanThumbnail() : ItemNode(kCurve) { AddStyle({{Property::GraphSettings, BytesOf(kCurveMode)}}); }

 private:
  void PrepareChildren() override { OviFanThumbnailRefresh(); }

  void OviFanThumbnailRefresh() {
    const FanChartSize size{static_cast<uint32_t>(view()->GetWidth()), static_cast<uint32_t>(view()->GetHeight())};
    const efi::FanRecord pixels = ZorbRecordCurvesToChart(ActiveFanRecord(efi::FanType::Cpu), size);
    control<GraphControl>()->SetCurveTable(BytesOf(pixels));
  }
};

}  // namespace

void OviFanThumbnailSetup(ItemNode& card) {
  for (int duty = kDutyStep; duty <= kFullScale; duty += kDutyStep) {
    const int y = kTop + (kHeight - 1) * (kFullScale - duty) / kFullScale;
    card.Append(kDutyMark).AddStyle({At(2, y - 8)}).SetText(Format(u"%d%%", duty));
  }
  for (int degrees = 0; degrees <= kFullScale; degrees += kDegreeStep) {
    const int x = kLeft + (kWidth - 1) * degrees / kFullScale;
    card.Append(kDegreeMark).AddStyle({At(x - kMarkWidth / 2, kTop + kHeight + 5)}).SetText(Format(u"%d°C", degrees));
  }
  card.Append(kGrid);
  card.Add<FanThumbnail>();
}

}  // namespace ovi
