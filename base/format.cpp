#include "base/format.h"

#include <algorithm>

#include "base/text.h"

namespace ovi {
namespace {

using Kind = FormatArgument::Kind;

// A format from another driver must not be able to ask for a gigabyte of padding.
constexpr size_t kMaxWidth = 1024;

struct Conversion {
  bool left_aligned = false;
  bool zero_padded = false;
  bool plus_sign = false;
  size_t width = 0;
  std::optional<size_t> precision;
  char16_t letter = 0;
};

constexpr std::string_view kErrorNames[] = {
    "Load Error",           "Invalid Parameter",  "Unsupported",
    "Bad Buffer Size",      "Buffer Too Small",   "Not Ready",
    "Device Error",         "Write Protected",    "Out of Resources",
    "Volume Corrupt",       "Volume Full",        "No Media",
    "Media changed",        "Not Found",          "Access Denied",
    "No Response",          "No mapping",         "Time out",
    "Not started",          "Already started",    "Aborted",
    "ICMP Error",           "TFTP Error",         "Protocol Error",
    "Incompatible Version", "Security Violation", "CRC Error",
    "End of Media",
};

std::u16string StatusText(uint64_t status) {
  if (status == static_cast<uint64_t>(Status::Success)) return u"Success";
  const uint64_t index = status - static_cast<uint64_t>(Status::LoadError);
  return index < std::size(kErrorNames) ? ToUtf16(kErrorNames[index]) : Format(u"%X", status);
}

std::u16string GuidText(const Guid& guid) {
  const uint8_t* tail = guid.data4;
  return Format(u"%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", guid.data1, guid.data2, guid.data3, tail[0],
                tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7]);
}

std::u16string NumberText(const Conversion& how, const FormatArgument& argument) {
  const bool hexadecimal = how.letter == u'x' || how.letter == u'X';
  const bool negative =
      argument.kind == Kind::Signed && static_cast<int64_t>(argument.number) < 0 && !hexadecimal && how.letter != u'u';
  const uint64_t width_mask = UINT64_MAX >> (8 * (sizeof(uint64_t) - argument.size));
  uint64_t value = negative ? 0 - argument.number : argument.number & width_mask;

  const char16_t* digits = how.letter == u'x' ? u"0123456789abcdef" : u"0123456789ABCDEF";
  const unsigned base = hexadecimal ? 16 : 10;
  const std::u16string_view sign = negative ? u"-" : how.plus_sign ? u"+" : u"";
  size_t least_digits = std::max<size_t>(how.precision.value_or(1), 1);
  if (how.zero_padded && !how.left_aligned && how.width > sign.size()) {
    least_digits = std::max(least_digits, how.width - sign.size());
  }

  std::u16string text;
  for (; value != 0 || text.size() < least_digits; value /= base) text += digits[value % base];
  text += sign;
  std::reverse(text.begin(), text.end());
  return text;
}

std::u16string ArgumentText(const Conversion& how, const FormatArgument& argument) {
  const size_t length = std::min(argument.size, how.precision.value_or(SIZE_MAX));
  switch (argument.kind) {
    case Kind::Utf16:
      return {static_cast<const char16_t*>(argument.pointer), length};
    case Kind::Ascii:
      return ToUtf16({static_cast<const char*>(argument.pointer), length});
    case Kind::Guid:
      return GuidText(*static_cast<const Guid*>(argument.pointer));
    case Kind::Signed:
    case Kind::Unsigned:
      break;
  }
  if (how.letter == u'r') return StatusText(argument.number);
  if (how.letter == u'c') return {static_cast<char16_t>(argument.number)};
  return NumberText(how, argument);
}

class Formatter {
 public:
  Formatter(std::u16string_view format, FormatArguments arguments)
      : rest_(format), next_(arguments.begin()), end_(arguments.end()) {}

  std::u16string Run() {
    std::u16string out;
    while (!rest_.empty()) {
      if (Accept(u'%')) {
        out += Convert(ReadConversion());
      } else {
        out += Next();
      }
    }
    return out;
  }

 private:
  char16_t Next() {
    if (rest_.empty()) return 0;
    const char16_t character = rest_.front();
    rest_.remove_prefix(1);
    return character;
  }

  bool Accept(char16_t character) { return rest_.starts_with(character) && Next(); }

  size_t ReadCount() {
    if (Accept(u'*')) return next_ == end_ ? 0 : std::min<uint64_t>(next_++->number, kMaxWidth);
    size_t count = 0;
    while (!rest_.empty() && IsDigit(rest_.front())) count = std::min(count * 10 + (Next() - u'0'), kMaxWidth);
    return count;
  }

  Conversion ReadConversion() {
    Conversion how;
    for (;;) {
      if (Accept(u'-')) {
        how.left_aligned = true;
      } else if (Accept(u'+')) {
        how.plus_sign = true;
      } else if (Accept(u'0')) {
        how.zero_padded = true;
      } else {
        break;
      }
    }
    how.width = ReadCount();
    if (Accept(u'.')) how.precision = ReadCount();
    while (Accept(u'l') || Accept(u'L')) continue;
    how.letter = Next();
    return how;
  }

  std::u16string Convert(const Conversion& how) {
    if (how.letter == u'%' || how.letter == 0) return u"%";
    if (std::u16string_view(u"diuxXcsSagr").find(how.letter) == std::u16string_view::npos) return {u'%', how.letter};
    if (next_ == end_) return {};
    std::u16string text = ArgumentText(how, *next_++);
    if (text.size() < how.width) text.insert(how.left_aligned ? text.size() : 0, how.width - text.size(), u' ');
    return text;
  }

  std::u16string_view rest_;
  const FormatArgument* next_;
  const FormatArgument* end_;
};

}  // namespace

std::u16string FormatList(std::u16string_view format, FormatArguments arguments) {
  return Formatter(format, arguments).Run();
}

std::string FormatList(std::string_view format, FormatArguments arguments) {
  return ToAscii(FormatList(ToUtf16(format), arguments));
}

}  // namespace ovi
