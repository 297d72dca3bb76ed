// From a change of a view to the pixels on the display.
#include <sanitizer/allocator_interface.h>

#include <optional>
#include <random>

#include "gui/framework/dirty_region.h"
#include "gui/framework/label_control.h"
#include "gui/kit/canvas.h"
#include "resources/images/cursors.h"
#include "tests/gui/gui_fixture.h"

namespace ovi {
namespace {

constexpr kit::Color kRed = 0xFFFF0000;
constexpr kit::Color kGreen = 0xFF00FF00;
constexpr kit::Color kBlue = 0xFF0000FF;
constexpr kit::IntRect kScreen{0, 0, 1024, 768};

// Paints the left half of its view.
struct Painter : Control {
  explicit Painter(View& view, const kit::IntRect& place) : Control(view) {
    view.SetPosition({place.left, place.top});
    view.SetSize(place.width(), place.height());
    view.SetColor(kGreen);
  }
  void Paint(PaintTarget& target) override {
    ++paints;
    const auto half = kit::IntRect::FromSize(GetView().GetWidth() / 2, GetView().GetHeight());
    target.GetCanvas().DrawRect(kit::ToRect(half), {.color = GetView().GetColor()});
  }
  int paints = 0;
};

class RenderingTest : public GuiTest {
 protected:
  // The cursor would add pixels of its own to the flush counts and could cover a pixel that a test
  // reads.
  RenderingTest() { app().GetCursorView().SetVisible(false); }

  template <typename Change>
  uint64_t PixelsFlushedBy(Change change) {
    // Flushes what the setup left pending, so that the difference holds the change alone. A change
    // made just before the call, such as hiding a window, is absorbed here too.
    Draw();
    const uint64_t before = bed::PixelsFlushed();
    change();
    Draw();
    return bed::PixelsFlushed() - before;
  }
};

// Right and bottom edges are exclusive: the first two rectangles touch at x = 10 and stay apart,
// and the third lies off the screen and is dropped. The one from (5, 5) overlaps both, so the
// three become their union, 20 by 12.
TEST(DirtyRegionTest, MergesWhatOverlapsAndFallsBackToTheWholeScreen) {
  DirtyRegion region(kScreen);
  region.Add({0, 0, 10, 10});
  region.Add({10, 0, 20, 10});
  region.Add({-50, -50, -10, -10});
  EXPECT_EQ(region.GetRects().size(), 2u);
  region.Add({5, 5, 15, 12});
  ASSERT_EQ(region.GetRects().size(), 1u);
  EXPECT_EQ(region.GetRects()[0], (kit::IntRect{0, 0, 20, 12}));

  // Rectangles 10 wide at steps of 25 don't meet, and the last ends at 985, within the screen.
  // These 39 and the merged one make 40; one more gives up the list for the whole screen.
  for (int i = 1; i < 40; ++i) region.Add(kit::IntRect::FromXYWH(25 * i, 100, 10, 10));
  EXPECT_EQ(region.GetRects().size(), 40u);
  region.Add({0, 200, 10, 210});
  EXPECT_TRUE(region.IsWholeScreen());
}

TEST_F(RenderingTest, AnIdlePassMakesNoBltAndNoAllocation) {
  LabelControl& label = layer().Add<LabelControl>();
  label.GetView().SetSize(200, 30);
  label.SetText(u"12:00");
  Draw();
  const size_t blts = bed::CallCount(bed::Call::Blt);
  const size_t pool_calls = bed::CallCount(bed::Call::AllocatePool);

  // Counted on the loop's own thread, from the end of one pass to the end of a later one.
  static thread_local size_t allocations;
  // The hook is a plain function pointer, so its lambda can capture nothing and the counter has to
  // be static. Being thread_local, the counter leaves out what other threads allocate.
  __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                            [](const volatile void*) {});
  std::optional<size_t> first;
  size_t last = 0;
  int passes = 0;
  app().SetMainPassTask([&] {
    // The baseline is taken in a pass of the loop, which leaves out what the setup allocated.
    if (!first) first = allocations;
    last = allocations;
    ++passes;
  });
  label.SetText(u"12:00");
  bed::RunFor(Seconds(1));
  // The task refers to locals of this test, so it has to go before they do.
  app().SetMainPassTask({});
  EXPECT_GT(passes, 10);
  EXPECT_EQ(last, first);
  EXPECT_EQ(bed::CallCount(bed::Call::Blt), blts);
  EXPECT_EQ(bed::CallCount(bed::Call::AllocatePool), pool_calls);
}

// The 10 by 10 box costs 100 pixels to recolour, 200 to move because its old place is flushed as
// well, and 18 by 18 once an outset of 4 is added on each side.
TEST_F(RenderingTest, OnlyWhatChangedIsFlushed) {
  View& window = AddBox(layer(), {100, 100, 200, 200}, kBlue);
  View& box = AddBox(window, {10, 10, 20, 20}, kRed);
  EXPECT_EQ(PixelsFlushedBy([&] { box.SetBackgroundColor(kGreen); }), 100u);
  EXPECT_EQ(PixelsFlushedBy([&] { box.SetX(50); }), 200u);
  EXPECT_EQ(PixelsFlushedBy([&] { box.SetOutset(4); }), 18u * 18);
  window.SetWindowRoot(true);
  // The new box is 610 high, but the window root clips it to the rows from 90 to 100: ten rows of
  // 100 pixels.
  EXPECT_EQ(PixelsFlushedBy([&] { AddBox(window, {0, 90, 100, 700}, kRed); }), 1000u);
  View& inner = AddBox(box, {0, 0, 5, 5}, kGreen);
  window.SetVisible(false);
  EXPECT_EQ(PixelsFlushedBy([&] { box.SetX(0); }), 0u);
  EXPECT_EQ(PixelsFlushedBy([&] { inner.SetBackgroundColor(kBlue); }), 0u);
  // Out of the hidden window, what lies within the box can be seen again.
  AddBox(layer(), {400, 400, 100, 100}, kBlue).AddChild(&box);
  EXPECT_EQ(PixelsFlushedBy([&] { inner.SetBackgroundColor(kRed); }), 25u);
}

// Position, alpha and rotation are applied when surfaces are composed, so these three changes cost
// no repaint; Invalidate asks for one.
TEST_F(RenderingTest, AViewIsPaintedOnceHoweverItIsMovedOrFaded) {
  Painter& painter = layer().Add<Painter>(kit::IntRect{0, 0, 100, 100});
  Draw();
  painter.GetView().SetX(300);
  painter.GetView().SetAlpha(128);
  painter.GetView().SetRotation(30);
  Draw();
  EXPECT_EQ(painter.paints, 1);
  painter.GetView().Invalidate();
  Draw();
  EXPECT_EQ(painter.paints, 2);
}

TEST_F(RenderingTest, SurfacesExistOnlyForWhatIsPaintedAndSeen) {
  // Lies wholly under the opaque page, so it is not painted until the page is hidden, and then
  // once.
  Painter& covered = layer().Add<Painter>(kit::IntRect{0, 0, 100, 100});
  auto& page =
      Add<ItemControl>(layer(), {{Property::Width, 1024}, {Property::Height, 768}, {Property::BackgroundColor, kBlue}});
  View& shown = page.GetView().Add<Painter>(kit::IntRect{0, 0, 50, 50}).GetView();
  Draw();
  EXPECT_EQ(covered.paints, 0);
  EXPECT_FALSE(page.GetView().HasSurface());
  EXPECT_TRUE(shown.HasSurface());

  // Off the screen, the surface goes with the next frame.
  shown.SetX(-50);
  Draw();
  EXPECT_FALSE(shown.HasSurface());
  shown.SetX(0);
  Draw();
  EXPECT_EQ(ScreenPixel(10, 10), kGreen);
  page.GetView().SetVisible(false);
  Draw();
  EXPECT_FALSE(shown.HasSurface());
  EXPECT_EQ(covered.paints, 1);
  EXPECT_EQ(ScreenPixel(500, 500), kit::kBlack);
}

TEST_F(RenderingTest, AlphaRotationAndTheColourMatrixApplyAtComposition) {
  View& parent = AddBox(layer(), {0, 0, 100, 100}, 0);
  View& faded = AddBox(parent, {0, 0, 10, 10}, kit::kWhite);
  parent.SetAlpha(128);
  faded.SetAlpha(128);
  // 128 * 128 / 255 is 64, and white at 64 over black gives the 0x40 read below.
  EXPECT_EQ(faded.GetEffectiveAlpha(), 64);

  View& turned = layer().Add<Painter>(kit::IntRect{200, 200, 300, 300}).GetView();
  turned.SetPivotX(50);
  turned.SetPivotY(50);
  // The quarter turn brings the painted left half to the top: (290, 210) becomes green, and (210,
  // 290), which would be green without the turn, is bare.
  turned.SetRotation(90);

  View& filtered = AddBox(layer(), {400, 0, 410, 10}, kRed);
  // The third row takes blue from the red input, so red comes out blue.
  filtered.SetColorMatrix(kit::ColorMatrix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0});
  Draw();
  EXPECT_EQ(ScreenPixel(5, 5), 0xFF404040);
  EXPECT_EQ(ScreenPixel(290, 210), kGreen);
  EXPECT_EQ(ScreenPixel(210, 290), kit::kBlack);
  EXPECT_EQ(ScreenPixel(405, 5), kBlue);
}

TEST_F(RenderingTest, AFlattenedGroupFadesAsOneAndNoticesChangesWithin) {
  View& group = AddBox(layer(), {100, 100, 200, 200}, kRed);
  View& child = AddBox(group, {0, 0, 50, 50}, kBlue);
  // Flattened, the group is composed first and faded afterwards: the child hides the red, and its
  // blue drops to 0x80. If each view were faded by itself, red would show through the child at
  // about 0x40.
  group.SetFlattened(true);
  group.SetAlpha(128);
  Draw();
  EXPECT_EQ(ScreenPixel(110, 110), 0xFF000080);
  child.SetBackgroundColor(kGreen);
  Draw();
  EXPECT_EQ(ScreenPixel(110, 110), 0xFF008000);
}

TEST_F(RenderingTest, ABlurredBackdropIsBlurredOnceHoweverOftenThePopupChanges) {
  AddBox(layer(), {0, 0, 100, 768}, kit::kWhite);
  View& popup = AddBox(layer(), {400, 300, 600, 400}, 0x80FF0000);
  popup.SetBlurredBackdrop(true);
  Draw();
  const bed::Picture first = bed::Screen();
  // Five pixels past the white strip and far from the popup, yet not black: the blur reaches
  // beyond the part under the popup.
  EXPECT_NE(ScreenPixel(105, 50), kit::kBlack);
  // The popup's change flushes the whole screen, yet the picture has to stay the same; blurring
  // the blurred backdrop once more would spread it further.
  EXPECT_EQ(PixelsFlushedBy([&] { popup.Invalidate(); }), 1024u * 768);
  EXPECT_TRUE(bed::Screen() == first);
}

TEST_F(RenderingTest, ImagesAreStretchedAndDirectPixelsSurviveOnAKeptSurface) {
  View& picture = AddBox(layer(), {0, 0, 2, 1}, 0);
  const kit::Pixel pixels[] = {kRed, kBlue};
  // The bytes carry no width or height. The view is 2 by 1 when it takes them and is stretched
  // afterwards.
  picture.SetImageFromMemory({reinterpret_cast<const uint8_t*>(pixels), sizeof(pixels)}, Guid{1, 2, 3, {}});
  picture.SetHasImage(true);
  picture.SetSize(100, 10);

  View& missing = AddBox(layer(), {0, 20, 10, 30}, kGreen);
  EXPECT_TRUE(missing.ShowImage({.id = 0xFFF0}));

  View& direct = layer().Add<Painter>(kit::IntRect{0, 40, 10, 41}).GetView();
  direct.SetKeepSurface(true);
  // The last of ten pixels, in the right half that Paint leaves alone, so it has to outlive the
  // repaint.
  direct.LockPixels().back() = kRed;
  direct.Invalidate();
  Draw();
  EXPECT_EQ(ScreenPixel(5, 5), kRed);
  EXPECT_EQ(ScreenPixel(95, 5), kBlue);
  EXPECT_EQ(ScreenPixel(5, 25), kGreen);
  EXPECT_EQ(ScreenPixel(9, 40), kRed);
}

TEST_F(RenderingTest, TheScreenStoreBringsBackWhatItSaved) {
  View& box = AddBox(layer(), {0, 0, 10, 10}, kRed);
  Draw();
  app().GetScreenStore().Save();
  box.SetBackgroundColor(kBlue);
  Draw();
  app().GetScreenStore().Restore();
  EXPECT_EQ(ScreenPixel(5, 5), kRed);
}

// Whatever happens to the tree, the pieces that were flushed must add up to what a fresh composition gives.
TEST_F(RenderingTest, PartialUpdatesNeverLeaveStalePixels) {
  std::mt19937 random(7);
  const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  const auto any_color = [&] { return kit::WithAlpha(random(), pick(2) ? kit::kOpaque : 0x60); };
  View& stage = AddBox(layer(), {0, 0, 200, 200}, 0);
  stage.SetWindowRoot(true);
  std::vector<Weak<View>> views;

  for (int round = 0; round < 400; ++round) {
    // RemoveFromParent can destroy a view along with those inside it; their weak references turn
    // null and are dropped here.
    std::erase(views, nullptr);
    // The compiler chooses the order in which these picks are made, so the same seed can give
    // another run under another compiler.
    const auto place = kit::IntRect::FromXYWH(pick(80) - 20, pick(80) - 20, pick(120), pick(120));
    if (views.size() < 14) {
      View& parent = views.empty() || pick(3) == 0 ? stage : *views[pick(views.size())];
      views.push_back(pick(2) ? &AddBox(parent, place, any_color()) : &parent.Add<Painter>(place).GetView());
    }
    // The list can't be empty here, as one of fewer than 14 has just grown; pick(0) would divide
    // by zero.
    View& view = *views[pick(views.size())];
    const std::function<void()> changes[] = {
        [&] {
          view.SetPosition({place.left, place.top});
        },
        [&] { view.SetSize(place.width(), place.height()); },
        [&] { view.SetBackgroundColor(any_color()); },
        [&] { view.SetVisible(pick(3) != 0); },
        [&] { view.SetAlpha(pick(2) ? kit::kOpaque : 100); },
        [&] { view.SetWindowRoot(!view.GetWindowRoot()); },
        [&] { view.SetRotation(90 * pick(2)); },
        [&] { view.SetFlattened(pick(3) == 0); },
        [&] { view.Raise(); },
        [&] { view.Lower(); },
        [&] { view.RemoveFromParent(); },
    };
    const int change = pick(std::size(changes));
    // Now and then the change is made in a batch, of the view's own subtree or of another.
    std::optional<ChangeBatch> batch;
    if (pick(3) == 0) batch.emplace(pick(2) ? stage : *views[pick(views.size())]);
    changes[change]();
    // The batch has to end before the snapshot, so that the change has taken effect in it.
    batch.reset();
    const bed::Picture pieced = Snapshot(stage.GetBounds());
    stage.ReleaseSurfaces();
    stage.InvalidateRect();
    ASSERT_TRUE(Snapshot(stage.GetBounds()) == pieced) << "round " << round << ", change " << change;
  }
}

}  // namespace
}  // namespace ovi
