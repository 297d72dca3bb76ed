#include "gui/frontend/items/style.h"

#include <algorithm>
#include <bitset>

#include "gui/framework/gui_app.h"

namespace ovi {
namespace {

constexpr int kHairline = 1;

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

// An item's list gathers a few dozen properties from nested styles. Most are new to it, which a filter of the ids
// already in the list tells without searching it.
class StyleEntry::Merger {
 public:
  explicit Merger(std::vector<PropertyRecord>& list) : list_(list) {
    for (const PropertyRecord& record : list) seen_.set(Slot(record.id()));
  }

  void Merge(const PropertyRecord& record) {
    const size_t slot = Slot(record.id());
    if (seen_.test(slot)) {
      const auto earlier = std::find_if(list_.begin(), list_.end(),
                                        [&](const PropertyRecord& other) { return other.id() == record.id(); });
      if (earlier != list_.end()) {
        *earlier = record;
        return;
      }
    }
    seen_.set(slot);
    list_.push_back(record);
  }

 private:
  static constexpr size_t kSlots = 256;
  static size_t Slot(PropertyId id) { return static_cast<size_t>(id) % kSlots; }

  std::vector<PropertyRecord>& list_;
  std::bitset<kSlots> seen_;
};

void StyleEntry::MergeInto(Merger& merger) const {
  if (const auto* record = std::get_if<PropertyRecord>(&content_)) {
    merger.Merge(*record);
  } else if (const auto* geometry = std::get_if<Geometry>(&content_)) {
    if (geometry->x) merger.Merge({Property::X, *geometry->x});
    if (geometry->y) merger.Merge({Property::Y, *geometry->y});
    if (geometry->width) merger.Merge({Property::Width, *geometry->width});
    if (geometry->height) merger.Merge({Property::Height, *geometry->height});
  } else if (const auto* included = std::get_if<const Style*>(&content_)) {
    for (const StyleEntry& entry : **included) entry.MergeInto(merger);
  }
}

void MergeStyle(Style style, std::vector<PropertyRecord>& list) {
  // Room at once for the records of an item's nested styles, which would otherwise double their way up to it.
  constexpr size_t kUsualRecords = 32;
  if (list.empty()) list.reserve(kUsualRecords);
  StyleEntry::Merger merger(list);
  for (const StyleEntry& entry : style) entry.MergeInto(merger);
}

std::vector<PropertyRecord> BuildAttributeList(PropertyList reference, const GuiApp& app) {
  std::vector<PropertyRecord> scaled;
  scaled.reserve(reference.size());
  for (const PropertyRecord& record : reference) scaled.push_back(Scale(record, app));
  return scaled;
}

}  // namespace ovi
