#include "gui/controls/drop_down_control.h"

#include <algorithm>

#include "gui/controls/label_parts.h"
#include "gui/controls/list_box_control.h"
#include "gui/controls/option_markup.h"
#include "gui/controls/part_button.h"
#include "gui/framework/font_table.h"
#include "gui/framework/gui_app.h"
#include "resources/images/controls.h"

namespace ovi {
namespace {

constexpr ButtonImages kArrow{ImageId::DropDownArrow, ImageId::DropDownArrowFocused, ImageId::DropDownArrowHovered};
constexpr int kArrowWidth = 32;
constexpr int kArrowHeight = 24;
constexpr int kListGap = 2;

// In horizontal margins: what the label leaves free besides the button, and what lies to the button's right.
constexpr int kMarginsBesideLabel = 6;
constexpr int kMarginsAfterButton = 3;

constexpr bool IsForList(PropertyId id) {
  if (id == Property::EntryHeight || id == Property::ScrollBarColor) return true;
  return id >= Property::ListTextColor && id <= Property::EntryHoveredFocusedBackgroundColor;
}

constexpr size_t Number(PropertyId id) { return static_cast<size_t>(id); }
// Every id of the test above.
constexpr size_t kListPropertyCount =
    2 + Number(Property::EntryHoveredFocusedBackgroundColor) - Number(Property::ListTextColor) + 1;

// Keeps the last record of each id, as applying them in order would.
void KeepRecord(std::vector<PropertyRecord>& records, const PropertyRecord& record) {
  const auto same = std::ranges::find(records, record.id(), &PropertyRecord::id);
  if (same != records.end()) {
    *same = record;
    return;
  }
  if (records.empty()) records.reserve(kListPropertyCount);
  records.push_back(record);
}

// The keys follow the order of the children. A parent with a layout restores that itself, and pages keep their
// stacking.
void LowerAgain(const View* raised) {
  View* parent = raised ? raised->GetParent() : nullptr;
  if (!parent || parent->GetLayout() || parent == &parent->GetApp().GetPageLayer()) return;
  parent->ReorderChildren(parent->GetChildrenInAddedOrder());
}

// What the list takes from the drop-down's own style.
void GiveStyle(ListBoxControl& list, const ItemStyle& style) {
  list.ApplyProperties({{Property::Font, style.font.value_or(kRegularFont)},
                        {Property::TextSize, style.text_size},
                        {Property::GrayedTextColor, style.text_color[Look::Grayed]},
                        {Property::OutlineColor, style.outline_color[Look::Focused]}});
}

}  // namespace

DropDownControl::DropDownControl(View& view)
    : LabeledControl(view), button_(GetInnerView().Add<PartButton>(kArrow, [this] { Press(); })) {
  SetOwner(kClassTag);
  KeepToOneLine(label_);
  button_.GetView().SetSize(GetApp().ScaleX(kArrowWidth), GetApp().ScaleY(kArrowHeight));
  view.SetDrawHighlight(true);
  view.SetDrawFocusFrame(true);
  SetFrameColors(kit::kWhite, kit::kTransparent);
}

// A page can be rebuilt under an open list.
DropDownControl::~DropDownControl() {
  if (open_) GetApp().SetTransitionsSettled(true);
}

ListBoxControl& DropDownControl::GetList() { return list_ ? *list_ : MakeList(); }

ListBoxControl& DropDownControl::MakeList() {
  ListBoxControl& list = GetView().Add<ListBoxControl>();
  list_ = &list;
  list.SetState(ControlState::Hidden);
  list.SetFocusable(true);
  list.SetCallback([this](ItemReport& report) { OnListAction(report); });
  list.ApplyProperties(list_records_);
  list_records_ = {};
  GiveStyle(list, GetStyle());
  list.SetValueType(GetValueType());
  list.SetQuestionInfo(GetQuestionInfo());
  list.SetValue(GetValue());
  list.GetView().SetWidth(GetView().GetWidth());
  return list;
}

void DropDownControl::ApplyProperty(const PropertyRecord& record) {
  if (IsForList(record.id())) {
    if (list_) return list_->ApplyProperties({record});
    return KeepRecord(list_records_, record);
  }
  switch (record.id()) {
    case Property::FlipUpward:
      flips_upward_ = record.AsBool();
      break;
    case Property::DropButtonWidth:
      button_.GetView().SetWidth(record.AsInt());
      break;
    case Property::DropButtonHeight:
      button_.GetView().SetHeight(record.AsInt());
      break;
    default:
      LabeledControl::ApplyProperty(record);
  }
}

void DropDownControl::OnPropertiesApplied() {
  const ItemStyle& style = GetStyle();
  button_.ReplaceImages(style.image);
  if (list_) GiveStyle(*list_, style);
  LabeledControl::OnPropertiesApplied();
}

void DropDownControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  const int width = GetView().GetWidth();
  const int beside_button = width - button_.GetView().GetWidth();
  View& label = label_.GetView();
  label.SetWidth(std::max(beside_button - kMarginsBesideLabel * GetHorizontalMargin() - label.GetX(), 0));
  button_.GetView().SetX(beside_button - kMarginsAfterButton * GetHorizontalMargin());
  if (list_) list_->GetView().SetWidth(width);
}

void DropDownControl::OnHeightChanged() {
  LabeledControl::OnHeightChanged();
  button_.GetView().SetY((GetView().GetHeight() - button_.GetView().GetHeight()) / 2 - GetVerticalMargin());
}

void DropDownControl::SetQuestionInfo(QuestionInfo info) {
  if (list_) {
    list_->SetQuestionInfo(info);
    if (list_->GetEntryCount() == 0) CloseList();
    if (open_) list_->GetView().SetY(FindListY());
  }
  ItemControl::SetQuestionInfo(std::move(info));
}

void DropDownControl::SetValueType(ValueTypeCode type) {
  ItemControl::SetValueType(type);
  if (list_) list_->SetValueType(type);
}

void DropDownControl::SetValue(ItemValue value) {
  if (list_) list_->SetValue(value);
  ItemControl::SetValue(std::move(value));
  if (list_) {
    selected_ = list_->GetSelectedIndex();
  } else if (GetValueType() == ValueTypeCode::OneOf && !std::holds_alternative<std::monostate>(GetValue())) {
    // As the list reads a value: its first 16-bit word.
    const auto* index = std::get_if<uint64_t>(&GetValue());
    selected_ = index ? static_cast<uint16_t>(*index) : 0;
  }
  const auto* options = std::get_if<OptionList>(&GetQuestionInfo());
  if (options && selected_ < options->texts.size()) ShowOption(*options, selected_);
}

void DropDownControl::ShowOption(const OptionList& options, size_t index) {
  std::u16string_view text = options.texts[index];
  markup_text_color_ = markup_fill_color_ = 0;
  const std::optional<OptionStateMarkup> state = FindStateMarkup(options);
  SetReadOnly(state && state->read_only);
  if (read_only_) {
    text = state->text;
    markup_text_color_ = state->text_color;
  } else if (const std::optional<ColoredOption> colored = ParseColoredOption(text)) {
    text = colored->text;
    markup_text_color_ = colored->text_color;
    markup_fill_color_ = colored->background_color;
  }
  label_.SetText(text);
  UpdateVisualState();
}

void DropDownControl::SetReadOnly(bool read_only) {
  if (read_only == read_only_) return;
  read_only_ = read_only;
  CloseList();
  GetView().SetDrawHighlight(!read_only);
  GetView().SetDrawFocusFrame(!read_only);
  button_.SetState(read_only ? ControlState::Hidden : GetState());
}

void DropDownControl::SetState(ControlState state) {
  if (state != ControlState::Normal) CloseList();
  button_.SetState(read_only_ ? ControlState::Hidden : state);
  LabeledControl::SetState(state);
}

void DropDownControl::UpdateVisualState() {
  ItemControl::UpdateVisualState();
  button_.SetOwnerFocused(IsFocused());

  const ByLook<kit::Color>& colors = GetStyle().text_color;
  const Look look = GetLook();
  kit::Color color = colors[look];
  if (color == 0 && look == Look::HoveredFocused) color = colors[Look::Hovered];
  if (color == 0 && IsFocused() && look != Look::Grayed) color = colors[Look::Focused];
  ShowTextColor(label_, color != 0 ? color : colors[Look::Normal]);

  if (look == Look::Grayed) return;
  ShowTextColor(label_, markup_text_color_);
  if (markup_fill_color_ != 0 && look != Look::Hovered) SetFrameColors(GetFrame().outline, markup_fill_color_);
}

void DropDownControl::Press() {
  if (open_) {
    CloseList();
  } else {
    OpenList();
  }
}

void DropDownControl::OpenList() {
  // Losing the focus is one of the things that close the list, so it must be here first.
  if (!IsFocused()) GetApp().FocusView(GetView());
  if (open_ || read_only_ || !IsActive()) return;
  ListBoxControl& list = GetList();
  if (list.GetEntryCount() == 0) return;

  list.SetState(ControlState::Normal);
  list.GetView().SetY(FindListY());
  list.HighlightSelection();
  // The list reaches over the neighbours, of the control and of its row.
  GetView().Raise();
  if (View* row = GetView().FindControlAncestor()) row->Raise();
  open_ = true;
  GetApp().SetTransitionsSettled(false);
}

int DropDownControl::FindListY() const {
  const View& view = GetView();
  const int gap = GetApp().ScaleY(kListGap);
  const int below = view.GetHeight() + gap;
  const View* row = view.FindControlAncestor();
  const View* area = row ? row->FindControlAncestor() : nullptr;
  if (!flips_upward_ || !area) return below;

  const int height = list_->GetView().GetHeight();
  if (view.GetAbsY() + below + height <= area->GetBounds().bottom) return below;
  // With too little room above as well, it covers the control rather than lose its first options.
  return std::max(-gap - height, view.GetWindow().GetAbsY() - view.GetAbsY());
}

void DropDownControl::CloseList() {
  if (!open_) return;
  open_ = false;
  list_->SetState(ControlState::Hidden);
  list_->SetValue(GetValue());
  if (View* parent = GetView().GetParent()) parent->RelinkChildren();
  LowerAgain(&GetView());
  LowerAgain(GetView().FindControlAncestor());
  PassUp(ContainerEvent::Relink);
  PassUp(ContainerEvent::ListClosed);
  GetApp().SetTransitionsSettled(true);
}

void DropDownControl::OnListAction(ItemReport& report) {
  CloseList();
  if (report.event != ItemEvent::Commit) return;
  Notify(report);
  // The item may have refused the option.
  list_->SetValue(GetValue());
}

bool DropDownControl::HandleCommand(BrowserAction action) {
  if (open_) {
    if (action != BrowserAction::Left && action != BrowserAction::Right) return list_->HandleCommand(action);
    CloseList();
    return true;
  }
  if (action != BrowserAction::Plus && action != BrowserAction::Minus) return ActivateOnEnter(action);
  if (IsActive() && !read_only_) GetList().StepSelection(action);
  return true;
}

void DropDownControl::OnReleaseElsewhere(const PointerInfo& pointer) {
  if (!pointer.hit || !pointer.hit->IsDescendantOf(GetView())) CloseList();
}

void DropDownControl::OnBlur() {
  CloseList();
  LabeledControl::OnBlur();
}

}  // namespace ovi
