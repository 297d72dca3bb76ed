// The stored form of the setup data, which the driver reads and tools/make_setup_data writes. A "list" is a u32 count
// followed by that many u32 offsets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"
#include "platform/string_token.h"

namespace ovi::blob {

inline constexpr Guid kSectionGuid = MakeGuid("FE612B72-203C-47B1-8560-A66D946EB371");

// Its offsets count from the start of the blob.
struct Header {
  char signature[20];  // For people; the driver does not read it.
  Guid root_formset;
  uint32_t reserved;
  uint32_t title;
  uint32_t page_list;  // Its offsets count from the start of the blob too.
  uint32_t control_area;
  uint32_t variable_list;    // This list's offsets, and those of the next two, count from the list.
  uint32_t formset_lengths;  // Ends where the action list starts.
  uint32_t action_list;
  uint32_t formset_id_list;
};
static_assert(offsetof(Header, root_formset) == 20 && offsetof(Header, title) == 0x28 && sizeof(Header) == 0x44);

struct Title {
  uint8_t reserved[8];
  StringToken main_title;
  StringToken version_line;
};
static_assert(sizeof(Title) == 12);

// Followed by the offsets of its controls in the control area.
struct Page {
  uint64_t handle;
  uint16_t formset_index;
  uint16_t form_id;
  uint16_t reserved12;
  StringToken title;
  uint16_t page_id;
  uint16_t parent;
  uint32_t flags;
  uint32_t reserved24;
  uint32_t control_count;
};
static_assert(offsetof(Page, flags) == 20 && sizeof(Page) == 32);

// Followed by the manufacturing default, the standard default, and a u16 id and a value for each extra default.
struct Control {
  static constexpr size_t kAlignment = 8;
  static constexpr uint16_t kTypeMask = 0xFFF;
  // Beside the control flags, `flags` holds these two fields.
  static constexpr unsigned kAccessShift = 1;
  static constexpr uint32_t kAccessMask = 0x3 << kAccessShift;
  static constexpr unsigned kRefreshShift = 8;
  static constexpr uint32_t kRefreshMask = 0xFF << kRefreshShift;

  uint64_t handle;
  uint32_t variable;
  uint16_t question_id;
  StringToken device_path;
  uint8_t extra_default_count;
  uint8_t reserved17;
  uint16_t target_question;
  uint16_t type;
  uint16_t page;
  uint16_t target_page;
  uint16_t reserved26;
  uint32_t flags;
  StringToken help;
  uint16_t reserved34;
  uint16_t key;
  uint16_t reserved38;
  uint64_t opcode;    // From the start of the forms package; 0 for none.
  int64_t condition;  // From the opcode, or without one from the start of the package; 0 for none.
  uint16_t value_size_copy;
  uint16_t value_size;
  StringToken prompt;
  uint16_t reserved62;
};
static_assert(offsetof(Control, flags) == 28 && offsetof(Control, opcode) == 40 && sizeof(Control) == 64);

struct Variable {
  Guid guid;
  char16_t name[40];
  uint32_t attributes;
  uint32_t varstore_id;
  uint32_t flags;
  uint16_t varstore_info;
  uint16_t reserved110;
  uint64_t handle;
  uint16_t size;
  uint8_t reserved122[6];
};
static_assert(offsetof(Variable, attributes) == 96 && offsetof(Variable, size) == 120 && sizeof(Variable) == 128);

struct FormsetId {
  Guid guid;
  uint16_t class_id;
  uint16_t subclass_id;
};
static_assert(sizeof(FormsetId) == 20);

struct FormsetLength {
  uint32_t forms_package_length;
  uint32_t reserved;
};

// Followed by a file's GUID, and by terminated UTF-16 paths separated by '|', each when the flags call for it.
struct Action {
  static constexpr char16_t kPathSeparator = u'|';

  Guid variable_guid;
  uint32_t flags;
  uint32_t kind;
};
static_assert(sizeof(Action) == 24);

}  // namespace ovi::blob
