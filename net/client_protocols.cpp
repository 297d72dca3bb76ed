#include "net/client_protocols.h"

#include "base/text.h"
#include "net/cable.h"
#include "net/dns_client.h"
#include "net/pppoe/context.h"
#include "net/trace.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/settings.h"
#include "platform/uefi/dhcp4.h"

namespace ovi {
namespace {

efi::Handle client_handle = nullptr;
char16_t file_name[128] = u"\\Download.zip";

Devices DevicesServing(const Guid& service, const char* failure) {
  Devices devices = LocateHandles(service);
  if (devices.empty()) TraceIfFailed(Status::NotFound, failure);
  return devices;
}

template <typename Protocol>
Devices DevicesServing() {
  return DevicesServing(Protocol::kServiceGuid, "Locate Handle Buffer = %r\n");
}

template <typename Context>
std::unique_ptr<Context> NewContext(const NetAddressRecord& station, const Ipv4Address& server) {
  return std::make_unique<Context>(station, server);
}

Result<std::vector<IndexEntry>> GetIdx(HttpContext& context, std::string_view host, std::string_view path) {
  const Result<Buffer> body = context.Get(host, path);
  NetTrace("HTTP_RecieveFile end, Status = %r\n", body.status());
  if (!body) return body.status();
  std::vector<IndexEntry> entries = AnalyzeIdx({reinterpret_cast<const char*>(body->data()), body->size()});
  if (!entries.empty()) NetTrace("Final (HTTPptr->IdexDataptr)->Version = %04d\n", entries.front().version);
  return entries;
}

NetCableProtocol cable = {.DeviceHandle =
                              [] {
                                return DevicesServing(efi::Dhcp4Protocol::kServiceGuid,
                                                      "Locate Handle Buffer support Ip4 Config2 = %r\n");
                              },
                          .Start = CableStart,
                          .Stop = [] {}};

NetPppoeProtocol pppoe = {
    .DeviceHandle = DevicesServing<efi::ManagedNetworkProtocol>,
    .PPPOEInit = [](PppoeContext& context, efi::Handle device,
                    const PppoeAccountRecord& account) { return context.PPPOEInit(device, account); },
    .Discovery = [](PppoeContext& context) { return context.Discovery(); },
    .Session = [](PppoeContext& context) { return context.Session(); },
    .Stop = [](PppoeContext& context) { context.Stop(); },
};

NetDnsProtocol dns = {
    .DNSDeviceHandle = DevicesServing<efi::Udp4Protocol>,
    .DNSInit = NewContext<DnsContext>,
    .DNSConnect = [](DnsContext& context, efi::Handle device) { return context.DNSConnect(device); },
    .GetIPbyName = [](DnsContext& context, std::string_view host) { return context.GetIPbyName(host); },
    .GetIdxIPbyName = [](DnsContext& context) { return context.GetIPbyName(settings::kIndexHost); },
};

NetHttpProtocol http = {
    .DeviceHandle = DevicesServing<efi::Tcp4Protocol>,
    .StrToIpv4 = StrToIpv4,
    .HTTPInit = NewContext<HttpContext>,
    .HTTPConnect = [](HttpContext& context, efi::Handle device) { return context.HTTPConnect(device); },
    .GetIdx = GetIdx,
    .Disconnect = [](HttpContext& context) { return context.Disconnect(); },
    .FileName = file_name,
};

NetDownloadProtocol download = {
    .Download_File = [](std::string_view host, std::string_view path, Flags<DownloadStep> steps) -> Result<NamedFile> {
      if (!download.session) return Status::NotStarted;
      Result<NamedFile> file = DownloadFile(*download.session, host, path, steps);
      // Only an unzip names the file; the archive keeps the name that the buffer starts with.
      if (file && steps.Has(DownloadStep::Unzip)) CopyTerminated(file_name, file->name);
      return file;
    },
    .GetDownloadProgress = [] { return download.session ? download.session->progress() : DownloadProgress{}; },
};

// From the second attempt on, the protocol is installed and open already.
template <typename Protocol>
bool InstallAndOpen(Protocol& protocol, Protocol*& opened) {
  // Refused from the second attempt on, when it is there already; the opening below fails when it is not.
  (void)InstallProtocol(client_handle, protocol);
  void* interface = nullptr;
  const Status status = BootServices().OpenProtocol(client_handle, &Protocol::kGuid, &interface, ImageHandle(),
                                                    client_handle, efi::kOpenByDriver);
  opened = &protocol;
  return Succeeded(status) || status == Status::AlreadyStarted;
}

}  // namespace

std::optional<NetProtocols> NetProtocolsOpen() {
  NetProtocols opened;
  if (!InstallAndOpen(dns, opened.dns) || !InstallAndOpen(http, opened.http) || !InstallAndOpen(pppoe, opened.pppoe) ||
      !InstallAndOpen(cable, opened.cable) || !InstallAndOpen(download, opened.download)) {
    return std::nullopt;
  }
  cable.image = pppoe.image = dns.image = http.image = ImageHandle();
  pppoe.handle = dns.handle = http.handle = client_handle;
  return opened;
}

}  // namespace ovi
