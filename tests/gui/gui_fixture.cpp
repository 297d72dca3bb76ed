/*
 * Sets up the simulated board, runs a GuiApp on it in the background and gives tests the means to
 * build controls, point at them and read the screen. The constructor installs the board before it
 * looks up the protocols that the application is built on, and the destructor ends the loop before
 * the members go.
 */
#include "tests/gui/gui_fixture.h"

#include "core/hooks.h"
#include "gui/framework/font_table.h"
#include "platform/protocols.h"
#include "platform/uefi/graphics_output.h"
#include "textui/key_input.h"

namespace ovi {

Position CenterOf(const View& view) {
  return {view.GetAbsX() + view.GetWidth() / 2, view.GetAbsY() + view.GetHeight() / 2};
}

GuiTest::GuiTest(board::Omitted omitted, std::optional<bed::Resolution> resolution) {
  bed::SetDisplayModes({resolution.value_or(bed::Resolution{GuiApp::kReferenceWidth, GuiApp::kReferenceHeight})});
  bed::InstallBoard(omitted);
  Hook<HookId::KeyToAction>().Register({KeyToAction});
  LoadFvDataFiles();
  image_file_.emplace();
  // A board may omit the pointer. Then pointer_ stays empty and the application gets null.
  if (auto* pointer = LocateProtocol<efi::CursorPointerProtocol>()) {
    (void)pointer->SetRange(pointer, 0, 0, bed::Screen().width, bed::Screen().height);
    pointer_.emplace(*pointer);
  }
  app_ = std::make_unique<GuiApp>(*LocateProtocol<efi::GraphicsOutputProtocol>(), pointer_ ? &*pointer_ : nullptr);
  // Comes last, as the loop uses everything set up above.
  bed::Start([this] { app_->Run(); });
}

GuiTest::~GuiTest() {
  // Both stops are requested again at each check, so a modal loop entered after the first request
  // ends too. The loop must be over before app_ is destroyed.
  const bool ended = bed::RunUntil([this] {
    app_->Stop();
    app_->StopModalLoop();
    return bed::Finished();
  });
  EXPECT_TRUE(ended) << "the loop does not end";
}

void GuiTest::Enable(ItemControl& control, ControlState state) {
  control.SetState(state);
  control.RegisterFocusable();
}

std::vector<ItemReport>& GuiTest::Record(ItemControl& control) {
  // Each list has its own allocation, so the reference held by the callback stays valid when
  // records_ grows.
  std::vector<ItemReport>& reports = *records_.emplace_back(std::make_unique<std::vector<ItemReport>>());
  control.SetCallback([&reports](ItemReport& report) { reports.push_back(report); });
  return reports;
}

View& GuiTest::AddBox(View& parent, const kit::IntRect& place, kit::Color color) {
  View& box = parent.CreateChild();
  box.SetPosition({place.left, place.top});
  box.SetSize(place.width(), place.height());
  box.SetBackgroundColor(color);
  return box;
}

void GuiTest::Draw() { bed::RunFor(Milliseconds(30)); }

void GuiTest::ClickOn(const View& view) { bed::Click(CenterOf(view).x, CenterOf(view).y); }

void GuiTest::HoverOver(const View& view) { bed::MovePointer(CenterOf(view).x, CenterOf(view).y); }

// The alpha read from the display is replaced, so that results compare equal to opaque colour
// constants.
kit::Color GuiTest::ScreenPixel(int x, int y) { return kit::WithAlpha(bed::Screen().At(x, y), kit::kOpaque); }

bed::Picture GuiTest::Snapshot(const kit::IntRect& area) {
  View& cursor = app_->GetCursorView();
  const bool cursor_shown = cursor.GetVisible();
  cursor.SetVisible(false);
  // Hiding the cursor reaches the display with the next drawing. Afterwards its visibility is
  // restored without drawing again.
  Draw();
  const bed::Picture picture = bed::Screen().Crop(area.left, area.top, area.width(), area.height());
  cursor.SetVisible(cursor_shown);
  return picture;
}

std::vector<ItemEvent> TakeEvents(std::vector<ItemReport>& reports) {
  std::vector<ItemEvent> events;
  // The exchange empties the caller's list before the loop starts, and the loop works on the old
  // contents.
  for (const ItemReport& report : std::exchange(reports, {})) events.push_back(report.event);
  return events;
}

}  // namespace ovi
