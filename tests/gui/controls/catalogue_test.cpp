// What holds for every control that the factory builds.
#include "gui/controls/check_control.h"
#include "gui/controls/control_factory.h"
#include "gui/controls/image_button_control.h"
#include "platform/firmware.h"
#include "resources/images/controls.h"
#include "tests/gui/controls/control_fixture.h"

namespace ovi {
namespace {

using enum LayoutTypeId;
using namespace std::string_literals;

constexpr efi::Time kMoment{2024, 3, 5, 7, 4, 9};

struct Sample {
  LayoutTypeId type;
  Binding binding{};
  Style properties{};
  // What a click on its right half and Enter report, besides focus and hover.
  const char* on_click = nullptr;
  const char* on_enter = nullptr;
};

std::vector<Sample> Samples() {
  using Type = ValueTypeCode;
  const Binding text{Type::String, u"Text"s};
  const Style indent = {{Property::LabelX, 10}};
  const Style backgrounds = {{Property::BackgroundColor, 0xFF2B2C2D},
                             {Property::FocusedBackgroundColor, 0xFF12494F},
                             {Property::HoveredFocusedBackgroundColor, 0xFF17626A},
                             {Property::HoveredBackgroundColor, 0xFF3C4043},
                             {Property::GrayedBackgroundColor, 0xFF1A1D20}};
  const Style pictures = {{Property::Image, ImageId::SwitchOff},
                          {Property::FocusedImage, ImageId::SwitchOffFocused},
                          {Property::HoveredImage, ImageId::SwitchOn},
                          {Property::HoveredFocusedImage, ImageId::SwitchOnFocused}};
  return {
      {TextLabel, text, indent, "TextClicked"},
      {Button, text, backgrounds + Style{{Property::HorizontalTextAlignment, HorizontalAlignment::Center}}, "Commit",
       "Commit"},
      {CheckBox, {Type::Bool, uint64_t{1}}, {}, "Commit 0", "Commit 0"},
      {EditBox, {Type::Uint8, uint64_t{42}, NumericBounds{.maximum = 99}}, indent, nullptr, "Commit 42"},
      {DropDown, {Type::OneOf, uint64_t{1}, NumberedOptions(3)}, indent},
      {ListBox, {Type::OneOf, uint64_t{0}, NumberedOptions(1)}, {}, "Commit 0", "Commit 0"},
      {DatePicker, {Type::Date, kMoment}, indent, nullptr, "Tick 3001"},
      {TimePicker, {Type::Time, kMoment}, indent, nullptr, "Tick 3001"},
      {Clock, {}, {{Property::Width, 170}, {Property::Height, 44}}, "Commit", "Commit"},
      {ImageButton, {}, pictures, "Commit", "Commit"},
      {ImageTransition, {}, pictures, "Commit"},
      {Image, {}, pictures},
      {TitledImage, text, pictures},
      {ListEntry, text, backgrounds, "Commit", "Commit"},
      {Gauge, {Type::Uint16, uint64_t{450}}, {{Property::EndAngle, 180}}},
      {ProgressBar, {Type::Uint32, uint64_t{50}}},
      {Graph},
      {Separator},
      {Spinner},
  };
}

class CatalogueTest : public ControlTest {
 protected:
  ItemControl& Build(const Sample& sample, int x = 20, int y = 20) {
    ItemControl& control = *ItemControlOf(CreateWidget(sample.type, page_, *this).get());
    Bind(control, Themed() + Box(x, y, 120, 28) + sample.properties, sample.binding);
    return control;
  }
  Reports TakeActions() {
    Reports reports = TakeReports();
    std::erase_if(reports, [](const auto& text) { return text.starts_with("Focus") || text.starts_with("Pointer"); });
    return reports;
  }
  static Reports Only(const char* report) { return report ? Reports{report} : Reports{}; }
};

TEST_F(CatalogueTest, FactoryBuildsNothingForUnknownIdsAndABareViewForThePlainOne) {
  for (const uint32_t id : {0, 1014, 3000}) EXPECT_FALSE(CreateWidget(LayoutTypeId{id}, page_, *this));
  const Ref<View> plain = CreateWidget(PlainView, page_, *this);
  EXPECT_EQ(plain->GetBounds(), page_.GetBounds());
  EXPECT_FALSE(plain->GetControl());
  EXPECT_FALSE(plain->GetParent());
}

TEST_F(CatalogueTest, ControlsAnswerPointerAndKeysOnlyWhileActive) {
  item_ = [](ItemControl&, ItemReport&) {};
  for (const Sample& sample : Samples()) {
    for (const ControlState state : {ControlState::Normal, ControlState::Grayed, ControlState::Hidden}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(sample.type) << " in state " << static_cast<int>(state));
      ItemControl& control = Build(sample);
      // A change of another setting can gray a control while it has the focus.
      Focus(control);
      Enable(control, state);
      const bool active = state == ControlState::Normal;
      // A list entry on its own takes a click even when it is grayed.
      const bool clickable = active || (sample.type == ListEntry && state == ControlState::Grayed);

      bed::Click(110, 34);
      EXPECT_EQ(TakeActions(), Only(clickable ? sample.on_click : nullptr));
      if (active && sample.type == DropDown) bed::Press(efi::ScanCode::Escape);
      bed::Type(active ? u"\r" : u"7+\r");
      EXPECT_EQ(TakeActions(), Only(active ? sample.on_enter : nullptr));
      control.GetView().RemoveFromParent();
    }
  }
}

TEST_F(CatalogueTest, ItemMayDestroyItsControlFromAnyReport) {
  item_ = [](ItemControl& control, ItemReport&) { control.GetView().RemoveFromParent(); };
  const std::function<void()> kActions[] = {[] { bed::Click(110, 34); }, [] { bed::Type(u"\r\r"); },
                                            [] { bed::Type(u"+"); }, [] { bed::Type(u"\b7"); }};
  for (const Sample& sample : Samples()) {
    for (const auto& act : kActions) {
      const Weak<View> view = &Build(sample).GetView();
      app().FocusView(view.get());
      act();
      EXPECT_EQ(TakeReports().size(), view ? 0u : 1u) << static_cast<int>(sample.type);
      if (view) view->RemoveFromParent();
    }
  }
}

TEST_F(CatalogueTest, RebindingAndDestroyingLeavesNothingBehind) {
  const std::vector<Sample> samples = Samples();
  const auto live_through_all = [&] {
    for (const Sample& sample : samples) {
      ItemControl& control = Build(sample);
      Focus(control);
      // With the bindings of all the others, which it must either use or ignore.
      for (const Sample& other : samples) Bind(control, sample.properties, other.binding);
      Bind(control, {}, sample.binding);
      HoverOver(control.GetView());
      bed::Type(u"\r");
      control.GetView().RemoveFromParent();
      bed::RunFor(Milliseconds(150));
      TakeReports();
    }
    return bed::HeapBytes();
  };
  live_through_all();
  const size_t with_caches_filled = live_through_all();
  EXPECT_EQ(live_through_all(), with_caches_filled);
}

// Columns: normal, focused, grayed, hovered, hovered and focused.
TEST_F(CatalogueTest, LooksMatchTheirPicture) {
  ASSERT_EQ(RuntimeServices().SetTime(&kMoment), Status::Success);
  std::vector<Sample> rows = Samples();
  std::erase_if(rows, [](const Sample& row) {
    return row.type == Gauge || row.type == ProgressBar || row.type == Graph || row.type == Separator ||
           row.type == Spinner;
  });
  const Style box = {{Property::CheckKind, CheckKind::Box}, {Property::Width, 24}, {Property::Height, 24}};
  rows.push_back({CheckBox, {ValueTypeCode::Bool, uint64_t{0}}, {{Property::CheckKind, CheckKind::FanModeSwitch}}});
  rows.push_back({CheckBox, {ValueTypeCode::Bool, uint64_t{0}}, box});
  rows.push_back({CheckBox, {ValueTypeCode::Bool, uint64_t{1}}, box});

  int y = 10;
  for (const Sample& row : rows) {
    int height = 0;
    for (const Look look : kLooks) {
      ItemControl& control = Build(row, 10 + 180 * static_cast<int>(look), y);
      Stage(control, look);
      height = control.GetView().GetHeight();
    }
    y += height + 8;
  }
  EXPECT_TRUE(LooksLike("looks", 910, y));
}

}  // namespace
}  // namespace ovi
