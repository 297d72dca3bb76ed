#include "update/flash_page.h"

#include "base/bytes.h"
#include "base/format.h"
#include "core/status_codes.h"
#include "gui/controls/progress_bar_control.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "gui/frontend/run/setup_run.h"
#include "gui/frontend/run/setup_settings.h"
#include "platform/board/board_item_control.h"
#include "platform/board/boot_flow.h"
#include "platform/board/setup_variables.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/hob_list.h"
#include "platform/protocols.h"
#include "platform/settings.h"
#include "platform/uefi/text_input.h"
#include "resources/strings/flash.h"
#include "update/flash_attempt.h"
#include "update/flash_page_table.h"
#include "update/flash_reset.h"
#include "update/method_popup.h"
#include "update/online_update_role.h"
#include "update/pending_capsule.h"

namespace ovi {
namespace {

using Id = FlashItem;

constexpr size_t kMaxFileSize = size_t{128} << 20;
// For the full bar to be seen.
constexpr Duration kPauseAfterFlash = Milliseconds(500);

constexpr ToolPageTraits kTraits = {
    .pattern = u".cap",
    .other_pattern = u".CAP",
    .usb_only = false,
    .path_label = StringId::FlashFilePath,
    .model_label = StringId::FlashModel,
    .version_label = StringId::FlashVersion,
    .date_label = StringId::FlashDate,
};

// New firmware changes what the TPM measures, and an encrypted drive then asks for its recovery key. In the update and
// recovery boot modes the forms are never loaded and nothing tells the live state; the stored setting must do then.
bool DriveEncryptionMayBeInUse() {
  const Bytes stored = ReadVariable({efi::kSetupVariableName, efi::kSetupVariableGuid}).value_or({});
  if (ReadAt<uint8_t>(stored, offsetof(efi::SetupVariable, tpm_support)) != 1) return false;
  const ByteSpan cached = LocateProtocol<efi::ExtProtocol>()
                              ? FindVariableBuffer(efi::kSetupVariableName, efi::kSetupVariableGuid)
                              : ByteSpan();
  return ReadAt<uint8_t>(cached, offsetof(efi::SetupVariable, tpm_absent)).value_or(0) == 0;
}

std::u16string UpdateQuestion(const ImageDescription& image, FlashPage::ImageSource source) {
  const std::u16string_view preface = source == FlashPage::ImageSource::Download ? u"Download successfully!\n" : u"";
  return Format(u"%sBIOS information:\n  Model: %s\n  Ver. %s\n  Date: %s", preface, image.model, image.version,
                image.date);
}

}  // namespace

FlashPage::FlashPage(SetupRun& run) : ToolPage(run, kTraits) { run.roles().flash_utility = this; }

void FlashPage::OviFlashEnter() {
  const bool offers_internet = efi::ReadBoardItemControl().value_or(efi::BoardItemControl{}).flash_method_popup != 0;
  FindDrives();
  OviFlashPageBuild(offers_internet);
  if (!IsCurrent()) return_page_ = display().current_page();
  Enter();

  OviFlashResumeOnBoot();
  if (offers_internet && !BootedForFirmwareUpdate()) run().Get<FlashMethodPopup>().Open();
  // A request that stays would bring the board back here at every start.
  TraceIfFailed(WriteVariable(efi::kEnterOviUpdateVariable, efi::kVariableNonVolatile | efi::kVariableBootServiceAccess,
                              BytesOf(uint8_t{0})),
                "EnterOviUpdate could not be cleared: %r\n");
}

void FlashPage::OviFlashPageBuild(bool offers_internet) {
  BuildToolPage(kFlashPageTable);
  item(Id::Internet).OnPress([this] { online_update_->NetUpdateStart(); }).SetEnabled(online_update_ != nullptr);
  SetOnline(online_);
  if (!offers_internet) {
    item(Id::Internet).SetVisible(false);
    item(Id::InternetRule).SetVisible(false);
    item(ToolItem::Drives).AddStyle(kDrivesWithoutInternet);
  }
  OviFlashShowCurrentBios();
  OviFlashShowFileBios({});
  FlashProgressPageShow(false);
}

void FlashPage::ShowDrives() { Show(has_drives() ? &item(ToolItem::Drives) : nullptr); }

void FlashPage::SetOnline(bool online) {
  online_ = online;
  if (IsBuilt()) item(Id::Internet).SetText(online ? StringId::FlashInternetOnline : StringId::FlashInternetOffline);
}

void FlashPage::OviFlashShowCurrentBios() {
  ImageDescription running;
  if (const auto* platform = LocateProtocol<efi::FlashUpdateProtocol>()) {
    running = {DescribeImage(*platform).model, Format(u"%s%s", settings::kVersionMajor, settings::kVersionMinor),
               std::u16string(settings::kBuildDate)};
  }
  FillPanel(item(Id::RunningFirmware), running.model, running.version, running.date);
}

void FlashPage::OviFlashShowFileBios(const ImageDescription& image) {
  FillPanel(item(Id::ChosenFile), image.model, image.version, image.date);
}

void FlashPage::OnExit() {
  if (!UserAgrees(StringId::FlashBoxTitle, StringId::FlashLeaveQuestion)) return;
  // In these boot modes no page lies behind the utility.
  if (BootedForFirmwareUpdate()) ResetCold();
  display().SetCurrentPage(*return_page_);
  display().ReturnToCurrentPage();
}

void FlashPage::OnFileChosen(const std::u16string& path) {
  if (DriveEncryptionMayBeInUse() && !UserAgrees(StringId::FlashNoticeTitle, StringId::FlashEncryptionNotice)) {
    return;
  }
  if (!UserAgrees(StringId::FlashBoxTitle, StringId::FlashReadQuestion)) return;
  OviFlashShowFileBios({});
  display().DrawOnce(*this);

  Result<File> file = storage().FileOpenOnVolume(path);
  if (!file) return;
  const Result<Buffer> contents = file->ReadAll(kMaxFileSize);
  if (!contents || contents->empty()) return Report(StringId::FlashBoxTitle, StringId::FlashReadFailed);
  OfferImage(*contents, ImageSource::Storage);
}

void FlashPage::OfferImage(ByteSpan file, ImageSource source) {
  FlashAttempt attempt(file);
  if (Failed(attempt.FlashImageCheck())) return Report(StringId::FlashBoxTitle, StringId::FlashNotUefi);
  if (Failed(attempt.FlashPrepareImage())) {
    return Report(StringId::FlashBoxTitle, u"Selected file is not a proper BIOS!");
  }

  const ImageDescription image = attempt.Describe();
  OviFlashShowFileBios(image);
  if (!UserAgrees(StringId::FlashUpdateQuestion, UpdateQuestion(image, source))) return;
  if (source == ImageSource::Storage) ShowPath(Format(u"%s-TARV-%s.CAP", image.model, image.version));
  FlashRunAndReset(attempt);
  ShowPath();
  Report(u"BIOS update failed!", attempt.error_text());
}

void FlashPage::OviFlashResumeOnBoot() {
  if (CurrentBootMode() != efi::BootMode::FlashUpdate) return;
  if (const std::optional<ByteSpan> capsule = FindFwUpdateCapsule()) {
    FlashAttempt attempt(*capsule);
    if (Succeeded(attempt.FlashImageCheck()) && Succeeded(attempt.FlashPrepareImage())) {
      OviFlashShowFileBios(attempt.Describe());
      FlashRunAndReset(attempt);
    }
  }
  Report({}, u"Update failed!");
}

// The keyboard is not locked, since nothing could unlock it after a failure. Each drawing throws the input away.
void FlashPage::FlashRunAndReset(FlashAttempt& attempt) {
  // Only drops keys typed ahead; a keyboard that cannot be reset keeps them.
  if (auto* keyboard = SystemTable().con_in) (void)keyboard->Reset(keyboard, false);
  FlashProgressPageShow(true);
  display().DrawOnce(*this);

  ItemNode& bar = item(Id::ProgressBar);
  const Status status = attempt.Flash([this, &bar](uint32_t done, uint32_t total) {
    bar.control<ProgressBarControl>()->SetMaximum(total);
    bar.SetValue(uint64_t{done});
    run().app().DrawAndDiscardInput();
  });
  if (Succeeded(status)) Stall(kPauseAfterFlash);
  // What was typed meanwhile must not answer the next box.
  run().app().DrawAndDiscardInput();
  if (Succeeded(status)) ResetAfterFlash(run());
  FlashProgressPageShow(false);
}

void FlashPage::FlashProgressPageShow(bool flashing) {
  item(Id::Help).SetVisible(!flashing);
  item(ToolItem::Exit).SetVisible(!flashing);
  item(Id::Progress).SetVisible(flashing);
  item(Id::ProgressBar).SetValue(uint64_t{0});
}

}  // namespace ovi
