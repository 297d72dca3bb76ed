#include "tests/bed/machine.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/protocols.h"
#include "platform/uefi/status_code.h"
#include "platform/uefi/unicode_collation.h"
#include "tests/bed/internal.h"
#include "tests/bed/scheduler.h"

namespace ovi::bed {
namespace {

struct Machine {
  efi::SystemTable system{};
  efi::BootServices boot{};
  efi::RuntimeServices runtime{};
  std::vector<efi::ConfigurationTable> tables;
  efi::HandoffHob handoff{.header = {efi::HobType::Handoff, sizeof(efi::HandoffHob)}};
  std::vector<efi::CapsuleHob> capsules;
  uint64_t hob_list[64]{};
  std::vector<ReportedCode> codes;
  std::string debug_output;
};

Machine& TheMachine() { return Lasting<Machine>(); }

Status InstallConfigurationTable(const Guid* guid, void* table) {
  Machine& machine = TheMachine();
  const size_t removed = std::erase_if(machine.tables, [guid](const auto& entry) { return entry.vendor == *guid; });
  if (table) machine.tables.push_back({*guid, table});
  machine.system.configuration_tables = machine.tables.data();
  machine.system.configuration_table_count = machine.tables.size();
  UpdateSystemTableCrc();
  return table || removed ? Status::Success : Status::NotFound;
}

void WriteHobList() {
  Machine& machine = TheMachine();
  ByteWriter list;
  list.Write(machine.handoff).Append(BytesOfElements(machine.capsules));
  list.Write(efi::HobHeader{efi::HobType::End, sizeof(efi::HobHeader)});
  CopyZeroExtended(MutableBytesOf(machine.hob_list), list.bytes());
}

efi::StatusCodeProtocol status_code = {
    [](uint32_t type, uint32_t value, uint32_t, const Guid*, const efi::StatusCodeData* data) {
      if (data && data->type == efi::StatusCodeString::kGuid) {
        TheMachine().debug_output += reinterpret_cast<const efi::StatusCodeString*>(data)->text;
      } else {
        TheMachine().codes.push_back({type, value});
      }
      return Status::Success;
    }};

// What stands between the brackets of a pattern: single characters and ranges.
bool IsInSet(char16_t character, std::u16string_view set) {
  while (!set.empty()) {
    const size_t last = set.size() > 2 && set[1] == u'-' ? 2 : 0;
    if (ToUpper(character) >= ToUpper(set[0]) && ToUpper(character) <= ToUpper(set[last])) return true;
    set.remove_prefix(last + 1);
  }
  return false;
}

bool MatchesPattern(std::u16string_view text, std::u16string_view pattern) {
  if (pattern.starts_with(u'*')) {
    return MatchesPattern(text, pattern.substr(1)) || (!text.empty() && MatchesPattern(text.substr(1), pattern));
  }
  if (text.empty() || pattern.empty()) return text.empty() && pattern.empty();
  const size_t end = pattern[0] == u'[' ? pattern.find(u']') : 0;
  if (end == pattern.npos) return false;
  const bool matches = pattern[0] == u'?' || IsInSet(text[0], end ? pattern.substr(1, end - 1) : pattern.substr(0, 1));
  return matches && MatchesPattern(text.substr(1), pattern.substr(end + 1));
}

efi::UnicodeCollationProtocol collation = {
    .StriColl = [](auto*, const char16_t* first, const char16_t* second) -> int64_t {
      while (*first && ToUpper(*first) == ToUpper(*second)) ++first, ++second;
      return ToUpper(*first) - ToUpper(*second);
    },
    .MetaiMatch = [](auto*, const char16_t* text, const char16_t* pattern) -> efi::Boolean {
      return MatchesPattern(text, pattern);
    },
    .StrLwr = [](auto*, char16_t* text) { std::transform(text, text + ViewOf(text).size(), text, ToLower); },
    .StrUpr = [](auto*, char16_t* text) { std::transform(text, text + ViewOf(text).size(), text, ToUpper); },
    .supported_languages = "en",
};

void ProvideMiscellany(efi::BootServices& services) {
  services.InstallConfigurationTable = InstallConfigurationTable;
  services.SetWatchdogTimer = [](size_t, uint64_t, size_t, const char16_t*) { return Status::Success; };
  services.GetNextMonotonicCount = [](uint64_t* count) {
    static uint64_t next = 0;
    *count = ++next;
    return Status::Success;
  };
  services.CalculateCrc32 = [](const void* data, size_t size, uint32_t* crc) {
    if (!data || size == 0) return Status::InvalidParameter;
    *crc = static_cast<uint32_t>(crc32_z(0, static_cast<const uint8_t*>(data), size));
    return Status::Success;
  };
}

}  // namespace

void Misuse(const std::string& what) {
  std::fprintf(stderr, "firmware misuse: %s\n", what.c_str());
  std::abort();
}

void PowerOn() {
  Machine& machine = TheMachine();
  if (machine.system.boot_services) return;
  machine.system = {.header = {.header_size = sizeof(efi::SystemTable)},
                    .firmware_vendor = u"Test bed",
                    .runtime_services = &machine.runtime,
                    .boot_services = &machine.boot};
  machine.runtime.header.header_size = sizeof(efi::RuntimeServices);
  ProvideMemory(machine.boot);
  ProvideEvents(machine.boot);
  ProvideHandles(machine.boot);
  ProvideImages(machine.boot);
  ProvideMiscellany(machine.boot);
  ProvideRuntime(machine.runtime);
  BindFirmware(nullptr, &machine.system);
  BindFirmware(InstallVolume(), &machine.system);

  InstallConsoles(machine.system);
  InstallDisplay(machine.system.console_out_handle);
  InstallTablet();
  InstallHiiDatabase();
  InstallHiiFont();
  InstallConfigRouting();
  (void)InstallProtocol(status_code);
  (void)InstallProtocol(collation);
  WriteHobList();
  (void)InstallConfigurationTable(&efi::kHobListGuid, machine.hob_list);
}

void InstallBoard(board::Omitted omitted) {
  board::InstallServices(board::Stage::BeforeDevices, omitted);
  board::InstallServices(board::Stage::BeforeDriver, omitted);
}

void SetBootMode(efi::BootMode mode) {
  TheMachine().handoff.boot_mode = mode;
  WriteHobList();
}

void AddCapsuleHob(const void* capsule, uint64_t length) {
  TheMachine().capsules.push_back(
      {{efi::HobType::Capsule, sizeof(efi::CapsuleHob)}, reinterpret_cast<uintptr_t>(capsule), length});
  WriteHobList();
}

const std::vector<ReportedCode>& StatusCodes() { return TheMachine().codes; }
const std::string& DebugOutput() { return TheMachine().debug_output; }

Holdings CurrentHoldings() { return {PoolBlockCount(), EventCount(), InterfaceCount(), OpenFileCount()}; }

}  // namespace ovi::bed
