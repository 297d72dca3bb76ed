#include "gui/frontend/run/setup_run.h"

#include "base/scoped.h"
#include "boot/run_to_boot_state.h"
#include "core/exit_commands.h"
#include "core/flow_state.h"
#include "core/forms/callbacks.h"
#include "core/forms/model_build.h"
#include "core/forms/package_changes.h"
#include "core/forms/refresh.h"
#include "core/hooks.h"
#include "core/languages.h"
#include "core/model/setup_tables.h"
#include "core/pass_texts.h"
#include "core/setup_entry.h"
#include "core/variables/defaults.h"
#include "core/variables/variable_cache.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/items/page.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/rows/statement_list.h"
#include "gui/frontend/run/boot_from_setup.h"
#include "gui/frontend/run/form_watcher.h"
#include "gui/frontend/run/post_overrides.h"
#include "gui/frontend/run/setup_control_host.h"
#include "gui/frontend/run/setup_settings.h"
#include "gui/frontend/run/standard_keys.h"
#include "platform/board/board_item_control.h"

namespace ovi {
namespace {

SetupRun* active_run = nullptr;

// What is on the screen while there is no page.
class BackdropPage final : public Page {
 public:
  explicit BackdropPage(SetupRun& run) : Page(run) {
    Build({.type = LayoutTypeId::PageContainer, .style = {theme::kFullScreen, Background(kit::kBlack)}});
  }
};

VariableCache& Snapshot() {
  static VariableCache snapshot;
  return snapshot;
}

Status LoadValues() {
  const ScopeExit free_copy(VarFreeNvramCopy);
  CallFormCallBackForAll(FormAction::FormOpen);
  if (const Status status = DefaultsInit(); Failed(status)) return status;
  if (const Status status = VarLoadAllVariables(&StandardDefaults(), NvramCopy::Reuse); Failed(status)) return status;
  CallFormCallBackForAll(FormAction::Retrieve);
  return Status::Success;
}

// A save that ends in a reset sets it again.
void ClearResetMarker() {
  // The marker variable is the model's own and always holds its two bytes.
  if (const std::optional<VariableIndex> marker = VarFindByVarstoreId())
    (void)VarSetNumber(*marker, 0, sizeof(uint16_t), 0);
}

}  // namespace

PageDisplay& RunComponent::display() const { return run_.display(); }

const VariableCache& ChangeSnapshot() { return Snapshot(); }

SetupRun::SetupRun(GuiApp& app, efi::CursorPointerProtocol& pointer) : app_(app), pointer_(pointer), display_(app) {
  active_run = this;
  AddStandardHotKeys(*this);
  Get<BackdropPage>().Enter();
}

SetupRun::~SetupRun() {
  active_run = nullptr;
  app_.SetMainPassTask(nullptr);
  // A field that lost the focus in the usual way would commit.
  app_.GetFocusGroup().Forget();
  // A component may rely on those that were there before it.
  while (!components_.empty()) components_.pop_back();
}

SetupRun* SetupRun::Active() { return active_run; }

ControlHost& SetupRun::control_host() { return Get<SetupControlHost>(); }

RunComponent* SetupRun::Find(const char* identity) const {
  for (const Entry& entry : components_) {
    if (entry.identity == identity) return entry.object.get();
  }
  return nullptr;
}

RunComponent& SetupRun::Adopt(const char* identity, std::unique_ptr<RunComponent> component) {
  components_.push_back({identity, std::move(component)});
  return *components_.back().object;
}

Status SetupRun::GuiMain() {
  const PostOverrides graphical_boxes;
  if (RunToBoot().post_state == PostState::BootMenuRequested) {
    RunToBoot().setup_requested = false;
    RunHotKeyBootMenu(*this);
    RunToBoot().setup_requested = true;
  }
  RunToBoot().post_state = PostState::SetupRunning;

  const Status status = OpenFirstPage();
  if (!HasPage()) return status;
  app_.SetMainPassTask([this] { OnMainPass(); });
  app_.Run();
  return Status::Success;
}

void SetupRun::Stop() { app_.Stop(); }

Status SetupRun::OpenFirstPage() {
  const TextPass pass;
  if (const std::optional<efi::BoardItemControl> board = efi::ReadBoardItemControl()) {
    board_layout_variant_ = board->layout_variant != 0;
  }
  const bool update_only = BootedForFirmwareUpdate();
  const Status status = update_only ? Status::NotFound : GuiRunSetup();
  if ((update_only || FirmwareUpdateRequested()) && roles_.flash_utility) roles_.flash_utility->Open();
  return status;
}

Status SetupRun::GuiRunSetup() {
  if (!setup_loaded_) {
    if (const Status status = LoadSetup(); Failed(status)) return status;
    setup_loaded_ = true;
  }
  if (!roles_.advanced_page || !roles_.advanced_page->EnterStartForm()) return Status::NotFound;
  if (StartsInOviMode() && roles_.ovi_page) roles_.ovi_page->Open();
  return Status::Success;
}

Status SetupRun::LoadSetup() {
  RunToBoot().setup_requested = false;
  SetSetupSaved(false);
  EnterSetupOnce();
  // It may have asked for a password on the text screen.
  app_.GetRenderManager().InvalidateScreen();

  has_built_model_ = true;
  if (const Status status = InitSetupDataFromHii(); Failed(status)) return status;
  if (const Status status = LoadValues(); Failed(status)) return status;
  CallHook<HookId::FormsParsed>();
  CallHook<HookId::SetupRunStart>();
  ClearResetMarker();
  if (Snapshot().empty()) Snapshot() = CurrentValues();

  Get<FormWatcher>();
  Announce(&RunComponent::OnSetupLoaded);
  return Status::Success;
}

bool SetupRun::HasPage() { return !Get<BackdropPage>().IsCurrent(); }

void SetupRun::OnMainPass() {
  // Nothing on the backdrop could ever end the loop.
  if (Get<BackdropPage>().IsShown()) return Stop();

  if (setup_loaded_ && ReplayPackageNotifications()) {
    Announce(&RunComponent::OnFormsChanged);
    RequestReshow();
  }
  const bool reshow = std::exchange(reshow_requested_, false);
  if (reshow) {
    StatementList* rows = roles_.advanced_page ? roles_.advanced_page->CurrentRows() : nullptr;
    if (rows) rows->RefreshPageItems();
  }
  // What a driver has refreshed shows in the pass that brought it, unless a list is open or a page slides over it.
  const bool refreshed = app_.TransitionsSettled() && TakeRefreshedValues();
  if (reshow || refreshed) display_.GuiRefreshAllPages();
}

bool SetupRun::AdvancedPageShown() const { return roles_.advanced_page && roles_.advanced_page->page().IsShown(); }

bool SetupRun::OviPageShown() const { return roles_.ovi_page && roles_.ovi_page->page().IsShown(); }

void SetupRun::AdoptCachedLanguage() {
  const std::string cached = AsciiInField(CurrentValues().Value(VariableIndex::Language));
  if (cached.empty() || cached == CurrentLanguage()) return;
  SetCurrentLanguage(cached);
  RequestReshow();
}

}  // namespace ovi
