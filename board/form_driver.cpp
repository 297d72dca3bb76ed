#include "board/form_driver.h"

#include "base/config_string.h"
#include "platform/pool.h"
#include "platform/variables.h"

namespace ovi::board {
namespace {

efi::HiiDatabaseProtocol* Database() { return LocateProtocol<efi::HiiDatabaseProtocol>(); }

const efi::HiiPackageListHeader* AsList(const Bytes& list) {
  return reinterpret_cast<const efi::HiiPackageListHeader*>(list.data());
}

Result<std::u16string> BlockToConfig(const std::u16string& request, ByteSpan block) {
  auto* routing = LocateProtocol<efi::HiiConfigRoutingProtocol>();
  char16_t* config = nullptr;
  const char16_t* progress = nullptr;
  const Status status =
      routing->BlockToConfig(routing, request.c_str(), block.data(), block.size(), &config, &progress);
  if (Failed(status)) return status;
  const PoolPtr<char16_t> owner(config);
  return std::u16string(config);
}

Status ConfigToBlock(const char16_t* config, Bytes& block) {
  auto* routing = LocateProtocol<efi::HiiConfigRoutingProtocol>();
  size_t size = block.size();
  const char16_t* progress = nullptr;
  return routing->ConfigToBlock(routing, config, block.data(), &size, &progress);
}

// Where a caller is told that the work stopped: at the start after a failure, or else at the end.
const char16_t* Progress(const char16_t* config, Status status) {
  return Failed(status) ? config : config + std::u16string_view(config).size();
}

}  // namespace

FormDriver::FormDriver(const Guid& guid)
    : guid_(guid),
      device_path_(DevicePath().With(efi::path::kHardwareVendor, BytesOf(guid))),
      interface_{{Extract, Route, Callback}, this} {}

Status FormDriver::Publish(ByteSpan forms, ByteSpan strings) {
  Withdraw();
  Status status = device_path_protocol_.Install(efi::DevicePathProtocol::kGuid, device_path_.get());
  if (Succeeded(status)) status = config_access_protocol_.Install(interface_, handle());
  if (Succeeded(status)) {
    status = Database()->NewPackageList(Database(), AsList(PackageList(forms, strings)), handle(), &hii_handle_);
  }
  if (Failed(status)) Withdraw();
  return status;
}

Status FormDriver::Update(ByteSpan forms) {
  return Database()->UpdatePackageList(Database(), hii_handle_, AsList(PackageList(forms, {})));
}

void FormDriver::Withdraw() {
  // The database drops the forms with the handle; there is nothing else to release.
  if (hii_handle_) (void)Database()->RemovePackageList(Database(), std::exchange(hii_handle_, nullptr));
  config_access_protocol_.Uninstall();
  device_path_protocol_.Uninstall();
}

Bytes FormDriver::PackageList(ByteSpan forms, ByteSpan strings) const {
  ByteWriter out;
  out.Write(efi::HiiPackageListHeader{}).Append(forms).Append(strings);
  out.Write(efi::HiiPackageHeader::Make(efi::HiiPackageType::End, sizeof(efi::HiiPackageHeader)));
  out.Patch(0, efi::HiiPackageListHeader{guid_, static_cast<uint32_t>(out.size())});
  return out.Finish();
}

Bytes FormDriver::Load(const Varstore& varstore) {
  Bytes value = ReadVariable({varstore.name, varstore.guid}).value_or({});
  value.resize(varstore.size);
  return value;
}

Status FormDriver::Store(const Varstore& varstore, ByteSpan value) {
  // A variable that exists can only be written with the attributes that it has.
  uint32_t attributes = 0;
  if (!ReadVariable({varstore.name, varstore.guid}, &attributes)) attributes = efi::kVariableStoredBootOnly;
  return WriteVariable({varstore.name, varstore.guid}, attributes, value);
}

std::u16string FormDriver::Header(const Varstore& varstore) const {
  return BuildConfigHdr(varstore.guid, varstore.name, device_path_.bytes());
}

const FormDriver::Varstore* FormDriver::FindVarstore(std::u16string_view config) const {
  for (const Varstore& varstore : varstores_) {
    if (config.starts_with(Header(varstore))) return &varstore;
  }
  return nullptr;
}

Result<std::u16string> FormDriver::ExtractConfig(const char16_t* request) {
  const Varstore* varstore = FindVarstore(request);
  if (!varstore) return Status::NotFound;
  std::u16string elements = request;
  if (elements == Header(*varstore)) AppendOffsetWidth(elements, 0, varstore->size);
  return BlockToConfig(elements, Load(*varstore));
}

Status FormDriver::RouteConfig(const char16_t* configuration) {
  const Varstore* varstore = FindVarstore(configuration);
  if (!varstore) return Status::NotFound;
  Bytes value = Load(*varstore);
  const Status status = ConfigToBlock(configuration, value);
  return Failed(status) ? status : Store(*varstore, value);
}

Result<Bytes> FormDriver::GetBrowserData(const Varstore& varstore) const {
  auto* browser = LocateProtocol<efi::FormBrowser2Protocol>();
  if (!browser) return Status::NotFound;
  size_t size = 0;
  Status status = browser->BrowserCallback(browser, &size, nullptr, true, &varstore.guid, varstore.name.c_str());
  if (status != Status::BufferTooSmall) return Failed(status) ? status : Status::ProtocolError;
  std::u16string elements(size / sizeof(char16_t), 0);
  status = browser->BrowserCallback(browser, &size, elements.data(), true, &varstore.guid, varstore.name.c_str());
  Bytes value(varstore.size);
  if (Succeeded(status)) status = ConfigToBlock((Header(varstore) + u"&" + elements).c_str(), value);
  if (Failed(status)) return status;
  return value;
}

Status FormDriver::SetBrowserData(const Varstore& varstore, ByteSpan value) const {
  auto* browser = LocateProtocol<efi::FormBrowser2Protocol>();
  if (!browser) return Status::NotFound;
  std::u16string elements;
  AppendBlock(elements, 0, value);
  elements.erase(0, 1);  // The browser puts the header and the "&" after it in front.
  size_t size = (elements.size() + 1) * sizeof(char16_t);
  return browser->BrowserCallback(browser, &size, elements.data(), false, &varstore.guid, varstore.name.c_str());
}

Status FormDriver::Extract(efi::HiiConfigAccessProtocol* self, const char16_t* request, const char16_t** progress,
                           char16_t** results) {
  if (!progress || !results) return Status::InvalidParameter;
  *progress = request;
  if (!request) return Status::NotFound;
  const Result<std::u16string> config = From(self).ExtractConfig(request);
  if (!config) return config.status();
  *results = CopyToPool(*config).release();
  const Status status = *results ? Status::Success : Status::OutOfResources;
  *progress = Progress(request, status);
  return status;
}

Status FormDriver::Route(efi::HiiConfigAccessProtocol* self, const char16_t* configuration, const char16_t** progress) {
  if (!configuration || !progress) return Status::InvalidParameter;
  const Status status = From(self).RouteConfig(configuration);
  *progress = Progress(configuration, status);
  return status;
}

Status FormDriver::Callback(efi::HiiConfigAccessProtocol* self, efi::CallbackAction action, uint16_t question_id,
                            efi::IfrType type, efi::IfrTypeValue* value, efi::ActionRequest* request) {
  if (!value || !request) return Status::InvalidParameter;
  return From(self).OnCallback({action, question_id, type, *value, *request});
}

}  // namespace ovi::board
