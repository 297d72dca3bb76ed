#pragma once

#include <cstdint>

namespace ovi {

// What a key or a pointer event means to the browser. Both interfaces, text and graphical, work on these.
enum class BrowserAction : uint8_t {
  None = 0,
  Left = 1,
  Right = 2,
  Up = 3,
  Down = 4,
  PageUp = 5,
  PageDown = 6,
  Tab = 7,
  ShiftTab = 8,
  Enter = 9,
  Plus = 10,
  Minus = 11,
  Backspace = 12,
  Escape = 13,
  Letter = 14,  // any letter but 'k' and 'm'
  Digit = 15,
  HelpUp = 16,    // 'k'
  HelpDown = 17,  // 'm'
  Home = 18,
  End = 19,
  PointerClick = 20,
  PointerPress = 21,
  PointerRelease = 22,
  Space = 24,
};

}  // namespace ovi
