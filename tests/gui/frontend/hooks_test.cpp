/*
 * Tests the points where the board's firmware and other drivers reach into setup: a board variable
 * that blanks the prompt, a reset requested through a protocol, and the calls of ExtProtocol.
 * Board variables and requests are put in place before the machine starts, while the protocol is
 * called as a foreign driver would call it, during a run or after it.
 */
#include <algorithm>

#include "base/bytes.h"
#include "core/hii_strings.h"
#include "core/languages.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/items/theme.h"
#include "platform/board/board_item_control.h"
#include "platform/board/ext_protocol.h"
#include "platform/board/pending_reset.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "resources/strings/frontend.h"
#include "tests/gui/frontend/plain_setup.h"

namespace ovi::bed {
namespace {

class HooksTest : public PlainSetupTest {
 protected:
  static efi::ExtProtocol& Ext() { return *LocateProtocol<efi::ExtProtocol>(); }

  // Whether the POST screen has anything on it below the logo.
  static bool PostPromptShown(uint8_t show_setup_prompt) {
    efi::BoardItemControl board{};
    board.show_setup_prompt = show_setup_prompt;
    EXPECT_EQ(WriteVariable(efi::kBoardItemControlVariable, efi::kVariableStored, BytesOf(board)), Status::Success);
    StartMachine();
    // The lowest eighth of the screen, rows 672 to 767 at a height of 768. The logo does not reach
    // it, so one pixel that is not black means a prompt.
    const auto bottom = Screen().Crop(0, Screen().height * 7 / 8, Screen().width, Screen().height / 8);
    return std::any_of(bottom.pixels.begin(), bottom.pixels.end(), [](uint32_t pixel) { return pixel != 0; });
  }
};

TEST_F(HooksTest, TheBoardMayHaveTheSetupPromptBlanked) {
  for (const Resolution display : {Resolution{1024, 768}, Resolution{3840, 2160}}) {
    for (const uint8_t show : {1, 0}) {
      // Every combination needs a machine of its own, since the variable and the display are set
      // up before it starts.
      InEarlierBoot([&] {
        SetDisplayModes({display});
        EXPECT_EQ(PostPromptShown(show), show != 0) << display.width;
      });
    }
  }
}

TEST_F(HooksTest, APendingResetIsDoneOnceTheScreenIsUp) {
  // The driver works on this very object and clears its pending field, so it has to live until the
  // end of the test.
  efi::PendingResetProtocol request{1, static_cast<uint8_t>(efi::ResetType::Warm)};
  EXPECT_EQ(InstallProtocol(request), Status::Success);
  StartMachine();
  EXPECT_EQ(ResetSeen(), efi::ResetType::Warm);
  EXPECT_EQ(request.pending, 0);
}

TEST_F(HooksTest, OtherDriversWriteStraightIntoTheCache) {
  EnterSample();
  void* buffer = nullptr;
  size_t size = 0;
  EXPECT_EQ(Ext().FindVariableBuffer(u"Other", &SampleForms::kGuid, &buffer, &size), Status::NotFound);
  ASSERT_EQ(Ext().FindVariableBuffer(u"Sample", &SampleForms::kGuid, &buffer, &size), Status::Success);
  EXPECT_EQ(size, SampleForms::kSize);

  efi::SharedSetupTables tables{};
  ASSERT_EQ(Ext().Init(&tables), Status::Success);
  // The first word is the number of variables, and the words after it are the byte offsets of
  // their records. The values table has the same order, so an index found there by its buffer also
  // fits the list.
  const auto* list = static_cast<const uint32_t*>(tables.variable_list);
  uint32_t index = 0;
  while (index < list[0] && tables.values[index].buffer != buffer) ++index;
  ASSERT_LT(index, list[0]);
  // The offset is in bytes but the pointer steps in words, so 40 bytes are 10 steps.
  const auto* record = reinterpret_cast<const efi::SharedVariable*>(list + list[1 + index] / sizeof(uint32_t));
  EXPECT_EQ(std::u16string(record->name), u"Sample");

  // Written past all of setup's functions; the save must pick it up from the buffer nonetheless.
  tables.values[index].buffer[kFan] = 1;
  CarryOut(ConfirmAction::Save);
  // The caller owns the returned pool memory, and PoolPtr frees it.
  const PoolPtr<uint8_t> stored(static_cast<uint8_t*>(Ext().VarGetNvram(index, &size)));
  EXPECT_EQ(stored.get()[kFan], 1);

  stored.get()[kFan] = 2;
  EXPECT_EQ(Ext().VarSetNvram(index, stored.get(), size), Status::Success);
  EXPECT_EQ(forms_.Stored()[kFan], 2);
  // The count is the first index past the end: with three variables, 0 to 2 are valid and 3 is
  // not.
  EXPECT_EQ(Ext().VarSetNvram(list[0], stored.get(), size), Status::InvalidParameter);
  EXPECT_EQ(Ext().VarGetNvram(list[0], &size), nullptr);
}

struct ProfilePage : Page, ProfilePageRole {
  explicit ProfilePage(SetupRun& run) : Page(run) { run.roles().profile_page = this; }

  Page* Prepare(efi::ProfileCallback) override {
    Build({.type = LayoutTypeId::PageContainer, .style = {theme::kPageBackground}});
    root().Append({.type = LayoutTypeId::Button, .style = {theme::kButton}}).SetText(u"Exit").OnPress([this] {
      run().app().StopModalLoop();
    });
    return this;
  }
  bool IsLeft() const override { return true; }
};

TEST_F(HooksTest, TheProfilePageIsLentToADriverWhenThereIsADrive) {
  EnterSample();
  Status status = Status::NotStarted;
  // The call returns only after its dialog or page is closed, so status is checked after that.
  const auto launch = [&] { status = Ext().LaunchOcProfile([](auto...) { return efi::ProfileResult::Success; }); };
  WithinSetup(launch);
  EXPECT_TRUE(Shows(u"Unable to launch O.C. Profile"));
  PressEnter();
  EXPECT_EQ(status, Status::LoadError);

  The<ProfilePage>();
  WithinSetup(launch);
  EXPECT_TRUE(The<ProfilePage>().IsCurrent());
  ClickText(u"Exit");
  EXPECT_EQ(status, Status::Success);
  EXPECT_EQ(FocusedPrompt(), u"Fan");
}

TEST_F(HooksTest, TheProtocolOutlastsTheRunButNotItsDialogs) {
  EnterSample();
  CarryOut(ConfirmAction::ExitWithoutSaving);
  ASSERT_TRUE(Boots());
  char16_t text[4] = {};
  // The protocol can still be found and called after the run. Without a run there is nothing to
  // draw a dialog on, so the call has to return an error.
  EXPECT_EQ(Ext().ShowEditBox(nullptr, 0, 0, text, std::size(text)), Status::NotReady);
}

TEST_F(HooksTest, AStringCanBeOverwrittenInAllLanguages) {
  InstallBoard();
  EXPECT_EQ(LoadDriver(), Status::Success);
  // Of 2000 characters, 1023 are kept in each language.
  HiiSetStringAllLanguages(nullptr, StringId::EditBoxTitle, std::u16string(2000, u'x'));
  ASSERT_EQ(Languages().size(), 9u);
  for (const LanguageEntry& language : Languages()) {
    EXPECT_EQ(HiiGetStringForLanguage(nullptr, StringId::EditBoxTitle, language.code), std::u16string(1023, u'x'));
  }
}

}  // namespace
}  // namespace ovi::bed
