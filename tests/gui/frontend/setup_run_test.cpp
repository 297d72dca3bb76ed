#include "base/bytes.h"
#include "boot/run_to_boot_state.h"
#include "core/flow_state.h"
#include "core/setup_entry.h"
#include "core/variables/variable_cache.h"
#include "gui/framework/font_table.h"
#include "gui/framework/image_cache.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/run/setup_settings.h"
#include "platform/board/boot_flow.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"
#include "platform/uefi/hii_config.h"
#include "tests/gui/frontend/plain_setup.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;

constexpr uint16_t kResetControl = 0xCF9;

// Takes a role, and shows the role's name.
class NamedPage : public Page, public ToolRole, public EntryRole {
 public:
  Page& page() override { return *this; }
  void Open() override {
    Build({.type = LayoutTypeId::PageContainer, .style = {theme::kPageBackground}});
    root().Append({.type = LayoutTypeId::Button, .style = {theme::kButton}}).SetText(name_);
    Enter();
  }

 protected:
  NamedPage(SetupRun& run, const char16_t* name) : Page(run), name_(name) {}

 private:
  const char16_t* name_;
};

struct Flash : NamedPage {
  explicit Flash(SetupRun& run) : NamedPage(run, u"Flash") { run.roles().flash_utility = this; }
};
struct Ovi : NamedPage {
  explicit Ovi(SetupRun& run) : NamedPage(run, u"Ovi") { run.roles().ovi_page = this; }
};
struct Review : NamedPage {
  explicit Review(SetupRun& run) : NamedPage(run, u"Review") { run.roles().save_review = this; }
};

// Chooses what the test says, and keeps the count of what it was offered.
struct ScriptedMenu : RunComponent, MenuPopupRole {
  static inline std::optional<uint16_t> choice;
  static inline size_t offered = 0;

  explicit ScriptedMenu(SetupRun& run) : RunComponent(run) { run.roles().menu_popup = this; }
  Result<uint16_t> ShowMenuPopup(efi::HiiHandle, StringToken, StringToken, std::span<efi::MenuItem> items) override {
    offered = items.size();
    return choice ? Result<uint16_t>(*choice) : Status::Unsupported;
  }
};

void InstallAllRoles(SetupRun& run) {
  InstallPlainPages(run);
  run.Get<Flash>();
  run.Get<Ovi>();
  run.Get<Review>();
  run.Get<ScriptedMenu>();
}

using RunTest = PlainSetupTest;

TEST_F(RunTest, HotKeysOpenTheirBoxesWithTheFocusOnOk) {
  EnterSample(InstallAllRoles);
  EXPECT_EQ(Screen().height, 768);
  EXPECT_EQ(RunToBoot().post_state, PostState::SetupRunning);

  const std::pair<ScanCode, const char16_t*> boxes[] = {{ScanCode::F1, u"General Help"},
                                                        {ScanCode::F2, u"Load Previous Values?"},
                                                        {ScanCode::F5, u"Load Optimized Defaults?"},
                                                        {ScanCode::Escape, u"Quit without saving?"}};
  for (const auto& [key, text] : boxes) {
    Press(key);
    EXPECT_TRUE(Shows(text));
    EXPECT_EQ(FocusedText(), u"Ok");
    if (key == ScanCode::F1) EXPECT_TRUE(PopupMatches("general_help"));
    // They are for the pages, not for a box on top.
    Press(ScanCode::F10);
    Press(ScanCode::F5);
    EXPECT_TRUE(Shows(text));
    ClickText(u"Cancel");
    EXPECT_EQ(FocusedPrompt(), u"Fan");
  }

  Press({ScanCode::F10, efi::kLeftShift});
  Press(ScanCode::F11);
  EXPECT_TRUE(Shows(u"Fan"));
  Press(ScanCode::F10);
  EXPECT_TRUE(Shows(u"Review"));
}

TEST_F(RunTest, TheStartMenuLeadsBackToTheSameRun) {
  int forms_opened = 0;
  forms_.on_callback = [&](const SampleForms::Call& call) {
    forms_opened += call.action == efi::CallbackAction::FormOpen;
    return Status::Unsupported;
  };
  EnterForm(
      [&](board::IfrBuilder& ifr) { forms_.Level(ifr, forms_.Question(u"Fan", kFan, efi::IfrQuestion::kCallback)); });
  Choose(u"Fan", u"High");
  Press(ScanCode::Escape);
  PressEnter();
  ASSERT_TRUE(Shows(u"Start menu"));
  Press(ScanCode::F5);
  ClickText(u"Setup");
  EXPECT_EQ(ValueBeside(u"Fan"), u"Off");
  EXPECT_EQ(forms_opened, 1);
}

TEST_F(RunTest, OpensOnTheOviPageWhenTheSettingSaysSo) {
  InEarlierBoot([&] {
    EnterSample(InstallAllRoles);
    ASSERT_TRUE(Shows(u"Fan"));
    FindVariableBuffer(efi::kSetupVariableName,
                       efi::kSetupVariableGuid)[offsetof(efi::SetupVariable, start_in_ovi_mode)] = 1;
    CarryOut(ConfirmAction::SaveAndExit);
  });
  EnterSample(InstallAllRoles);
  EXPECT_TRUE(Shows(u"Ovi"));
  Press(ScanCode::Escape);
  Press(ScanCode::F2);
  EXPECT_TRUE(Shows(u"Ovi"));
  Press(ScanCode::F5);
  EXPECT_TRUE(Shows(u"Load Optimized Defaults?"));
}

TEST_F(RunTest, AModeThatIsSetAlreadyIsOnlyCleared) {
  const size_t sets = ModeSets();
  EnterSample(InstallAllRoles);
  EXPECT_TRUE(Shows(u"Fan"));
  EXPECT_EQ(ModeSets(), sets);
}

TEST_F(RunTest, RecoveryOpensTheFlashUtilityWithoutLoadingTheForms) {
  SetBootMode(efi::BootMode::Recovery);
  EnterSample(InstallAllRoles);
  EXPECT_TRUE(Shows(u"Flash"));
  EXPECT_FALSE(TheRun().has_built_model());
}

TEST_F(RunTest, AnUpdateRequestOpensTheFlashUtilityEvenWithoutForms) {
  EXPECT_EQ(WriteVariable(efi::kEnterOviUpdateVariable, efi::kVariableStored, BytesOf(uint8_t{1})), Status::Success);
  EnterSetup(InstallAllRoles, {"main-formset"});
  EXPECT_TRUE(Shows(u"Flash"));
}

TEST_F(RunTest, WithoutAnyFormTheMachineBoots) {
  PressDuringPost(ScanCode::Delete, InstallPlainPages, {"main-formset", "option-removal", "raid"});
  EXPECT_TRUE(Boots());
  EXPECT_TRUE(SetupEntered());
}

TEST_F(RunTest, WithoutAPointerTheMachineBoots) {
  PressDuringPost(ScanCode::Delete, InstallPlainPages, {"pointer"});
  EXPECT_TRUE(Boots());
}

TEST_F(RunTest, WorksWithoutItsImagesAndFonts) {
  for (const Guid& file : {kGuiImageFileGuid, kRegularFont, kBoldFont, kCondensedFont}) RemoveVolumeFile(file);
  EnterSample(InstallPlainPages, {"image-data"});
  Choose(u"Fan", u"Low");
  CarryOut(ConfirmAction::SaveAndReset);
  EXPECT_EQ(forms_.Stored()[kFan], 1);
}

TEST_F(RunTest, TheScreenIsClearedBeforeAResetThatThePortMayAskFor) {
  Hardware().ports[kResetControl] = 0x08;
  EnterSample();
  CarryOut(ConfirmAction::ResetWithoutSaving);
  const std::vector<PortWrite>& writes = Hardware().port_writes;
  EXPECT_NE(std::find(writes.begin(), writes.end(), PortWrite{kResetControl, 0x0E}), writes.end());
  EXPECT_EQ(Screen().At(512, 400), 0u);
}

TEST_F(RunTest, TheBootMenuKeyBootsTheChoice) {
  Drive::Attach({.label = u"Stick"}).Put(kDefaultLoader, OperatingSystem("stick"));
  ScriptedMenu::choice = 1;
  PressDuringPost(ScanCode::F8, InstallAllRoles);
  EXPECT_TRUE(Boots("stick"));
  EXPECT_EQ(ScriptedMenu::offered, 3u);
}

TEST_F(RunTest, TheBootMenusLastEntryEntersSetup) {
  ScriptedMenu::choice = 1;
  PressDuringPost(ScanCode::F8, InstallAllRoles);
  ASSERT_TRUE(RunUntil([] { return InSetup() && TheRun().AdvancedPageShown(); }));
  EXPECT_TRUE(LaunchedNames().empty());
}

TEST_F(RunTest, SendFormRunsAgainAndAgainAndLeavesNothingBehind) {
  forms_.Write([&](board::IfrBuilder& ifr) { forms_.Level(ifr, forms_.Question(u"Fan", kFan)); });
  InstallBoard();
  ASSERT_EQ(LoadDriver(), Status::Success);
  TheFrontEnd().SetPageInstaller(InstallPlainPages);
  const efi::PostServicesProtocol& post = *LocateProtocol<efi::PostServicesProtocol>();
  const Bytes text_services = ToVector(BytesOf(post));

  const auto visit = [&] {
    Start([&] {
      auto* browser = LocateProtocol<efi::FormBrowser2Protocol>();
      const efi::HiiHandle handle = forms_.hii_handle();
      EXPECT_EQ(browser->SendForm(browser, &handle, 1, nullptr, 0, nullptr, nullptr), Status::Success);
    });
    ASSERT_TRUE(RunUntil(InSetup));
    EXPECT_FALSE(SameBytes(BytesOf(post), text_services));
    Choose(u"Fan", u"High");
    Press(ScanCode::F1);
    PressEnter();
    CarryOut(ConfirmAction::ExitWithoutSaving);
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(SameBytes(BytesOf(post), text_services));
  };

  visit();
  const Holdings holdings = CurrentHoldings();
  const size_t heap = HeapBytes();
  for (int run = 1; run < 5; ++run) visit();
  // The bed itself keeps a few records of each run.
  EXPECT_LE(HeapBytes(), heap + 512);
  EXPECT_EQ(CurrentHoldings(), holdings);
}

}  // namespace
}  // namespace ovi::bed
