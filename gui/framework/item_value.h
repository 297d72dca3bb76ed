// What passes between a control and the item that it shows: values, their limits, and the user's actions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/uefi/types.h"

namespace ovi {

class ItemControl;

enum class ControlState : uint8_t { Normal, Grayed, Hidden };

// How a value is formatted and parsed.
enum class ValueTypeCode : uint8_t {
  None = 0,
  Uint8 = 101,
  Uint16 = 102,
  Uint32 = 103,
  Uint64 = 104,
  String = 105,
  OneOf = 106,
  Bool = 107,
  Date = 108,
  Time = 109,
  Int8 = 110,
  Int16 = 111,
  Int32 = 112,
  Int64 = 113,
  Password = 114,
  Text = 115,
  TimeShort = 116,
  RawText = 117,  // never formatted: only a control that takes its text as it is can show it
};

// The display field of an IFR numeric question's flags.
enum class DisplayBase : uint8_t { SignedDecimal = 0x00, UnsignedDecimal = 0x10, Hex = 0x20 };

// The ids of a reorderable list's items, first to last.
using ItemOrder = std::vector<uint16_t>;

// Numbers, booleans and option indexes are all `uint64_t`; the value type says how many of its bits count and whether
// the highest is a sign.
using ItemValue = std::variant<std::monostate, uint64_t, std::u16string, efi::Time, ItemOrder>;

struct TextBounds {
  size_t minimum_length = 0;
  size_t maximum_length = 0;

  friend bool operator==(const TextBounds&, const TextBounds&) = default;
};

struct OptionList {
  std::vector<std::u16string> texts;

  friend bool operator==(const OptionList&, const OptionList&) = default;
};

// Read by the value type, as values are.
struct NumericBounds {
  uint64_t minimum = 0;
  uint64_t maximum = 0;
  uint64_t step = 0;
  DisplayBase base = DisplayBase::SignedDecimal;

  friend bool operator==(const NumericBounds&, const NumericBounds&) = default;
};

// What the user may enter.
using QuestionInfo = std::variant<std::monostate, TextBounds, OptionList, NumericBounds>;

// The numbering is shared with BrowserAction: a key that no control uses is reported under its action's number, which
// is how Esc becomes Cancel and a function key becomes Key. Unnamed numbers are such keys.
enum class ItemEvent : uint8_t {
  Key = 0,
  RowFocus = 3,  // no value: the focus entered the row; kRowFocusLeft: it left
  Commit = 9,    // the new value, or none for a press
  Erase = 12,
  Cancel = 13,
  Tick = 23,  // no value: the control's timer; otherwise kPickerOpened or kPickerClosed
  FocusGained = 26,
  FocusLost = 27,
  PointerEntered = 28,
  PointerLeft = 29,
  FocusedSetting = 30,  // see ItemReport::subject
  Edited = 31,
  TextClicked = 32,
  ListEnd = 33,  // no value: a list is about to show its first rows; kLastRows: its last ones
};

inline constexpr uint64_t kRowFocusLeft = 3;
inline constexpr uint64_t kLastRows = 1;
inline constexpr uint64_t kPickerOpened = 3001;
inline constexpr uint64_t kPickerClosed = 3002;
// The values with which an icon label or a tree node commits.
inline constexpr uint64_t kItemAction = 0;
inline constexpr uint64_t kItemAlternativeAction = 3;

// One report of a control to its item. The item answers by changing it.
struct ItemReport {
  ItemEvent event = ItemEvent::Key;
  // A password field offers each typed character here, and takes what it finds afterwards.
  ItemValue value{};
  // For FocusedSetting: the control that has the focus.
  ItemControl* subject = nullptr;
  // For a key: set to keep it from the controls further up.
  bool handled = false;
};

using ItemCallback = std::function<void(ItemReport&)>;

}  // namespace ovi
