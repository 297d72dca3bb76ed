#include "gui/controls/list_box_control.h"

#include <algorithm>

#include "gui/controls/list_adaptor.h"
#include "gui/controls/list_entry_control.h"
#include "gui/controls/option_markup.h"
#include "gui/controls/scrolling_list_body.h"
#include "gui/framework/font_table.h"

namespace ovi {
namespace {

struct ColorProperties {
  Look look;
  PropertyId text;
  PropertyId background;
};

constexpr ColorProperties kOwnColors[] = {
    {Look::Normal, Property::ListTextColor, Property::ListBackgroundColor},
    {Look::Focused, Property::ListFocusedTextColor, Property::ListFocusedBackgroundColor},
    {Look::Hovered, Property::ListHoveredTextColor, Property::ListHoveredBackgroundColor},
};

constexpr ColorProperties kEntryColors[] = {
    {Look::Normal, Property::EntryTextColor, Property::EntryBackgroundColor},
    {Look::Focused, Property::EntryFocusedTextColor, Property::EntryFocusedBackgroundColor},
    {Look::Hovered, Property::EntryHoveredTextColor, Property::EntryHoveredBackgroundColor},
    {Look::HoveredFocused, Property::EntryHoveredFocusedTextColor, Property::EntryHoveredFocusedBackgroundColor},
};

void TakeColor(const PropertyRecord& record, std::span<const ColorProperties> table, ByLook<kit::Color>& text,
               ByLook<kit::Color>& background) {
  for (const ColorProperties& row : table) {
    if (record.id() == row.text) text[row.look] = record.AsColor();
    if (record.id() == row.background) background[row.look] = record.AsColor();
  }
}

constexpr kit::Color FirstGiven(kit::Color first, kit::Color second) { return first != 0 ? first : second; }

bool MovesHighlight(BrowserAction action) {
  return action == BrowserAction::Up || action == BrowserAction::Down || action == BrowserAction::PageUp ||
         action == BrowserAction::PageDown || action == BrowserAction::Home || action == BrowserAction::End;
}

}  // namespace

ListBoxControl::ListBoxControl(View& view)
    : ItemControl(view),
      body_(GetInnerView().Add<ScrollingListBody>(DragAxes::Y)),
      entries_view_(body_.GetContentView()) {
  SetOwner(kClassTag);
  body_.GetView().SetPosition({GetBorder(), GetBorder()});
  entries_view_.SetAutoHeight(true);
  entries_view_.SetLayout<ListAdaptor>(Orientation::Vertical);

  // The frame is the same in every look, unless the page says otherwise.
  GetStyle().outline_color = {{kit::kWhite}};
  GetStyle().fill_color = {{kit::kBlack}};
  view.SetDrawHighlight(true);
  view.SetDrawFocusFrame(true);
  ItemControl::UpdateVisualState();
}

void ListBoxControl::ApplyProperty(const PropertyRecord& record) {
  ItemStyle& style = GetStyle();
  TakeColor(record, kOwnColors, style.text_color, style.background_color);
  TakeColor(record, kEntryColors, entry_text_color_, entry_background_color_);
  if (record.id() == Property::ListBackgroundColor) style.fill_color[Look::Normal] = record.AsColor();
  if (record.id() == Property::ScrollBarColor) body_.SetThumbColor(record.AsColor());
  if (record.id() == Property::EntryHeight) entry_height_ = record.AsInt();
  if (record.id() == Property::SizeToEntries) sizes_to_entries_ = record.AsBool();
  if (record.id() == Property::CancelOnReleaseElsewhere) cancels_on_release_elsewhere_ = record.AsBool();
}

void ListBoxControl::OnPropertiesApplied() {
  UpdateVisualState();
  entries_stale_ = true;
  BuildEntriesIfShown();
}

void ListBoxControl::OnWidthChanged() {
  ItemControl::OnWidthChanged();
  const int width = std::max(GetInnerView().GetWidth() - 2 * GetBorder(), 0);
  body_.GetView().SetWidth(width);
  entries_view_.SetWidth(width);
  for (ListEntryControl* entry : entries_) entry->GetView().SetWidth(width);
}

void ListBoxControl::OnHeightChanged() {
  ItemControl::OnHeightChanged();
  body_.GetView().SetHeight(std::max(GetInnerView().GetHeight() - 2 * GetBorder(), 0));
}

void ListBoxControl::SetQuestionInfo(QuestionInfo info) {
  const auto* old_options = std::get_if<OptionList>(&GetQuestionInfo());
  const auto* options = std::get_if<OptionList>(&info);
  // Every refresh of a page brings the options again, and they have rarely changed.
  if (old_options && options && old_options->texts == options->texts) return;

  entry_count_ = options ? options->texts.size() - (FindStateMarkup(*options) ? 1 : 0) : 0;
  if (current_ >= entry_count_) current_ = 0;
  ItemControl::SetQuestionInfo(std::move(info));
  entries_stale_ = true;
  BuildEntriesIfShown();
}

void ListBoxControl::SetValue(ItemValue value) {
  ItemControl::SetValue(std::move(value));
  if (GetValueType() != ValueTypeCode::OneOf || std::holds_alternative<std::monostate>(GetValue())) return;
  const auto* index = std::get_if<uint64_t>(&GetValue());
  selected_ = index ? static_cast<uint16_t>(*index) : 0;
  MoveTo(selected_, Scrolling::AtOnce);
}

void ListBoxControl::SetState(ControlState state) {
  const bool changed = state != GetState();
  SetStateAndRedraw(state);
  if (state == ControlState::Hidden) return;
  BuildEntriesIfShown();
  if (!changed) return;
  for (ListEntryControl* entry : entries_) entry->SetState(state);
}

// A form has many drop-downs and the user opens few of them, so a hidden list measures no texts.
void ListBoxControl::BuildEntriesIfShown() {
  if (!entries_stale_ && entries_.size() == entry_count_) return;
  FinishScrolling();
  body_.StopFling();
  if (!ReplaceEntries()) return;
  FitHeightToEntries();
  MoveTo(current_, Scrolling::AtOnce);
}

// The entries are arranged once, when all have come, and are drawn only then.
bool ListBoxControl::ReplaceEntries() {
  const ChangeBatch filling(entries_view_);
  for (; !entries_.empty(); entries_.pop_back()) entries_.back()->GetView().RemoveFromParent();
  entries_stale_ = false;
  if (GetState() == ControlState::Hidden) return false;

  entries_view_.SetY(0);
  const auto* options = std::get_if<OptionList>(&GetQuestionInfo());
  entries_.reserve(entry_count_);
  for (size_t index = 0; index < entry_count_; ++index) entries_.push_back(&AddEntry(index, options->texts[index]));
  return true;
}

ListEntryControl& ListBoxControl::AddEntry(size_t index, std::u16string_view option) {
  ListEntryControl& entry = entries_view_.Add<ListEntryControl>();
  const ItemStyle& own = GetStyle();
  entry.ApplyProperties({{Property::Font, own.font.value_or(kRegularFont)},
                         {Property::TextSize, own.text_size},
                         {Property::MinimumHeight, entry_height_}});

  ItemStyle& style = entry.GetStyle();
  for (const Look look : kLooks) {
    style.text_color[look] = FirstGiven(entry_text_color_[look], own.text_color[look]);
    style.background_color[look] = FirstGiven(entry_background_color_[look], own.background_color[look]);
  }
  if (const std::optional<ColoredOption> colored = ParseColoredOption(option)) {
    option = colored->text;
    style.text_color[Look::Normal] = colored->text_color;
    style.background_color[Look::Normal] = colored->background_color;
  }

  entry.SetValueType(ValueTypeCode::String);
  entry.SetValue(std::u16string(option));
  entry.SetState(GetState());
  entry.SetCallback([this, index](ItemReport&) {
    if (!IsActive()) return;
    SetCurrent(index);
    NotifyIfFocusable(ItemEvent::Commit, uint64_t{index});
  });
  return entry;
}

void ListBoxControl::FitHeightToEntries() {
  if (!sizes_to_entries_) return;
  int total = 0;
  for (ListEntryControl* entry : GetEntries().first(std::min(entries_.size(), kMaxVisibleRows))) {
    total += entry->GetView().GetHeight();
  }
  if (total > 0) GetView().SetHeight(total + 2 * (GetBorder() + GetVerticalMargin()));
}

void ListBoxControl::OnFocus() {
  OnFocusAndRedraw();
  SetHighlightShown(true);
}

void ListBoxControl::OnBlur() {
  OnBlurAndRedraw();
  SetHighlightShown(false);
}

void ListBoxControl::SetHighlightShown(bool shown) {
  highlight_shown_ = shown;
  SetCurrent(current_);
}

void ListBoxControl::HighlightSelection() {
  SetHighlightShown(true);
  MoveTo(selected_, Scrolling::AtOnce);
}

void ListBoxControl::SetCurrent(size_t index) {
  if (current_ != index && current_ < entries_.size()) entries_[current_]->SetHighlighted(false);
  current_ = index;
  if (current_ < entries_.size()) entries_[current_]->SetHighlighted(highlight_shown_);
}

void ListBoxControl::MoveTo(size_t index, Scrolling scrolling) {
  if (index >= entry_count_) return;
  SetCurrent(index);
  if (entries_.empty()) return;

  FinishScrolling();
  body_.StopFling();
  const Edge edge = SticksOut(index, Edge::Start) ? Edge::Start : Edge::End;
  if (!SticksOut(index, edge)) return;
  const View& entry = entries_[index]->GetView();
  if (scrolling == Scrolling::Smooth) {
    LayoutPlaceAtOffset(entries_view_, entry, body_.GetView(), 0, Orientation::Vertical, edge);
  } else {
    LayoutPlaceAfterSibling(entries_view_, entry, body_.GetView(), 0, edge);
  }
}

bool ListBoxControl::SticksOut(size_t index, Edge edge) const {
  const kit::IntRect entry = entries_[index]->GetView().GetBounds();
  const kit::IntRect window = body_.GetView().GetBounds();
  return edge == Edge::Start ? entry.top < window.top : entry.bottom > window.bottom;
}

// A page key goes to the far end of the page that begins with the first entry out of sight.
size_t ListBoxControl::FindKeyTarget(BrowserAction action) const {
  const size_t last = entries_.size() - 1;
  const size_t rest_of_page = kMaxVisibleRows - 1;
  switch (action) {
    case BrowserAction::Up:
      return current_ > 0 ? current_ - 1 : 0;
    case BrowserAction::Down:
      return std::min(current_ + 1, last);
    case BrowserAction::PageUp:
      for (size_t index = current_ + 1; index-- > 0;) {
        if (SticksOut(index, Edge::Start)) return index - std::min(index, rest_of_page);
      }
      return current_;
    case BrowserAction::PageDown:
      for (size_t index = current_; index <= last; ++index) {
        if (SticksOut(index, Edge::End)) return std::min(index + rest_of_page, last);
      }
      return current_;
    default:
      return action == BrowserAction::Home ? 0 : last;
  }
}

bool ListBoxControl::HandleCommand(BrowserAction action) {
  if (action == BrowserAction::Tab || !IsActive()) return ItemControl::HandleCommand(action);

  if (MovesHighlight(action)) {
    FinishScrolling();
    if (!entries_.empty()) MoveTo(FindKeyTarget(action), Scrolling::Smooth);
  } else if (action == BrowserAction::Enter) {
    if (!entries_.empty()) entries_[current_]->Press();
  } else if (action == BrowserAction::Plus || action == BrowserAction::Minus) {
    StepSelection(action);
  } else if (action == BrowserAction::Escape) {
    NotifyIfFocusable(ItemEvent::Cancel);
    MoveTo(selected_, Scrolling::AtOnce);
  } else {
    return false;
  }
  return true;
}

void ListBoxControl::StepSelection(BrowserAction action) {
  if (entry_count_ == 0) return;
  selected_ = (current_ + (action == BrowserAction::Plus ? 1 : entry_count_ - 1)) % entry_count_;
  MoveTo(selected_, Scrolling::Smooth);
  Notify(ItemEvent::Commit, uint64_t{selected_});
}

// A press on one of the list's own entries ends here too, before that entry's click.
void ListBoxControl::OnReleaseElsewhere(const PointerInfo& pointer) {
  if (pointer.hit && (pointer.hit == &GetView() || pointer.hit->IsDescendantOf(GetView()))) return;
  if (cancels_on_release_elsewhere_ && IsActive()) NotifyIfFocusable(ItemEvent::Cancel);
}

}  // namespace ovi
