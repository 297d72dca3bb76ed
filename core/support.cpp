#include "core/support.h"

#include "base/format.h"
#include "platform/event.h"
#include "platform/hardware.h"

namespace ovi {
namespace {

bool StartsWithEscape(std::u16string_view text) { return text.starts_with(u"\x1b[") || text.starts_with(u"\\x1b["); }

uint64_t MeasureTscFrequency() {
  constexpr uint64_t kMillisecondsPerSecond = 1000;
  const uint64_t start = hardware::ReadTimeStampCounter();
  Stall(Milliseconds(1));
  return (hardware::ReadTimeStampCounter() - start) * kMillisecondsPerSecond;
}

}  // namespace

std::u16string FormatTwoDigits(unsigned number) { return Format(u"%02d", number); }

std::u16string StrStripAttributeEscapes(std::u16string_view text) {
  std::u16string plain;
  while (!text.empty()) {
    if (StartsWithEscape(text)) {
      const size_t end = text.find(u'm');
      if (end == text.npos) break;
      text.remove_prefix(end + 1);
    } else {
      plain += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

uint64_t GetTscFrequency() {
  static const uint64_t frequency = MeasureTscFrequency();
  return frequency;
}

}  // namespace ovi
