#include "board/load_options.h"

#include <algorithm>
#include <map>

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "board/board.h"
#include "platform/file.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

// The numbers of the options that were made for drives.
constexpr VariableName kDriveOptionsVariable{u"DriveOptions", kBoardGuid};
constexpr uint32_t kApplicationCategory = 0x100;
constexpr size_t kNumberDigits = 4;

std::u16string BootVariableName(uint16_t number) { return Format(u"Boot%04X", number); }

// The global variables that are called `prefix` and a number, by that number.
std::map<uint16_t, ListedVariable> NumberedVariables(std::u16string_view prefix) {
  std::map<uint16_t, ListedVariable> found;
  for (ListedVariable& variable : ListVariables()) {
    if (variable.vendor != efi::kGlobalVariableGuid || !variable.name.starts_with(prefix)) continue;
    const std::u16string_view digits = std::u16string_view(variable.name).substr(prefix.size());
    if (digits.size() != kNumberDigits || !std::all_of(digits.begin(), digits.end(), HexDigitValue)) continue;
    const auto number = static_cast<uint16_t>(StrToNumber(digits, NumberBase::Hexadecimal));
    found[number] = std::move(variable);
  }
  return found;
}

// A malformed option is listed with an empty path.
std::map<uint16_t, LoadOption> ReadBootOptions() {
  std::map<uint16_t, LoadOption> options;
  for (const auto& [number, variable] : NumberedVariables(u"Boot")) {
    options[number] = ParseLoadOption(ReadVariable(variable).value_or({})).value_or(LoadOption());
  }
  return options;
}

template <typename Edit>
Status EditNumbers(const VariableName& variable, Edit edit) {
  const std::vector<uint16_t> stored = ElementsOf<uint16_t>(ReadVariable(variable).value_or({}));
  std::vector<uint16_t> numbers = stored;
  edit(numbers);
  return numbers == stored ? Status::Success : WriteVariable(variable, efi::kVariableStored, BytesOfElements(numbers));
}

Status AppendNumber(const VariableName& variable, uint16_t number) {
  return EditNumbers(variable, [&](std::vector<uint16_t>& numbers) {
    std::erase(numbers, number);
    numbers.push_back(number);
  });
}

// Nothing when the drive has no default loader.
std::optional<std::u16string> DescribeBootableDrive(efi::Handle drive, const DevicePath& path) {
  const Result<File> root = File::OpenVolume(drive);
  if (!root || !root->Open(efi::kRemovableMediaLoader)) return std::nullopt;
  const std::u16string label = root->DescribeVolume().value_or({}).label;
  if (!label.empty()) return u"UEFI: " + label;
  return path.Find(efi::path::kUsb) ? u"UEFI: USB Drive" : u"UEFI: Hard Drive";
}

// An option that someone has since pointed elsewhere is no longer the board's to remove.
void RemoveOptionsOfAbsentDrives() {
  const std::map<uint16_t, LoadOption> options = ReadBootOptions();
  // A list that cannot be written keeps options that are gone, which the next start removes.
  (void)EditNumbers(kDriveOptionsVariable, [&](std::vector<uint16_t>& numbers) {
    std::erase_if(numbers, [&](uint16_t number) {
      const auto option = options.find(number);
      if (option == options.end() || option->second.path.empty()) return true;
      const DevicePath& path = option->second.path;
      if (path != path.First(path.Nodes().size() - 1).WithFile(efi::kRemovableMediaLoader)) return true;
      if (path.Locate(efi::SimpleFileSystemProtocol::kGuid)) return false;
      RemoveBootOption(number);
      return true;
    });
  });
}

}  // namespace

Result<uint16_t> AddBootOption(std::u16string_view description, const DevicePath& path) {
  const std::map<uint16_t, ListedVariable> taken = NumberedVariables(u"Boot");
  uint16_t number = 0;
  while (taken.contains(number)) ++number;

  Status status = WriteVariable({BootVariableName(number), efi::kGlobalVariableGuid}, efi::kVariableStored,
                                EncodeLoadOption(efi::LoadOptionFlag::Active, description, path));
  if (Succeeded(status)) status = AppendNumber(efi::kBootOrderVariable, number);
  if (Failed(status)) return status;
  return number;
}

void RemoveBootOption(uint16_t number) {
  // Each step removes what it can; an option that stays listed but absent is skipped by the boot path.
  (void)DeleteVariable({BootVariableName(number), efi::kGlobalVariableGuid});
  (void)EditNumbers(efi::kBootOrderVariable, [&](std::vector<uint16_t>& order) { std::erase(order, number); });
  for (const auto& [key_number, variable] : NumberedVariables(u"Key")) {
    const auto key = ReadAt<efi::KeyOptionHeader>(ReadVariable(variable).value_or({}));
    if (key && key->boot_option == number) (void)DeleteVariable(variable);
  }
}

void RemoveFirmwareMenu() {
  for (const auto& [number, option] : ReadBootOptions()) {
    if ((option.attributes.bits() & kApplicationCategory) != 0 && option.path.Find(efi::path::kFirmwareFile))
      RemoveBootOption(number);
  }
}

void UpdateDriveOptions() {
  RemoveOptionsOfAbsentDrives();
  const std::map<uint16_t, LoadOption> options = ReadBootOptions();
  for (const efi::Handle drive : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    const std::optional<DevicePath> path = DevicePath::OfHandle(drive);
    const auto leads_to_drive = [&](const auto& option) { return option.second.path.StartsWith(*path); };
    if (!path || std::any_of(options.begin(), options.end(), leads_to_drive)) continue;

    const std::optional<std::u16string> description = DescribeBootableDrive(drive, *path);
    if (!description) continue;
    const Result<uint16_t> number = AddBootOption(*description, path->WithFile(efi::kRemovableMediaLoader));
    // An option left off this list stays, and is not removed when its drive goes.
    if (number) (void)AppendNumber(kDriveOptionsVariable, *number);
  }
}

}  // namespace ovi::board
