/*
 * Checks how drivers reach setup through the form browser protocol: SendForm, BrowserCallback and
 * the action requests. The fixture takes the place of the user interface, so a started setup run
 * lands in GuiStart, which opens the forms, runs the step that the test put in during_run_ and
 * cleans up. What the core asks of the interface is noted in order in asked_. Two drivers share
 * the GUID and name of their varstore, so a test can tell whether a request reached the calling
 * driver's own.
 */
#include "core/form_browser.h"

#include "board/form_driver.h"
#include "board/ifr_builder.h"
#include "board/string_table.h"
#include "boot/run_to_boot_state.h"
#include "core/announcements.h"
#include "core/exit_commands.h"
#include "core/flow_state.h"
#include "core/forms/call_context.h"
#include "core/forms/callbacks.h"
#include "core/forms/current_form.h"
#include "core/forms/model_build.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "core/links.h"
#include "core/model/setup_tables.h"
#include "core/setup_entry.h"
#include "core/variables/defaults.h"
#include "core/variables/variable_cache.h"
#include "platform/board/post_services.h"
#include "platform/firmware.h"
#include "tests/driver/setup_run.h"

namespace ovi::bed {
namespace {

constexpr Guid kStoreGuid = MakeGuid("A7C41E90-5B38-4F6D-8207-C9E3B15D64FA");

// Each instance has a form set of its own, with a varstore of the same name.
class StoreDriver : public board::FormDriver {
 public:
  explicit StoreDriver(uint32_t instance, uint8_t question_flags = 0) : FormDriver(Guid{instance}) {
    board::IfrBuilder ifr({.guid = Guid{instance}, .title = 1});
    ifr.Varstore(1, kStoreGuid, "Store", 4);
    ifr.Form(1, 1, [&] { ifr.Numeric({1, 1, 1, 1, 0, question_flags}, {.size = efi::IfrType::Uint32}); });
    AddVarstore(kStore);
    EXPECT_EQ(Publish(ifr.Finish(), board::StringTable().Packages()), Status::Success);
  }

  const ControlRecord& question() const {
    return *std::find_if(Tables().controls.begin(), Tables().controls.end(), [&](const ControlRecord& control) {
      return control.handle == hii_handle() && control.type == ControlType::Numeric;
    });
  }
  Bytes cached() const { return VarGetCachedOrNvram(question().variable); }

 protected:
  static inline const Varstore kStore{kStoreGuid, u"Store", 4};
};

// Counts the reads of its store, and asks for the browser's copy of it while its forms open, as some drivers do.
class CountingDriver : public StoreDriver {
 public:
  CountingDriver(uint32_t instance, int asks) : StoreDriver(instance, efi::IfrQuestion::kCallback), asks_(asks) {}

  int loads = 0;

 protected:
  Bytes Load(const Varstore& varstore) override {
    ++loads;
    return StoreDriver::Load(varstore);
  }
  Status OnCallback(const Call& call) override {
    if (call.action != efi::CallbackAction::FormOpen) return Status::Unsupported;
    // Several asks in one opening must be served from a single read, which is what the count of
    // loads later shows.
    for (int ask = 0; ask < asks_; ++ask) EXPECT_EQ(GetBrowserData(kStore).status(), Status::Success);
    return Status::Success;
  }

 private:
  const int asks_;
};

// Stands for the user interface and for POST, and notes what the core asks of them.
class FormBrowserTest : public BedTest, public FrontEndLink, public PostLink {
 protected:
  FormBrowserTest() {
    LoadQuietDriver();
    Links().front_end = this;
    Links().post = this;
  }

  Status GuiStart() override {
    OpenForms();
    // A test that starts a run has to fill this in first, since calling an empty std::function
    // throws.
    during_run_();
    DriverInitCleanup();
    return Status::Success;
  }
  void SetGopMode1024() override { asked_ += "mode "; }
  void ConfirmResetWithoutSaving() override { asked_ += "reset "; }
  void ConfirmSaveAndExit() override { asked_ += "save "; }
  void ConfirmExitWithoutSaving() override { asked_ += "exit "; }
  void MenuCheckPage() override { asked_ += "leave "; }
  void EnsurePostScreen() override {}
  void CloseKeyPollTimer() override {}
  bool Confirm(const MessageBoxRecord&) override { return true; }

  static Status SendForm(const std::vector<efi::HiiHandle>& handles) {
    return FormBrowser2().SendForm(&FormBrowser2(), handles.data(), handles.size(), nullptr, 0, nullptr, nullptr);
  }

  // The size is in bytes and covers the terminator. A null GUID and name stand for the varstore of
  // the driver being called.
  static Status Set(std::u16string config, const Guid* guid = &kStoreGuid, const char16_t* name = u"Store") {
    size_t size = (config.size() + 1) * sizeof(char16_t);
    return FormBrowser2().BrowserCallback(&FormBrowser2(), &size, config.data(), false, guid, name);
  }

  // Members are built before the constructor's body, so both form sets are published before the
  // setup driver loads.
  StoreDriver first_{1};
  StoreDriver second_{2};
  std::function<void()> during_run_;
  std::string asked_;
};

TEST_F(FormBrowserTest, SendFormShowsOnlyTheFormSetsItIsGivenAndLeavesNothingBehind) {
  EXPECT_EQ(SendForm({}), Status::InvalidParameter);
  // Setup's own package list has no form set to show, which is an error by itself but is skipped
  // when another handle has one.
  EXPECT_EQ(SendForm({DriverHiiHandle()}), Status::NotFound);

  std::vector<efi::HiiHandle> shown;
  during_run_ = [&] {
    EXPECT_EQ(CurrentTpl(), efi::Tpl::Application);
    // Changed during the run on purpose: SendForm has to put the caller's flag back afterwards.
    RunToBoot().setup_requested = false;
    for (const PageRecord& page : Tables().pages) {
      if (page.handle) shown.push_back(page.handle);
    }
  };
  RunToBoot().setup_requested = true;
  const Holdings before = CurrentHoldings();
  // The call comes in at a raised level, but the run is expected at Application level, so the
  // level must drop for the run and be restored after it.
  const RaisedTpl from_a_notify_function(efi::Tpl::Callback);
  EXPECT_EQ(SendForm({DriverHiiHandle(), second_.hii_handle()}), Status::Success);
  EXPECT_EQ(SendForm({first_.hii_handle()}), Status::Success);

  EXPECT_EQ(shown, (std::vector{second_.hii_handle(), first_.hii_handle()}));
  EXPECT_TRUE(RunToBoot().setup_requested);
  EXPECT_EQ(CurrentTpl(), efi::Tpl::Callback);
  EXPECT_EQ(CurrentHoldings(), before);
}

TEST_F(FormBrowserTest, SendFormIsRefusedWithABoxWhileSetupRuns) {
  static std::u16string title;
  LocateProtocol<efi::PostServicesProtocol>()->ShowMessageBox = [](const char16_t* text, auto...) {
    title = text;
    return Status::Success;
  };
  during_run_ = [&] { EXPECT_EQ(SendForm({first_.hii_handle()}), Status::Unsupported); };
  EXPECT_EQ(RunSetupBrowser(), Status::Success);
  EXPECT_EQ(title, u"SendForm Unsupported");
  EXPECT_FALSE(SetupRunning());
}

TEST_F(FormBrowserTest, ACallbackReadsAndWritesItsOwnVarstoreBlockByBlock) {
  OpenForms();
  EXPECT_EQ(Set(u"OFFSET=0&WIDTH=1&VALUE=01"), Status::Unsupported) << "outside a callback";

  // Marks the driver as being called for as long as the object lives; without it the request
  // before was refused.
  const DriverCall call({first_.hii_handle(), first_.question().variable});
  // VALUE is one number written with its highest digit first but kept lowest byte first: 0A0b at
  // offset 2 puts 0B at 2 and 0A at 3. Leading zeros and a single digit are accepted.
  EXPECT_EQ(Set(u"OFFSET=2&WIDTH=2&VALUE=0A0b&OFFSET=0000000000000000&WIDTH=1&VALUE=7"), Status::Success);
  EXPECT_EQ(Set(u"OFFSET=1&WIDTH=1&VALUE=ff", nullptr, nullptr), Status::Success);
  EXPECT_EQ(first_.cached(), (Bytes{7, 0xFF, 0x0B, 0x0A}));
  EXPECT_EQ(second_.cached(), Bytes(4));

  const std::u16string expected = u"OFFSET=0&WIDTH=4&VALUE=0A0BFF07";
  // The first call, with a size of one byte, reports what is needed: 31 characters and a
  // terminator, 64 bytes. The terminator lands on the string's own.
  std::u16string text(expected.size(), u'?');
  size_t size = 1;
  const auto retrieve = [&] {
    return FormBrowser2().BrowserCallback(&FormBrowser2(), &size, text.data(), true, &kStoreGuid, u"Store");
  };
  EXPECT_EQ(retrieve(), Status::BufferTooSmall);
  ASSERT_EQ(size, (expected.size() + 1) * sizeof(char16_t));
  EXPECT_EQ(retrieve(), Status::Success);
  EXPECT_EQ(text, expected);

  // A call without a variable falls back to the form set's varstore, and the newer context counts
  // while the older one still lives.
  const DriverCall for_a_link({second_.hii_handle(), VariableIndex::None});
  EXPECT_EQ(Set(u"OFFSET=0&WIDTH=1&VALUE=09", nullptr, nullptr), Status::Success);
  EXPECT_EQ(second_.cached(), (Bytes{9, 0, 0, 0}));
}

// The values are read after the drivers have been told that their forms open, so a read before then was lost time.
TEST_F(FormBrowserTest, OpeningTheFormsReadsAStoreBeforeTheValuesOnlyForADriverThatAsks) {
  CountingDriver silent(3, 0);
  CountingDriver asking(4, 3);
  // As a setup run loads them.
  RunToBoot().post_state = PostState::SetupRunning;
  // Follows the order forms, form-open calls, defaults, values. The silent driver is read once,
  // for the values; the asking one has one read more for its three requests.
  ASSERT_EQ(InitSetupDataFromHii(), Status::Success);
  CallFormCallBackForAll(FormAction::FormOpen);
  ASSERT_EQ(DefaultsInit(), Status::Success);
  ASSERT_EQ(VarLoadAllVariables(&StandardDefaults(), NvramCopy::Reuse), Status::Success);
  VarFreeNvramCopy();
  EXPECT_EQ(silent.loads, 1);
  EXPECT_EQ(asking.loads, 2);
  EXPECT_EQ(VarGetCachedOrNvram(silent.question().variable), Bytes(4));
}

TEST_F(FormBrowserTest, ACallbacksBadRequestChangesNothing) {
  OpenForms();
  const DriverCall call({first_.hii_handle(), VariableIndex::None});
  // Each tail follows a good block, which must not be applied either. The tails run past the
  // 4-byte store, lack a value, hold no hex digit, leave a number empty, or overflow: the last
  // offset is 2^64 + 1 and would wrap to 1.
  for (const char16_t* tail : {u"OFFSET=3&WIDTH=2&VALUE=0101", u"OFFSET=1&WIDTH=1", u"OFFSET=1&WIDTH=1&VALUE=zz",
                               u"OFFSET=&WIDTH=1&VALUE=01", u"OFFSET=10000000000000001&WIDTH=1&VALUE=01"}) {
    EXPECT_EQ(Set(std::u16string(u"OFFSET=0&WIDTH=1&VALUE=01&") + tail), Status::InvalidParameter);
  }
  EXPECT_EQ(first_.cached(), Bytes(4));

  const std::u16string block = u"OFFSET=0&WIDTH=1&VALUE=01";
  EXPECT_EQ(Set(block, &kStoreGuid, u"Other"), Status::NotFound);
  const DriverCall without_varstores({DriverHiiHandle(), VariableIndex::None});
  EXPECT_EQ(Set(block, nullptr, nullptr), Status::NotFound);
  // The context's variable goes first: the timeout is no varstore of this driver, so the request
  // fails although the driver has one.
  const DriverCall on_efi_variable({first_.hii_handle(), VariableIndex::Timeout});
  EXPECT_EQ(Set(block, nullptr, nullptr), Status::InvalidParameter);
}

TEST_F(FormBrowserTest, ADriversRequestsReachTheFormAndTheUserInterface) {
  using enum efi::ActionRequest;
  const VariableName stored{u"Store", kStoreGuid};
  during_run_ = [&] {
    // The form requests act on the current form, so one has to be set.
    SetCurrentForm(first_.question().page);
    const auto edit_and_request = [&](uint8_t value, efi::ActionRequest request) {
      EXPECT_EQ(VarSetNumber(first_.question().variable, 0, 1, value), Status::Success);
      ProcessBrowserActionRequest(request);
    };
    edit_and_request(1, FormApply);
    // The 2 is thrown away and the cache returns to the 1 that was applied.
    edit_and_request(2, FormDiscardExit);
    EXPECT_EQ(first_.cached()[0], 1);
    for (const efi::ActionRequest request : {Reset, Submit, Exit, Reconnect}) edit_and_request(3, request);
    EXPECT_EQ(asked_, "leave reset save exit ");

    static int boxes = 0;
    LocateProtocol<efi::PostServicesProtocol>()->ShowMessageBox = [](auto...) {
      ++boxes;
      return Status::Success;
    };
    FailCall(Call::SetVariable, Status::DeviceError);
    edit_and_request(4, FormSubmitExit);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(asked_, "leave reset save exit ") << "a form that could not be saved is not left";
    EXPECT_EQ((*ReadVariable(stored))[0], 1);
  };
  EXPECT_EQ(RunSetupBrowser(), Status::Success);
}

TEST_F(FormBrowserTest, SetupIsEnteredOncePerBoot) {
  static int entries = 0;
  Hook<HookId::SetupEntry>().Register({[] { ++entries; }});
  const AnnouncementCounter announced(announcement::kSetupEntry);
  RunToBoot().post_state = PostState::EnteringSetup;
  EnterSetupOnce();
  EnterSetupOnce();
  // The second call is announced again but runs neither the hook nor the mode change.
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(announced.count(), 2);
  EXPECT_EQ(asked_, "mode ");
  EXPECT_EQ(StatusCodes().back().value, 0x03050007u);
}

}  // namespace
}  // namespace ovi::bed
