#pragma once

#include <string>

#include "net/client_protocols.h"

namespace ovi {

struct FixedIpSettings {
  NetAddressRecord station;
  Ipv4Address dns_server{};
};

// The way to the update server: a link, the server's address, and an HTTP session. Closed with its owner.
class ServerConnection {
 public:
  explicit ServerConnection(std::string_view host);
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;
  ~ServerConnection();

  // Each closes an earlier connection first, and leaves nothing behind when it fails.
  Status ConnectByDhcp();
  Status ConnectByPppoe(std::u16string_view account, std::u16string_view password);
  Status ConnectByFixedIp(const FixedIpSettings& settings);
  void Close();

  bool connected() const { return http_ != nullptr; }

  Result<std::vector<IndexEntry>> FetchIndex(std::string_view path);
  // The first member of the archive, of which the USB drives get a copy.
  Result<NamedFile> DownloadImage(std::string_view path);
  DownloadProgress progress() const;

 private:
  Status BeginAttempt();
  Result<PppoeAddresses> DialUp(efi::Handle device, const PppoeAccountRecord& account);
  Result<Ipv4Address> Resolve(efi::Handle device, const NetAddressRecord& station, Ipv4Address dns_server);
  Status ReachServer(efi::Handle device, const NetAddressRecord& station, const Ipv4Address& dns_server);

  std::string host_;
  NetProtocols protocols_;
  std::unique_ptr<PppoeContext> pppoe_;
  std::unique_ptr<HttpContext> http_;
};

}  // namespace ovi
