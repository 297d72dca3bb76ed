#include "core/ifr/form_map.h"

#include <algorithm>

#include "core/ifr/ifr_accessors.h"

namespace ovi {

uint16_t IfrGetFormId(const IfrOp& form) { return form.As<efi::IfrForm>().form_id; }

FormMap::FormMap(const IfrPackage& ifr) {
  const IfrOp& formset = ifr.formset();
  for (const IfrOp* op = &formset + 1; op != formset.scope_end();) {
    if (!IfrIsForm(op)) {
      ++op;
      continue;
    }
    positions_by_id_.emplace_back(IfrGetFormId(*op), forms_.size());
    forms_.push_back(op);
    op = op->scope_end();
  }
  std::sort(positions_by_id_.begin(), positions_by_id_.end());
  parents_.assign(forms_.size(), kFirstForm);
  FollowReferences(ifr);
  CutLoops();
}

std::optional<size_t> FormMap::ParentOf(size_t position) const {
  if (position == kFirstForm) return std::nullopt;
  return parents_[position];
}

std::optional<size_t> FormMap::TargetOf(const IfrOp& ref, size_t from) const {
  const uint16_t form_id = ref.As<efi::IfrRef>().form_id;
  if (form_id == 0) return from;
  const auto found = std::lower_bound(positions_by_id_.begin(), positions_by_id_.end(), std::pair(form_id, kFirstForm));
  if (found == positions_by_id_.end() || found->first != form_id) return std::nullopt;
  return found->second;
}

// The forms lie apart and in order, as do the REFs, so the form that holds each REF is found by stepping along both.
void FormMap::FollowReferences(const IfrPackage& ifr) {
  const Guid formset_guid = ifr.formset().As<efi::IfrFormSet>().guid;
  size_t from = 0;
  for (const IfrOp& op : ifr.Listed(IfrPackage::Kind::Ref)) {
    while (from < forms_.size() && forms_[from]->scope_end() <= &op) ++from;
    if (from == forms_.size()) return;
    if (&op < forms_[from]) continue;  // Outside any form.
    const Guid target_formset = op.As<efi::IfrRef>().formset_guid;
    if (target_formset != Guid{} && target_formset != formset_guid) continue;
    const std::optional<size_t> target = TargetOf(op, from);
    if (target && *target != from) parents_[*target] = from;
  }
}

// "Back" must lead to the first form in the end, so a form whose ancestors go round in a circle hangs under it.
void FormMap::CutLoops() {
  std::vector<size_t> last_visitor(forms_.size(), kFirstForm);
  for (size_t start = kFirstForm + 1; start < forms_.size(); ++start) {
    // The forms before `start` already lead there.
    for (size_t form = start; form >= start; form = parents_[form]) {
      if (last_visitor[form] == start) {
        parents_[start] = kFirstForm;
        break;
      }
      last_visitor[form] = start;
    }
  }
}

}  // namespace ovi
