#include "gui/frontend/run/post_overrides.h"

#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/dialogs/progress_box.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/firmware.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

// A driver may have kept one of these functions beyond the run, so each asks whether there still is one.

Status ShowMessageBoxText(const char16_t* title, const char16_t* message, efi::MessageBoxType type, uint8_t* choice) {
  SetupRun* run = SetupRun::Active();
  if (!run) return Status::NotReady;
  const MessageBoxAnswer answer = run->Get<ConfirmBox>().ShowMessageBox(title, message, type);
  if (choice) *choice = static_cast<uint8_t>(answer);
  return Status::Success;
}

Status ShowMenuPopup(efi::HiiHandle package, StringToken title, StringToken message, efi::MenuItem* items,
                     uint16_t count, uint16_t* selection) {
  SetupRun* run = SetupRun::Active();
  if (!run || !run->roles().menu_popup) return Status::NotReady;
  if (!items || !selection) return Status::InvalidParameter;
  const Result<uint16_t> chosen = run->roles().menu_popup->ShowMenuPopup(package, title, message, {items, count});
  *selection = chosen.value_or(0);
  return chosen.status();
}

Status PostProgressBoxGui(efi::ProgressBoxAction action, const char16_t* title, const char16_t* message,
                          const char16_t*, size_t percent, void** handle, efi::PostKeySpec*) {
  SetupRun* run = SetupRun::Active();
  if (!run || !SystemTable().con_out) return Status::NotReady;
  ProgressBox& box = run->Get<ProgressBox>();
  switch (action) {
    case efi::ProgressBoxAction::Open:
      box.Open(title, message, percent);
      break;
    case efi::ProgressBoxAction::Update:
      if (!handle) return Status::Unsupported;
      box.Update(title, message, percent);
      break;
    case efi::ProgressBoxAction::Close:
      box.Close();
      break;
  }
  return Status::Success;
}

// The POST progress bar has no place on the pages.
template <typename... Parameters>
Status NoOp(Parameters...) {
  return Status::Success;
}

}  // namespace

PostOverrides::PostOverrides() : services_(LocateProtocol<efi::PostServicesProtocol>()) {
  if (!services_) return;
  own_ = *services_;
  services_->ShowMessageBox = ShowMessageBoxText;
  services_->InitProgressBar = NoOp;
  services_->DrawProgressStep = NoOp;
  services_->ShowMenu = ShowMenuPopup;
  services_->ShowProgressBox = PostProgressBoxGui;
}

PostOverrides::~PostOverrides() {
  if (!services_) return;
  services_->ShowMessageBox = own_.ShowMessageBox;
  services_->InitProgressBar = own_.InitProgressBar;
  services_->DrawProgressStep = own_.DrawProgressStep;
  services_->ShowMenu = own_.ShowMenu;
  services_->ShowProgressBox = own_.ShowProgressBox;
}

}  // namespace ovi
