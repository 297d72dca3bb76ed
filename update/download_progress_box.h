#pragma once

#include "platform/board/post_services.h"
#include "platform/event.h"

namespace ovi {

class ServerConnection;

// The progress box of the POST services, open and following a download for as long as this object lives.
class DownloadProgressBox {
 public:
  explicit DownloadProgressBox(const ServerConnection& connection);
  ~DownloadProgressBox();

 private:
  void DownloadProgressNotify();
  void Draw(efi::ProgressBoxAction action);

  const ServerConnection& connection_;
  efi::PostServicesProtocol* const services_;
  void* box_ = nullptr;
  size_t percent_ = 0;
  Event timer_;
};

}  // namespace ovi
