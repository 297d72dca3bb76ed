// Controls on a page of their own, bound as an item binds them and driven through the main loop.
#pragma once

#include <string>
#include <vector>

#include "gui/controls/control_host.h"
#include "gui/framework/item_control.h"
#include "tests/gui/gui_fixture.h"

namespace ovi {

// Property lists that can be put together.
using Style = std::vector<PropertyRecord>;
using Reports = std::vector<std::string>;

Style operator+(Style first, const Style& second);
Style Box(int x, int y, int width, int height);
// Text and frame colours for all five looks, like those of the setup pages.
Style Themed();
OptionList NumberedOptions(int count);

struct Binding {
  ValueTypeCode type = ValueTypeCode::None;
  ItemValue value{};
  QuestionInfo info{};
  bool focusable = true;
};

class ControlTest : public GuiTest, public ControlHost, public InputPanel {
 protected:
  explicit ControlTest(std::optional<bed::Resolution> resolution = {});
  ~ControlTest() override { page_.RemoveFromParent(); }

  template <typename T>
  T& Make(const Style& properties, const Binding& binding = {}, View* parent = nullptr) {
    View& holder = parent ? *parent : page_;
    T* control = nullptr;
    if constexpr (std::is_constructible_v<T, View&, ControlHost&>) {
      control = &holder.Add<T>(*this);
    } else {
      control = &holder.Add<T>();
    }
    Bind(*control, properties, binding);
    return *control;
  }
  void Bind(ItemControl& control, const Style& properties, const Binding& binding);
  void Focus(ItemControl& control);
  // Only one control can have the focus or the pointer, so a row of looks is staged by telling the controls directly.
  void Stage(ItemControl& control, Look look);

  // Lets the loop draw, and compares the top left corner of the screen.
  testing::AssertionResult LooksLike(const std::string& picture, int width, int height);

  // What the items and the host have heard since the last call, such as "Commit 5".
  Reports TakeReports() { return std::exchange(reports_, {}); }

  void ShowRangeError(ItemControl& field) override;
  void SetStepDirection(StepDirection direction) override;
  InputPanel* GetInputPanel() override { return this; }
  void Open(Mode mode) override { panel_mode_ = mode; }
  void Close() override { panel_mode_.reset(); }
  bool IsShown() const override { return panel_mode_.has_value(); }
  bool IsBeingMoved() const override { return false; }

  View& page_;
  // Runs after each report has been noted. As it comes, it gives a committed value back to the control.
  std::function<void(ItemControl&, ItemReport&)> item_;
  std::optional<Mode> panel_mode_;

 private:
  Reports reports_;
};

}  // namespace ovi
