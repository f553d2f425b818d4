/*
 * Computes SHA-256 digests and the HMAC built on them. `hash` runs the whole blocks of the data
 * and then a padded tail through `compressAll`, which picks the portable or the hardware steps;
 * both update the same eight state words, so blocks must go through in order. Results stay raw
 * bytes inside and become hexadecimal only on the way out.
 */
#include "base/Digest.h"

#include <array>
#include <bit>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace digest {
namespace {

using Bytes = std::array<uint8_t, 32>;

// Entry i is added in round i. The hardware path loads four neighbours at a time, so order and
// tight packing both matter.
constexpr std::array<uint32_t, 64> Rounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

using State = std::array<uint32_t, 8>;

// Mixes one block of exactly 64 bytes into the state. All sums are meant to wrap at 32 bits, hence
// the unsigned words.
void compress(State& state, const uint8_t* block) {
  std::array<uint32_t, 64> w{};
  for (int i = 0; i < 16; ++i) {
    // The first byte is the highest, whatever the byte order of the processor: 01 02 03 04 is read
    // as 0x01020304.
    w[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 | uint32_t{block[4 * i + 2]} << 8 |
           uint32_t{block[4 * i + 3]};
  }
  // Stretches the 16 words of the block to 64; each new word needs those 2, 7, 15 and 16 places
  // back, so they are made in ascending order.
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  auto [a, b, c, d, e, f, g, h] = state;
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 =
        h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) + Rounds[i] + w[i];
    const uint32_t t2 = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    // The order of these assignments matters: each letter takes its neighbour's value before that
    // neighbour is overwritten, and `e` needs the old `d`.
    h = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
  }
  const State added = {a, b, c, d, e, f, g, h};
  // Adding to the state from before the rounds, rather than replacing it, chains this block to the
  // earlier ones.
  for (int i = 0; i < 8; ++i) state[i] += added[i];
}

#if defined(__x86_64__)
/// The same rounds in the processor's own instructions, several times faster: every start checks the stored tables.
__attribute__((target("sha,sse4.1,ssse3"))) void compressInHardware(State& state, const uint8_t* blocks, size_t count) {
  // Shuffle pattern that reverses the bytes within each 32-bit word, as the block is big-endian
  // and the processor is not.
  const __m128i bigEndian = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  // The instructions keep the state as the words ABEF and CDGH.
  const __m128i dcba = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0])), 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4])), 0x1B);
  // Named from the highest lane down, the registers now hold c d a b and e f g h. Shifting the
  // pair by eight bytes joins a b to e f; the blend below joins c d to g h.
  __m128i abef = _mm_alignr_epi8(dcba, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, dcba, 0xF0);
  for (const uint8_t* block = blocks; block != blocks + 64 * count; block += 64) {
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;
    // A ring of the latest 16 schedule words, four to a register. Each group past the fourth
    // overwrites the oldest four.
    std::array<__m128i, 4> words{};
    for (int group = 0; group < 16; ++group) {
      __m128i& four = words[group % 4];
      if (group < 4) {
        four = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * group)), bigEndian);
      } else {
        const __m128i& last = words[(group + 3) % 4];
        // The words seven places back from the new ones: group 4 makes words 16 to 19 and needs 9
        // to 12 here.
        const __m128i between = _mm_alignr_epi8(last, words[(group + 2) % 4], 4);
        four = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(four, words[(group + 1) % 4]), between), last);
      }
      const __m128i added = _mm_add_epi32(four, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&Rounds[4 * group])));
      // Each instruction does two rounds with the two low lanes of `added` and returns the new
      // ABEF, while the old ABEF serves as the new CDGH. The two variables thus swap roles here
      // and swap back with the next call, which takes the upper two lanes.
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, added);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(added, 0x0E));
    }
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
  }
  // Undoes the arrangement from the start, so that the state is again a to h in memory, as
  // `compress` expects.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}
#endif

// Read at each `compressAll`, so a switch also affects the blocks that follow within a running
// hash. Both paths leave the state in the same form.
bool areInstructionsUsed = true;

void compressAll(State& state, const uint8_t* blocks, size_t count) {
#if defined(__x86_64__)
  // The processor is asked once, at the first call.
  static const bool hasInstructions = __builtin_cpu_supports("sha");
  if (hasInstructions && areInstructionsUsed) return compressInHardware(state, blocks, count);
#endif
  for (size_t at = 0; at < count; ++at) compress(state, blocks + 64 * at);
}

Bytes hash(std::string_view data) {
  State state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  // Data shorter than 64 bytes has no whole block; everything then goes through the padded tail.
  const size_t whole = data.size() / 64;
  compressAll(state, reinterpret_cast<const uint8_t*>(data.data()), whole);
  // Only the last part of a block is padded, where the whole text was copied before.
  std::string padded(data.substr(64 * whole));
  // The marker byte is added even when the data fills its last block. A tail of 55 bytes still
  // fits one block with marker and length; one of 56 is padded to 120 and takes two.
  padded += '\x80';
  while (padded.size() % 64 != 56) padded += '\0';
  const uint64_t bits = uint64_t{data.size()} * 8;
  // The length in bits fills the last eight bytes, highest byte first.
  for (int shift = 56; shift >= 0; shift -= 8) padded += static_cast<char>(bits >> shift);
  compressAll(state, reinterpret_cast<const uint8_t*>(padded.data()), padded.size() / 64);

  Bytes out{};
  // Writes each state word highest byte first: bytes 0 to 3 come from word 0 with shifts 24, 16, 8
  // and 0.
  for (int i = 0; i < 32; ++i) out[i] = static_cast<uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
  return out;
}

std::string hex(const Bytes& bytes) {
  // Digit by digit: formatted byte by byte, a digest's text took as long as the digest of a kilobyte.
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string out(2 * bytes.size(), '0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    out[2 * i] = Digits[bytes[i] >> 4];
    out[2 * i + 1] = Digits[bytes[i] & 0xf];
  }
  return out;
}

std::string raw(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace

std::string sha256(std::string_view data) { return hex(hash(data)); }

void useProcessorInstructions(bool isUsed) { areInstructionsUsed = isUsed; }

std::string hmacSha256(std::string_view key, std::string_view data) {
  constexpr size_t Block = 64;
  // A key longer than a block is replaced by its 32 raw digest bytes; a key of exactly 64 bytes
  // stays as it is. Zeros then fill up to the block.
  std::string block = key.size() > Block ? raw(hash(key)) : std::string(key);
  block.resize(Block, '\0');
  std::string inner = block, outer = block;
  for (size_t i = 0; i < Block; ++i) {
    inner[i] = static_cast<char>(inner[i] ^ 0x36);
    outer[i] = static_cast<char>(outer[i] ^ 0x5c);
  }
  // The inner digest enters the outer hash as 32 raw bytes; its hexadecimal text would give
  // another result.
  return hex(hash(outer + raw(hash(inner + std::string(data)))));
}

bool sameSecret(std::string_view a, std::string_view b) {
  // Equal lengths let one index walk both texts.
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  // Gathers the differing bits of every byte without leaving early, so the time does not tell
  // where a difference is.
  for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace digest
