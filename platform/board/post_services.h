// The POST services: how the boot manager hands POST over to the driver, and how other drivers talk to the user
// during POST.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uefi/graphics_output.h"
#include "platform/uefi/hii.h"
#include "platform/uefi/system_table.h"
#include "platform/uefi/text_input.h"

namespace ovi::efi {

// The low half chooses the buttons, the high half aligns the message.
enum class MessageBoxType : uint8_t {
  NoButtons = 0,
  Ok = 1,
  OkCancel = 2,
  YesNo = 3,
  ButtonList = 4,
  Progress = 5,
  OkLeftAligned = 0x11,
};

constexpr MessageBoxType ButtonsOf(MessageBoxType type) { return MessageBoxType(static_cast<uint8_t>(type) & 0x0F); }
// 0 centred, 1 left, 2 right.
constexpr uint8_t AlignmentOf(MessageBoxType type) { return static_cast<uint8_t>(type) >> 4; }

enum class MessageBoxColors : uint32_t {
  Default = 0,
  Light = 1,
  Normal = 2,
  Success = 3,
  Error = 4,
  Critical = 5,
  Notice = 6,
  Question = 7,
};
// Combined with the colours in the flags of the extended message box.
inline constexpr uint32_t kMessageBoxClearsScreen = 0x1000;

enum class ProgressBoxAction : uint8_t { Open = 1, Update = 2, Close = 3 };

// The only mode of `ShowMessageEx`: no line break after the text.
inline constexpr size_t kInlineMessage = 1;

// Where an image or a text goes on the screen. The coordinates that come with it count from the edges it names.
enum class ImageAlignment : size_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  CenterRight = 3,
  BottomRight = 4,
  BottomCenter = 5,
  BottomLeft = 6,
  CenterLeft = 7,
  Center = 8,
  Custom = 9,
};

// A key with its modifiers. A shift state with both sides of a modifier accepts either.
struct PostKeySpec {
  ScanCode scan_code = ScanCode::None;
  char16_t character = 0;
  uint32_t shift_state = 0;

  bool operator==(const PostKeySpec&) const = default;
};
static_assert(sizeof(PostKeySpec) == 8);

enum class MenuItemKind : uint8_t {
  Normal = 0,
  Grayed = 1,
  Hidden = 2,   // reached only by its key
  ExitKey = 3,  // hidden; its key ends the menu in place of Esc
};

inline constexpr StringToken kMenuSeparator = 0;
inline constexpr StringToken kMenuItemNotOffered = 1;

struct MenuItem {
  // `list` and `action` only identify the menu and the key; `position` is the item's place in the list as shown.
  using Callback = void (*)(uint64_t user_data, void* list, uint16_t* position, void* action);

  StringToken text = 0;
  uint16_t reserved = 0;
  PostKeySpec key;
  Callback callback = nullptr;  // Without one, choosing the item ends the menu.
  uint64_t user_data = 0;
  MenuItemKind kind = MenuItemKind::Normal;
};
static_assert(sizeof(MenuItem) == 40 && offsetof(MenuItem, callback) == 16 && offsetof(MenuItem, kind) == 32);

enum class InputFilter : uint8_t { Any = 0, Digits = 1, Letters = 2, LettersAndDigits = 3, Custom = 4 };

struct PostInputField {
  StringToken prompt = 0;
  uint8_t max_length = 0;
  InputFilter filter = InputFilter::Any;
  uint8_t hidden = 0;
  char16_t* value = nullptr;  // The initial text and the result; it has room for `max_length` + 1 characters.
};
static_assert(sizeof(PostInputField) == 16 && offsetof(PostInputField, value) == 8);

using InputFilterFunction = Boolean (*)(uint16_t field, char16_t character, const char16_t* text);

// The operations that both protocols below have.
using PostShowMessageBoxFunction = Status (*)(const char16_t* title, const char16_t* message, MessageBoxType type,
                                              uint8_t* choice);
using PostInitProgressBarFunction = Status (*)(size_t x, size_t y, size_t width, size_t height, size_t maximum);
using PostDrawProgressStepFunction = Status (*)();
using PostGetStateFunction = uint32_t (*)();
using PostShowInfoBoxFunction = Status (*)(const char16_t* title, const char16_t* message, size_t seconds,
                                           Event* timer);
using PostShowMenuFunction = Status (*)(HiiHandle package, StringToken title, StringToken legend, MenuItem* items,
                                        uint16_t item_count, uint16_t* selection);
using PostShowMessageBoxExFunction = Status (*)(const char16_t* title, const char16_t* message, const char16_t* legend,
                                                uint32_t flags, MessageBoxType type, const StringToken* options,
                                                uint16_t option_count, const PostKeySpec* keys, uint16_t key_count,
                                                uint8_t* selection, PostKeySpec* pressed);
using PostShowProgressBoxFunction = Status (*)(ProgressBoxAction action, const char16_t* title, const char16_t* message,
                                               const char16_t* legend, size_t percent, void** handle,
                                               PostKeySpec* pressed);
using PostShowTextInputBoxFunction = Status (*)(HiiHandle package, StringToken title, PostInputField* fields,
                                                uint16_t field_count, InputFilterFunction filter);

// A setup run swaps some operations for graphical ones, so callers always go through the installed table.
struct PostServicesProtocol {
  static constexpr Guid kGuid = MakeGuid("8A91B1E1-56C7-4ADC-ABEB-1C2CA1729EFF");

  Status (*RunToBoot)();
  Status (*ShowMessage)(const char16_t* text);
  Status (*ShowMessageEx)(const char16_t* text, size_t mode);
  Status (*ShowQuietBootMessage)(const char16_t* text, size_t x, size_t y, ImageAlignment alignment,
                                 BltPixel foreground, BltPixel background);
  PostShowMessageBoxFunction ShowMessageBox;
  Status (*SwitchToPostScreen)();
  Status (*SetCursorPosition)(size_t column, size_t row);
  Status (*GetCursorPosition)(size_t* column, size_t* row);
  PostInitProgressBarFunction InitProgressBar;
  PostDrawProgressStepFunction DrawProgressStep;
  PostGetStateFunction GetState;
  PostShowInfoBoxFunction ShowInfoBox;
  Status (*SetAttribute)(uint8_t attribute);
  PostShowMenuFunction ShowMenu;
  PostShowMessageBoxExFunction ShowMessageBoxEx;
  PostShowProgressBoxFunction ShowProgressBox;
  Status (*GetAttribute)(uint8_t* attribute);
  PostShowTextInputBoxFunction ShowTextInputBox;
};
static_assert(sizeof(PostServicesProtocol) == 18 * sizeof(void*));

// Installed beside the POST services, for a driver that has painted over the boot logo.
struct LogoStateProtocol {
  static constexpr Guid kGuid = MakeGuid("73905351-EB4D-4637-A83B-D1BF6C1C48EB");

  Status (*LogoStateNotify)();
};

// The driver's state that the graphical POST services get pointers to.
enum class SharedPostValue : size_t {
  HiiHandle = 0,
  Languages = 3,
  GraphicsOutput = 4,
  PostState = 5,
  QuietBootActive = 6,
  PostFlags = 7,
  DisabledBootNumber = 8,
  DisabledDriverNumber = 9,
  BgrtTable = 12,
  BgrtKey = 13,
};

// An element of the shared language list.
struct SharedLanguage {
  const char* code;
  const char16_t* wide_code;
  const char16_t* name;
  StringToken name_id;
};

struct SharedPostFlags {
  uint8_t reserved[2];
  bool post_screen_started;
  bool placement_override;  // The graphical services place the logo themselves.
};
static_assert(sizeof(SharedPostFlags) == 4);

enum class PasswordCheck : size_t { User = 0, Administrator = 1 };

// A platform that installs this takes over the boxes and password dialogs of POST.
struct GraphicalPostServices {
  static constexpr Guid kGuid = MakeGuid("113FD31A-BE8B-418B-B034-7EAFE5C60C99");

  PostShowMessageBoxFunction ShowMessageBox;
  PostInitProgressBarFunction InitProgressBar;
  PostDrawProgressStepFunction DrawProgressStep;
  PostGetStateFunction GetState;
  PostShowInfoBoxFunction ShowInfoBox;
  PostShowMenuFunction ShowMenu;
  PostShowMessageBoxExFunction ShowMessageBoxEx;
  PostShowProgressBoxFunction ShowProgressBox;
  PostShowTextInputBoxFunction ShowTextInputBox;
  Status (*ReadPasswordText)(char16_t* text, size_t max_length, size_t column, size_t row, size_t timeout);
  void (*DrawPasswordDialog)(StringToken prompt, size_t width, size_t* column, size_t* row);
  void (*RedrawPasswordDialog)(size_t width, StringToken message, size_t column, size_t row, Boolean wait);
  Status (*Attach)(Handle image, SystemTable* system_table);
  void* reserved;
  Status (*Share)(SharedPostValue value, Boolean from_driver, void* first, void* second);
  // Gives the access level that was granted, or 0.
  uint32_t (*CheckPassword)(PasswordCheck check, size_t* tries, size_t timeout);
};
static_assert(offsetof(GraphicalPostServices, CheckPassword) == 15 * sizeof(void*));

}  // namespace ovi::efi
