/*
 * Finds the running value of a memory setting by the prompt of its question. Generation 1 goes
 * through Dct, which reads plain registers directly and terminations through an index register;
 * generations 2 to 4 go through ReadUmc, which uses an address and data pair on the host bridge.
 * Tables keyed by prompt say where each field lies. Both paths write a selecting register before
 * they read, so a selection and its reads must not be interleaved with others.
 */
#include "gui/frontend/board_info/dram_timings.h"

#include <span>

#include "base/format.h"
#include "boot/platform_lookups.h"
#include "gui/frontend/board_info/readings.h"
#include "platform/hardware.h"

namespace ovi {
namespace {

// The first generation of the controller has a DCT for each channel; the later ones have a UMC.
constexpr uint8_t kDctGeneration = 1;
constexpr uint8_t kCrossedUmcGeneration = 2;  // Its first UMC serves channel B.
constexpr uint8_t kLastGeneration = 4;

struct TimingField {
  StringToken prompt;
  uint16_t offset;
  // Applied after the shift, so it is written as if the field began at bit 0.
  uint16_t mask;
  uint8_t shift;
  uint8_t channel_b_shift = 0;  // added where one register holds the fields of both channels
};

constexpr TimingField kDctFields[] = {
    {2007, 0x200, 0x1F, 0},    {2009, 0x200, 0x1F, 8},   {2011, 0x200, 0x1F, 16},     {2013, 0x200, 0x3F, 24},
    {2053, 0x094, 0x1, 20},    {2015, 0x204, 0x7F, 0},   {2092, 0x204, 0xF, 24},      {2094, 0x204, 0xF, 8},
    {2100, 0x204, 0xF, 12},    {2017, 0x20C, 0xF, 8},    {2102, 0x20C, 0xF, 12},      {2090, 0x20C, 0x1F, 0},
    {2096, 0x22C, 0x1F, 0},    {2098, 0x204, 0x3F, 16},  {2019, 0x2A0, 0x7FF, 0, 16}, {2112, 0x218, 0x3, 30},
    {2114, 0x218, 0xF, 24},    {2116, 0x218, 0xF, 16},   {2118, 0x218, 0xF, 8},       {2120, 0x218, 0xF, 0},
    {2122, 0x21C, 0xF, 28},    {2124, 0x21C, 0xF, 24},   {2126, 0x21C, 0x1F, 16},     {2128, 0x21C, 0x1F, 8},
    {2155, 0x214, 0xF, 16},    {2157, 0x214, 0xF, 8},    {2159, 0x214, 0xF, 0},       {2161, 0x20C, 0x7FF, 20},
    {2153, 0x094, 0x1, 15},    {2163, 0x208, 0x3FF, 20}, {2165, 0x208, 0xFFFF, 0},    {2167, 0x220, 0x3F, 8},
    {2169, 0x220, 0xF, 0},     {2171, 0x224, 0xFF, 24},  {2173, 0x224, 0xF, 8},       {2175, 0x224, 0x1F, 0},
    {2177, 0x228, 0xFF, 0, 8}, {2181, 0x22C, 0xFF, 24},
};
// Its register bit is 0 for one clock.
constexpr StringToken kCommandRate = 2053;

// Some prompts share the same bits, such as 2094 and 2185, and then show the same number. The
// three fields at 0x260 fill the whole register: bits 0 to 10, 11 to 21 and 22 to 31.
constexpr TimingField kUmcFields[] = {
    {2007, 0x204, 0x3F, 0},  {2011, 0x208, 0x3F, 16}, {2013, 0x204, 0x7F, 8},   {2130, 0x204, 0x3F, 16},
    {2132, 0x204, 0x3F, 24}, {2100, 0x20C, 0x1F, 8},  {2094, 0x20C, 0x1F, 0},   {2183, 0x208, 0xFF, 0},
    {2185, 0x20C, 0x1F, 0},  {2187, 0x20C, 0x1F, 8},  {2189, 0x210, 0x7F, 0},   {2191, 0x214, 0x1F, 8},
    {2193, 0x214, 0x7F, 16}, {2195, 0x218, 0x7F, 0},  {2197, 0x21C, 0xFFF, 20}, {2199, 0x220, 0xF, 24},
    {2201, 0x224, 0xF, 24},  {2203, 0x260, 0x7FF, 0}, {2205, 0x260, 0x7FF, 11}, {2207, 0x260, 0x3FF, 22},
    {2209, 0x214, 0x3F, 0},  {2211, 0x20C, 0x1F, 24}, {2213, 0x228, 0x1F, 8},   {2215, 0x228, 0xF, 0},
    {2217, 0x224, 0xF, 16},  {2219, 0x224, 0xF, 8},   {2221, 0x224, 0xF, 0},    {2223, 0x220, 0xF, 16},
    {2225, 0x220, 0xF, 8},   {2227, 0x220, 0xF, 0},   {2229, 0x254, 0x1F, 24},
};

struct Resistance {
  uint8_t code;
  std::u16string_view ohms;
};

constexpr Resistance kCommandDrives[] = {{1, u"120"}, {3, u"60"}, {7, u"40"}, {15, u"30"}, {31, u"24"}, {63, u"20"}};
constexpr Resistance kDataDrives[] = {
    {1, u"480"},    {4, u"240"},    {5, u"160"},   {12, u"120"}, {13, u"96"},    {15, u"80"},
    {21, u"68"},    {48, u"60"},    {49, u"53.3"}, {52, u"48"},  {53, u"43.6"},  {112, u"40"},
    {113, u"36.9"}, {116, u"34.3"}, {117, u"32"},  {124, u"30"}, {125, u"28.2"}, {127, u"26.7"},
};

// These lie behind a DCT's index register.
struct Termination {
  StringToken prompt;
  uint32_t index;
  // Applied before the comparison with the codes, so a code with bits outside the mask can never
  // match.
  uint8_t mask;
  std::span<const Resistance> resistances;
};

constexpr Termination kTerminations[] = {
    {2055, 0x3041, 0x3F, kCommandDrives}, {2056, 0x209041, 0x3F, kCommandDrives},
    {2057, 0x4041, 0x3F, kCommandDrives}, {2058, 0x102041, 0x3F, kCommandDrives},
    {2059, 0x10041, 0x7F, kDataDrives},   {2060, 0x18041, 0x7F, kDataDrives},
    {2061, 0x1B04D, 0xF, kDataDrives},
};

// Serves any table whose rows have a prompt. The first match wins, and null means that the table
// does not know the prompt.
template <typename Row, size_t kCount>
const Row* RowOf(const Row (&table)[kCount], StringToken prompt) {
  for (const Row& row : table) {
    if (row.prompt == prompt) return &row;
  }
  return nullptr;
}

// The shift binds tighter than the mask. For prompt 2019, a register value of 0x01040108 gives
// 0x108 (264) for channel A, and with 16 more bits of shift 0x104 (260) for channel B.
uint32_t Extract(const TimingField& field, uint32_t data, MemoryChannel channel) {
  return data >> (field.shift + (channel == MemoryChannel::B ? field.channel_b_shift : 0)) & field.mask;
}

// Both DCTs share one set of addresses; making one of these selects the channel that answers there.
class Dct {
 public:
  // The selection lives in the hardware and not in the object: with two of these alive, both would
  // read the channel of the one made last.
  explicit Dct(MemoryChannel channel) {
    constexpr uint32_t kSelectRegister = 0x10C;
    constexpr uint32_t kSelectBits = 0x7;
    const uint64_t select = ConfigurationSpaceOf(0, kDevice, kAddressMapFunction) + kSelectRegister;
    // Only the three select bits change, to 1 for channel B and 0 for channel A; the register's
    // other bits are written back as they were.
    hardware::WriteMmio32(select, (hardware::ReadMmio32(select) & ~kSelectBits) | (channel == MemoryChannel::B));
  }

  uint32_t Read(uint32_t offset) const { return hardware::ReadMmio32(registers_ + offset); }

  bool HasModules() const {
    constexpr uint32_t kFirstModuleBase = 0x40;
    constexpr uint32_t kSecondModuleBase = 0x48;
    return Read(kFirstModuleBase) != 0 || Read(kSecondModuleBase) != 0;
  }

  // The index has to be written first, and the data register counts only once the top bit of the
  // index register reads 1. The number of polls is bounded so that a controller that never answers
  // cannot hang the interface; the result is then empty.
  std::optional<uint32_t> ReadIndexed(uint32_t index) const {
    constexpr uint32_t kIndexRegister = 0x98;
    constexpr uint32_t kDataRegister = 0x9C;
    constexpr uint32_t kAccessDone = 1u << 31;
    constexpr int kMaxPolls = 10'000;
    hardware::WriteMmio32(registers_ + kIndexRegister, index);
    for (int poll = 0; poll < kMaxPolls; ++poll) {
      if (Read(kIndexRegister) & kAccessDone) return Read(kDataRegister);
    }
    return std::nullopt;
  }

 private:
  static constexpr size_t kDevice = 0x18;
  static constexpr size_t kAddressMapFunction = 1;
  static constexpr size_t kDramFunction = 2;

  const uint64_t registers_ = ConfigurationSpaceOf(0, kDevice, kDramFunction);
};

std::u16string TerminationText(const Dct& dct, const Termination& termination) {
  const std::optional<uint32_t> data = dct.ReadIndexed(termination.index);
  if (!data) return {};
  for (const Resistance& resistance : termination.resistances) {
    if (resistance.code == (*data & termination.mask)) return Format(u"%5s", resistance.ohms);
  }
  // An answer with a code that is not in the table shows as a padded 0, whereas no answer at all
  // leaves the text empty.
  return Format(u"%5d", 0);
}

std::u16string DctText(StringToken prompt, MemoryChannel channel) {
  // Made before anything is read, since this selects the channel for every read below.
  const Dct dct(channel);
  if (!dct.HasModules()) return {};
  if (const TimingField* field = RowOf(kDctFields, prompt)) {
    // The comparison adds 1 for the command rate alone, so its register bit 0 shows as 1 and bit 1
    // as 2.
    return Format(u"%5d", Extract(*field, dct.Read(field->offset), channel) + (prompt == kCommandRate));
  }
  const Termination* termination = RowOf(kTerminations, prompt);
  return termination ? TerminationText(dct, *termination) : u"";
}

// Through the window that the host bridge has on the system management network.
uint32_t ReadUmc(bool second, uint32_t offset) {
  constexpr uint32_t kAddressRegister = 0xB8;
  constexpr uint32_t kDataRegister = 0xBC;
  constexpr uint32_t kFirstUmc = 0x50000;
  constexpr uint32_t kSecondUmc = 0x150000;
  const uint64_t host_bridge = ConfigurationSpaceOf(0, 0, 0);
  // The data register answers for the address written last, so the two accesses belong together.
  // Offset 0x204 of the second UMC goes out as 0x150204.
  hardware::WriteMmio32(host_bridge + kAddressRegister, (second ? kSecondUmc : kFirstUmc) + offset);
  return hardware::ReadMmio32(host_bridge + kDataRegister);
}

std::u16string UmcText(StringToken prompt, MemoryChannel channel, uint8_t generation) {
  constexpr uint32_t kClockRegister = 0x200;
  constexpr uint32_t kClockRatioBits = 0x7F;
  // The inequality works as an exclusive or. In generation 2 channel A is on the second UMC and
  // channel B on the first; in generations 3 and 4 it is the other way round.
  const bool second = (channel == MemoryChannel::B) != (generation == kCrossedUmcGeneration);
  // A clock ratio of 0 is taken as a channel that is not in use, and its text stays empty.
  if (!(ReadUmc(second, kClockRegister) & kClockRatioBits)) return {};
  const TimingField* field = RowOf(kUmcFields, prompt);
  // An unknown prompt shows as a padded 0 here, unlike on the DCT path, where it gives an empty
  // text.
  return Format(u"%5d", field ? Extract(*field, ReadUmc(second, field->offset), channel) : 0);
}

// Leaves out 0, which is also what a setting byte that could not be read gives, and everything
// above 4.
bool HasUmcs(uint8_t generation) { return generation > kDctGeneration && generation <= kLastGeneration; }

}  // namespace

// The answer depends on the generation as well as the prompt: 2019 has a reading on a DCT but none
// on a UMC.
bool HasDramTiming(StringToken prompt) {
  const uint8_t generation = ReadMemorySettingByte().generation;
  if (generation == kDctGeneration) return RowOf(kDctFields, prompt) || RowOf(kTerminations, prompt);
  return HasUmcs(generation) && RowOf(kUmcFields, prompt);
}

std::u16string FormatDramTiming(StringToken prompt, MemoryChannel channel) {
  const uint8_t generation = ReadMemorySettingByte().generation;
  if (generation == kDctGeneration) return DctText(prompt, channel);
  return HasUmcs(generation) ? UmcText(prompt, channel, generation) : u"";
}

}  // namespace ovi
