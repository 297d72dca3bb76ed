#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "gui/framework/item_value.h"
#include "gui/frontend/items/item_text.h"

namespace ovi {

// What an item shows and what it does. A page gives each either outright (`SetValue`) or as a source that every
// refresh asks again (`SetValueSource`). Whatever is set reaches the screen by itself.
class Item {
 public:
  Item& SetText(ItemText text);
  // A number, a boolean or an option's index; a text that the user edits; a time; an order. The item keeps it, and
  // replaces it with what the user commits.
  Item& SetValue(ItemValue value);
  // After a commit the item shows whatever the source says then, so an edit that was refused disappears.
  Item& SetValueSource(std::function<ItemValue()> source);

  // What the user may enter.
  Item& SetInfo(QuestionInfo info);
  Item& SetInfoSource(std::function<QuestionInfo()> source);
  Item& SetOptions(std::vector<ItemText> options);

  Item& SetState(ControlState state);
  Item& SetStateSource(std::function<ControlState()> source);
  Item& SetVisible(bool visible) { return SetState(visible ? ControlState::Normal : ControlState::Hidden); }
  Item& SetEnabled(bool enabled) { return SetState(enabled ? ControlState::Normal : ControlState::Grayed); }

  // An event has one handler, the one given last. A handler may remove its own item, or build its page anew.
  Item& On(ItemEvent event, ItemCallback handler);
  // Three forms of the commit event: without its value, with it as a number, and with it as it comes.
  Item& OnPress(std::function<void()> handler);
  Item& OnChoice(std::function<void(uint64_t)> handler);
  Item& OnCommit(std::function<void(const ItemValue&)> handler);
  // Of a button, an item row or a tree node.
  Item& OnFocusChange(std::function<void(bool focused)> handler);
  // Of a check box, or of a button with Property::NotifyHover.
  Item& OnHoverChange(std::function<void(bool hovered)> handler);

  ItemValue value() const { return value_source_ ? value_source_() : value_; }
  QuestionInfo info() const { return info_source_ ? info_source_() : QuestionInfo(); }
  ControlState state() const { return state_source_ ? state_source_() : state_; }

 protected:
  ~Item() = default;

  // Something was set.
  virtual void OnChanged() = 0;

  bool has_handlers() const { return !handlers_.empty(); }
  // False when the event has no handler.
  bool HandleEvent(ItemReport& report);

 private:
  Item& Changed();

  ItemValue value_;
  ControlState state_ = ControlState::Normal;
  std::function<ItemValue()> value_source_;
  std::function<QuestionInfo()> info_source_;
  std::function<ControlState()> state_source_;
  std::vector<std::pair<ItemEvent, ItemCallback>> handlers_;
};

}  // namespace ovi
