// For the tests of containers: bare controls to put into them.
#pragma once

#include <vector>

#include "tests/gui/gui_fixture.h"

namespace ovi {

class ContainerTest : public GuiTest {
 protected:
  template <typename T>
  T& AddContainer(View& parent, int width, int height, Properties properties = {}) {
    T& container = Add<T>(parent, {{Property::Width, width}, {Property::Height, height}});
    container.ApplyProperties(properties);
    return container;
  }

  // Focusable, enabled and in the focus order.
  std::vector<View*> AddCells(ItemControl& container, int count, int width = 100, int height = 20) {
    std::vector<View*> cells;
    while (count-- > 0) {
      auto& cell = AddContainer<ItemControl>(container.GetContentView(), width, height, {{Property::Focusable, true}});
      Enable(cell);
      cells.push_back(&cell.GetView());
    }
    return cells;
  }

  // Also waits for the scrolling that the key may start.
  View* FocusAfter(bed::Key key) {
    bed::Press(key);
    bed::RunFor(Milliseconds(100));
    return Focused();
  }
};

}  // namespace ovi
