// The network client as protocols. They are installed so that other drivers can see the client is there, but only
// the online update calls them, which is why their operations can take and give the client's own types.
#pragma once

#include <memory>
#include <vector>

#include "net/address.h"
#include "net/download.h"
#include "net/http_client.h"
#include "net/update_index.h"

namespace ovi {

class DnsContext;
class PppoeContext;
struct PppoeAccountRecord;
struct PppoeAddresses;

using Devices = std::vector<efi::Handle>;

// "ruzaririv"
struct NetCableProtocol {
  static constexpr Guid kGuid = MakeGuid("AD5308BB-8507-4A42-A917-45370EDBCFFB");

  efi::Handle image;
  Devices (*DeviceHandle)();
  Result<NetAddressRecord> (*Start)(efi::Handle device);
  void (*Stop)();
};

// "tarvpppoe"
struct NetPppoeProtocol {
  static constexpr Guid kGuid = MakeGuid("22F737C9-F55B-4DAF-AC4E-D75EB60FE65A");

  efi::Handle image;
  efi::Handle handle;
  Devices (*DeviceHandle)();
  Status (*PPPOEInit)(PppoeContext& context, efi::Handle device, const PppoeAccountRecord& account);
  Status (*Discovery)(PppoeContext& context);
  Result<PppoeAddresses> (*Session)(PppoeContext& context);
  void (*Stop)(PppoeContext& context);
};

// "tarvdns"
struct NetDnsProtocol {
  static constexpr Guid kGuid = MakeGuid("523E5D4F-0EEA-44E3-9513-D15B92D20F96");

  efi::Handle image;
  efi::Handle handle;
  Devices (*DNSDeviceHandle)();
  std::unique_ptr<DnsContext> (*DNSInit)(const NetAddressRecord& station, const Ipv4Address& server);
  Status (*DNSConnect)(DnsContext& context, efi::Handle device);
  Result<Ipv4Address> (*GetIPbyName)(DnsContext& context, std::string_view host);
  Result<Ipv4Address> (*GetIdxIPbyName)(DnsContext& context);
};

// "tarvhttp"
struct NetHttpProtocol {
  static constexpr Guid kGuid = MakeGuid("91B026B9-6411-4E82-8426-3AB17C27FC56");

  efi::Handle image;
  efi::Handle handle;
  HttpContext* session;  // while connected
  Devices (*DeviceHandle)();
  std::optional<Ipv4Address> (*StrToIpv4)(std::u16string_view text);
  std::unique_ptr<HttpContext> (*HTTPInit)(const NetAddressRecord& station, const Ipv4Address& server);
  Status (*HTTPConnect)(HttpContext& context, efi::Handle device);
  Result<std::vector<IndexEntry>> (*GetIdx)(HttpContext& context, std::string_view host, std::string_view path);
  void* unused;
  Status (*Disconnect)(HttpContext& context);
  const char16_t* FileName;  // of the member that the last unzip gave
};

struct NetDownloadProtocol {
  static constexpr Guid kGuid = MakeGuid("F43B7AC1-F230-4037-B208-095D64858CB6");

  HttpContext* session;  // while connected
  Result<NamedFile> (*Download_File)(std::string_view host, std::string_view path, Flags<DownloadStep> steps);
  DownloadProgress (*GetDownloadProgress)();
};

struct NetProtocols {
  NetCableProtocol* cable = nullptr;
  NetPppoeProtocol* pppoe = nullptr;
  NetDnsProtocol* dns = nullptr;
  NetHttpProtocol* http = nullptr;
  NetDownloadProtocol* download = nullptr;
};

// Installs the protocols the first time, and opens them; nothing when one cannot be had.
std::optional<NetProtocols> NetProtocolsOpen();

}  // namespace ovi
