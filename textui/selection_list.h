#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/board/post_services.h"
#include "textui/key_input.h"
#include "textui/popup_window.h"

namespace ovi {

struct ListItem {
  std::u16string text;
  bool separator = false;
  efi::MenuItemKind kind = efi::MenuItemKind::Normal;
  KeyBinding hot_key;

  bool operator==(const ListItem&) const = default;
  bool hidden() const { return kind == efi::MenuItemKind::Hidden || kind == efi::MenuItemKind::ExitKey; }
  bool selectable() const { return !separator && !hidden() && kind != efi::MenuItemKind::Grayed; }
};

struct MenuRecord {
  std::u16string title;
  std::vector<ListItem> items;  // the hidden ones last
  std::u16string footer;
};

// A boxed list to choose from, with a scroll bar when it is too long: a menu, or the options of a question.
class SelectionList final : public PopupWindow {
 public:
  // Gets the position of the item that was chosen, or nothing for Esc.
  using Callback = std::function<void(std::optional<size_t>)>;

  // Lists the options of a one-of or ordered-list question under its prompt.
  Status Initialize(const ControlRecord& question) override;
  void InitFromTexts(std::u16string title, const std::vector<std::u16string>& options);
  void InitFromOptions(MenuRecord menu);
  void SetCallback(Callback callback) { callback_ = std::move(callback); }

  // Marks its rows dirty; the owner flushes.
  Status Draw() override;
  Status HandleAction(ActionObject& action) override;

  const std::vector<ListItem>& items() const { return items_; }
  size_t selected() const { return selected_; }
  void Select(size_t position);
  // To the next or the previous item that can be selected, round the ends. Stays put when there is none.
  void SelectNext();
  void SelectPrevious();
  void SwapItems(size_t first, size_t second) { std::swap(items_[first], items_[second]); }

 private:
  void LayOut();
  size_t WindowRows() const;
  bool Scrolls() const { return shown_count_ > WindowRows(); }
  void FollowSelection();
  void DrawScrollBar() const;
  void DrawItem(size_t position) const;
  void Step(size_t stride);
  void HandleHotKey(const KeyRecord& key);
  void Report(std::optional<size_t> position) const;

  std::vector<ListItem> items_;
  size_t shown_count_ = 0;
  size_t selected_ = 0;
  size_t first_shown_ = 0;
  Callback callback_;
};

}  // namespace ovi
