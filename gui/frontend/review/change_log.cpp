#include "gui/frontend/review/change_log.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/format.h"

namespace ovi {

std::u16string DateLine(const efi::Time& time) {
  return Format(u"[%02d/%02d/%02d %02d:%02d:%02d]", time.year, time.month, time.day, time.hour, time.minute,
                time.second);
}

Status WriteChangeLog(const efi::Time& time, std::span<const std::u16string> changes) {
  ByteWriter log;
  log.TerminatedUtf16(DateLine(time));
  for (const std::u16string& line : changes.first(std::min(changes.size(), kMostChangeLogLines - 1))) {
    log.TerminatedUtf16(line);
  }
  return WriteVariable(kChangeLogVariable, efi::kVariableStored, log.bytes());
}

// An operating system may have written the variable.
std::vector<std::u16string> ReadChangeLog() {
  const Bytes log = ReadVariable(kChangeLogVariable).value_or({});
  std::vector<std::u16string> lines;
  for (ByteReader in(log); !in.AtEnd() && lines.size() < kMostChangeLogLines;) {
    const std::u16string line = in.TerminatedUtf16();
    if (!in.Failed()) lines.push_back(line.substr(0, kLongestChangeLine));
  }
  return lines;
}

}  // namespace ovi
