// The forms of one form set, and the tree that their references make of them.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/ifr/ifr_package.h"

namespace ovi {

// Forms are known by their position in the form set.
class FormMap {
 public:
  explicit FormMap(const IfrPackage& ifr);

  size_t size() const { return forms_.size(); }
  const IfrOp& form(size_t position) const { return *forms_[position]; }
  // The form that references this one last, or else the first form, which itself has no parent.
  std::optional<size_t> ParentOf(size_t position) const;
  // The form of this set that has the form id of a REF in the form at `from`.
  std::optional<size_t> TargetOf(const IfrOp& ref, size_t from) const;

 private:
  static constexpr size_t kFirstForm = 0;

  void FollowReferences(const IfrPackage& ifr);
  void CutLoops();

  std::vector<const IfrOp*> forms_;
  std::vector<size_t> parents_;
  std::vector<std::pair<uint16_t, size_t>> positions_by_id_;
};

uint16_t IfrGetFormId(const IfrOp& form);

}  // namespace ovi
