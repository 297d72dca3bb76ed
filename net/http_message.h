// The one request that the client sends, and the one kind of reply that it takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovi {

inline constexpr std::string_view kHttpHeadEnd = "\r\n\r\n";
inline constexpr size_t kMaxHttpHeadSize = size_t{16} * 1024;
inline constexpr size_t kMaxHttpBodySize = size_t{64} << 20;

// Nothing for a request that is too long, or whose host or path holds control characters.
std::optional<std::string> HttpBuildGet(std::string_view host, std::string_view path);

// 0 without a status line.
unsigned GetResponseCode(std::string_view head);

// The announced length of a successful reply with a plain body; nothing for any other head.
std::optional<size_t> HttpBodySize(std::string_view head);

}  // namespace ovi
