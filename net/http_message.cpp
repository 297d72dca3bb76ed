#include "net/http_message.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

namespace ovi {
namespace {

constexpr size_t kMaxRequestSize = 1023;
constexpr unsigned kHttpOk = 200;

bool IsControl(char character) { return static_cast<uint8_t>(character) < ' ' || character == '\x7F'; }

// A blank would end the request line's path early.
std::string WithBlanksEscaped(std::string_view path) {
  std::string escaped;
  for (const char character : path) escaped += character == ' ' ? std::string("%20") : std::string(1, character);
  return escaped;
}

}  // namespace

std::optional<std::string> HttpBuildGet(std::string_view host, std::string_view path) {
  for (const std::string_view text : {host, path}) {
    if (text.empty() || std::any_of(text.begin(), text.end(), IsControl)) return std::nullopt;
  }
  std::string request = Format(
      "GET %a HTTP/1.1\r\n"
      "Accept: */*\r\n"
      "Accept-Encoding: identity\r\n"
      "Host: %a\r\n"
      "Connection: Keep-Alive\r\n"
      "\r\n",
      WithBlanksEscaped(path), host);
  if (request.size() > kMaxRequestSize) return std::nullopt;
  return request;
}

unsigned GetResponseCode(std::string_view head) {
  constexpr size_t kCodePosition = std::string_view("HTTP/1.1 ").size();
  constexpr size_t kCodeDigits = 3;
  const size_t start = head.find("HTTP/");
  if (start == head.npos || head.size() - start < kCodePosition) return 0;
  return static_cast<unsigned>(
      StrToNumber(ToUtf16(head.substr(start + kCodePosition, kCodeDigits)), NumberBase::Decimal));
}

std::optional<size_t> HttpBodySize(std::string_view head) {
  if (GetResponseCode(head) != kHttpOk) return std::nullopt;
  std::optional<uint64_t> size;
  for (const std::string_view line : Split(head, '\n')) {
    const size_t colon = line.find(':');
    if (colon == line.npos) continue;
    const std::u16string name = ToUtf16(line.substr(0, colon));
    const std::u16string value = ToUtf16(Trimmed(line.substr(colon + 1)));
    if (EqualsIgnoringCase(name, u"Content-Length")) {
      const std::optional<uint64_t> announced = ParseDecimal(value, kMaxHttpBodySize);
      if (!announced || (size && size != announced)) return std::nullopt;
      size = announced;
    } else if (EqualsIgnoringCase(name, u"Content-Encoding") || EqualsIgnoringCase(name, u"Transfer-Encoding")) {
      if (!EqualsIgnoringCase(value, u"identity")) return std::nullopt;
    }
  }
  return size;
}

}  // namespace ovi
