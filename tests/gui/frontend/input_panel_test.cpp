/*
 * Tests the on-screen panel that types into setup's fields, first the board's own and then a
 * foreign one built from a table of functions. Setup opens the panel when a field is clicked,
 * draws a frame around it and hands it a display and a pointer that are confined to its window.
 * The tests find the panel through its protocol and judge it by screen pixels, by field values and
 * by what setup passed to it.
 */
#include "platform/board/input_panel.h"

#include "gui/framework/gui_app.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "platform/protocols.h"
#include "tests/gui/frontend/setup_fixture.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;
using Panel = efi::InputPanelProtocol;

constexpr std::u16string_view kRatio = u"CPU Core Ratio";
constexpr uint32_t kFrameColor = 0xF08040;

Panel& ThePanel() { return *LocateProtocol<Panel>(); }

Position Origin() {
  uint32_t x = 0, y = 0;
  // The protocol takes y before x.
  EXPECT_EQ(ThePanel().GetOrigin(&ThePanel(), 0, &y, &x), Status::Success);
  return {static_cast<int>(x), static_cast<int>(y)};
}

bool FrameIsShown() {
  Settle();
  // The threshold keeps a few pixels that happen to have this color from passing as a frame.
  return std::count(Screen().pixels.begin(), Screen().pixels.end(), kFrameColor) > 100;
}

void ClickRatioField() {
  ClickText(u"Overclocking");
  Settle();
  ClickText(u"36");
}

// The board's own panel, switched on as its user would.
class OnScreenKeyboardTest : public BedTest {
 protected:
  // The option is saved in one boot and the panel used in the next, so the constructor goes
  // through both.
  OnScreenKeyboardTest() {
    InEarlierBoot([] {
      EnterSetup();
      ClickText(u"Tool");
      Settle();
      Choose(u"On-Screen Keyboard", u"Enabled");
      Press(ScanCode::F10);
      PressEnter();
      EXPECT_TRUE(ResetSeen());
    });
    EnterSetup();
  }

  // Keys are 40 by 32 pixels and are hit in the middle: column 1, row 2 lies at 60, 80 from the
  // origin.
  static void ClickKey(int column, int row) { Click(Origin().x + 20 + 40 * column, Origin().y + 16 + 32 * row); }
  static testing::AssertionResult WindowMatches(const std::string& picture, int columns) {
    MovePointer(0, 0);
    Settle();
    // Takes in the frame, 2 pixels to the left and 26 above the origin. Three columns give a width
    // of 127.
    return MatchesPicture(picture, Screen().Crop(Origin().x - 2, Origin().y - 26, 40 * columns + 7, 159));
  }
  // Grabs the frame 50 to the right of the origin and 10 above it, so the origin ends at x - 50, y
  // + 10: a drag to 250, 290 puts it at 200, 300. A drag to 3, 3 would give -47, 13 and is held at
  // 2, 26, where the whole frame is still on the screen.
  static void DragFrameTo(int x, int y) { Drag(Origin().x + 50, Origin().y - 10, x, y); }
};

TEST_F(OnScreenKeyboardTest, TypesANumberAndCanBeMovedMeanwhile) {
  ClickRatioField();
  ClickKey(0, 1);
  EXPECT_EQ(ValueBeside(kRatio), u"4");

  // Half a number is out of range: moving the panel must not commit it.
  DragFrameTo(250, 290);
  EXPECT_EQ(Origin(), (Position{200, 300}));
  EXPECT_TRUE(WindowMatches("input_panel_digits", 3));
  DragFrameTo(3, 3);
  EXPECT_EQ(Origin(), (Position{2, 26}));

  // The panel now lies over the tabs, which must not feel its clicks.
  ClickKey(1, 2);
  // This key ends the edit, and the panel goes with it. The 4 from before the moves and the 2 make
  // 42.
  ClickKey(2, 3);
  EXPECT_FALSE(FrameIsShown());
  Press(ScanCode::F10);
  EXPECT_TRUE(ShowsPart(u"CPU Core Ratio [36]->[42]"));
}

TEST_F(OnScreenKeyboardTest, TypesATextAndGoesWithTheFocus) {
  MoveFocusTo(u"Asset Tag");
  // Focus alone does not open the panel; it takes a click on the field.
  EXPECT_FALSE(FrameIsShown());
  ClickView(*TheRun().app().GetFocusGroup().GetFocusedView());
  ClickKey(0, 3);
  EXPECT_TRUE(WindowMatches("input_panel_letters", 11));
  for (const auto& [column, row] : {std::pair{0, 2}, {4, 3}, {0, 1}, {10, 0}, {10, 1}, {0, 0}}) ClickKey(column, row);
  EXPECT_EQ(ValueBeside(u"Asset Tag"), u"Av-1");

  Press(ScanCode::Up);
  EXPECT_FALSE(FrameIsShown());
  EXPECT_FALSE(ThePanel().active);
}

using InputPanelTest = BedTest;

TEST_F(InputPanelTest, AFreshBoardHasNoneAndItsFieldsWorkAsEver) {
  EnterSetup();
  ClickRatioField();
  EXPECT_FALSE(FrameIsShown());
  Type(u"42");
  PressEnter();
  Press(ScanCode::F10);
  EXPECT_TRUE(ShowsPart(u"CPU Core Ratio [36]->[42]"));
}

// A white square, which the test draws on as another maker's panel might.
class ForeignPanelTest : public BedTest {
 protected:
  static constexpr int kLeft = 100;
  static constexpr int kTop = 500;
  static constexpr int kSide = 50;
  static constexpr uint32_t kWhite = 0xFFFFFF;

  ForeignPanelTest() {
    // Fits every member that only has to succeed, whatever its parameters.
    constexpr auto accept = [](auto...) { return Status::Success; };
    // Static, because the installed protocol must outlive the constructor. The functions are plain
    // pointers without an object, so what they record goes into static members.
    static Panel panel = {
        .Start = accept,
        .Show = [](Panel* self) { return Set(self->active, true); },
        .Hide = [](Panel* self) { return Set(self->active, false); },
        .SetInputMode = accept,
        .GetSize = [](Panel*, uint32_t* width, uint32_t* height) { return Set(*width, *height = kSide); },
        .SetOrigin = accept,
        .GetOrigin = [](Panel*, uint32_t, uint32_t* y, uint32_t* x) { return (void)Set(*y, kTop), Set(*x, kLeft); },
        .SetPointer = [](Panel*, efi::CursorPointerProtocol* given) { return Set(pointer_, given); },
        .Release = [](Panel*) { return Set(released_, true); },
        .SetGraphicsOutput = [](Panel*, efi::GraphicsOutputProtocol* given, auto) { return Set(display_, given); },
        .GetPixels =
            [](Panel*, efi::BltPixel* pixels) {
              std::fill_n(pixels, kSide * kSide, efi::BltPixel{0xFF, 0xFF, 0xFF, 0});
              return Status::Success;
            },
    };
    EXPECT_EQ(InstallProtocol(panel), Status::Success);
    EnterSetup();
    ClickRatioField();
  }

  // T comes from the field alone, so a plain int such as kSide is converted to the field's type
  // and causes no conflict.
  template <typename T>
  static Status Set(T& field, std::type_identity_t<T> value) {
    field = value;
    return Status::Success;
  }
  static Status Write(void* pixels, size_t x, size_t y, size_t side) {
    return display_->Blt(display_, static_cast<efi::BltPixel*>(pixels), efi::BltOperation::BufferToVideo, 0, 0, x, y,
                         side, side, 0);
  }
  static Status Read(void* pixels, size_t x, size_t y, size_t side) {
    return display_->Blt(display_, static_cast<efi::BltPixel*>(pixels), efi::BltOperation::VideoToBuffer, x, y, 0, 0,
                         side, side, 0);
  }

  static inline efi::GraphicsOutputProtocol* display_ = nullptr;
  static inline efi::CursorPointerProtocol* pointer_ = nullptr;
  static inline bool released_ = false;
};

TEST_F(ForeignPanelTest, ItsRectanglesAreClippedToItsWindow) {
  // Two rows of two. One pixel left of and above the window only the 4 falls inside, at its first
  // corner; at the opposite corner it is only the 1.
  uint32_t pixels[] = {1, 2, 3, 4};
  EXPECT_EQ(Write(pixels, kLeft - 1, kTop - 1, 2), Status::Success);
  EXPECT_EQ(Write(pixels, kLeft + kSide - 1, kTop + kSide - 1, 2), Status::Success);
  // Adding the side to this position would overflow. The call must still succeed and draw nothing.
  EXPECT_EQ(Write(pixels, SIZE_MAX, SIZE_MAX, 2), Status::Success);
  Settle();
  EXPECT_EQ(Screen().Crop(kLeft - 1, kTop, 3, 1).pixels, (std::vector{kFrameColor, 4u, kWhite}));
  EXPECT_EQ(Screen().Crop(kLeft + kSide - 2, kTop + kSide - 1, 3, 1).pixels, (std::vector{kWhite, 1u, kFrameColor}));

  uint32_t read[] = {9, 9, 9, 9};
  EXPECT_EQ(Read(read, kLeft - 1, kTop, 2), Status::Success);
  // The left column lies outside the window, and its 9s stay as they were. The mask drops the
  // fourth byte of a pixel, which is no color.
  EXPECT_EQ((std::vector{read[0], read[1] & kWhite, read[2], read[3] & kWhite}), (std::vector{9u, 4u, 9u, kWhite}));
  EXPECT_EQ(Read(nullptr, kLeft, kTop, 2), Status::InvalidParameter);

  std::vector<uint32_t> whole(kSide * kSide, 7);
  // A rectangle of the panel's full size at 0, 0 is taken as the whole window and lands at its
  // place on the screen.
  EXPECT_EQ(Write(whole.data(), 0, 0, kSide), Status::Success);
  Settle();
  EXPECT_EQ(Screen().Crop(kLeft, kTop, kSide, kSide).pixels, whole);
  // The same rectangle without pixels takes the window off the screen.
  EXPECT_EQ(Write(nullptr, 0, 0, kSide), Status::Success);
  EXPECT_FALSE(FrameIsShown());
}

TEST_F(ForeignPanelTest, ItHasThePointerOnlyOverItself) {
  MovePointer(kLeft + 1, kTop + 1);
  HoldButton(Button::Left);
  // Kept because setup sets pointer_ to null later, while a panel may go on calling the old one.
  efi::CursorPointerProtocol* const pointer = pointer_;
  ASSERT_TRUE(pointer);
  int32_t x = 0, y = 0, z = 0;
  efi::PointerButton button{};
  EXPECT_EQ(pointer->GetPosition(pointer, &x, &y, &z), Status::Success);
  EXPECT_EQ(pointer->GetButtons(pointer, &button), Status::Success);
  EXPECT_EQ(std::tuple(x, y, button), std::tuple(kLeft + 1, kTop + 1, efi::PointerButton::Left));

  HoldButton(Button::None);
  // The window's first column no longer counts as being over the panel: 101 has the pointer, 100
  // does not.
  MovePointer(kLeft, kTop + 1);
  EXPECT_FALSE(pointer_);
  EXPECT_EQ(pointer->GetPosition(pointer, &x, &y, &z), Status::NotReady);
  EXPECT_EQ(pointer->GetButtons(pointer, &button), Status::NotReady);

  // Bad arguments are reported even while the pointer is elsewhere, ahead of NotReady.
  EXPECT_EQ(pointer->GetPosition(pointer, nullptr, &y, &z), Status::InvalidParameter);
  EXPECT_EQ(pointer->GetPosition(pointer, &x, nullptr, nullptr), Status::InvalidParameter);
  EXPECT_EQ(pointer->GetButtons(pointer, nullptr), Status::InvalidParameter);

  EXPECT_EQ(ThePanel().Hide(&ThePanel()), Status::Success);
  // Set to Left so that the last check shows the call clearing it, although it returns an error.
  button = efi::PointerButton::Left;
  EXPECT_EQ(pointer->GetPosition(pointer, &x, &y, nullptr), Status::Unsupported);
  EXPECT_EQ(pointer->GetButtons(pointer, &button), Status::NotReady);
  EXPECT_EQ(button, efi::PointerButton::None);
}

TEST_F(ForeignPanelTest, OneThatOpenedItselfMakesWayForAMessageAndIsReleasedWithTheRun) {
  // Leaving the field closes the panel that was opened for it, so the Show below is the panel's
  // own doing.
  Press(ScanCode::Up);
  EXPECT_EQ(ThePanel().Show(&ThePanel()), Status::Success);
  // The panel is hidden while the message is open and comes back when it is closed.
  WithinSetup([] { The<ConfirmBox>().ShowMessageBox(u"Title", u"Message"); });
  EXPECT_FALSE(ThePanel().active);
  PressEnter();
  EXPECT_TRUE(FrameIsShown());

  // It was not opened for the field, so it outlasts the edit.
  ClickText(u"36");
  PressEnter();
  EXPECT_TRUE(FrameIsShown());

  TheRun().Stop();
  RunUntil([] { return !SetupRun::Active(); });
  // Setup also takes back the display and the pointer by passing null, so the panel holds nothing
  // of a run that has ended.
  EXPECT_TRUE(released_ && !ThePanel().active && !display_ && !pointer_);
}

}  // namespace
}  // namespace ovi::bed
