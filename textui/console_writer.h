#pragma once

#include <optional>
#include <span>

#include "platform/uefi/text_output.h"
#include "textui/text_screen.h"

namespace ovi {

// Brings rows of the console up to date with as few calls as it can. It lives for one flush: between two of them
// anybody may have moved the cursor or changed the attribute.
class ConsoleWriter {
 public:
  explicit ConsoleWriter(efi::SimpleTextOutputProtocol& console) : console_(console) {}

  void UpdateRow(size_t row, std::span<const Cell> drawn, std::span<const Cell> shown);

 private:
  void Write(size_t row, size_t column, std::span<const Cell> run);

  efi::SimpleTextOutputProtocol& console_;
  std::optional<TextAttribute> attribute_;
  std::optional<size_t> cursor_column_;  // in the row being updated
};

}  // namespace ovi
