#pragma once

namespace ovi {

// What the flash utility needs of the update over the network.
class OnlineUpdateRole {
 public:
  // False when the user has declined to switch the network on. Switching it on resets the machine.
  virtual bool NetStackEnsureEnabled() = 0;
  virtual void NetUpdateStart() = 0;

 protected:
  ~OnlineUpdateRole() = default;
};

}  // namespace ovi
