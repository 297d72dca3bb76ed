#pragma once

#include "platform/uefi/network.h"

namespace ovi {

// A child handle of a network device's service, with its protocol open; closed and destroyed with its owner.
class AnyServiceChild {
 public:
  AnyServiceChild() = default;
  AnyServiceChild(const AnyServiceChild&) = delete;
  AnyServiceChild& operator=(const AnyServiceChild&) = delete;
  ~AnyServiceChild() { Close(); }

  void Close();
  explicit operator bool() const { return interface_ != nullptr; }

 protected:
  Status Open(efi::Handle device, const Guid& service, const Guid& protocol);

  void* interface_ = nullptr;

 private:
  efi::ServiceBindingProtocol* binding_ = nullptr;
  efi::Handle child_ = nullptr;
  Guid protocol_{};
};

template <typename Protocol>
class ServiceChild : public AnyServiceChild {
 public:
  // Closes an earlier child first.
  Status Open(efi::Handle device) { return AnyServiceChild::Open(device, Protocol::kServiceGuid, Protocol::kGuid); }

  Protocol* get() const { return static_cast<Protocol*>(interface_); }
  Protocol* operator->() const { return get(); }
};

}  // namespace ovi
