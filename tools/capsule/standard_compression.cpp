#include "tools/capsule/standard_compression.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "base/bytes.h"

namespace ovi::tools {
namespace {

constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 256;
constexpr size_t kWindowSize = 8192;
constexpr size_t kFirstMatchSymbol = 256;
constexpr size_t kMaxBlockTokens = 0xFFFF;

// A complete code for two symbols fewer than `bits` can count: the first two are a bit shorter than the rest.
struct FlatCode {
  static constexpr uint32_t kShortSymbols = 2;

  unsigned bits;

  constexpr uint32_t symbols() const { return (1u << bits) - kShortSymbols; }
  constexpr unsigned LengthOf(uint32_t symbol) const { return symbol < kShortSymbols ? bits - 1 : bits; }
  constexpr uint32_t CodeOf(uint32_t symbol) const { return symbol < kShortSymbols ? symbol : symbol + kShortSymbols; }
};

constexpr FlatCode kTokenCode{9};     // bytes, then the lengths of matches
constexpr FlatCode kPositionCode{4};  // how many bits a match's position has

struct Token {
  uint32_t symbol;
  uint32_t position;  // of a match: how far back it starts, less one
};

// The most significant bit goes first.
class BitWriter {
 public:
  void Put(uint32_t value, unsigned bits) {
    while (bits-- > 0) {
      if (count_ % 8 == 0) bytes_.push_back(0);
      bytes_.back() |= (value >> bits & 1) << (7 - count_++ % 8);
    }
  }
  void Put(FlatCode code, uint32_t symbol) { Put(code.CodeOf(symbol), code.LengthOf(symbol)); }
  ByteSpan bytes() const { return bytes_; }

 private:
  Bytes bytes_;
  size_t count_ = 0;
};

// Each match is with the last token that began with the same three bytes.
std::vector<Token> Tokenize(ByteSpan data) {
  std::vector<Token> tokens;
  std::unordered_map<uint64_t, size_t> last_seen;
  for (size_t at = 0; at < data.size();) {
    const ByteSpan ahead = Slice(data, at, kMaxMatch);
    const size_t earlier =
        std::exchange(last_seen.try_emplace(LoadUnsigned(Slice(ahead, 0, kMinMatch)), at).first->second, at);
    const size_t length = std::mismatch(ahead.begin(), ahead.end(), data.begin() + earlier).first - ahead.begin();
    if (earlier == at || at - earlier > kWindowSize || length < kMinMatch) {
      tokens.push_back({data[at++], 0});
    } else {
      tokens.push_back({uint32_t(kFirstMatchSymbol + length - kMinMatch), uint32_t(at - earlier - 1)});
      at += length;
    }
  }
  return tokens;
}

void PutCodeTables(BitWriter& out) {
  constexpr unsigned kLengthBits = 3;

  // The lengths of the token code are themselves coded, each as the symbol two above it. Only two lengths occur, and
  // they get one bit each. After its third entry this table may skip some; it skips none.
  constexpr uint32_t kLengthSymbols = kTokenCode.bits + 3;
  constexpr unsigned kLengthCountBits = 5;
  constexpr uint32_t kSkipFollows = 2;
  constexpr unsigned kSkipBits = 2;
  out.Put(kLengthSymbols, kLengthCountBits);
  for (uint32_t symbol = 0; symbol < kLengthSymbols; ++symbol) {
    out.Put(symbol + 2 >= kLengthSymbols, kLengthBits);
    if (symbol == kSkipFollows) out.Put(0, kSkipBits);
  }

  out.Put(kTokenCode.symbols(), kTokenCode.bits);
  for (uint32_t symbol = 0; symbol < kTokenCode.symbols(); ++symbol) {
    out.Put(kTokenCode.LengthOf(symbol) == kTokenCode.bits, 1);
  }

  out.Put(kPositionCode.symbols(), kPositionCode.bits);
  for (uint32_t symbol = 0; symbol < kPositionCode.symbols(); ++symbol) {
    out.Put(kPositionCode.LengthOf(symbol), kLengthBits);
  }
}

void PutBlock(BitWriter& out, std::span<const Token> tokens) {
  out.Put(static_cast<uint32_t>(tokens.size()), std::bit_width(kMaxBlockTokens));
  PutCodeTables(out);
  for (const Token& token : tokens) {
    out.Put(kTokenCode, token.symbol);
    if (token.symbol < kFirstMatchSymbol) continue;
    const unsigned width = std::bit_width(token.position);
    out.Put(kPositionCode, width);
    // The leading bit goes without saying.
    if (width > 1) out.Put(token.position, width - 1);
  }
}

}  // namespace

Bytes CompressStandard(ByteSpan data) {
  const std::vector<Token> tokens = Tokenize(data);
  BitWriter out;
  for (size_t first = 0; first < tokens.size(); first += kMaxBlockTokens) {
    PutBlock(out, std::span(tokens).subspan(first, std::min(kMaxBlockTokens, tokens.size() - first)));
  }
  const auto size_of = [](ByteSpan bytes) { return static_cast<uint32_t>(bytes.size()); };
  return ByteWriter().U32(size_of(out.bytes())).U32(size_of(data)).Append(out.bytes()).Finish();
}

}  // namespace ovi::tools
