// The control bases, the label, the tooltip and the separator line.
#include "gui/framework/font_table.h"
#include "gui/framework/framed_text.h"
#include "gui/framework/label_control.h"
#include "gui/framework/separator_line.h"
#include "resources/images/cursors.h"
#include "tests/gui/gui_fixture.h"

namespace ovi {
namespace {

using ControlTest = GuiTest;

struct Container : Control {
  using Control::Control;
  void OnCommand(ContainerEvent event) override { events.push_back(event); }
  std::vector<ContainerEvent> events;
};

// The least that a concrete control does.
struct Pressable : ItemControl {
  using ItemControl::ItemControl;
  bool HandleCommand(BrowserAction action) override { return ActivateOnEnter(action); }
  void OnClick(const PointerInfo&) override { ClickUnlessInactive(); }
  void OnFocus() override { OnFocusAndRedraw(); }
  void OnPointerEnter(const PointerInfo& pointer) override { OnPointerEnterAndRedraw(pointer); }
  void OnPointerLeave(const PointerInfo& pointer) override { OnPointerLeaveAndRedraw(pointer); }
  void Press() override {
    NotifyIfFocusable(ItemEvent::Commit);
    NotifyIfFocusable(ItemEvent::Edited);
  }
};

constexpr PropertyRecord kPressable[] = {{Property::Width, 100}, {Property::Height, 40}, {Property::Focusable, true}};

Pressable& AddPressable(View& parent) {
  Pressable& control = parent.Add<Pressable>();
  control.ApplyProperties(kPressable);
  control.SetState(ControlState::Normal);
  control.RegisterFocusable();
  return control;
}

TEST_F(ControlTest, PropertiesReachTheViewAndTheStyleAndASecondListDropsTheSources) {
  auto& control = Add<ItemControl>(layer(), {{Property::Width, 50},
                                             {Property::Width, 100},
                                             {Property::HorizontalMargin, 10},
                                             {Property::Font, kBoldFont},
                                             {Property::Text, u"text"},
                                             {Property::GrayedBackgroundColor, 0xFF010203},
                                             {Property::GrayedIcon, 7},
                                             {Property::HoveredImageSource, kBoldFont},
                                             {Property::Image, ImageId::CursorHand},
                                             {Property::Spacing, -2}});
  const ItemStyle& style = control.GetStyle();
  EXPECT_EQ(control.GetInnerView().GetBounds(), (kit::IntRect{10, 0, 90, 0}));
  EXPECT_EQ(style.background_color[Look::Grayed], 0xFF010203);
  EXPECT_EQ(style.icon[Look::Grayed].id, 7);
  EXPECT_EQ(style.image[Look::Hovered].Get(), (ImageRef{kBoldFont, 0}));
  EXPECT_EQ(style.placement.spacing, -2);
  EXPECT_EQ(style.text, u"text");
  EXPECT_NE(control.GetView().GetImage(), nullptr);

  control.ApplyProperties({{Property::X, 1}});
  EXPECT_FALSE(style.font || style.image[Look::Hovered].IsSet());
  EXPECT_TRUE(style.image[Look::Normal].IsSet());
}

TEST_F(ControlTest, TheContainerHearsOfFocusHoverAndUnusedNavigationKeys) {
  using enum ContainerEvent;
  Container& container = layer().Add<Container>();
  Pressable& control = AddPressable(container.GetView().CreateChild());
  app().FocusFirst();
  bed::MovePointer(10, 10);
  bed::MovePointer(20, 10);
  bed::MovePointer(500, 10);
  for (const bed::Key key : {bed::Key(efi::ScanCode::Home), {efi::kCharTab}, {u'x'}, {efi::ScanCode::PageDown}})
    bed::Press(key);
  EXPECT_EQ(container.events, (std::vector{Focus, PointerEnter, PointerLeave, NavHome, NavTab, NavPageDown}));
  EXPECT_EQ(app().GetFocusedItemView(), &control.GetView());
}

TEST_F(ControlTest, TheFrameFollowsTheLookAndKeepsAColourThatTheLookLacks) {
  Pressable& control = AddPressable(layer());
  control.ApplyProperties({{Property::DrawFocusFrame, true},
                           {Property::OutlineColor, 0xFF111111},
                           {Property::FocusedOutlineColor, 0xFF222222},
                           {Property::GrayedOutlineColor, 0xFF333333}});
  const auto outline = [&] {
    control.UpdateVisualState();
    Draw();
    return ScreenPixel(3, 20);
  };
  EXPECT_EQ(outline(), 0xFF111111);
  app().FocusFirst();
  EXPECT_EQ(outline(), 0xFF222222);
  HoverOver(control.GetView());
  EXPECT_EQ(control.GetLook(), Look::HoveredFocused);
  EXPECT_EQ(outline(), 0xFF222222);
  control.SetState(ControlState::Grayed);
  EXPECT_EQ(outline(), 0xFF333333);
}

TEST_F(ControlTest, AControlThatIsGrayedUnderTheFocusReportsNothing) {
  Pressable& control = AddPressable(layer());
  auto& reports = Record(control);
  app().FocusFirst();
  control.SetState(ControlState::Grayed);
  bed::Press(efi::kCharEnter);
  ClickOn(control.GetView());
  EXPECT_TRUE(reports.empty());
}

TEST_F(ControlTest, ACallbackThatDropsThePageIsTheLastOneAndTheHandCursorGoesWithIt) {
  View& page = layer().CreateChild();
  Pressable& control = AddPressable(page);
  int reports = 0;
  control.SetCallback([&](ItemReport&) {
    ++reports;
    page.RemoveFromParent();
  });
  const auto image = [](uint16_t id) { return GuiGetImageCache().LoadById(kGuiImageFileGuid, id); };
  HoverOver(control.GetView());
  EXPECT_EQ(app().GetCursorView().GetImage(), image(ImageId::CursorHand));
  ClickOn(control.GetView());
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(app().GetCursorView().GetImage(), image(ImageId::CursorArrow));
}

TEST_F(ControlTest, ALabelSizesItsViewAsAsked) {
  LabelControl& label = layer().Add<LabelControl>();
  View& view = label.GetView();
  view.SetAutoHeight(true);
  view.SetWidth(90);
  label.SetText(std::u16string(u"Restore defaults"));
  EXPECT_EQ(view.GetBounds(), (kit::IntRect{0, 0, 90, 48}));
  label.SetText(u"");
  EXPECT_EQ(view.GetHeight(), 26);

  view.SetAutoSize(true);
  label.SetText(u"Restore defaults");
  const int width = view.GetWidth();
  EXPECT_GT(width, 90);
  EXPECT_EQ(view.GetHeight(), 26);
  view.SetDrawShadow(true);
  label.SetText(u"Restore defaults");
  EXPECT_EQ(view.GetBounds(), (kit::IntRect{0, 0, width + 8, 34}));
}

TEST_F(ControlTest, WithoutFontFilesALabelUsesTheBuiltInFont) {
  ReleaseFvDataFiles();
  LabelControl& label = layer().Add<LabelControl>();
  label.GetView().SetAutoWidth(true);
  label.SetText(u"Setup");
  EXPECT_GT(label.GetView().GetWidth(), 30);
}

struct WideScreenTest : GuiTest {
  WideScreenTest() : GuiTest({}, bed::Resolution{1920, 1080}) {}
};

TEST_F(WideScreenTest, LengthsScaleTowardsZero) {
  EXPECT_EQ(app().ScaleX(100), 187);
  EXPECT_EQ(app().ScaleY(100), 140);
  EXPECT_EQ(app().ScaleX(-10), -18);
  EXPECT_EQ(app().GetTooltip().GetLabel().GetFontSize(), 16);
}

TEST_F(ControlTest, LabelsFramesAndLinesMatchTheirPicture) {
  View& sheet = AddBox(layer(), {0, 0, 640, 400}, 0xFF2B2C2D);
  sheet.SetColor(kit::kWhite);
  const auto add_label = [&](int column, int row, std::u16string_view text) -> LabelControl& {
    LabelControl& label = sheet.Add<LabelControl>();
    label.GetView().SetPosition({10 + 160 * column, 10 + 80 * row});
    label.GetView().SetSize(150, 70);
    label.GetView().SetBackgroundColor(0xFF4A4D52);
    label.SetFontSize(16);
    label.SetText(text);
    return label;
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      LabelControl& label = add_label(column, row, u"Wrapped over two \x1B[;42;maligned lines");
      label.SetHorizontalAlignment(static_cast<HorizontalAlignment>(column));
      label.SetVerticalAlignment(static_cast<VerticalAlignment>(row));
    }
  }
  add_label(3, 0, u"With a shadow").GetView().SetDrawShadow(true);
  add_label(3, 1, u"One line is all that this label shows").SetMultiLine(false);
  add_label(3, 2, u"Of a text with more lines than there is room for, the first ones are shown");

  for (int style = 0; style < 5; ++style) {
    View& line = sheet.Add<SeparatorLine>(static_cast<SeparatorLine::Style>(style)).GetView();
    line.SetPosition({10, 260 + 12 * style});
    line.SetSize(300, 2);
  }
  View& framed = sheet.Add<StyledControl>().GetView();
  framed.SetPosition({330, 250});
  framed.SetSize(300, 140);
  framed.SetDrawShadow(true);

  FramedText& tooltip = app().GetTooltip();
  tooltip.SetText(u"A tooltip wraps its text at three hundred pixels and is as high as it needs to be.");
  tooltip.GetView().SetPosition({10, 335});
  tooltip.GetView().SetVisible(true);
  EXPECT_EQ(tooltip.GetView().GetBounds(), kit::IntRect::FromXYWH(10, 335, 306, 42));
  EXPECT_TRUE(bed::MatchesPicture("framework_controls", Snapshot(sheet.GetBounds())));
}

}  // namespace
}  // namespace ovi
