#pragma once

#include <array>

#include "base/secret.h"
#include "net/address.h"
#include "update/step_popup.h"

namespace ovi {

// The face of the online update: it asks how to connect, offers the newest file, or tells how the attempt has ended.
class ConnectionPopup final : public StepPopup {
 public:
  // What stands behind the buttons. Each call takes its time, and ends by showing another panel or page.
  class Flow {
   public:
    virtual void ConnectByDhcp() = 0;
    virtual void ConnectByPppoe(std::u16string_view account, std::u16string_view password) = 0;
    virtual void ConnectByFixedIp(const NetAddressRecord& station, const Ipv4Address& dns_server) = 0;
    virtual void NetUpdateDownloadAndFlash() = 0;

   protected:
    ~Flow() = default;
  };

  enum class Outcome { ConnectionFailed, FileNotFound, UpToDate };

  explicit ConnectionPopup(SetupRun& run) : StepPopup(run) {}

  // Shows the choice of connection types.
  void Open(Flow& flow);
  void ShowNotePanel(std::u16string file_name);
  void ShowStatusPanel(Outcome outcome);
  // Says beside the buttons what the user is waiting for, and draws that at once.
  void ShowActivity(StringToken text);

 private:
  enum AddressRow { kOwnAddress, kSubnetMask, kGateway, kDnsServer, kAddressRowCount };

  void ShowTypePanel();
  void ShowPppoePanel();
  void ShowFixedIpPanel();
  void AddAddressRow(AddressRow row, StringToken label);
  ItemNode& AddField(const ItemSpec& field, int row, StringToken label);
  void AddCard(uint16_t picture, ItemText headline, ItemText text);
  void NetUpdateSwitchPanel();

  void OnPppoeOk();
  void OnFixedIpOk();
  bool OnClose() override;

  Flow* flow_ = nullptr;
  // What was entered is still there for a second try, except for the password.
  std::u16string account_;
  SecretText password_;
  std::array<Ipv4Address, kAddressRowCount> addresses_{};
};

}  // namespace ovi
