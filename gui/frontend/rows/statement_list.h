#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/frontend/rows/row_heights.h"
#include "gui/frontend/rows/setup_row.h"

namespace ovi {

// The rows of a form. They are made when the list can first be seen, and again after any form set has changed. Items
// that the table gives it, such as a back row, stay above them. A row's controls are made as it comes near the sight,
// and stay; until then a bare view of the row's height stands in its place.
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

  // How far from the sight rows are made, in heights of the sight, so that a step or a page finds them made.
  static constexpr int kMadeAround = 1;

  void PrepareChildren() override;
  bool LeavesForLater(ItemNode& child) override;
  void OnChildMade(ItemNode& child) override;
  void MakeNow(ItemNode& child) override;

  bool IsOutOfDate() const;
  void BuildRows(size_t first_control);
  void AddRow(Ref<SetupRow> row);

  View* content() const;
  int Sight() const;
  bool NearSight(int top, int height) const;
  // The top of the row, counted from the one before, which the walk reached last, or else from the first.
  int TopOf(size_t row);
  int HeightOf(size_t row) const;
  View& StandInOf(size_t row);
  void MakeRowsInSight();
  void MakeRowsAtEnd(bool last);
  void MakeRows(std::vector<size_t> rows);
  void LearnMadeRows();
  // Those of the stand-ins, and all that was learnt of the rows' shapes.
  void ForgetHeights();
  void OrderFocus();

  SetupRun& run_;
  const Source source_;
  std::optional<uint32_t> generation_;  // of the forms, when the rows were made
  std::vector<ControlRecord*> controls_;
  std::vector<size_t> first_rows_;  // for each control, the number of rows before its own
  std::vector<Ref<SetupRow>> rows_;
  std::optional<RowKey> remembered_;

  struct StandIn {
    Ref<View> view;
    std::optional<int> height;  // once known
  };

  RowHeights heights_;
  std::string measured_in_;         // the language of the texts that the heights were measured in
  std::vector<StandIn> stand_ins_;  // for each row; empty once its controls are made
  std::vector<size_t> making_;      // the rows whose controls are being made
  std::vector<size_t> unlearnt_;    // rows made since the heights last learnt from them
  struct Walk {
    size_t next = 0;  // the row whose top is known
    int top = 0;
  };
  std::optional<Walk> walk_;
  Weak<View> observed_;
  Ref<DeferredCall> sight_observer_;
  bool focus_out_of_order_ = false;
};

}  // namespace ovi
