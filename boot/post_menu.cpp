#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "boot/post_boxes.h"
#include "boot/run_to_boot_state.h"
#include "core/flow_state.h"
#include "core/hii_strings.h"
#include "textui/action_object.h"
#include "textui/selection_list.h"

namespace ovi {
namespace {

using efi::MenuItem;
using efi::MenuItemKind;

// A caller's menu on the text screen. The caller's items stay the reference: their callbacks may change them.
class PostMenu {
 public:
  PostMenu(efi::HiiHandle package, StringToken title, StringToken legend, std::span<const MenuItem> items)
      : package_(package), title_(title), legend_(legend), items_(items) {
    list_.SetCallback([this](std::optional<size_t> position) { chosen_ = position; });
    list_.InitFromOptions(ReadMenu());
  }

  // `selection` is a position in the list as shown on entry, and an index into the caller's items on return.
  Status Run(uint16_t& selection) {
    const std::vector<ListItem>& shown = list_.items();
    if (std::all_of(shown.begin(), shown.end(), std::mem_fn(&ListItem::hidden))) return Status::Unsupported;
    SelectStart(selection);

    while (!done_) {
      // Drawing goes into the screen buffer, which takes all it is given.
      (void)list_.Draw();
      TextFlushLines();
      if (!action_.Next() || action_.ticks() > 0) continue;
      // A key the list does not know leaves it open, which the loop sees.
      (void)list_.HandleAction(action_);
      selection = static_cast<uint16_t>(indexes_[list_.selected()]);
      if (const auto position = std::exchange(chosen_, std::nullopt)) MenuItemCallback(*position);
      if (ActionAborts()) return Status::Aborted;
    }
    return Status::Success;
  }

 private:
  std::u16string Text(StringToken id) const { return id == 0 || id == kNoString ? u"" : HiiText(package_, id); }

  ListItem ListItemOf(const MenuItem& item) const {
    const bool withheld = item.text == efi::kMenuItemNotOffered && item.kind != MenuItemKind::ExitKey;
    return {.text = withheld ? u"" : Text(item.text),
            .separator = item.text == efi::kMenuSeparator,
            .kind = withheld ? MenuItemKind::Hidden : item.kind,
            .hot_key = item.key};
  }

  // The items that are shown first, then the hidden ones.
  MenuRecord ReadMenu() {
    MenuRecord menu{.title = Text(title_), .footer = Text(legend_)};
    indexes_.clear();
    for (const bool hidden : {false, true}) {
      for (size_t index = 0; index < items_.size(); ++index) {
        ListItem item = ListItemOf(items_[index]);
        if (item.hidden() != hidden) continue;
        menu.items.push_back(std::move(item));
        indexes_.push_back(index);
      }
    }
    return menu;
  }

  void SelectStart(size_t position) {
    const std::vector<ListItem>& shown = list_.items();
    if (position >= shown.size() || !shown[position].selectable()) {
      position = std::find_if(shown.begin(), shown.end(), std::mem_fn(&ListItem::selectable)) - shown.begin();
    }
    if (position < shown.size()) list_.Select(position);
  }

  void MenuItemCallback(size_t position) {
    const MenuItem& item = items_[indexes_[position]];
    if (!item.callback) {
      done_ = true;
      return;
    }
    uint16_t reported = static_cast<uint16_t>(position);
    item.callback(item.user_data, &list_, &reported, &action_);
    MenuRefresh();
  }

  void MenuRefresh() {
    MenuRecord menu = ReadMenu();
    if (menu.items == list_.items()) return list_.SetTitle(std::move(menu.title));

    const size_t position = list_.selected();
    list_.InitFromOptions(std::move(menu));
    list_.Select(position);
    const ListItem& item = list_.items()[position];
    if (item.hidden() && !items_[indexes_[position]].callback) done_ = true;
    if (!item.hidden() && !item.selectable()) list_.SelectNext();
  }

  bool ActionAborts() const {
    bool has_exit_key = false;
    for (const ListItem& item : list_.items()) {
      if (item.kind != MenuItemKind::ExitKey) continue;
      if (action_.key() && KeyMatches(*action_.key(), item.hot_key)) return true;
      has_exit_key = true;
    }
    return !has_exit_key && ActionIsEscape();
  }

  bool ActionIsEscape() const {
    const BrowserAction meaning = action_.ToBrowserAction();
    const PointerEvent* pointer = action_.pointer();
    if (!pointer) return meaning == BrowserAction::Escape;
    return RunToBoot().post_state == PostState::SetupRunning && !list_.area().Contains(pointer->column, pointer->row) &&
           (meaning == BrowserAction::Escape || meaning == BrowserAction::PointerClick);
  }

  efi::HiiHandle package_;
  StringToken title_;
  StringToken legend_;
  std::span<const MenuItem> items_;
  std::vector<size_t> indexes_;  // into `items_`, by position in the list
  ActionObject action_;
  SelectionList list_;
  std::optional<size_t> chosen_;
  bool done_ = false;
};

}  // namespace

Status PostShowMenuText(efi::HiiHandle package, StringToken title, StringToken legend, MenuItem* items,
                        uint16_t item_count, uint16_t* selection) {
  if (!items || !selection) return Status::InvalidParameter;
  return PostMenu(package, title, legend, {items, item_count}).Run(*selection);
}

}  // namespace ovi
