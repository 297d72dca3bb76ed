#include "gui/frontend/items/style.h"

#include <algorithm>

#include "gui/framework/gui_app.h"

namespace ovi {
namespace {

constexpr int kHairline = 1;

void Merge(std::vector<PropertyRecord>& list, const PropertyRecord& record) {
  const auto earlier =
      std::find_if(list.begin(), list.end(), [&](const PropertyRecord& other) { return other.id() == record.id(); });
  if (earlier != list.end()) {
    *earlier = record;
  } else {
    list.push_back(record);
  }
}

PropertyRecord Scale(const PropertyRecord& record, const GuiApp& app) {
  switch (record.id()) {
    case Property::X:
    case Property::Width:
    case Property::HorizontalMargin:
    case Property::LabelX:
    case Property::LabelRightInset:
    case Property::ButtonWidth:
    case Property::PlotWidth:
    case Property::PlotHeight:
    case Property::PlotInsetX:
    case Property::PlotInsetY:
    case Property::TitleX:
    case Property::DropButtonWidth:
    case Property::ColumnWidth:
    case Property::PickerButtonWidth:
      return record.WithNumber(app.ScaleX(record.AsInt()));
    case Property::Height:
      // A hairline must not vanish on a screen that is lower than the reference.
      return record.WithNumber(record.AsInt() == kHairline ? std::max(app.ScaleY(kHairline), kHairline)
                                                           : app.ScaleY(record.AsInt()));
    case Property::Y:
    case Property::VerticalMargin:
    case Property::TextSize:
    case Property::IconSize:
    case Property::MinimumHeight:
    case Property::TitleY:
    case Property::EntryHeight:
    case Property::DropButtonHeight:
    case Property::ColumnHeight:
    case Property::PickerButtonHeight:
      return record.WithNumber(app.ScaleY(record.AsInt()));
    default:
      return record;
  }
}

}  // namespace

void StyleEntry::MergeInto(std::vector<PropertyRecord>& list) const {
  if (const auto* record = std::get_if<PropertyRecord>(&content_)) {
    Merge(list, *record);
  } else if (const auto* geometry = std::get_if<Geometry>(&content_)) {
    if (geometry->x) Merge(list, {Property::X, *geometry->x});
    if (geometry->y) Merge(list, {Property::Y, *geometry->y});
    if (geometry->width) Merge(list, {Property::Width, *geometry->width});
    if (geometry->height) Merge(list, {Property::Height, *geometry->height});
  } else if (const auto* included = std::get_if<const Style*>(&content_)) {
    for (const StyleEntry& entry : **included) entry.MergeInto(list);
  }
}

std::vector<PropertyRecord> BuildAttributeList(PropertyList reference, const GuiApp& app) {
  std::vector<PropertyRecord> scaled;
  scaled.reserve(reference.size());
  for (const PropertyRecord& record : reference) scaled.push_back(Scale(record, app));
  return scaled;
}

}  // namespace ovi
