// The keyboard, the tablet and the text screen, as a user meets them.
#pragma once

#include <string>
#include <vector>

#include "platform/board/key_code.h"
#include "platform/event.h"

namespace ovi::bed {

struct Key {
  Key(efi::ScanCode scan_code, uint32_t modifiers = 0) : data{{scan_code, 0}, efi::kShiftStateValid | modifiers} {}
  Key(char16_t character, uint32_t modifiers = 0) : data{{{}, character}, efi::kShiftStateValid | modifiers} {}

  efi::KeyData data;
};

// Puts a key into the keyboard's queue, at once or after a delay, and runs nothing.
void QueueKey(Key key, Duration delay = {});

bool KeyIsQueued();

// Runs the background work until it has taken the key and had the time to act on it.
void Press(Key key);
void Type(std::u16string_view text);

enum class Button : uint8_t { None = 0, Left = 1, Right = 2, Middle = 4 };

// Each sends one report of the tablet, in screen pixels, and lets the background work act on it.
void MovePointer(int x, int y);
void HoldButton(Button button);
void TurnWheel(int notches_up);

void Click(int x, int y, Button button = Button::Left);
void Drag(int from_x, int from_y, int to_x, int to_y);

struct TextCell {
  char16_t character = u' ';
  uint8_t attribute = 0x07;
};
const std::vector<std::vector<TextCell>>& TextCells();

// The text screen as UTF-8 lines, without the blanks at their ends.
std::string ConsoleText();
bool ConsoleShows(std::u16string_view text);

}  // namespace ovi::bed
