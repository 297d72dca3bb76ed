#pragma once

#include <optional>
#include <vector>

#include "base/ref.h"
#include "gui/frontend/items/item_node.h"

namespace ovi {

class SetupRun;
class View;

// How high the rows of a form are before their controls are made. A row arranges its parts by their styles and sizes
// alone, so it is as high as a made row that matches it in its styles, its parts' styles and the heights of the parts
// that fit their text. Those parts are measured by a control of their own kind, made once for each style.
class RowHeights {
 public:
  explicit RowHeights(SetupRun& run) : run_(run) {}

  // Nothing until a row like it has been made, and for a row whose parts may change their heights by themselves.
  std::optional<int> Find(const ItemNode& row);
  // Of a row whose controls have been made.
  void Learn(const ItemNode& row);
  // As when the screen's scale may have changed.
  void Forget() {
    shapes_.clear();
    rulers_.clear();
  }

 private:
  struct Part {
    LayoutTypeId type;
    std::vector<PropertyRecord> properties;
    int text_height;  // of a part that fits its text; otherwise 0
  };
  struct Shape {
    std::vector<PropertyRecord> properties;
    std::vector<Part> parts;
    int height;
  };
  struct Ruler {
    std::vector<PropertyRecord> properties;
    Ref<View> view;
  };

  // For each part, what it is known by besides its styles; nothing for a row that has no height of its own.
  std::optional<std::vector<int>> MeasureParts(const ItemNode& row);
  std::optional<int> MeasureText(const ItemNode& part);

  SetupRun& run_;
  std::vector<Shape> shapes_;
  std::vector<Ruler> rulers_;
  Ref<View> ruler_holder_;
};

}  // namespace ovi
