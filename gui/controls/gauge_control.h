#pragma once

#include <string>

#include "gui/framework/item_control.h"

namespace ovi {

namespace kit {
class Canvas;
}

class LabelControl;

// A dial for values from 0 to 900: a face, a numbered scale, a needle in two layers, and the value as text. Angles run
// clockwise from three o'clock, and the needle's pictures point to twelve.
class GaugeControl final : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"GaugeControl"};

  explicit GaugeControl(View& view);

  void SetLegend(std::u16string legend);
  int GetNeedleRotation() const { return needle_.GetRotation(); }

  View& GetContentView() override { return GetView(); }
  void SetValue(ItemValue value) override;
  void Paint(PaintTarget& target) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  void LayOut();
  void DrawScale(kit::Canvas& canvas) const;
  void DrawCenteredText(kit::Canvas& canvas, std::u16string_view text, int text_size, float y) const;

  View& needle_;
  View& overlay_;
  LabelControl& value_label_;
  ImageSlot face_image_;
  ImageSlot needle_image_;
  ImageSlot overlay_image_;
  std::u16string legend_;
  int start_angle_ = 0;
  int end_angle_ = 0;
};

}  // namespace ovi
