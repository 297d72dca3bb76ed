// Other drivers' texts, read from copies of their package lists while one pass of the browser asks for many of them.
// Building a page asks a list for dozens of texts, and the database walks the list's strings from the first one for
// each. While a `TextPass` is open, the third read of a list takes a copy of it, and the later reads come from that.
// A driver may change its texts whenever the browser calls it, and the database announces each strings package that
// comes or goes; so each call into a driver and each announcement drops the copies, and a list is counted again from
// its next read. A write through this system is noted in the list's copy. Each pass, also one inside another, starts
// and ends without copies, so that none outlasts the pass that took it. Nothing is copied, or read from a copy, in a
// notification or outside the watch of the database's announcements.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/string_token.h"
#include "platform/uefi/hii.h"

namespace ovi {

class TextPass {
 public:
  TextPass();
  ~TextPass();
  TextPass(const TextPass&) = delete;
  TextPass& operator=(const TextPass&) = delete;
};

// The text of `id` in exactly that language of the list, from its copy; nothing where the database is to be asked.
std::optional<std::u16string> ReadPassText(efi::HiiHandle list, StringToken id, std::string_view language);

// A text that this system has written into the list, in that language, with the database's consent.
void NotePassTextWritten(efi::HiiHandle list, StringToken id, std::string_view language, std::u16string_view text);

// Before a driver is called.
void DropPassTexts();

}  // namespace ovi
