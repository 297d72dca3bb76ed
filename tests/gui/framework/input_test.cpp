// Keys and the pointer, from the devices to the controls.
#include "gui/framework/drag_trackers.h"
#include "resources/images/cursors.h"
#include "tests/gui/gui_fixture.h"

namespace ovi {
namespace {

using bed::Button;
using efi::ScanCode;

// Notes what it hears, as "a:click b:blur ".
struct Spy : Control {
  Spy(View& view, std::string spy_name, std::string& shared_log)
      : Control(view), name(std::move(spy_name)), log(shared_log) {}

  void Note(const std::string& event) {
    log += name + ":" + event + " ";
    if (event == trigger) reaction();
  }
  void OnLeftDown(const PointerInfo&) override { Note("down"); }
  void OnLeftUp(const PointerInfo&) override { Note("up"); }
  void OnReleaseElsewhere(const PointerInfo&) override { Note("elsewhere"); }
  void OnClick(const PointerInfo& pointer) override {
    Note("click");
    last_click = {pointer.x, pointer.y};
  }
  void OnThirdButton(const PointerInfo&) override { Note("third"); }
  void OnPointerEnter(const PointerInfo&) override { hovered = true; }
  void OnPointerLeave(const PointerInfo&) override { hovered = false; }
  void OnFocus() override { Note("focus"); }
  void OnBlur() override { Note("blur"); }
  void OnTimer() override { Note("timer"); }
  bool HandleCommand(BrowserAction action) override {
    Note("key" + std::to_string(static_cast<int>(action)));
    return uses_keys;
  }

  std::string name;
  std::string& log;
  std::string trigger;
  std::function<void()> reaction;
  Position last_click;
  bool hovered = false;
  bool uses_keys = false;
};

class InputTest : public GuiTest {
 protected:
  explicit InputTest(board::Omitted omitted = {}) : GuiTest(omitted) {}

  Spy& AddSpy(View& parent, const std::string& name, const kit::IntRect& place) {
    Spy& spy = parent.Add<Spy>(name, log_);
    spy.GetView().SetPosition({place.left, place.top});
    spy.GetView().SetSize(place.width(), place.height());
    spy.GetView().SetAcceptsPointer(true);
    app().AddFocusable(spy.GetView(), true);
    return spy;
  }
  std::string TakeLog() { return std::exchange(log_, {}); }
  FocusGroup& group() { return app().GetFocusGroup(); }

  std::string log_;
  Spy& page_ = AddSpy(layer(), "page", {0, 0, 400, 400});
  Spy& a_ = AddSpy(page_.GetView(), "a", {0, 0, 100, 100});
  Spy& b_ = AddSpy(page_.GetView(), "b", {100, 0, 200, 100});
};

TEST_F(InputTest, AClickMovesTheFocusAndLandsWhereTheCursorIs) {
  app().FocusView(a_.GetView());
  bed::Click(130, 40);
  EXPECT_EQ(TakeLog(), "a:focus b:down a:elsewhere b:up a:blur b:focus b:click ");
  EXPECT_EQ(b_.last_click, (Position{30, 40}));
  EXPECT_EQ(app().GetCursorView().GetPosition(), (Position{130, 40}));

  app().AddFocusable(a_.GetView(), false);
  ClickOn(a_.GetView());
  EXPECT_EQ(TakeLog(), "a:down b:elsewhere a:up a:click ");
}

TEST_F(InputTest, ADragIsNoClickNotEvenInTheScreensCorner) {
  bed::Drag(50, 50, 5, 5);
  EXPECT_EQ(TakeLog(), "a:down a:up ");
}

TEST_F(InputTest, AReleaseOutsideEveryViewIsHarmless) {
  layer().SetSize(400, 400);
  app().FocusView(b_.GetView());
  bed::Drag(50, 50, 900, 700);
  EXPECT_EQ(TakeLog(), "b:focus a:down b:elsewhere a:up ");
}

TEST_F(InputTest, HoverFollowsThePointerAlsoAfterTheOtherButtons) {
  bed::Click(50, 50, Button::Right);
  bed::Click(50, 50, Button::Middle);
  EXPECT_TRUE(a_.hovered);
  HoverOver(b_.GetView());
  EXPECT_FALSE(a_.hovered);
  EXPECT_TRUE(b_.hovered);
  EXPECT_EQ(TakeLog(), "a:third ");
}

TEST_F(InputTest, APageChangeEndsAPressWithoutAClick) {
  bed::MovePointer(5, 5);
  bed::HoldButton(Button::Left);
  app().ResetPointerListeners();
  bed::HoldButton(Button::None);
  EXPECT_EQ(TakeLog(), "a:down a:up ");
}

TEST_F(InputTest, KeysClimbFromTheFocusUntilUsedAndGoToTheSinkWithoutOne) {
  group().SetKeySink(&page_.GetView());
  bed::Press(ScanCode::F10);
  EXPECT_EQ(app().GetKey().scan_code, ScanCode::F10);
  app().FocusView(a_.GetView());
  bed::Press(efi::kCharEnter);
  a_.uses_keys = true;
  bed::TurnWheel(-1);
  a_.GetView().SetKeyRouting(true);
  bed::Press(ScanCode::Escape);
  EXPECT_EQ(TakeLog(), "page:key0 a:focus a:key9 page:key9 a:key4 b:key13 page:key13 ");
}

TEST_F(InputTest, OfSeveralWaitingKeysOnlyTheFirstCounts) {
  group().SetKeySink(&a_.GetView());
  bed::QueueKey(ScanCode::Left);
  bed::Press(ScanCode::Right);
  EXPECT_EQ(TakeLog(), "a:key1 ");
}

struct PlainKeyboardTest : InputTest {
  PlainKeyboardTest() : InputTest({"key-code", "pointer"}) {}
};

TEST_F(PlainKeyboardTest, EveryKeyArrivesAndNoCursorIsShown) {
  group().SetKeySink(&a_.GetView());
  bed::QueueKey(ScanCode::Left);
  bed::Press(ScanCode::Right);
  EXPECT_EQ(TakeLog(), "a:key1 a:key2 ");
  EXPECT_FALSE(app().GetCursorView().GetVisible());
}

TEST_F(InputTest, TheFocusOrderCanBeEditedAndSkipsDisabledViews) {
  using enum FocusGroup::Target;
  View *page = &page_.GetView(), *a = &a_.GetView(), *b = &b_.GetView(), *extra = &layer().CreateChild();
  group().Add(*page, false);
  group().EnsureFocus();
  EXPECT_EQ(group().GetFocusedView(), a);
  EXPECT_EQ(group().Navigate(Previous), nullptr);
  EXPECT_EQ(group().Navigate(First), page);

  group().InsertAfter(*a, std::vector{extra});
  EXPECT_EQ(group().Navigate(Next), extra);
  group().Reorder(std::vector{b, extra, a});
  EXPECT_EQ(group().Navigate(FirstEnabled), b);
  EXPECT_EQ(group().Navigate(Next), nullptr);
  group().RemoveViews(std::vector{a});
  EXPECT_EQ(group().GetFocusedView(), nullptr);
  EXPECT_EQ(group().Navigate(Last), extra);
  // Added again, a removed view comes last; one that is there only changes whether it is enabled.
  group().Add(*a, true);
  group().Add(*b, false);
  EXPECT_EQ(group().Navigate(Last), a);
  EXPECT_NE(group().Navigate(FirstEnabled), b);
}

TEST_F(InputTest, ClearingBlursUnlessTheRunIsEnding) {
  app().FocusView(a_.GetView());
  app().ClearFocusGroups();
  app().AddFocusable(b_.GetView(), true);
  app().FocusFirst();
  app().Stop();
  app().ClearFocusGroups();
  EXPECT_EQ(TakeLog(), "a:focus a:blur b:focus ");
}

TEST_F(InputTest, AViewMayDieWhileFocusedHoveredPressedAndTimed) {
  ViewTimer timer(app().GetTimerService(), 1);
  timer.SetView(a_.GetView());
  group().SetKeySink(&a_.GetView());
  app().FocusView(a_.GetView());
  app().SetFocusedItemView(&a_.GetView());
  HoverOver(a_.GetView());
  bed::HoldButton(Button::Left);
  a_.GetView().RemoveFromParent();
  TakeLog();

  bed::MovePointer(60, 60);
  bed::HoldButton(Button::None);
  bed::Press(ScanCode::Down);
  bed::RunFor(Seconds(1));
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(app().GetFocusedItemView(), nullptr);
}

TEST_F(InputTest, AnyHandlerMayDestroyItsWholePage) {
  page_.GetView().RemoveFromParent();
  for (const char* trigger : {"focus", "key9", "timer", "down", "elsewhere", "up", "blur", "click"}) {
    Spy& page = AddSpy(layer(), "page", {0, 0, 400, 400});
    const Weak<View> page_view = &page.GetView();
    Spy* spies[] = {&AddSpy(*page_view, "a", {0, 0, 100, 100}), &AddSpy(*page_view, "b", {100, 0, 200, 100})};
    for (Spy* spy : spies) {
      spy->trigger = trigger;
      spy->reaction = [page_view] { page_view->RemoveFromParent(); };
    }
    ViewTimer timer(app().GetTimerService(), 1);
    timer.SetView(spies[0]->GetView());
    app().FocusView(spies[0]->GetView());
    bed::Press(efi::kCharEnter);
    bed::RunFor(Milliseconds(100));
    bed::Click(150, 50);
    EXPECT_FALSE(page_view) << trigger;
  }
}

TEST_F(InputTest, AnInnerModalLoopTakesTheOuterOneDownButNotTheMainLoop) {
  int main_passes = 0;
  app().SetMainPassTask([&] { ++main_passes; });
  for (Spy* spy : {&a_, &b_}) {
    spy->trigger = "click";
    spy->reaction = [this] {
      app().RunModalLoop();
      log_ += "returned ";
    };
  }
  ClickOn(a_.GetView());
  const int passes_before = main_passes;
  ClickOn(b_.GetView());
  EXPECT_EQ(TakeLog(), "a:down a:up a:click b:down b:up b:click ");
  EXPECT_EQ(main_passes, passes_before);

  app().StopModalLoop();
  Draw();
  EXPECT_EQ(TakeLog(), "returned returned ");
  EXPECT_GT(main_passes, passes_before);
  app().SetMainPassTask({});
}

TEST_F(InputTest, ASinglePassDrawsAndReturns) {
  a_.trigger = "click";
  a_.reaction = [this] {
    a_.GetView().SetBackgroundColor(kit::kWhite);
    app().RunSinglePass();
    log_ += ScreenPixel(1, 1) == kit::kWhite ? "drawn" : "not drawn";
  };
  ClickOn(a_.GetView());
  EXPECT_EQ(TakeLog(), "a:down a:up a:click drawn");
}

class DragTest : public GuiTest {
 protected:
  // Five moves of 15 pixels, 30 ms apart: 500 pixels a second.
  void Flick(int direction) {
    bed::MovePointer(350, 350);
    bed::HoldButton(Button::Left);
    for (int step = 1; step <= 6; ++step) bed::MovePointer(350, 350 + direction * 15 * step);
  }

  ItemControl& control_ = Add<ItemControl>(
      layer(), {{Property::X, 300}, {Property::Y, 300}, {Property::Width, 100}, {Property::Height, 100}});
  View& view_ = control_.GetView();
};

TEST_F(DragTest, AControlIsMovedOrResizedOnlyWhileTheButtonIsHeld) {
  control_.SetDragMode(DragMode::Move);
  layer().CreateChild();
  bed::Drag(310, 310, 510, 210);
  bed::MovePointer(0, 0);
  EXPECT_EQ(view_.GetBounds(), (kit::IntRect{500, 200, 600, 300}));
  EXPECT_EQ(layer().GetLastChild(), &view_);

  control_.SetDragMode(DragMode::Resize);
  bed::Drag(590, 290, 620, 270);
  EXPECT_EQ(view_.GetBounds(), (kit::IntRect{500, 200, 630, 280}));
}

TEST_F(DragTest, AFlickGlidesOnUntilItStopsOrIsCaught) {
  control_.SetDragMode(DragMode::Scroll);
  Flick(1);
  bed::HoldButton(Button::None);
  bed::RunFor(Seconds(1));
  EXPECT_NEAR(view_.GetY(), 390 + 89, 10);

  view_.SetY(300);
  Flick(-1);
  bed::HoldButton(Button::None);
  bed::HoldButton(Button::Left);
  const int caught = view_.GetY();
  bed::RunFor(Seconds(1));
  EXPECT_LT(caught, 210);
  EXPECT_EQ(view_.GetY(), caught);
}

TEST_F(DragTest, AFlingSnapsAndLimitsBindBothDragAndFling) {
  KineticScroller scroller(view_, DragAxes::Y);
  const auto flick = [&](int direction) {
    view_.SetY(0);
    bed::MovePointer(350, 350);
    scroller.OnPointerDown();
    for (int step = 1; step <= 6; ++step) bed::MovePointer(350, 350 + direction * 15 * step);
    const int dragged = view_.GetY();
    scroller.OnPointerUp();
    bed::RunFor(Seconds(1));
    return std::pair(dragged, view_.GetY());
  };
  scroller.SetSnapSteps({0, 50});
  EXPECT_EQ(flick(1), std::pair(90, 200));
  EXPECT_EQ(flick(-1), std::pair(-90, -200));
  // Content that is one pixel too large.
  scroller.SetLimits({.y = {-1, 0}});
  EXPECT_EQ(flick(-1), std::pair(-1, -1));
}

}  // namespace
}  // namespace ovi
