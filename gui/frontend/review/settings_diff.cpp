#include "gui/frontend/review/settings_diff.h"

#include "base/containers.h"
#include "base/format.h"
#include "core/hii_strings.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "gui/frontend/review/change_log.h"
#include "gui/frontend/review/setting_text.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

// The processor vendor's own form set, whose first form is listed among the other drivers' and yet holds board
// settings.
constexpr Guid kProcessorFormsetGuid = MakeGuid("B04535E3-3004-4946-9EB7-149428983053");
constexpr uint16_t kProcessorFirstForm = 0x7000;

bool IsReviewed(const PageRecord& page) {
  if (!page.handle || page.form_id == 0) return false;
  if (page.flags.Has(PageFlag::Dynamic) && page.form_id != kProcessorFirstForm) return false;
  const Guid formset = Tables().FormsetGuidOf(page);
  if (formset != efi::kMainFormsetGuid && formset != kProcessorFormsetGuid) return false;
  return HoldsSettings(FormId{page.form_id});
}

std::optional<std::u16string> ChangeLine(const ControlRecord& question, const VariableCache& before) {
  const std::u16string old_text = SettingValueText(question, before);
  const std::u16string new_text = SettingValueText(question, CurrentValues());
  if (old_text == new_text) return std::nullopt;

  std::u16string prompt = HiiText(question.handle, question.prompt);
  prompt.erase(0, prompt.find_first_not_of(u' '));
  return Format(u"%s [%s]->[%s]", prompt, old_text, new_text).substr(0, kLongestChangeLine);
}

}  // namespace

std::vector<std::u16string> SettingsDiffCollect(const VariableCache& before) {
  std::vector<std::u16string> lines;
  for (const PageRecord& page : Tables().pages) {
    if (!IsReviewed(page)) continue;
    for (const ControlRecord* control : page.controls) {
      if (ToPosition(control->variable) >= before.size() || !IsSetting(*control)) continue;
      const std::optional<std::u16string> line = ChangeLine(*control, before);
      // One setting may be offered by several forms.
      if (line && !Contains(lines, *line)) lines.push_back(*line);
    }
  }
  return lines;
}

}  // namespace ovi
