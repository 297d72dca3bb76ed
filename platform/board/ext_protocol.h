// How the board's other drivers reach setup's variables and dialogs while it runs.
#pragma once

#include "platform/board/post_services.h"

namespace ovi::efi {

// An element of the array of current values, which has one for each variable of the list.
struct SharedValue {
  uint8_t* buffer;
  size_t size;
};

// The variable list is a u32 count, then for each variable a u32 offset, from the list's start, of such a record.
struct SharedVariable {
  Guid guid;
  char16_t name[40];
  uint32_t attributes;
  uint32_t varstore_id;
  uint32_t flags;
  uint16_t varstore_info;
  uint16_t reserved;
  HiiHandle handle;
  uint16_t size;
  uint8_t padding[6];
};
static_assert(offsetof(SharedVariable, handle) == 112 && offsetof(SharedVariable, size) == 120);

struct SharedSetupTables {
  SharedValue* values;
  const void* variable_list;
};

struct SharedMessageBox {
  uint16_t reserved;
  StringToken title;
  HiiHandle package;
  StringToken message;
};
static_assert(offsetof(SharedMessageBox, package) == 8 && sizeof(SharedMessageBox) == 24);

inline constexpr uint8_t kMessageBoxFailed = 255;

enum class StepKey : uint64_t { None = 0, Plus = 1, Minus = 2 };

// Loading, the callback is given a profile's bytes; saving, it gives them, in pool memory that the caller frees.
enum class ProfileAction : size_t { Load = 0, Save = 1 };
enum class ProfileResult : int64_t { Success = 0, Damaged = -1, OtherPlatform = -2, OtherCpuFamily = -3 };
using ProfileCallback = ProfileResult (*)(ProfileAction action, size_t* size, void** buffer);

struct ExtProtocol {
  static constexpr Guid kGuid = MakeGuid("451175CF-377B-4BBC-B0C3-F592C4920871");

  // The buffers are the cache's own: what is written there is what the next save stores.
  Status (*Init)(SharedSetupTables* tables);
  Status (*VarSetNvram)(uint32_t index, const void* value, size_t size);
  // The caller frees the result.
  void* (*VarGetNvram)(uint32_t index, size_t* size);
  // Gives the button's position, or `kMessageBoxFailed`.
  uint8_t (*MessageBox)(const SharedMessageBox* box, MessageBoxType type);
  // Also the cache's own buffer.
  Status (*FindVariableBuffer)(const char16_t* name, const Guid* guid, void** buffer, size_t* size);
  // For a string question's callback: the key that caused the commit, if it was '+' or '-'.
  StepKey (*GetFlags)();
  Status (*Reserved)();
  // `size` counts the characters that `text` has room for, the terminator among them.
  Status (*ShowEditBox)(HiiHandle package, StringToken title, StringToken prompt, char16_t* text, size_t size);
  Status (*LaunchOcProfile)(ProfileCallback callback);
  void (*LoadDefaults)();
};
static_assert(sizeof(ExtProtocol) == 10 * sizeof(void*));

}  // namespace ovi::efi
