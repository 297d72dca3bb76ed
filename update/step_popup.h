#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gui/frontend/items/page.h"
#include "gui/frontend/items/theme.h"

namespace ovi {

// A popup of the flash utility that leads through one step at a time: a heading, a body, and a row of buttons.
class StepPopup : public PopupPage {
 public:
  static constexpr int kBodyTop = theme::kPopupTop + 104;
  static constexpr int kBodyHeight = 170;
  static constexpr int kButtonTop = kBodyTop + kBodyHeight + 24;
  static constexpr int kIconSize = 56;

 protected:
  using Action = std::function<void()>;

  // A picture above a button. A first click selects it; a second one, or TakeSelectedTile, runs its action.
  struct Tile {
    StringToken caption;
    uint16_t picture;
    Action action;
    bool enabled = true;
  };
  struct StepButton {
    StringToken text;
    Action action;
  };

  using PopupPage::PopupPage;

  // Replaces the step before. The focus goes through the items in the order in which they are added.
  void BeginStep();
  void AddHeading(ItemText title, ItemText prompt);
  void AddTiles(std::vector<Tile> tiles);
  // From left to right.
  void AddButtons(std::initializer_list<StepButton> buttons);

  void TakeSelectedTile();

 private:
  struct ShownTile {
    Action action;
    ItemNode* mark;
  };

  void AddTile(Tile tile, int left, int width);
  void OnTilePressed(size_t index);

  std::vector<ShownTile> tiles_;
  std::optional<size_t> selection_;
};

}  // namespace ovi
