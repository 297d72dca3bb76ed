#pragma once

#include <optional>

#include "gui/frontend/run/run_component.h"
#include "net/server_connection.h"
#include "update/connection_popup.h"
#include "update/online_update_role.h"

namespace ovi {

// Finds the newest firmware on the maker's server and hands it to the flash utility. A connection stays open until
// something fails or the setup run ends.
class OnlineUpdate final : public RunComponent, public OnlineUpdateRole, ConnectionPopup::Flow {
 public:
  explicit OnlineUpdate(SetupRun& run);

  bool NetStackEnsureEnabled() override;
  void NetUpdateStart() override;

 private:
  void ConnectByDhcp() override;
  void ConnectByPppoe(std::u16string_view account, std::u16string_view password) override;
  void ConnectByFixedIp(const NetAddressRecord& station, const Ipv4Address& dns_server) override;
  void NetUpdateDownloadAndFlash() override;

  void NetUpdateBringUp(const std::function<Status(ServerConnection&)>& connect);
  void NetUpdateFetchIndex();
  Result<NamedFile> Download();
  void Fail(ConnectionPopup::Outcome outcome);
  ConnectionPopup& popup() const;

  std::optional<ServerConnection> connection_;  // while connected
  std::string index_path_;                      // on that server
  std::string download_path_;
};

}  // namespace ovi
