#include "net/server_connection.h"

#include "net/dns_client.h"
#include "net/pppoe/context.h"
#include "net/trace.h"
#include "platform/protocols.h"
#include "platform/settings.h"

namespace ovi {
namespace {

constexpr int kDnsRetries = 2;

// The first device, and on a board with exactly two the second as well.
Devices DevicesToTry(Devices devices) {
  if (devices.size() > 2) devices.resize(1);
  return devices;
}

}  // namespace

ServerConnection::ServerConnection(std::string_view host) : host_(host) {}
ServerConnection::~ServerConnection() { Close(); }

Status ServerConnection::BeginAttempt() {
  Close();
  const std::optional<NetProtocols> protocols = NetProtocolsOpen();
  if (!protocols) return Status::NotFound;
  protocols_ = *protocols;
  return Status::Success;
}

Status ServerConnection::ConnectByDhcp() {
  if (const Status status = BeginAttempt(); Failed(status)) return status;
  Status status = Status::NotFound;
  for (efi::Handle device : DevicesToTry(protocols_.cable->DeviceHandle())) {
    const Result<NetAddressRecord> lease = protocols_.cable->Start(device);
    if (lease) return ReachServer(device, *lease, settings::kPublicDnsServer);
    status = lease.status();
  }
  return status;
}

Result<PppoeAddresses> ServerConnection::DialUp(efi::Handle device, const PppoeAccountRecord& account) {
  pppoe_ = std::make_unique<PppoeContext>();
  Status status = protocols_.pppoe->PPPOEInit(*pppoe_, device, account);
  if (Succeeded(status)) status = protocols_.pppoe->Discovery(*pppoe_);
  return Failed(status) ? status : protocols_.pppoe->Session(*pppoe_);
}

Status ServerConnection::ConnectByPppoe(std::u16string_view account, std::u16string_view password) {
  if (const Status status = BeginAttempt(); Failed(status)) return status;
  const std::optional<PppoeAccountRecord> record = PppoeAccountRecord::From(account, password);
  if (!record) return Status::InvalidParameter;
  Status status = Status::NotFound;
  for (efi::Handle device : DevicesToTry(protocols_.pppoe->DeviceHandle())) {
    const Result<PppoeAddresses> link = DialUp(device, *record);
    status = link ? ReachServer(device, {link->own_address, kPointToPointMask}, link->dns_server) : link.status();
    if (Failed(status)) Close();
    if (link) break;
  }
  return status;
}

Status ServerConnection::ConnectByFixedIp(const FixedIpSettings& settings) {
  if (const Status status = BeginAttempt(); Failed(status)) return status;
  Status status = Status::NotFound;
  const Devices devices = DevicesToTry(LocateHandles<efi::Ip4ConfigProtocol>());
  if (devices.empty()) TraceIfFailed(status, "Locate Handle Buffer support Ip4 Config = %r\n");
  for (efi::Handle device : devices) {
    status = ReachServer(device, settings.station, settings.dns_server);
    if (Succeeded(status)) break;
  }
  return status;
}

Result<Ipv4Address> ServerConnection::Resolve(efi::Handle device, const NetAddressRecord& station,
                                              Ipv4Address dns_server) {
  const NetDnsProtocol& dns = *protocols_.dns;
  if (dns_server == kNoAddress) dns_server = settings::kPublicDnsServer;
  for (int retries = 0;; ++retries) {
    const std::unique_ptr<DnsContext> context = dns.DNSInit(station, dns_server);
    if (const Status status = dns.DNSConnect(*context, device); Failed(status)) return status;
    const Result<Ipv4Address> address = dns.GetIPbyName(*context, host_);
    if (address.status() != Status::Timeout || retries == kDnsRetries) return address;
    dns_server = settings::kPublicDnsServer;
  }
}

Status ServerConnection::ReachServer(efi::Handle device, const NetAddressRecord& station,
                                     const Ipv4Address& dns_server) {
  if (protocols_.dns->DNSDeviceHandle().empty() || protocols_.http->DeviceHandle().empty()) return Status::NotFound;
  const Result<Ipv4Address> server = Resolve(device, station, dns_server);
  if (!server) return server.status();
  std::unique_ptr<HttpContext> http = protocols_.http->HTTPInit(station, *server);
  const Status status = protocols_.http->HTTPConnect(*http, device);
  if (Failed(status)) return status;
  http_ = std::move(http);
  protocols_.http->session = protocols_.download->session = http_.get();
  return status;
}

void ServerConnection::Close() {
  if (http_) {
    protocols_.http->session = protocols_.download->session = nullptr;
    // The connection is gone either way; a server that does not hear the close times it out.
    (void)protocols_.http->Disconnect(*std::exchange(http_, nullptr));
    if (!pppoe_) protocols_.cable->Stop();
  }
  if (pppoe_) protocols_.pppoe->Stop(*std::exchange(pppoe_, nullptr));
}

Result<std::vector<IndexEntry>> ServerConnection::FetchIndex(std::string_view path) {
  if (!http_) return Status::NotStarted;
  return protocols_.http->GetIdx(*http_, host_, path);
}

Result<NamedFile> ServerConnection::DownloadImage(std::string_view path) {
  if (!http_) return Status::NotStarted;
  return protocols_.download->Download_File(host_, path, {DownloadStep::Unzip, DownloadStep::CopyToUsb});
}

DownloadProgress ServerConnection::progress() const {
  return http_ ? protocols_.download->GetDownloadProgress() : DownloadProgress{};
}

}  // namespace ovi
