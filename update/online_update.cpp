#include "update/online_update.h"

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/board/setup_variables.h"
#include "platform/settings.h"
#include "resources/strings/network.h"
#include "update/download_progress_box.h"
#include "update/flash_page.h"
#include "update/flash_reset.h"
#include "update/network_switch.h"

namespace ovi {
namespace {

using Outcome = ConnectionPopup::Outcome;

struct UpdateServer {
  std::string_view host;
  std::string_view index_folder;
};

UpdateServer ChosenServer() {
  constexpr VariableName kFactoryTestFlag{u"FTMActiveFlag", efi::kFrontEndVariableGuid};
  constexpr uint8_t kActive = 1;
  if (ReadVariableAs<uint8_t>(kFactoryTestFlag).value_or(kActive) == kActive) {
    return {settings::kPrivateUpdateHost, "AM4/private"};
  }
  return {settings::kPublicUpdateHost, "Z2"};
}

uint64_t RunningVersion() {
  return StrToNumber(Format(u"%s%s", settings::kVersionMajor, settings::kVersionMinor), NumberBase::Decimal);
}

}  // namespace

OnlineUpdate::OnlineUpdate(SetupRun& run) : RunComponent(run) { run.Get<FlashPage>().SetOnlineUpdate(*this); }

ConnectionPopup& OnlineUpdate::popup() const { return run().Get<ConnectionPopup>(); }

bool OnlineUpdate::NetStackEnsureEnabled() {
  if (NetworkStackIsOn()) return true;
  ConfirmBox& box = run().Get<ConfirmBox>();
  if (box.ShowMessageBox(StringId::NetEnableTitle, StringId::NetEnableQuestion, efi::MessageBoxType::YesNo) !=
      MessageBoxAnswer::OkOrYes) {
    return false;
  }
  if (Succeeded(SwitchNetworkStackOn())) ResetCold();
  box.ShowMessageBox(StringId::NetEnableTitle, StringId::NetEnableFailed);
  return false;
}

void OnlineUpdate::NetUpdateStart() {
  if (!NetStackEnsureEnabled()) return;
  popup().Open(*this);
  if (!connection_) return;
  popup().ShowActivity(StringId::NetConnecting);
  NetUpdateFetchIndex();
}

void OnlineUpdate::ConnectByDhcp() { NetUpdateBringUp(&ServerConnection::ConnectByDhcp); }

void OnlineUpdate::ConnectByPppoe(std::u16string_view account, std::u16string_view password) {
  NetUpdateBringUp([&](ServerConnection& server) { return server.ConnectByPppoe(account, password); });
}

void OnlineUpdate::ConnectByFixedIp(const NetAddressRecord& station, const Ipv4Address& dns_server) {
  NetUpdateBringUp([&](ServerConnection& server) { return server.ConnectByFixedIp({station, dns_server}); });
}

void OnlineUpdate::NetUpdateBringUp(const std::function<Status(ServerConnection&)>& connect) {
  popup().ShowActivity(StringId::NetConnecting);
  const UpdateServer server = ChosenServer();
  index_path_ = Format("/pub/TARV/mb/idx/%a/%a.idx", server.index_folder, ToAscii(settings::kBoardModel));
  if (Failed(connect(connection_.emplace(server.host)))) return Fail(Outcome::ConnectionFailed);
  NetUpdateFetchIndex();
}

void OnlineUpdate::NetUpdateFetchIndex() {
  const Result<std::vector<IndexEntry>> index = connection_->FetchIndex(index_path_);
  if (!index) return Fail(Outcome::FileNotFound);
  run().Get<FlashPage>().SetOnline(true);
  if (index->empty() || index->front().version <= RunningVersion()) return popup().ShowStatusPanel(Outcome::UpToDate);

  const IndexEntry& newest = index->front();
  std::optional<std::string> path = newest.DownloadPath();
  if (!path) return Fail(Outcome::FileNotFound);
  download_path_ = std::move(*path);
  popup().ShowNotePanel(ToUtf16(newest.rom_name));
}

void OnlineUpdate::NetUpdateDownloadAndFlash() {
  popup().ShowActivity(StringId::NetDownloading);
  const Result<NamedFile> image = Download();
  if (!image) return Fail(Outcome::FileNotFound);
  // What was typed during the download must not answer the question that comes next.
  FlashPage& utility = run().Get<FlashPage>();
  display().DrawOnce(utility);
  utility.OfferImage(image->contents, FlashPage::ImageSource::Download);
}

Result<NamedFile> OnlineUpdate::Download() {
  const DownloadProgressBox box(*connection_);
  return connection_->DownloadImage(download_path_);
}

void OnlineUpdate::Fail(Outcome outcome) {
  connection_.reset();
  run().Get<FlashPage>().SetOnline(false);
  popup().ShowStatusPanel(outcome);
}

}  // namespace ovi
