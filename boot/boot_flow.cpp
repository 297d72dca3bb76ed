#include "boot/boot_flow.h"

#include "base/bytes.h"
#include "boot/graphics.h"
#include "boot/launch.h"
#include "boot/password.h"
#include "boot/post_boxes.h"
#include "boot/run_to_boot_state.h"
#include "core/announcements.h"
#include "core/flow_state.h"
#include "core/hii_strings.h"
#include "core/model/setup_data.h"
#include "core/status_codes.h"
#include "image/bmp.h"
#include "platform/board/post_images.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/shell.h"
#include "platform/uefi/text_output.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

constexpr VariableName kOsIndications{u"OsIndications", efi::kGlobalVariableGuid};
constexpr VariableName kOsIndicationsSupported{u"OsIndicationsSupported", efi::kGlobalVariableGuid};
constexpr uint64_t kBootToFirmwareUi = 1;

// Some firmware keeps this variable to itself, and may already promise setup to the operating system. The request is
// then ours to serve all the same, since nobody else opens setup.
bool OsMayAskForSetup() {
  const Status offered = WriteVariable(kOsIndicationsSupported, efi::kVariableVolatile, BytesOf(kBootToFirmwareUi));
  if (Succeeded(offered)) return true;
  const Result<Bytes> promised = ReadVariable(kOsIndicationsSupported);
  return promised && (LoadUnsigned(*promised) & kBootToFirmwareUi) != 0;
}

std::optional<uint16_t> key_option_target;
BootFlowHandler key_binding_handler = nullptr;

// Whoever may not enter setup may not choose the boot device either.
Status PostHotKeyEnterSetup() {
  const PasswordMask passwords = GetPasswordInstalledMask();
  const bool barred = passwords.Has(InstalledPassword::User) &&
                      (!passwords.Has(InstalledPassword::Administrator) || AccessLevel() == SystemAccessLevel::User);
  if (barred) return Status::Success;
  RunToBoot().post_state = PostState::BootMenuRequested;
  RunToBoot().setup_requested = true;
  return Status::Success;
}

Status BootStoredOptionHook() {
  if (!key_option_target) return Status::NotFound;
  const Status status = BootOptionBoot(*key_option_target);
  // What a loader ends with must not be taken for the wish to stay in setup.
  return status == Status::Unsupported ? Status::LoadError : status;
}

Status RunKeyBindingHandler() { return key_binding_handler ? key_binding_handler() : Status::Success; }

Status BootFlowReturnHandler() {
  PendingBootFlow() = BootFlowCode::ReturnToCaller;
  return Status::Success;
}

// The board gives no size, so that has to come from the file's own header.
ByteSpan BmpFileAt(const uint8_t* file) {
  constexpr size_t kSizeOffset = 2;
  if (!file || !IsBmp({file, kSizeOffset})) return {};
  return {file, ReadAt<uint32_t>({file, kSizeOffset + sizeof(uint32_t)}, kSizeOffset).value_or(0)};
}

Status DrawBmpFromProtocolHook() {
  auto* board = LocateProtocol<efi::BoardImageProtocol>();
  if (!board) return Status::Success;
  size_t x = 0;
  size_t y = 0;
  const uint8_t* file = nullptr;
  // Without an image the file stays null, which no BMP is made of.
  (void)board->GetImage(&x, &y, &file);
  if (const Result<BltImage> image = ConvertBmpToBlt(BmpFileAt(file))) {
    GopBltAligned(ViewOf(*image), PlacementOf(efi::ImageAlignment::Custom, x, y));
  }
  // The board's image code reports its own failures; the boot flow goes on either way.
  (void)board->Run();
  return Status::Success;
}

constexpr StartPage kMainPage{.class_id = 1, .form_id = 0x2714};
constexpr StartPage kErrorPage{.class_id = 0xF00C, .form_id = 1};
constexpr StartPage kFirstBootPage{.class_id = 0x40, .form_id = 1};
constexpr StartPage kRecoveryPage{.class_id = 0x79, .form_id = 1};

constexpr BootFlowEntry kBootFlowTable[] = {
    {.code = BootFlowCode::Normal},
    {.code = BootFlowCode::FlashUtility, .start_page = kMainPage},
    {.code = BootFlowCode::EnterSetup, .start_page = kMainPage},
    {.code = BootFlowCode::StayInSetup, .start_page = kErrorPage, .stay_in_setup = true, .fallback_after_pass = true},
    {.code = BootFlowCode::FirstBoot, .start_page = kFirstBootPage, .fallback_after_pass = true},
    {.code = BootFlowCode::Recovery, .start_page = kRecoveryPage, .fallback_after_pass = true},
    {.code = BootFlowCode::FirmwareUi, .start_page = kMainPage, .fallback_after_pass = true},
    {.code = BootFlowCode::BoardImage, .handler = DrawBmpFromProtocolHook},
    {.code = BootFlowCode::KeyOption, .handler = BootStoredOptionHook},
    {.code = BootFlowCode::BootMenu, .handler = PostHotKeyEnterSetup},
    {.code = BootFlowCode::KeyBinding, .handler = RunKeyBindingHandler},
    {.code = BootFlowCode::FastBoot, .no_wait = true, .retry_after_pass = true},
    {.code = BootFlowCode::ReturnToCaller,
     .handler = BootFlowReturnHandler,
     .no_wait = true,
     .fallback_after_pass = true},
};

BootFlowCode ReadCode(const VariableName& variable) {
  const Bytes value = ReadVariable(variable).value_or({});
  return value.size() <= sizeof(BootFlowCode) ? BootFlowCode(LoadUnsigned(value)) : BootFlowCode::Normal;
}

const BootFlowEntry* CurrentRow() {
  BootFlowCode code = ReadCode(efi::kTpmBootFlowVariable);
  if (code == BootFlowCode::Normal) code = ReadBootFlowVariable();
  for (const BootFlowEntry& row : kBootFlowTable) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// No forms have been parsed yet, so only the setup data's own pages can be found.
void FindStartPageByFormClass(const StartPage& wanted) {
  const SetupData& data = Blob();
  for (size_t index = 0; index < data.pages.size(); ++index) {
    const PageRecord& page = data.pages[index].record;
    if (page.form_id != wanted.form_id || page.formset_index >= data.formset_ids.size()) continue;
    const FormsetIdRecord& formset = data.formset_ids[page.formset_index];
    if (formset.class_id != wanted.class_id || formset.subclass_id != wanted.subclass_id) continue;
    RunToBoot().start_page = static_cast<PageIndex>(index);
    RunToBoot().setup_requested = true;
    return;
  }
}

void ShowRowMessage(const BootFlowEntry& row) {
  SetConsoleScreenMode(efi::ScreenMode::Text);
  efi::SimpleTextOutputProtocol* console = SystemTable().con_out;
  if (!console) return;
  // A console that cannot be reset keeps its contents, which the box is drawn over.
  (void)console->Reset(console, false);
  TextSetGeometry(TextQueryConsoleMode().value_or(kFallbackTextGeometry));
  TextClearScreen();
  // Without the box the row still does what it says; the message only explains it.
  (void)PostShowInfoBoxText(nullptr, OwnText(row.message).c_str(), row.message_seconds, nullptr);
}

}  // namespace

BootFlowCode& PendingBootFlow() {
  static BootFlowCode code = BootFlowCode::Normal;
  return code;
}

BootFlowCode ReadBootFlowVariable() { return ReadCode(efi::kBootFlowVariable); }

void WriteBootFlowVariable(BootFlowCode code) {
  TraceIfFailed(WriteVariable(efi::kBootFlowVariable, efi::kVariableBootServiceAccess, BytesOf(code)),
                "BootFlow could not be written: %r\n");
}

void ChooseKeyOptionFlow(uint16_t boot_option) {
  key_option_target = boot_option;
  PendingBootFlow() = BootFlowCode::KeyOption;
}

void ChooseKeyBindingFlow(BootFlowHandler handler) {
  key_binding_handler = handler;
  PendingBootFlow() = BootFlowCode::KeyBinding;
}

BeforeWait BootFlowRunRow(const BootFlowEntry& row) {
  const Status status = row.handler ? row.handler() : Status::Success;
  if (row.message != 0) ShowRowMessage(row);
  if (row.start_page) FindStartPageByFormClass(*row.start_page);
  if (row.no_wait) {
    RunToBoot().setup_requested = false;
    return BeforeWait::SkipWait;
  }
  if (row.stay_in_setup || status == Status::Unsupported) return BeforeWait::StayInSetup;
  return status == Status::NotStarted ? BeforeWait::SkipWait : BeforeWait::Wait;
}

BeforeWait BootFlowRunRow() {
  const BootFlowEntry* row = CurrentRow();
  return row ? BootFlowRunRow(*row) : BeforeWait::Wait;
}

AfterPass BootFlowAfterPass() {
  const BootFlowEntry* row = CurrentRow();
  if (!row) return AfterPass::GiveUp;
  if (row->start_page) {
    FindStartPageByFormClass(*row->start_page);
    return AfterPass::TryAgain;
  }
  if (row->fallback_after_pass) {
    // Each fallback returns only when it could not boot, and then the next is tried.
    (void)BootFromFileSystems(efi::kRemovableMediaLoader);
    AnnounceEvent(announcement::kBeforeShellFallback);
    (void)BootFvFile(efi::kBuiltInShellFile);
  }
  return row->retry_after_pass ? AfterPass::TryAgain : AfterPass::GiveUp;
}

void BootFlowCheckOsIndications() {
  if (!OsMayAskForSetup()) return;

  uint32_t attributes = 0;
  Result<Bytes> indications = ReadVariable(kOsIndications, &attributes);
  if (indications.status() == Status::NotFound)
    // Only advertises the variable to the operating system, which may also create it itself.
    (void)WriteVariable(kOsIndications, efi::kVariableStored, BytesOf(uint64_t{0}));
  if (!indications || (LoadUnsigned(*indications) & kBootToFirmwareUi) == 0) return;

  WriteBootFlowVariable(BootFlowCode::FirmwareUi);
  indications->front() &= ~kBootToFirmwareUi;
  TraceIfFailed(WriteVariable(kOsIndications, attributes, *indications), "OsIndications could not be cleared: %r\n");
}

}  // namespace ovi
