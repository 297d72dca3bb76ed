#include "gui/frontend/profiles/settings_export.h"

#include "base/format.h"
#include "core/hii_strings.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "gui/frontend/review/change_log.h"
#include "gui/frontend/review/setting_text.h"
#include "platform/board/setup_variables.h"
#include "platform/firmware.h"

namespace ovi {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr size_t kLongestLine = 99;

bool IsExported(const PageRecord& page) {
  if (!page.handle || page.form_id == 0 || page.flags.Has(PageFlag::Dynamic)) return false;
  const FormId form{page.form_id};
  if (form == FormId::Reserved10026 || form == FormId::Reserved10027 || form == FormId::Reserved10491) return false;
  return Tables().FormsetGuidOf(page) == efi::kMainFormsetGuid && HoldsSettings(form);
}

std::u16string SettingLine(const ControlRecord& question) {
  return Format(u"%s [%s]", HiiText(question.handle, question.prompt), SettingValueText(question, CurrentValues()))
      .substr(0, kLongestLine);
}

std::u16string TimeLine() {
  efi::Time now{};
  if (Failed(RuntimeServices().GetTime(&now, nullptr))) now = {};
  return DateLine(now);
}

}  // namespace

std::u16string ExportSettingsText() {
  std::u16string lines;
  for (const PageRecord& page : Tables().pages) {
    if (!IsExported(page)) continue;
    for (const ControlRecord* control : page.controls) {
      if (IsSetting(*control)) lines.append(SettingLine(*control)).append(kLineEnd);
    }
  }
  return lines.empty() ? lines : kByteOrderMark + TimeLine().append(kLineEnd).append(lines);
}

}  // namespace ovi
