// SHA-256, with the names that FIPS 180-4 uses.
#include "board/sha256.h"

#include <bit>

#include "base/hash_blocks.h"

namespace ovi::board {
namespace {

using State = std::array<uint32_t, 8>;
using std::rotr;

constexpr size_t kBlockWords = kHashBlockSize / sizeof(uint32_t);

constexpr State kInitialState = {0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A,
                                 0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};

// One for each round; the size of this table also sets the length of `w` and the number of rounds
// in Compress.
constexpr std::array<uint32_t, 64> kRoundConstants = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2,
};

// Mixes one block into `state`. Blocks have to come in message order, since each starts from what
// the last one left.
void Compress(State& state, ByteSpan block) {
  std::array<uint32_t, kRoundConstants.size()> w;
  ByteReader in(block);
  // The first byte is the highest: 61 62 63 80 becomes 0x61626380.
  for (size_t t = 0; t < kBlockWords; ++t) w[t] = in.U32BigEndian();
  // Each further word depends on earlier ones, so they are made in ascending order: w[16] comes
  // from w[14], w[9], w[1] and w[0]. Sums wrap at 32 bits, as the algorithm requires.
  for (size_t t = kBlockWords; t < w.size(); ++t) {
    const uint32_t sigma0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
    const uint32_t sigma1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = sigma1 + w[t - 7] + sigma0 + w[t - 16];
  }

  State working = state;
  for (size_t t = 0; t < w.size(); ++t) {
    const auto [a, b, c, d, e, f, g, h] = working;
    const uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[t] + w[t];
    const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    // All values move on by one place. Only the new `a` and `e` are computed, and `h` drops out,
    // having gone into `t1`.
    working = {t1 + t2, a, b, c, d + t1, e, f, g};
  }
  // Needs the state from before the rounds, which is why they run on a copy.
  for (size_t i = 0; i < state.size(); ++i) state[i] += working[i];
  // `w` begins with the message's own words, so it is not left on the stack.
  Wipe(MutableBytesOf(w));
}

}  // namespace

efi::Sha256Digest Sha256(ByteSpan message) {
  State state = kInitialState;
  // Padding takes at least 9 bytes: a message of 55 bytes fills one block, one of 56 needs two.
  ForEachPaddedBlock(message, LengthOrder::BigEndian, [&](ByteSpan block) { Compress(state, block); });

  // A digest is big-endian and the words here are little-endian, so 0x6A09E667 has to be swapped
  // to come out as 6A 09 E6 67.
  for (uint32_t& word : state) word = __builtin_bswap32(word);
  return std::bit_cast<efi::Sha256Digest>(state);
}

}  // namespace ovi::board
