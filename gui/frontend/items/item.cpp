#include "gui/frontend/items/item.h"

namespace ovi {

Item& Item::SetText(ItemText text) {
  return SetValueSource([text = std::move(text)] { return text.Resolve(); });
}

Item& Item::SetValue(ItemValue value) {
  value_ = std::move(value);
  return SetValueSource(nullptr);
}

Item& Item::SetValueSource(std::function<ItemValue()> source) {
  value_source_ = std::move(source);
  return Changed();
}

Item& Item::SetInfo(QuestionInfo info) {
  return SetInfoSource([info = std::move(info)] { return info; });
}

Item& Item::SetInfoSource(std::function<QuestionInfo()> source) {
  info_source_ = std::move(source);
  return Changed();
}

Item& Item::SetOptions(std::vector<ItemText> options) {
  return SetInfoSource([options = std::move(options)] {
    OptionList list;
    for (const ItemText& option : options) list.texts.push_back(option.Resolve());
    return list;
  });
}

Item& Item::SetState(ControlState state) {
  state_ = state;
  return SetStateSource(nullptr);
}

Item& Item::SetStateSource(std::function<ControlState()> source) {
  state_source_ = std::move(source);
  return Changed();
}

Item& Item::On(ItemEvent event, ItemCallback handler) {
  std::erase_if(handlers_, [event](const auto& entry) { return entry.first == event; });
  handlers_.emplace_back(event, std::move(handler));
  return Changed();
}

Item& Item::OnPress(std::function<void()> handler) {
  return On(ItemEvent::Commit, [handler = std::move(handler)](ItemReport&) { handler(); });
}

Item& Item::OnChoice(std::function<void(uint64_t)> handler) {
  return On(ItemEvent::Commit, [handler = std::move(handler)](ItemReport& report) {
    if (const auto* number = std::get_if<uint64_t>(&report.value)) handler(*number);
  });
}

Item& Item::OnCommit(std::function<void(const ItemValue&)> handler) {
  return On(ItemEvent::Commit, [handler = std::move(handler)](ItemReport& report) { handler(report.value); });
}

Item& Item::OnFocusChange(std::function<void(bool)> handler) {
  // Its three events, without growing the list for each: every row of a form has them.
  constexpr size_t kFocusEvents = 3;
  handlers_.reserve(handlers_.size() + kFocusEvents);
  On(ItemEvent::FocusGained, [handler](ItemReport&) { handler(true); });
  On(ItemEvent::FocusLost, [handler](ItemReport&) { handler(false); });
  return On(ItemEvent::RowFocus, [handler](ItemReport& report) { handler(report.value != ItemValue(kRowFocusLeft)); });
}

Item& Item::OnHoverChange(std::function<void(bool)> handler) {
  On(ItemEvent::PointerEntered, [handler](ItemReport&) { handler(true); });
  return On(ItemEvent::PointerLeft, [handler](ItemReport&) { handler(false); });
}

bool Item::HandleEvent(ItemReport& report) {
  if (report.event == ItemEvent::Commit && report.value.index() == value_.index()) value_ = report.value;
  for (const auto& [event, handler] : handlers_) {
    if (event != report.event) continue;
    // The handler may replace itself while it runs.
    const ItemCallback running = handler;
    running(report);
    return true;
  }
  return false;
}

Item& Item::Changed() {
  OnChanged();
  return *this;
}

}  // namespace ovi
