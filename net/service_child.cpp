#include "net/service_child.h"

#include "net/trace.h"
#include "platform/firmware.h"
#include "platform/protocols.h"

namespace ovi {

Status AnyServiceChild::Open(efi::Handle device, const Guid& service, const Guid& protocol) {
  Close();
  binding_ = static_cast<efi::ServiceBindingProtocol*>(HandleProtocol(device, service));
  if (!binding_) return Status::Unsupported;
  efi::Handle child = nullptr;
  Status status = binding_->CreateChild(binding_, &child);
  if (Failed(status)) return status;
  child_ = child;
  protocol_ = protocol;
  void* interface = nullptr;
  status = BootServices().OpenProtocol(child_, &protocol_, &interface, ImageHandle(), child_, efi::kOpenByDriver);
  if (Succeeded(status) && !interface) status = Status::LoadError;
  if (Failed(status)) {
    Close();
  } else {
    interface_ = interface;
  }
  return status;
}

void AnyServiceChild::Close() {
  // Closing fails only for an interface that is closed already.
  if (std::exchange(interface_, nullptr)) (void)BootServices().CloseProtocol(child_, &protocol_, ImageHandle(), child_);
  if (!child_) return;
  const Status status = binding_->DestroyChild(binding_, std::exchange(child_, nullptr));
  if (Failed(status)) NetTrace("DestroyChild() = %r\n", status);
}

}  // namespace ovi
