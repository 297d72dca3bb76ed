#include "gui/frontend/rows/row_heights.h"

#include <algorithm>

#include "gui/controls/control_factory.h"
#include "gui/frontend/items/style.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {
namespace {

bool SameProperties(std::span<const PropertyRecord> a, std::span<const PropertyRecord> b) {
  return std::ranges::equal(a, b, [](const PropertyRecord& x, const PropertyRecord& y) { return x.IsSameAs(y); });
}

// The last record of an id is the one that holds.
bool FitsItsHeight(std::span<const PropertyRecord> properties) {
  bool fits = false;
  for (const PropertyRecord& record : properties) {
    if (record.id() == Property::AutoHeight || record.id() == Property::AutoSize) fits = record.AsBool();
  }
  return fits;
}

}  // namespace

std::optional<int> RowHeights::Find(const ItemNode& row) {
  std::optional<std::vector<int>> measures;
  const std::span<const Ref<ItemNode>> parts = row.children();
  for (const Shape& shape : shapes_) {
    if (shape.parts.size() != parts.size() || !SameProperties(shape.properties, row.properties())) continue;
    if (!measures && !(measures = MeasureParts(row))) return std::nullopt;
    bool same = true;
    for (size_t i = 0; same && i < parts.size(); ++i) {
      const Part& known = shape.parts[i];
      same = known.type == parts[i]->type() && known.text_height == (*measures)[i] &&
             SameProperties(known.properties, parts[i]->properties());
    }
    if (same) return shape.height;
  }
  return std::nullopt;
}

// A hidden row has not made its parts.
void RowHeights::Learn(const ItemNode& row) {
  const auto made = [](const Ref<ItemNode>& part) { return part->view() != nullptr; };
  if (!row.view() || !row.view()->GetVisible() || !std::ranges::all_of(row.children(), made) || Find(row)) return;
  const std::optional<std::vector<int>> measures = MeasureParts(row);
  if (!measures) return;
  Shape& shape = shapes_.emplace_back(
      Shape{std::vector(row.properties().begin(), row.properties().end()), {}, row.view()->GetHeight()});
  for (size_t i = 0; i < row.children().size(); ++i) {
    const ItemNode& part = *row.children()[i];
    shape.parts.push_back(
        {part.type(), std::vector(part.properties().begin(), part.properties().end()), (*measures)[i]});
  }
}

// A part that fits its text is known by its text's height; any other must keep the height that its style gives it.
std::optional<std::vector<int>> RowHeights::MeasureParts(const ItemNode& row) {
  std::vector<int> measures;
  measures.reserve(row.children().size());
  for (const Ref<ItemNode>& part : row.children()) {
    if (!part->children().empty()) return std::nullopt;
    const bool text = part->type() == LayoutTypeId::TextLabel;
    if (!text && FitsItsHeight(part->properties())) return std::nullopt;
    const std::optional<int> text_height = text ? MeasureText(*part) : 0;
    if (!text_height) return std::nullopt;
    measures.push_back(*text_height);
  }
  return measures;
}

// Only a text of its own: limits would stay with the ruler.
std::optional<int> RowHeights::MeasureText(const ItemNode& part) {
  ItemValue text = part.value();
  if (!std::holds_alternative<std::u16string>(text) || !std::holds_alternative<std::monostate>(part.info())) {
    return std::nullopt;
  }
  auto ruler = std::ranges::find_if(
      rulers_, [&part](const Ruler& each) { return SameProperties(each.properties, part.properties()); });
  if (ruler == rulers_.end()) {
    GuiApp& app = run_.app();
    if (!ruler_holder_) ruler_holder_ = MakeRef<View>(app);
    Ref<View> view = CreateWidget(LayoutTypeId::TextLabel, *ruler_holder_, run_.control_host());
    ItemControlOf(view.get())->ApplyProperties(BuildAttributeList(part.properties(), app));
    rulers_.push_back({std::vector(part.properties().begin(), part.properties().end()), std::move(view)});
    ruler = rulers_.end() - 1;
  }
  ItemControl& control = *ItemControlOf(ruler->view.get());
  control.SetValueType(part.value_type());
  control.SetValue(std::move(text));
  return ruler->view->GetHeight();
}

}  // namespace ovi
