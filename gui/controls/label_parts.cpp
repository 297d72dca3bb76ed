#include "gui/controls/label_parts.h"

#include "gui/framework/gui_app.h"

namespace ovi {

LabelControl& AddLabel(View& parent, int text_size, kit::Color color) {
  LabelControl& label = parent.Add<LabelControl>();
  label.SetFontSize(parent.GetApp().ScaleY(text_size));
  label.GetView().SetColor(color);
  return label;
}

void KeepToOneLine(LabelControl& label) {
  label.SetMultiLine(false);
  label.SetWordWrap(false);
}

void FitToText(LabelControl& label) {
  label.GetView().SetWidth(label.MeasureWidth());
  label.GetView().SetHeight(label.MeasureHeight());
}

void ShrinkToWidth(LabelControl& label, int text_size) {
  label.SetFontSize(text_size);
  const int room = label.GetView().GetWidth();
  const int needed = label.MeasureWidth();
  if (needed > room && room > 0) label.SetFontSize(text_size * room / needed);
}

void CenterOn(View& view, Position center) {
  view.SetPosition({center.x - view.GetWidth() / 2, center.y - view.GetHeight() / 2});
}

void StopFollowingChildren(View& view) {
  view.SetAutoSize(false);
  view.SetAutoWidth(false);
  view.SetAutoHeight(false);
}

void ApplyLabelProperty(LabelControl& label, const PropertyRecord& record) {
  switch (record.id()) {
    case Property::HorizontalTextAlignment:
      return label.SetHorizontalAlignment(record.As<HorizontalAlignment>());
    case Property::VerticalTextAlignment:
      return label.SetVerticalAlignment(record.As<VerticalAlignment>());
    case Property::LabelX:
      return label.GetView().SetX(record.AsInt());
    case Property::LabelRightInset:
      return label.SetRightInset(record.AsInt());
    default:
      return;
  }
}

void ApplyFont(LabelControl& label, const ItemStyle& style) {
  if (style.font) label.SetFont(style.font);
  if (style.text_size != 0) label.SetFontSize(style.text_size);
}

void ShowTextColor(LabelControl& label, kit::Color color) {
  if (color != 0) label.GetView().SetColor(color);
}

}  // namespace ovi
