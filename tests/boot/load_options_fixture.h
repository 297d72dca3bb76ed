#pragma once

#include <string>
#include <vector>

#include "base/load_option.h"
#include "boot/boot_option_list.h"
#include "core/status_codes.h"
#include "core/variables/variable_cache.h"
#include "tests/bed/bed.h"

namespace ovi {

// Load options in NVRAM, and the driver after it has read them.
class LoadOptionsTest : public bed::BedTest {
 protected:
  using Attributes = Flags<efi::LoadOptionFlag>;
  using Names = std::vector<std::string>;
  static constexpr Attributes kActive = efi::LoadOptionFlag::Active;
  static constexpr Attributes kInactive = {};
  static constexpr uint16_t kOff = 0xFFFF;

  static void PutVariable(std::u16string_view name, ByteSpan value);
  static void PutOption(uint16_t number, std::u16string_view description, const DevicePath& path,
                        Attributes attributes = kActive, ByteSpan optional_data = {});
  // An option for a program of that name, which returns.
  void PutLoader(uint16_t number, const std::string& name, Attributes attributes = kActive);
  static void PutOrder(const OptionOrder& order);

  // The board and the driver, and then the lists and the cache as a setup run finds them.
  static void StartDriver();
  static void Load();
  // The board's legacy BIOS, which makes BBS options for the drives attached so far. Due between the two above.
  static void SwitchCsmOn();

  static OptionOrder Stored() { return BootOptions().StoredOrder(); }
  static OptionOrder Cached() { return BootOptions().CachedOrder(); }
  static Status Choose(VariableIndex order, size_t offset, uint16_t entry);

  static bool Reported(ErrorCode code);

  bed::Drive& LoaderDrive();

 private:
  bed::Drive* loader_drive_ = nullptr;
};

}  // namespace ovi
