// A GuiApp on the test bed, with the board's fonts, images, keys and pointer and without the rest of the driver.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "gui/framework/gui_app.h"
#include "gui/framework/image_cache.h"
#include "gui/framework/item_control.h"
#include "tests/bed/bed.h"
#include "textui/pointer_reader.h"

namespace ovi {

using Properties = std::initializer_list<PropertyRecord>;

// Where a click on the view lands, on the screen.
Position CenterOf(const View& view);

// The application's main loop runs in the background from the start. It stands still between the test's calls of
// bed::Press, bed::Click, bed::RunFor and the like, so the test may build and inspect views freely.
class GuiTest : public bed::BedTest {
 protected:
  explicit GuiTest(board::Omitted omitted = {}, std::optional<bed::Resolution> resolution = {});
  ~GuiTest() override;

  GuiApp& app() { return *app_; }
  View& layer() { return app_->GetPageLayer(); }

  // Builds a control and applies its properties.
  template <typename T, typename... Arguments>
  T& Add(View& parent, Properties properties, Arguments&&... arguments) {
    T& control = parent.Add<T>(std::forward<Arguments>(arguments)...);
    control.ApplyProperties(properties);
    return control;
  }
  // What a page does last to each of its controls: gives it its state and enters it in the focus order.
  static void Enable(ItemControl& control, ControlState state = ControlState::Normal);
  // Binds the control to an item that only keeps its reports.
  std::vector<ItemReport>& Record(ItemControl& control);
  // A plain rectangle of one colour.
  static View& AddBox(View& parent, const kit::IntRect& place, kit::Color color);

  // Lets the loop finish the layout and draw.
  static void Draw();
  static void ClickOn(const View& view);
  static void HoverOver(const View& view);
  View* Focused() { return app_->GetFocusGroup().GetFocusedView(); }

  // What the display shows, as an opaque colour.
  static kit::Color ScreenPixel(int x, int y);
  // That part of the display, without the cursor.
  bed::Picture Snapshot(const kit::IntRect& area);

 private:
  std::optional<OpenImageFile> image_file_;
  std::optional<PointerReader> pointer_;
  std::vector<std::unique_ptr<std::vector<ItemReport>>> records_;
  std::unique_ptr<GuiApp> app_;
};

// The events of these reports, in order. The list is emptied.
std::vector<ItemEvent> TakeEvents(std::vector<ItemReport>& reports);

}  // namespace ovi
