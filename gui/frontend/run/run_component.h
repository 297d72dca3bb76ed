#pragma once

namespace ovi {

class PageDisplay;
class SetupRun;
struct PageRecord;

// A page, or any other state, that belongs to one setup run and dies with it. `SetupRun::Get<T>()` makes the run's one
// T when it is first asked for. Those that must be there from the start, to offer a hot key or a role or to hear of the
// events below, are listed in driver/setup_pages.cpp and hear of them in that order.
class RunComponent {
 public:
  explicit RunComponent(SetupRun& run) : run_(run) {}
  RunComponent(const RunComponent&) = delete;
  RunComponent& operator=(const RunComponent&) = delete;
  virtual ~RunComponent() = default;

  SetupRun& run() const { return run_; }
  PageDisplay& display() const;

  // The forms have been parsed and their values loaded. Once in a run, and never in one that only updates the firmware.
  virtual void OnSetupLoaded() {}

  // Before a save that ends the run: put what is still pending into the variable cache. The save may yet be refused,
  virtual void OnSaving() {}
  // so what goes straight to NVRAM is written here.
  virtual void OnSaved() {}
  // After OnSaved, when it was the save review that asked for the save.
  virtual void OnReviewSaved() {}

  // Every value in the cache has been replaced.
  virtual void OnChangesDiscarded() {}
  virtual void OnDefaultsLoaded() {}
  virtual void OnUserDefaultsRestored() {}

  // A driver is taking this form away.
  virtual void OnFormRemoved(const PageRecord&) {}
  // Form sets have been added, updated or removed.
  virtual void OnFormsChanged() {}

 private:
  SetupRun& run_;
};

}  // namespace ovi
