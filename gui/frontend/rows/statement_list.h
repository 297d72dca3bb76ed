#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gui/frontend/rows/setup_row.h"

namespace ovi {

// The rows of a form. They are made when the list can first be seen, and again after any form set has changed. Items
// that the table gives it, such as a back row, stay above them.
class StatementList final : public ItemNode {
 public:
  struct Source {
    // The records to show, in order. For a form: `[&page] { return page.controls; }`.
    std::function<std::vector<ControlRecord*>()> controls;
    // The other two are optional. This one may restyle each new row, and add read-outs to it.
    std::function<void(SetupRow&)> decorate = nullptr;
    std::function<void(const SetupRow&, bool focused)> on_focus_change = nullptr;
  };

  // The item must be a vertical list.
  StatementList(SetupRun& run, const ItemSpec& spec, Source source);

  // Due whenever the form is shown again: follows the source, lists the repeated questions anew and refreshes. The
  // focus stays on its question.
  void RefreshPageItems();
  // Due once a second while the form is shown.
  void ItemTreeRefreshTick();

  std::span<const Ref<SetupRow>> rows() const { return rows_; }
  // The first row of the question with this ControlRecord::key; null when there is none.
  SetupRow* FindRow(uint16_t key) const;
  // The row that had the focus last, even if it has been made anew since; null when none had it.
  SetupRow* RememberedRow() const;

 private:
  struct RowKey {
    PageIndex page;  // the favourites come from many
    uint16_t key;
    std::optional<uint16_t> list_position;

    bool operator==(const RowKey&) const = default;
  };

  void PrepareChildren() override;

  bool IsOutOfDate() const;
  void BuildRows(size_t first_control);
  void AddRow(Ref<SetupRow> row);

  SetupRun& run_;
  const Source source_;
  std::optional<uint32_t> generation_;  // of the forms, when the rows were made
  std::vector<ControlRecord*> controls_;
  std::vector<size_t> first_rows_;  // for each control, the number of rows before its own
  std::vector<Ref<SetupRow>> rows_;
  std::optional<RowKey> remembered_;
};

}  // namespace ovi
