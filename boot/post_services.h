#pragma once

#include <string_view>

#include "platform/board/post_services.h"

namespace ovi {

// The tables that the driver installs. The first is writable because a setup run swaps operations in it.
efi::PostServicesProtocol& PostServices();
efi::LogoStateProtocol& LogoStateInterface();

// Writes a line into the POST message area.
Status PostShowMessage(std::u16string_view text);

// Draws a line of text on the logo screen. Unsupported on any other.
Status PostShowQuietBootMessage(std::u16string_view text, size_t x, size_t y, efi::ImageAlignment alignment,
                                efi::BltPixel foreground, efi::BltPixel background);

Status PostDrawProgressStep();

}  // namespace ovi
