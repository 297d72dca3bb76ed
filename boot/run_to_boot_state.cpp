#include "boot/run_to_boot_state.h"

#include "boot/password.h"

namespace ovi {
namespace {

class Progress final : public PostProgress {
 public:
  PostState State() const override { return RunToBoot().post_state; }
  SystemAccessLevel AccessLevel() const override { return ovi::AccessLevel(); }
  bool SetupRequested() const override { return RunToBoot().setup_requested; }
  void SetSetupRequested(bool requested) override { RunToBoot().setup_requested = requested; }
};

}  // namespace

RunToBootState& RunToBoot() {
  static RunToBootState state;
  return state;
}

PostProgress& ThePostProgress() {
  static Progress progress;
  return progress;
}

}  // namespace ovi
