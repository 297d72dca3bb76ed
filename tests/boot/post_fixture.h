#pragma once

#include <string>
#include <vector>

#include "boot/boot_flow.h"
#include "core/flow_state.h"
#include "core/model/records.h"
#include "core/variables/password_record.h"
#include "platform/board/post_services.h"
#include "tests/bed/bed.h"

namespace ovi::bed {

enum class QuietBoot : uint8_t { Off = 0, Logo = 1, LogoFollowsMonitor = 2 };

// A board on its way from POST to boot. A stand-in takes the place of the graphical setup: it notes how it was entered
// and is left with any key.
class PostTest : public BedTest {
 protected:
  struct SetupEntry {
    PostState state;
    PageIndex start_page;
  };

  PostTest();

  // The settings, before the driver is loaded.
  void SetTimeout(uint16_t seconds);
  void SetQuietBoot(QuietBoot setting);
  void SetPasswords(std::u16string_view user, std::u16string_view administrator);

  // An option at the end of BootOrder that starts the file; without contents, the file is missing.
  uint16_t AddOption(const Bytes& file);

  // Both load the board and the driver. The second goes on to call the run-to-boot operation, in the background.
  void Load(board::Omitted omitted = {});
  void PowerUp(board::Omitted omitted = {});
  static efi::PostServicesProtocol& Post();

  bool RunUntilSetup(size_t entries = 1);
  void LeaveSetup() { Press(u' '); }

  std::vector<SetupEntry> setup_entries_;
  std::optional<Status> returned_;  // by the run-to-boot operation

 private:
  void StoreRecord();

  PasswordRecord record_{};
  Drive& drive_ = Drive::Attach({.bus = Bus::Sata});
};

// The announcements with these GUIDs, in the order in which they are made from now on.
const std::vector<Guid>& WatchAnnouncements(std::initializer_list<Guid> announcements);

}  // namespace ovi::bed
