// What the core needs of the layers above it. The driver connects them before it starts the core.
#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "core/flow_state.h"
#include "core/model/variable_index.h"
#include "platform/status.h"

namespace ovi {

struct MessageBoxRecord;
struct PageRecord;

// BootOrder, DriverOrder and LegacyDevOrder, whose cached form depends on the lists of load options.
class OrderVariables {
 public:
  // Turns a stored order into its cached form, in which one number stands in for every disabled entry.
  virtual void MarkDisabledEntries(VariableIndex order, Bytes& value) = 0;
  // The whole cached order after `entry` has been chosen for the place at byte `offset`.
  virtual Result<Bytes> Edit(VariableIndex order, ByteSpan cached, size_t offset, uint16_t entry) = 0;
  // Stores the cached order and the options that go with it.
  virtual Status Save(VariableIndex order) = 0;

  // The stored default LegacyDevOrder with its groups arranged like the current one; empty when it does not fit.
  virtual Bytes ConvertDefaultLegacyDevOrder(ByteSpan stored_default) = 0;
  // Makes the default the cached order, fitted to the options that there are.
  virtual void LoadDefault(VariableIndex order, ByteSpan default_order) = 0;

  // Whether a legacy group is chosen for editing and still exists.
  virtual bool HasCurrentLegacyGroup() = 0;
  // Writes that group's device count into the cache again.
  virtual void PublishCurrentLegacyGroup() = 0;

 protected:
  ~OrderVariables() = default;
};

class PostLink {
 public:
  // Puts up the POST screen unless that has been done.
  virtual void EnsurePostScreen() = 0;
  virtual void CloseKeyPollTimer() = 0;
  // Shows a text-mode box with "Yes" and "No"; true for "Yes".
  virtual bool Confirm(const MessageBoxRecord& box) = 0;

 protected:
  ~PostLink() = default;
};

// What the core and the text screens need to know of the way from POST to the boot, which the boot code walks.
class PostProgress {
 public:
  virtual PostState State() const = 0;
  virtual SystemAccessLevel AccessLevel() const = 0;
  // `SetupRequested`, which a setup run clears.
  virtual bool SetupRequested() const = 0;
  virtual void SetSetupRequested(bool requested) = 0;

 protected:
  ~PostProgress() = default;
};

class FrontEndLink {
 public:
  // The graphical setup run. It does not return when the run ends with a reset.
  virtual Status GuiStart() = 0;
  virtual void SetGopMode1024() = 0;

  virtual void ConfirmResetWithoutSaving() = 0;
  virtual void ConfirmSaveAndExit() = 0;
  virtual void ConfirmExitWithoutSaving() = 0;
  // Leaves the form that is shown.
  virtual void MenuCheckPage() = 0;

 protected:
  ~FrontEndLink() = default;
};

class TextApplicationLink {
 public:
  virtual const PageRecord* CurrentPage() = 0;
  virtual void RequestRedraw() = 0;
  // Every value may have changed.
  virtual void OnValuesReloaded() = 0;
  // The core is being cleaned up.
  virtual void OnCleanup() = 0;

 protected:
  ~TextApplicationLink() = default;
};

struct CoreLinks {
  OrderVariables* orders = nullptr;
  PostLink* post = nullptr;
  PostProgress* progress = nullptr;
  FrontEndLink* front_end = nullptr;
  TextApplicationLink* text_application = nullptr;  // Only while there is one.
  void (*on_cleanup)() = nullptr;  // For board code that holds something for the length of a setup run.
};

CoreLinks& Links();

// The progress as far as it is known: until the boot code is connected, POST has not begun.
PostState CurrentPostState();
SystemAccessLevel CurrentAccessLevel();

}  // namespace ovi
