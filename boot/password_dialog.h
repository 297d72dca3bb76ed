// The pieces of a password prompt at POST, on the text screen or through the platform's graphical POST services.
#pragma once

#include <cstddef>

#include "base/secret.h"
#include "platform/status.h"
#include "platform/uefi/hii.h"

namespace ovi {

// Where a dialog's entry field starts.
struct PasswordField {
  size_t column = 0;
  size_t row = 0;
};

// Clears the screen and draws a box with room for a field of `width` cells. The prompt is one of the driver's strings.
PasswordField DrawPasswordDialog(StringToken prompt, size_t width);

enum class AfterMessage { Return, WaitForEnter };

// Writes a message over the field, or over any row of the dialog. After the wait it is blanked again.
void RedrawPasswordDialog(size_t width, StringToken message, PasswordField field, AfterMessage after);

// Aborted for Esc, which leaves the text empty.
Status ReadPasswordText(SecretText& text, size_t max_length, PasswordField field);

}  // namespace ovi
