#include "core/forms/refresh.h"

#include <atomic>
#include <list>

#include "core/forms/call_context.h"
#include "core/forms/callbacks.h"
#include "core/forms/question_value.h"
#include "core/links.h"
#include "platform/event.h"

namespace ovi {
namespace {

struct RefreshWatch {
  const ControlRecord* control = nullptr;
  std::atomic<bool> signalled = false;
  Event event;
};

std::list<RefreshWatch> watches;
std::atomic<bool> any_signalled = false;
std::atomic<bool> values_refreshed = false;

void Refresh(const ControlRecord& control) {
  Status status = ReloadControlValue(control);
  if (control.flags.Has(ControlFlag::Interactive)) status = OfferCurrentValue(control);
  // Even a driver that refuses its callback may have stored a new value, or changed another through the browser.
  values_refreshed = true;

  TextApplicationLink* application = Links().text_application;
  const PageRecord* shown = application ? application->CurrentPage() : nullptr;
  if (Succeeded(status) && shown && shown->index == control.page) application->RequestRedraw();
}

void RefreshEventCallback(RefreshWatch& watch) {
  watch.signalled = true;
  any_signalled = true;
  // The refresh runs when the outermost step ends, which is this one unless the engine has been interrupted.
  const EngineStep step;
}

}  // namespace

Status CreateRefreshEvent(const ControlRecord& control) {
  const IfrOp* refresh_id = control.opcode ? control.opcode->Find(efi::IfrOpcode::RefreshId) : nullptr;
  if (!refresh_id) return Status::NotFound;

  const EngineStep step;
  RefreshWatch& watch = watches.emplace_back();
  watch.control = &control;
  const Guid group = refresh_id->As<efi::IfrRefreshId>().event_group;
  const Status status = watch.event.JoinGroup(group, [&watch] { RefreshEventCallback(watch); });
  if (Failed(status)) watches.pop_back();
  return status;
}

void CloseRefreshEvents(efi::HiiHandle formset) {
  const EngineStep step;
  watches.remove_if([&](const RefreshWatch& watch) { return watch.control->handle == formset; });
}

void CloseRefreshEvents() {
  const EngineStep step;
  watches.clear();
}

// One round only: a driver that signals its group again from its callback is served after the next step.
void RunHeldRefreshes() {
  if (!any_signalled.exchange(false)) return;
  for (RefreshWatch& watch : watches) {
    if (watch.signalled.exchange(false)) Refresh(*watch.control);
  }
}

bool TakeRefreshedValues() { return values_refreshed.exchange(false); }

}  // namespace ovi
