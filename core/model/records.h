// The records of the setup model: the pages, their controls and the variables behind them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/boxed.h"
#include "base/bytes.h"
#include "base/flags.h"
#include "base/ref.h"
#include "base/short_bytes.h"
#include "core/ifr/ifr_package.h"
#include "core/model/variable_index.h"
#include "platform/uefi/hii.h"
#include "platform/uefi/runtime_services.h"

namespace ovi {

// A page's position in the page list, which is also its page id.
using PageIndex = uint16_t;
inline constexpr PageIndex kRootPage = 0;
inline constexpr PageIndex kNoPage = 0xFFFF;

enum class ControlType : uint16_t {
  None = 0,
  Reference = 1,
  Memo = 2,
  Text = 3,
  Date = 4,
  Time = 5,
  OneOf = 6,
  Subtitle = 8,
  InconsistentIf = 9,
  CheckBox = 10,
  Numeric = 11,
  Password = 13,
  OrderedList = 15,
  String = 19,
  NoSubmitIf = 22,
  Action = 27,
  ResetButton = 28,
  Rule = 29,
  IndirectReference = 30,
  MarkedCheckBox = 31,
};

// The values are those that the setup data stores.
enum class ControlFlag : uint32_t {
  Visible = 0x01,
  ResetRequired = 0x08,
  ReadOnly = 0x10,
  Interactive = 0x20,  // The question's driver wants its ConfigAccess callback.
  NoUsableDefault = 0x40,
  RefreshGroup = 0x10000,
  ReadWriteExpressions = 0x20000,
};
using ControlFlags = Flags<ControlFlag>;

// What a control becomes for someone who entered with the user password. Anything but `ByConditions` takes the place
// of the control's conditions at every access level.
enum class ControlAccess : uint8_t { ByConditions = 0, Shown = 1, GrayedForUser = 2, HiddenFromUser = 3 };

struct ExtraDefault {
  uint16_t id = 0;
  ShortBytes value;
};

struct OneOfOption {
  StringToken text = 0;
  uint64_t value = 0;

  bool operator==(const OneOfOption&) const = default;
};

// One statement or question of a page. Its current value lives in the variable cache.
struct ControlRecord {
  efi::HiiHandle handle = nullptr;  // Null once its form set has been removed.
  ControlType type = ControlType::None;
  ControlFlags flags = ControlFlag::Visible;
  ControlAccess access = ControlAccess::ByConditions;
  uint8_t refresh = 0;  // Five times the refresh interval in seconds.

  VariableIndex variable = VariableIndex::None;
  uint16_t var_offset = 0;  // Worked out from the opcode; the setup data does not store it.
  uint16_t question_id = 0;
  uint16_t key = 0;  // With the form id, names the control from one boot to the next.
  StringToken prompt = 0;
  StringToken help = 0;
  StringToken device_path = 0;  // Of a VARSTORE_DEVICE opcode.

  PageIndex page = kRootPage;
  PageIndex target_page = kNoPage;
  uint16_t target_question = 0;
  // What a row made at run time has in place of its opcodes' own compared value; its options are below. Kept here,
  // among the small fields, so that a record takes no room for alignment: a form set may have tens of thousands.
  std::optional<uint16_t> list_position;

  const IfrOp* opcode = nullptr;
  const IfrOp* condition = nullptr;

  // What the record owns comes last and together, so that freeing a model of many records reads little of each.
  Ref<IfrPackage> ifr;  // Keeps the two opcodes alive.
  // Empty when the question gives none.
  ShortBytes manufacturing_default;
  ShortBytes standard_default;
  Boxed<std::vector<ExtraDefault>> extra_defaults;  // Held apart, since most questions have none.

  Boxed<std::vector<OneOfOption>> generated_options;  // Held apart, since few records have any.
};

inline std::span<const ExtraDefault> ExtraDefaultsOf(const ControlRecord& control) {
  if (!control.extra_defaults) return {};
  return *control.extra_defaults;
}

enum class PageFlag : uint32_t {
  Outside = 0x01,  // Not one of the pages that setup shows at its top level.
  Modal = 0x10,
  Dynamic = 0x20,  // The first page of another driver's form set.
  StandardForm = 0x40,
};
using PageFlags = Flags<PageFlag>;

struct PageRecord {
  efi::HiiHandle handle = nullptr;  // Null for an empty or removed page.
  uint16_t formset_index = 0;
  uint16_t form_id = 0;
  StringToken title = 0;
  PageIndex index = kRootPage;
  PageIndex parent = kRootPage;  // The root page stands for no parent.
  PageFlags flags;
  std::vector<ControlRecord*> controls;  // Owned by the tables that hold the page.
};

enum class VariableFlag : uint32_t {
  NeverWritten = 0x0002,
  CacheOnly = 0x0004,
  EfiVariable = 0x1000,
  NameValue = 0x2000,
  Text = 0x10000,     // A name/value entry that holds a string rather than a number.
  Private = 0x20000,  // Holds the values of questions without storage, which must never leave memory.
};
using VariableFlags = Flags<VariableFlag>;

// The varstore id of the variable whose first word tells the board that a save asked for a reset.
inline constexpr uint32_t kResetMarkerVarstoreId = 0xF017;

struct VariableRecord {
  Guid guid{};
  std::u16string name;
  uint32_t attributes = 0;  // 0 stands for non-volatile with boot-service and runtime access.
  uint32_t varstore_id = 0;
  VariableFlags flags;
  uint16_t varstore_info = 0;  // Of the last question that named the variable.
  efi::HiiHandle handle = nullptr;
  uint16_t size = 0;

  uint32_t EffectiveAttributes() const { return attributes != 0 ? attributes : efi::kVariableStored; }
};

// Whether the variable is reached with GetVariable and SetVariable rather than through Config Routing.
inline bool IsEfiVariableIndex(VariableIndex index, const VariableRecord& record) {
  return IsFixedEfiVariable(index) || record.flags.Has(VariableFlag::EfiVariable);
}

struct FormsetIdRecord {
  Guid guid{};
  uint16_t class_id = 0;
  uint16_t subclass_id = 0;

  bool operator==(const FormsetIdRecord&) const = default;
};

enum class ActionFlag : uint32_t {
  ByKind = 0x1,
  BootFirmwareFile = 0x2,
  BootFilePaths = 0x4,
  CallDriverFirst = 0x8,
};
using ActionFlags = Flags<ActionFlag>;

enum class ActionKind : uint32_t {
  None = 0,
  BootEntry = 1,
  SetupAction = 2,
  EntryTable = 3,
  Language = 5,
  LegacyGroup = 7,
  DriveSecurity = 8,
  DynamicPage = 14,
  DriverHealth = 16,
  DriverHealthController = 17,
  DriverOption = 18,
};

// Gives a meaning to the questions whose condition tests the variable with this GUID: such a link carries out an
// action, and a question whose condition compares with 0xFFFF is a template that stands for a list.
struct ActionRecord {
  Guid variable_guid{};
  ActionFlags flags;
  ActionKind kind = ActionKind::None;
  Guid file{};                        // For `BootFirmwareFile`.
  std::vector<std::u16string> paths;  // For `BootFilePaths`.
};

}  // namespace ovi
