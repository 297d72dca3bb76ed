// The base of a driver that publishes a form set: its handle, its package list, and a ConfigAccess protocol that serves
// buffer varstores.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/device_path.h"
#include "platform/protocols.h"
#include "platform/uefi/hii_config.h"
#include "platform/uefi/ifr.h"

namespace ovi::board {

class FormDriver {
 public:
  // `guid` names the package list and the driver's device path.
  explicit FormDriver(const Guid& guid);
  virtual ~FormDriver() { Withdraw(); }

  // Adds the package list to the HII database. `strings` are string packages, back to back.
  Status Publish(ByteSpan forms, ByteSpan strings);
  // Replaces the forms package of the published list.
  Status Update(ByteSpan forms);
  void Withdraw();

  // Null while nothing is published.
  efi::HiiHandle hii_handle() const { return hii_handle_; }
  efi::Handle handle() const { return device_path_protocol_.handle(); }

  struct Varstore {
    Guid guid;
    std::u16string name;
    size_t size;
  };
  // Serves a buffer varstore that the forms declare.
  void AddVarstore(Varstore varstore) { varstores_.push_back(std::move(varstore)); }

 protected:
  // Unless these are overridden, a varstore lives in the non-volatile variable of its name and starts as zeros.
  virtual Bytes Load(const Varstore& varstore);
  virtual Status Store(const Varstore& varstore, ByteSpan value);

  struct Call {
    efi::CallbackAction action;
    uint16_t question_id;
    efi::IfrType type;
    efi::IfrTypeValue& value;
    efi::ActionRequest& request;
  };
  virtual Status OnCallback(const Call&) { return Status::Unsupported; }

  // For a driver whose storage is not a buffer varstore.
  virtual Result<std::u16string> ExtractConfig(const char16_t* request);
  virtual Status RouteConfig(const char16_t* configuration);

  // During a callback: the browser's own, not yet saved, copy of a varstore.
  Result<Bytes> GetBrowserData(const Varstore& varstore) const;
  Status SetBrowserData(const Varstore& varstore, ByteSpan value) const;

 private:
  struct Interface : efi::HiiConfigAccessProtocol {
    FormDriver* driver;
  };

  static FormDriver& From(efi::HiiConfigAccessProtocol* self) { return *static_cast<Interface*>(self)->driver; }
  static Status Extract(efi::HiiConfigAccessProtocol* self, const char16_t* request, const char16_t** progress,
                        char16_t** results);
  static Status Route(efi::HiiConfigAccessProtocol* self, const char16_t* configuration, const char16_t** progress);
  static Status Callback(efi::HiiConfigAccessProtocol* self, efi::CallbackAction action, uint16_t question_id,
                         efi::IfrType type, efi::IfrTypeValue* value, efi::ActionRequest* request);

  Bytes PackageList(ByteSpan forms, ByteSpan strings) const;
  std::u16string Header(const Varstore& varstore) const;
  const Varstore* FindVarstore(std::u16string_view config) const;

  const Guid guid_;
  const DevicePath device_path_;
  Interface interface_;
  InstalledProtocol device_path_protocol_;
  InstalledProtocol config_access_protocol_;
  efi::HiiHandle hii_handle_ = nullptr;
  std::vector<Varstore> varstores_;
};

}  // namespace ovi::board
