#include "boot/key_options.h"

#include "base/bytes.h"
#include "boot/boot_option_list.h"
#include "boot/option_names.h"
#include "platform/firmware.h"
#include "platform/uefi/text_input.h"

namespace ovi {
namespace {

using Header = efi::KeyOptionHeader;

// Some firmware stores the header with the padding that its compiler adds.
constexpr size_t kPaddedHeaderSize = AlignUp(sizeof(Header), sizeof(uint32_t));

uint32_t ShiftStateOf(uint32_t key_data) {
  constexpr std::pair<uint32_t, uint32_t> kModifiers[] = {
      {Header::kShift, efi::kEitherShift}, {Header::kControl, efi::kEitherControl}, {Header::kAlt, efi::kEitherAlt},
      {Header::kLogo, efi::kEitherLogo},   {Header::kMenu, efi::kMenuKey},          {Header::kSysReq, efi::kSysReqKey},
  };
  uint32_t state = efi::kShiftStateValid;
  for (const auto& [stored, pressed] : kModifiers) {
    if (key_data & stored) state |= pressed;
  }
  return state;
}

std::optional<KeyOption> ParseKeyOption(ByteSpan variable) {
  ByteReader in(variable);
  const auto header = in.Read<Header>();
  const size_t key_count = header.key_data >> Header::kKeyCountShift;
  if (key_count > 0 && in.remaining() > key_count * sizeof(efi::InputKey)) in.Seek(kPaddedHeaderSize);

  KeyOption option{.shift_state = ShiftStateOf(header.key_data),
                   .boot_option = header.boot_option,
                   .boot_option_crc = header.boot_option_crc};
  for (size_t i = 0; i < key_count; ++i) {
    option.scan_code |= in.U16();
    option.character |= in.Read<char16_t>();
  }
  return in.Failed() ? std::nullopt : std::optional(option);
}

// 0 when there is no such option.
uint32_t BootOptionCrc(uint16_t number) {
  const Result<Bytes> data = ReadVariable({BootOptions().VariableNameOf(number), efi::kGlobalVariableGuid});
  uint32_t crc = 0;
  // Refused only for an empty buffer, whose CRC stays 0, meaning no option.
  if (data) (void)BootServices().CalculateCrc32(data->data(), data->size(), &crc);
  return crc;
}

void AdvertiseKeySupport() {
  uint32_t attributes = 0;
  const Result<Bytes> stored = ReadVariable(efi::kBootOptionSupportVariable, &attributes);
  const auto support = static_cast<uint32_t>(LoadUnsigned(stored.value_or({})) | efi::kBootOptionSupportsKeys);
  // Only advertises key options; the keys still work for us without it.
  (void)WriteVariable(efi::kBootOptionSupportVariable, stored ? attributes : efi::kVariableVolatile, BytesOf(support));
}

}  // namespace

std::vector<KeyOption>& KeyOptions() {
  static std::vector<KeyOption> options;
  return options;
}

void EnumerateKeyOptions() {
  KeyOptions().clear();
  AdvertiseKeySupport();
  const std::optional<OptionNameMatcher> matcher = OptionNameMatcher::Locate();
  if (!matcher) return;
  for (const ListedVariable& variable : ListVariables()) {
    if (matcher->Match(variable, kKeyOptionPrefix)) AddKeyOption(variable.name);
  }
}

void AddKeyOption(std::u16string_view name) {
  const std::optional<KeyOption> option = ParseKeyOption(ReadVariable({name, efi::kGlobalVariableGuid}).value_or({}));
  if (option && option->boot_option_crc != 0 && option->boot_option_crc == BootOptionCrc(option->boot_option)) {
    KeyOptions().push_back(*option);
  }
}

}  // namespace ovi
