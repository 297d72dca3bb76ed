#pragma once

#include <memory>
#include <vector>

#include "gui/frontend/run/hot_keys.h"
#include "gui/frontend/run/page_display.h"
#include "gui/frontend/run/page_roles.h"
#include "gui/frontend/run/run_component.h"

namespace ovi {

class ControlHost;
class GuiApp;
class VariableCache;

namespace efi {
struct CursorPointerProtocol;
}

// One visit to setup, from the first page to the last. It owns the pages and everything else that lasts that long.
class SetupRun {
 public:
  SetupRun(GuiApp& app, efi::CursorPointerProtocol& pointer);
  SetupRun(const SetupRun&) = delete;
  SetupRun& operator=(const SetupRun&) = delete;
  ~SetupRun();

  // The run in progress, or null. For the functions that other drivers call; pages are given theirs.
  static SetupRun* Active();

  GuiApp& app() const { return app_; }
  efi::CursorPointerProtocol& pointer() const { return pointer_; }
  PageDisplay& display() { return display_; }
  HotKeyTable& hot_keys() { return hot_keys_; }
  PageRoles& roles() { return roles_; }
  ControlHost& control_host();

  // The run's one object of a RunComponent class, made now if this is the first call.
  template <typename Component>
  Component& Get() {
    if (RunComponent* found = Find(&kIdentity<Component>)) return static_cast<Component&>(*found);
    return static_cast<Component&>(Adopt(&kIdentity<Component>, std::make_unique<Component>(*this)));
  }

  // Calls one of RunComponent's event functions on every component, in the order of their making.
  template <typename... Parameters>
  void Announce(void (RunComponent::*event)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    // NOLINTNEXTLINE(modernize-loop-convert): a component may make another one.
    for (size_t i = 0; i < components_.size(); ++i) (components_[i].object.get()->*event)(arguments...);
  }

  // Shows the pages until Stop. An error when there was nothing to show.
  Status GuiMain();
  void Stop();

  // Opens the Advanced page or the Ovi page, as at the start of the run. The first call loads the forms.
  Status GuiRunSetup();
  // Whether the core holds a model that this run has to clean up.
  bool has_built_model() const { return has_built_model_; }

  bool AdvancedPageShown() const;
  bool OviPageShown() const;
  // Either of them: where most hot keys apply.
  bool MainPageShown() const { return AdvancedPageShown() || OviPageShown(); }

  // The board wants the pages without some of their decoration.
  bool BoardLayoutVariant() const { return board_layout_variant_; }

  // Speaks the language that the variable cache holds, if that is another one.
  void AdoptCachedLanguage();
  // At the end of this pass of the main loop, when no control is at work: lists the repeated questions of the form
  // that is shown again, and refreshes the screen.
  void RequestReshow() { reshow_requested_ = true; }

 private:
  struct Entry {
    const char* identity;
    std::unique_ptr<RunComponent> object;
  };

  // Writable, so that no linker folds two of them into one.
  template <typename Component>
  static inline char kIdentity;

  RunComponent* Find(const char* identity) const;
  RunComponent& Adopt(const char* identity, std::unique_ptr<RunComponent> component);

  Status OpenFirstPage();
  Status LoadSetup();
  bool HasPage();
  void OnMainPass();

  GuiApp& app_;
  efi::CursorPointerProtocol& pointer_;
  PageDisplay display_;
  HotKeyTable hot_keys_;
  PageRoles roles_;
  std::vector<Entry> components_;
  bool has_built_model_ = false;
  bool setup_loaded_ = false;
  bool board_layout_variant_ = false;
  bool reshow_requested_ = false;
};

// The values as they were when setup was first entered in this boot, which every review of changes compares with. A
// later run may have more variables than this holds.
const VariableCache& ChangeSnapshot();

}  // namespace ovi
