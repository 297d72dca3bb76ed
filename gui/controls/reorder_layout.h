// Layouts whose items the user reorders by dragging one past its neighbours.
#pragma once

#include <vector>

#include "gui/framework/view.h"

namespace ovi {

// Keeps the order of the items and follows the drag; a derived class says where each place of the order lies.
class ReorderLayout : public Layout {
 public:
  // In the user's order, the hidden ones included.
  std::vector<View*> GetItems() const;
  // The dragged item, if there is one, falls into its place; the child list and the focus order follow the items.
  void Drop();

  void OnChildAdded(View& child) final;
  void OnChildRemoved(View& child) final;
  bool KeepsAddedOrder() const final { return false; }

 protected:
  ReorderLayout(View& view, Orientation axis) : axis_(axis), view_(view) {}

  std::vector<View*> GetVisibleItems() const;
  // For Arrange. The dragged item stays under the pointer, and takes the place at the drop.
  void Place(View& item, Position place);
  // Where the item will rest.
  Position GetPlace(const View& item) const { return dragged_ == &item ? slot_ : item.GetPosition(); }

  // The nearest position that the dragged item may have.
  virtual Position Confine(const View& item) const = 0;
  // Whether the dragged item may change places with its neighbour in the order.
  virtual bool MayPass(const View& /*item*/, const View& /*neighbour*/) const { return true; }

  // Along which items pass each other.
  Orientation axis_;
  View& view_;

 private:
  struct Item {
    View* view;
    Ref<DeferredCall> observer;
  };

  void Follow(View& item);
  bool PassNeighbour(View& item, Edge towards);

  std::vector<Item> items_;
  View* dragged_ = nullptr;
  Position slot_;
};

// One row or one column.
class ReorderListLayout final : public ReorderLayout {
 public:
  explicit ReorderListLayout(View& view) : ReorderLayout(view, Orientation::Vertical) {}

  void Configure(Orientation axis, int leading_gap, int spacing);
  // The length of the items, with the leading gap at both ends.
  int GetExtent() const { return extent_; }

  void Arrange(View& view) override;

 private:
  Position Confine(const View& item) const override;

  int leading_gap_ = 0;
  int spacing_ = 0;
  int extent_ = 0;
};

// Rows that wrap. A tile stays in its row.
class TileFlowLayout final : public ReorderLayout {
 public:
  explicit TileFlowLayout(View& view) : ReorderLayout(view, Orientation::Horizontal) {}

  void Configure(Position margin, Position gap);

  void Arrange(View& view) override;

 private:
  Position Confine(const View& item) const override;
  bool MayPass(const View& item, const View& neighbour) const override;

  Position margin_;
  Position gap_;
};

}  // namespace ovi
