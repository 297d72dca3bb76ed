/*
 * Fits a new row to the form that its question belongs to, found through the question's own page
 * and not through the list that shows the row. Text rows of the memory modules form get the table
 * styles. Choice and string rows of the two tuning forms get readouts that ask the run's live
 * values role for their text.
 */
#include "gui/frontend/advanced/row_decoration.h"

#include "core/model/setup_tables.h"
#include "gui/frontend/rows/form_lookup.h"
#include "gui/frontend/rows/row_styles.h"
#include "gui/frontend/rows/setup_row.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {
namespace {

// Up to this level a setting has one reading for each step from 0, such as one for each memory channel. Above it there
// is a single reading.
constexpr uint8_t kLastStepLevel = 3;

void AddReadouts(LiveValuesRole& board, SetupRow& row) {
  const StringToken id = row.question().prompt;
  const std::optional<uint8_t> level = board.HasLiveValue(id);
  if (!level) return;

  // Level 1 gives two readouts, of kinds 0 and 1, while level 255 gives a single one of kind 255.
  // The prompt gives up the width of as many readouts as are added, so the value beside them keeps
  // its place.
  const bool in_steps = *level <= kLastStepLevel;
  const int count = in_steps ? *level + 1 : 1;
  row.prompt().AddStyle({Width(row_style::kPromptWidth - count * row_style::kReadoutWidth)});
  for (int step = 0; step < count; ++step) {
    const auto kind = static_cast<uint8_t>(in_steps ? step : *level);
    // The lambda holds a reference to the board, which must therefore outlive the row.
    row.AddReadout({.type = LayoutTypeId::TitledImage, .style = row_style::kReadout},
                   [&board, id, kind] { return board.FormatLiveValue(id, kind); });
  }
}

void SetClose(SetupRow& row) {
  row.AddStyle(row_style::kTableRow);
  row.prompt().AddStyle(row_style::kTableCell);
  if (ItemNode* value = row.value_item()) value->AddStyle(row_style::kTableCell);
}

}  // namespace

void DecorateRow(SetupRun& run, SetupRow& row) {
  const ControlRecord& question = row.question();
  const PageRecord& form = *PageGetRecord(question.page);
  if (IsBoardForm(form, FormId::MemoryModules) && question.type == ControlType::Text) SetClose(row);

  const bool is_tuning = IsBoardForm(form, FormId::Overclocking) || IsBoardForm(form, FormId::DramTiming);
  const bool takes_readouts = question.type == ControlType::OneOf || question.type == ControlType::String;
  if (is_tuning && takes_readouts && run.roles().live_values) AddReadouts(*run.roles().live_values, row);
}

}  // namespace ovi
