// The boxes of the POST services as the text screen shows them.
#pragma once

#include <span>
#include <string_view>

#include "platform/board/post_services.h"

namespace ovi {

// Gives the button that was chosen; 1 for Esc.
uint8_t PostShowPopupMessage(std::u16string_view title, std::u16string_view message, efi::MessageBoxType type);

// The rest take the arguments of the protocol's operations.
Status PostShowMessageBoxExText(const char16_t* title, const char16_t* message, const char16_t* legend, uint32_t flags,
                                efi::MessageBoxType type, const StringToken* options, uint16_t option_count,
                                const efi::PostKeySpec* keys, uint16_t key_count, uint8_t* selection,
                                efi::PostKeySpec* pressed);
Status PostShowProgressBoxText(efi::ProgressBoxAction action, const char16_t* title, const char16_t* message,
                               const char16_t* legend, size_t percent, void** handle, efi::PostKeySpec* pressed);
Status PostShowInfoBoxText(const char16_t* title, const char16_t* message, size_t seconds, efi::Event* timer);
Status PostShowMenuText(efi::HiiHandle package, StringToken title, StringToken legend, efi::MenuItem* items,
                        uint16_t item_count, uint16_t* selection);
Status PostShowTextInputBoxText(efi::HiiHandle package, StringToken title, efi::PostInputField* fields,
                                uint16_t field_count, efi::InputFilterFunction filter);

}  // namespace ovi
