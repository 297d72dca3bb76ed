#include "base/bytes.h"
#include "board/main_formset/forms.h"
#include "core/variables/variable_cache.h"
#include "gui/frontend/review/change_log.h"
#include "gui/frontend/review/settings_diff.h"
#include "tests/driver/setup_run.h"
#include "tests/gui/frontend/advanced_fixture.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;
using SaveReviewTest = SetupTest;

constexpr std::u16string_view kNoChanges = u"You have not made any changes to the BIOS settings.";
constexpr std::u16string_view kDateLine = u"[2026/03/14 10:30:00]";
constexpr std::u16string_view kFastBootLine = u"Fast Boot [Disabled]->[Enabled]";

void SaveFastBoot() {
  EnterSetup();
  OpenTab(u"Boot");
  Choose(u"Fast Boot", u"Enabled");
  Press(ScanCode::F10);
  EXPECT_TRUE(Shows(kFastBootLine));
  PressEnter();
  EXPECT_TRUE(ResetSeen());
}

TEST_F(SaveReviewTest, AChangeIsListedSavedAndShownAfterTheRestart) {
  InEarlierBoot(SaveFastBoot);
  EXPECT_EQ(*ReadVariable(kChangeLogVariable),
            ByteWriter().TerminatedUtf16(kDateLine).TerminatedUtf16(kFastBootLine).Finish());

  // A save without changes leaves the log alone.
  InEarlierBoot([] {
    EnterSetup();
    Press(ScanCode::F10);
    EXPECT_TRUE(Shows(kNoChanges));
    ClickText(u"Ok");
    EXPECT_TRUE(ResetSeen());
  });

  EnterSetup();
  OpenTab(u"Boot");
  EXPECT_EQ(ValueBeside(u"Fast Boot"), u"Enabled");
  ClickText(u"Last Modified");
  EXPECT_TRUE(Shows(kDateLine));
  EXPECT_TRUE(Shows(kFastBootLine));
  EXPECT_TRUE(AdvancedPageMatches("advanced/last_modified"));
  PressEnter();
  EXPECT_TRUE(TheRun().AdvancedPageShown());
}

TEST_F(SaveReviewTest, EachReviewStartsAfresh) {
  EnterSetup();
  Edit(BOARD_FIELD(core_ratio), 40);
  Edit(BOARD_FIELD(audio), 0);
  Press(ScanCode::F10);
  EXPECT_EQ(FocusedText(), u"Ok");
  EXPECT_TRUE(AdvancedPageMatches("advanced/save_review"));
  ClickText(u"Cancel");

  Edit(BOARD_FIELD(audio), 1);
  Press(ScanCode::F10);
  PressEnter();
  EXPECT_EQ(ReadChangeLog(), (Texts{std::u16string(kDateLine), u"CPU Core Ratio [36]->[40]"}));
}

TEST_F(SaveReviewTest, ASaveThatIsRefusedOrFailsLogsNothingAndLosesNoEdit) {
  EnterSetup();
  OpenTab(u"Overclocking");
  Choose(u"CPU Core Voltage", u"Manual");
  Enter(u"Core Voltage Override (mV)", u"1500");
  const auto stored = NvramContents();
  Press(ScanCode::F10);
  PressEnter();
  EXPECT_TRUE(Shows(u"Submit error"));
  PressEnter();
  ASSERT_TRUE(InSetup());
  EXPECT_EQ(NvramContents(), stored);
  EXPECT_EQ(FocusedText(), u"1500");

  Enter(u"Core Voltage Override (mV)", u"1400");
  Press(ScanCode::F10);
  FailCall(Call::SetVariable, Status::DeviceError, {.times = SIZE_MAX});
  PressEnter();
  StopFailing();
  EXPECT_TRUE(ShowsPart(u"could not be stored"));
  // The review is larger than the box, whose page would show its buttons.
  EXPECT_TRUE(AdvancedPageMatches("advanced/save_failed"));
  PressEnter();
  EXPECT_EQ(ReadChangeLog(), Texts{});

  Press(ScanCode::F10);
  PressEnter();
  EXPECT_TRUE(ResetSeen());
  EXPECT_EQ(ReadChangeLog().back(), u"Core Voltage Override (mV) [1200]->[1400]");
}

using SettingsDiffTest = SetupRunTest;

TEST_F(SettingsDiffTest, ListsWhatCanBeSeenInTheWordsOfItsForm) {
  VariableCache before = CurrentValues();
  Edit(Element(BOARD_FIELD(asset_tag), 0), u'A');
  Edit(BOARD_FIELD(base_clock), 110);  // suppressed
  Edit(BOARD_FIELD(soc_voltage_mode), 2);
  Edit(BOARD_FIELD(soc_offset), static_cast<uint16_t>(-25));
  Edit(BOARD_FIELD(sata_hot_plug), 1);  // grayed by the next
  Edit(BOARD_FIELD(sata_controller), 0);
  Edit(BOARD_FIELD(serial_port_base), 0x2E8);
  Edit(BOARD_FIELD(display_order), 0x010203);  // on the service form
  EXPECT_EQ(SettingsDiffCollect(before), (Texts{
                                             u"Asset Tag []->[A]",
                                             u"SoC Voltage [Auto]->[Offset]",
                                             u"SoC Voltage Offset (mV) [0]->[-25]",
                                             u"SATA Controller [Enabled]->[Disabled]",
                                             u"Hot Plug [Disabled]->[Enabled]",
                                             u"Serial Port I/O Address [3f8]->[2e8]",
                                         }));

  // Variables that came after the snapshot have nothing to be compared with.
  before.Resize(0);
  EXPECT_EQ(SettingsDiffCollect(before), Texts{});
}

TEST_F(BedTest, TheChangeLogIsBoundedWhoeverWroteIt) {
  ASSERT_EQ(WriteChangeLog({}, Texts(300, u"line")), Status::Success);
  EXPECT_EQ(ReadChangeLog().size(), 255u);

  ByteWriter foreign;
  foreign.TerminatedUtf16(std::u16string(500, u'x')).Fill(2 * 400);
  EXPECT_EQ(WriteVariable(kChangeLogVariable, efi::kVariableStored, foreign.bytes()), Status::Success);
  EXPECT_EQ(ReadChangeLog().size(), 255u);
  EXPECT_EQ(ReadChangeLog().front(), std::u16string(99, u'x'));

  EXPECT_EQ(WriteVariable(kChangeLogVariable, efi::kVariableStored,
                          ByteWriter().TerminatedUtf16(u"whole").Fill(5, 'y').bytes()),
            Status::Success);
  EXPECT_EQ(ReadChangeLog(), Texts{u"whole"});
}

}  // namespace
}  // namespace ovi::bed
