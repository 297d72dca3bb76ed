#pragma once

#include <vector>

#include "core/model/records.h"
#include "platform/board/form_ids.h"
#include "platform/board/setup_variables.h"
#include "platform/variables.h"

namespace ovi {

// An array of FavoriteEntry, in the order of the list.
inline constexpr VariableName kFavoritesVariable{u"MyFav", efi::kFrontEndVariableGuid};
// One byte: 1 keeps the default list away, since the user has deleted every favourite.
inline constexpr VariableName kFavoritesDeletedVariable{u"CheckFavDelAll", efi::kFrontEndVariableGuid};

// Names a question of the board's form set from one boot to the next.
struct FavoriteEntry {
  uint16_t key;
  uint16_t second_key;  // 0 for every question that the parser makes.
  FormId form;

  bool operator==(const FavoriteEntry&) const = default;
};
static_assert(sizeof(FavoriteEntry) == 6);

// The user's favourite questions. An entry whose question is not in the model is kept, since it may be there again.
class FavoriteList {
 public:
  // At the start of each run, when the forms are there: reads the list, the first time, and adds the defaults if due.
  void Load();
  Status Save() const;

  std::vector<ControlRecord*> Questions() const;

  // False for a question that is on the list already, and for one that no entry can name.
  bool MyFavAdd(const ControlRecord& question);
  void MyFavRemoveEntry(const ControlRecord& question);
  void MyFavDeleteAll();
  void MyFavRecoverDefault();

 private:
  bool Append(const ControlRecord& question);
  void MyFavDefaultList();

  std::vector<FavoriteEntry> entries_;
  bool loaded_ = false;
  bool was_stored_ = false;
  bool has_lost_entries_ = false;
};

// It outlasts the runs: changes that were not saved are still there when setup is entered again.
FavoriteList& Favorites();

}  // namespace ovi
