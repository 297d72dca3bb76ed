// How a forms browser and the drivers behind the forms exchange settings.
#pragma once

#include "platform/uefi/hii.h"

namespace ovi::efi {

struct DevicePathProtocol;

// Declared with the form opcodes, in ifr.h.
union IfrTypeValue;
enum class IfrType : uint8_t;

enum class CallbackAction : size_t {
  Changing = 0,
  Changed = 1,
  Retrieve = 2,
  FormOpen = 3,
  FormClose = 4,
  Submitted = 5,
  DefaultStandard = 0x1000,
  DefaultManufacturing = 0x1001,
};

enum class ActionRequest : size_t {
  None,
  Reset,
  Submit,
  Exit,
  FormSubmitExit,
  FormDiscardExit,
  FormApply,
  FormDiscard,
  Reconnect,
  QuestionApply,
};

// The caller frees every `results` and `config` text that these protocols hand out.
struct HiiConfigAccessProtocol {
  static constexpr Guid kGuid = MakeGuid("330D4706-F2A0-4E4F-A369-B66FA8D54385");
  using Self = HiiConfigAccessProtocol;

  Status (*ExtractConfig)(Self* self, const char16_t* request, const char16_t** progress, char16_t** results);
  Status (*RouteConfig)(Self* self, const char16_t* configuration, const char16_t** progress);
  Status (*Callback)(Self* self, CallbackAction action, uint16_t question_id, IfrType type, IfrTypeValue* value,
                     ActionRequest* request);
};

struct HiiConfigRoutingProtocol {
  static constexpr Guid kGuid = MakeGuid("587E72D7-CC50-4F79-8209-CA291FC1A10F");
  using Self = HiiConfigRoutingProtocol;

  Status (*ExtractConfig)(Self* self, const char16_t* request, const char16_t** progress, char16_t** results);
  Status (*ExportConfig)(Self* self, char16_t** results);
  Status (*RouteConfig)(Self* self, const char16_t* configuration, const char16_t** progress);
  Status (*BlockToConfig)(Self* self, const char16_t* request, const uint8_t* block, size_t size, char16_t** config,
                          const char16_t** progress);
  Status (*ConfigToBlock)(Self* self, const char16_t* response, uint8_t* block, size_t* size,
                          const char16_t** progress);
  Status (*GetAltConfig)(Self* self, const char16_t* response, const Guid* guid, const char16_t* name,
                         const DevicePathProtocol* path, const uint16_t* id, char16_t** config);
};

struct ScreenDescriptor {
  size_t left_column;
  size_t right_column;
  size_t top_row;
  size_t bottom_row;
};

struct FormBrowser2Protocol {
  static constexpr Guid kGuid = MakeGuid("B9D4C360-BCFB-4F9B-9298-53C136982258");
  using Self = FormBrowser2Protocol;

  Status (*SendForm)(Self* self, const HiiHandle* handles, size_t count, const Guid* form_set, uint16_t form_id,
                     const ScreenDescriptor* screen, ActionRequest* request);
  Status (*BrowserCallback)(Self* self, size_t* size, char16_t* data, Boolean retrieve, const Guid* variable_guid,
                            const char16_t* variable_name);
};

}  // namespace ovi::efi
