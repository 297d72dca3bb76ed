#include "update/download_progress_box.h"

#include "net/server_connection.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

constexpr Duration kRefreshPeriod = Milliseconds(100);
constexpr size_t kFullPercent = 100;

}  // namespace

DownloadProgressBox::DownloadProgressBox(const ServerConnection& connection)
    : connection_(connection), services_(LocateProtocol<efi::PostServicesProtocol>()) {
  if (!services_) return;
  Draw(efi::ProgressBoxAction::Open);
  // Without the timer the box is updated only by the download's own steps.
  (void)timer_.StartPeriodicTimer(kRefreshPeriod, [this] { DownloadProgressNotify(); });
}

DownloadProgressBox::~DownloadProgressBox() {
  timer_.Close();
  if (services_) Draw(efi::ProgressBoxAction::Close);
}

void DownloadProgressBox::DownloadProgressNotify() {
  const DownloadProgress progress = connection_.progress();
  if (progress.total == 0) return;
  // The download stands still while this draws: on a slow display, drawing at every tick would leave it no time at all.
  const size_t percent = progress.received * kFullPercent / progress.total;
  if (std::exchange(percent_, percent) != percent) Draw(efi::ProgressBoxAction::Update);
}

void DownloadProgressBox::Draw(efi::ProgressBoxAction action) {
  // A box that cannot be drawn leaves the download to go on unseen, and its end is reported.
  (void)services_->ShowProgressBox(action, u"Tarv Network", u"Downloading file from the internet...", nullptr, percent_,
                                   &box_, nullptr);
}

}  // namespace ovi
