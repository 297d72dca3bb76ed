#include "base/bytes.h"
#include "base/format.h"
#include "boot/platform_lookups.h"
#include "core/exit_commands.h"
#include "gui/frontend/board_info/dram_timings.h"
#include "gui/frontend/board_info/info_text.h"
#include "gui/frontend/board_info/readings.h"
#include "gui/frontend/board_info/storage_ports.h"
#include "gui/frontend/board_info/tuning_mode.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "platform/board/board_services.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/ata.h"
#include "platform/uefi/device_path_nodes.h"
#include "platform/uefi/disk_info.h"
#include "tests/driver/setup_run.h"
#include "tests/gui/frontend/board_drives.h"

namespace ovi::bed {
namespace {

using info_text::Labeled;

std::u16string Red(std::u16string_view text) { return std::u16string(info_text::kRed).append(text); }

using BoardInfoTest = SetupRunTest;

TEST_F(BoardInfoTest, ReadingsHaveTheirUnitsAndTurnRedBeyondTheirLimits) {
  using enum BoardValue;
  // The reader below can't capture anything, so the number of the current case reaches it through
  // a static.
  static int32_t reading;
  const efi::HardwareMonitorProtocol::Reader reader = [](efi::SensorId) { return reading; };
  *LocateProtocol<efi::HardwareMonitorProtocol>() = {reader, reader, reader};
  // The CPU fan keeps its limit of 200 RPM; the chassis fan has none.
  WriteAt<uint8_t>(FindVariableBuffer(efi::kFanSettings.name, efi::kFanSettings.vendor), 22, 0);

  // Voltages come in millivolts and temperatures in tenths of a degree, cut toward zero: 849 gives
  // 84 and -59 gives -5. Neighbouring cases stand on both sides of a limit, such as 1630 and 1631
  // for the core voltage. The limit itself is still fine for the core voltage and the 3 V rail,
  // but already red for the temperatures and the CPU fan.
  const std::tuple<BoardValue, int32_t, std::u16string> cases[] = {
      {CoreVoltage, 1630, u"1.630 V"},
      {CoreVoltage, 1631, Red(u"1.631 V")},
      {CpuTemperature, 849, u"84°C"},
      {CpuTemperature, 850, Red(u"85°C")},
      {CpuTemperature, -59, u"-5°C"},
      {BoardTemperature, 600, Red(u"60°C")},
      {Rail3V, 2969, Red(u"2.969 V")},
      {Rail3V, 2970, u"2.970 V"},
      {Rail5V, 5005, u"5.005 V"},
      {Rail5V, -20, Red(u"-0.020 V")},
      {Rail12V, 13201, Red(u"13.201 V")},
      {CpuFan, 200, Red(u"200 RPM")},
      {CpuFan, 201, u"201 RPM"},
      {ChassisFan, 50, u"50 RPM"},
      {ChassisFan, 0, std::u16string(info_text::kGrey) + u"N/A"},
  };
  for (const auto& [value, number, text] : cases) {
    reading = number;
    EXPECT_EQ(GetBoardInfoText(value), text);
  }
}

TEST_F(BoardInfoTest, AVoltageThatCannotBeReadShowsNothingRatherThanZero) {
  // The reader fails without writing a value, so a caller that ignores the status has nothing
  // valid to show.
  static efi::VoltageProtocol failing{[](uint64_t*) { return Status::DeviceError; }};
  const efi::Handle handle = LocateHandles(efi::kDramVoltageGuid).front();
  void* const working = HandleProtocol(handle, efi::kDramVoltageGuid);
  ASSERT_EQ(BootServices().ReinstallProtocolInterface(handle, &efi::kDramVoltageGuid, working, &failing),
            Status::Success);
  EXPECT_EQ(GetBoardInfoText(BoardValue::DramVoltage), std::nullopt);
}

TEST_F(BoardInfoTest, MultiplierLosesOnlyTrailingZeros) {
  // The multiplier is given in thousandths. Zeros go only from the end of the fraction, so 36050
  // keeps its inner zero as 36.05x and 40000 stays 40x.
  const std::pair<uint32_t, std::u16string> cases[] = {{36000, u"36x"},    {40000, u"40x"},    {36500, u"36.5x"},
                                                       {36250, u"36.25x"}, {36050, u"36.05x"}, {36005, u"36.005x"}};
  for (const auto& [thousandths, text] : cases) {
    LocateProtocol<efi::CpuInformationProtocol>()->multiplier = thousandths;
    EXPECT_EQ(GetBoardInfoText(BoardValue::Multiplier), text);
  }
}

TEST_F(BoardInfoTest, NamesFromTheBoardAreBrokenAndCut) {
  static efi::CpuBrandRecord brand;
  LocateProtocol<efi::CpuBrandProtocol>()->GetRecord = [](auto*, size_t, const efi::CpuBrandRecord** record) {
    *record = &brand;
    return Status::Success;
  };
  const auto shown = [](const std::string& name) {
    // The record borrows the caller's string, which lasts just for this call, so the text has to
    // be fetched before the lambda returns.
    brand.name = name.c_str();
    return GetBoardInfoText(BoardText::CpuName);
  };
  // Four characters and 33 make 37, which stay on one line; with 38 the line is broken at the last
  // space. A name without spaces can't be broken and is cut to 80 characters.
  EXPECT_EQ(shown("a b " + std::string(33, 'c')), u"a b " + std::u16string(33, u'c'));
  EXPECT_EQ(shown("a b " + std::string(34, 'c')), u"a b\n" + std::u16string(34, u'c'));
  EXPECT_EQ(shown(std::string(500, 'c')), std::u16string(80, u'c'));

  EXPECT_EQ(GetDimmInfoText(1), Labeled(u"DIMM_B1", u"Tarv Kestrel 8192MB 2133MHz"));
  LocateProtocol<efi::DimmProtocol>()->GetRecord = [](size_t slot, efi::DimmRecord* record) {
    // The whole record is filled with letters and so has no terminating zero anywhere. The text
    // must still stop at 80 characters.
    std::memset(record, 'A', sizeof(*record));
    return slot == 0 ? Status::Success : Status::NotFound;
  };
  EXPECT_EQ(GetDimmInfoText(0).size(), 80u);
  EXPECT_EQ(GetDimmInfoText(1), Labeled(u"DIMM_B1", u"N/A"));
}

constexpr board::Field kBoost = OVI_FIELD(kOverclock, efi::OverclockSettings, performance_boost);
constexpr board::Field kPowerSaving = OVI_FIELD(kOverclock, efi::OverclockSettings, power_saving);

TEST_F(BoardInfoTest, TuningModeAndItsSettingsFollowEachOther) {
  // Applying the mode that is already in force must not ask for a reset.
  BoardApplyTuningMode(TuningMode::Normal);
  EXPECT_FALSE(ResetRequested());

  BoardApplyTuningMode(TuningMode::PowerSaving);
  EXPECT_EQ(std::pair(Cached(kPowerSaving), Cached(kBoost)), std::pair(1ul, 0ul));
  BoardApplyTuningMode(TuningMode::Optimal);
  EXPECT_EQ(std::pair(Cached(kPowerSaving), Cached(kBoost)), std::pair(0ul, 1ul));
  EXPECT_TRUE(ResetRequested());
  // The mode is worked out again from the settings as they are now, so this has to come before
  // each GetTuningMode.
  OcSettingsRead();
  EXPECT_EQ(GetTuningMode(), TuningMode::Optimal);

  // The performance boost is still on from Optimal. Both settings being on fits none of the fixed
  // modes, which makes it Customized.
  Edit(kPowerSaving, 1);
  OcSettingsRead();
  EXPECT_EQ(GetTuningMode(), TuningMode::Customized);
}

// A disk for as long as it lives.
struct Disk : efi::DiskInfoProtocol {
  Disk(efi::PciNode first_node, uint32_t channel, uint32_t device)
      : efi::DiskInfoProtocol{},
        path(DevicePath().With(efi::path::kPci, BytesOf(first_node)).With(efi::path::kSata, Bytes(6))),
        place{channel, device} {
    // The functions get the protocol's address and cast it back to the Disk around it, which works
    // because Disk derives from the protocol.
    WhichIde = [](efi::DiskInfoProtocol* self, uint32_t* its_channel, uint32_t* its_device) {
      std::tie(*its_channel, *its_device) = static_cast<Disk*>(self)->place;
      return Status::Success;
    };
    Identify = [](efi::DiskInfoProtocol* self, void* data, uint32_t*) {
      std::memcpy(data, &static_cast<Disk*>(self)->drive, sizeof(drive));
      return Status::Success;
    };
    std::memset(drive.model, ' ', sizeof(drive.model));
    // ATA stores its strings with the bytes of each word swapped, so these four letters read as
    // Disk.
    std::memcpy(drive.model, "iDks", 4);
    // At 512 bytes each these sectors make 128.04 GB, shown as 128.0GB.
    drive.sectors = 250'069'680;
    // The path is installed first because it creates the handle that the disk info then joins. The
    // installed info points at this very object, so a Disk must stay where it was constructed.
    EXPECT_EQ(installed_path.Install(*path.get()), Status::Success);
    EXPECT_EQ(installed_info.Install(kGuid, static_cast<efi::DiskInfoProtocol*>(this), installed_path.handle()),
              Status::Success);
  }

  DevicePath path;
  std::pair<uint32_t, uint32_t> place;
  efi::AtaIdentifyData drive{};
  InstalledProtocol installed_path, installed_info;
};

class StoragePortTest : public BedTest {
 protected:
  StoragePortTest() { InstallBoard({"lockable-drive"}); }
};

TEST_F(StoragePortTest, DisksAreListedOnThePortTheyAreWiredTo) {
  constexpr int kNowhere = -1;
  const struct {
    uint32_t signature;
    bool ide_mode;
    efi::PciNode first_node;
    uint32_t channel, device;
    int port;
  } cases[] = {
      {0x660F51, false, {0, 0x11}, 0, 0, 0},        {0x660F51, false, {0, 0x11}, 1, 0, 4},
      {0x660F51, false, {0, 0x11}, 7, 0, kNowhere}, {0x660F51, false, {2, 0x1F}, 0, 0, kNowhere},
      {0x660F51, true, {0, 0x11}, 0, 1, 2},         {0x660F51, true, {0, 0x11}, 1, 0, 1},
      {0x800F11, false, {1, 8}, 3, 0, 4},           {0x800F11, false, {1, 8}, 1, 0, 1},
      {0x810F10, false, {2, 8}, 1, 0, 4},           {0x800F11, false, {3, 1}, 4, 0, 2},
      {0x800F11, false, {3, 1}, 3, 0, kNowhere},    {0x800F11, false, {3, 1}, 99, 0, kNowhere},
      {0x870F10, false, {3, 1}, 0, 0, kNowhere},
  };
  for (const auto& wiring : cases) {
    FitProcessor(wiring.signature, 2, wiring.ide_mode);
    // The disk lives for one pass, so each case sees no drive but its own.
    const Disk disk(wiring.first_node, wiring.channel, wiring.device);
    const StoragePortTexts texts = StoragePortTextsInit();
    // Each case checks all five ports, so a disk listed on a wrong port fails as well as a missing
    // one. For example, channel 0, device 1 in IDE mode belongs to index 2, which is SATA6G_3, and
    // the other four must read N/A.
    for (int port = 0; port < 5; ++port) {
      const std::u16string name = port == 4 ? u"M.2" : Format(u"SATA6G_%d", port + 1);
      EXPECT_EQ(texts[port], Labeled(name, port == wiring.port ? u"Disk (128.0GB)" : u"N/A")) << &wiring - cases;
    }
  }
}

TEST_F(StoragePortTest, TextsSayWhatTheDriveSaysOfItself) {
  FitProcessor();
  Disk disk({0, 0x11}, 1, 0);
  // This bit announces 48-bit addresses, so the long sector count replaces the 250,069,680 set by
  // the constructor.
  disk.drive.command_sets = 0x0400;
  // Times 512 bytes this is 500.098 GB, and the text cuts after the first decimal instead of
  // rounding up to 500.1.
  disk.drive.long_sectors = 976'754'646;
  EXPECT_EQ(StoragePortTextsInit()[4], Labeled(u"M.2", u"Disk (500.0GB)"));
  disk.drive.sector_layout = 0x5000;
  // The sector size counts in 16-bit words: 2048 of them are 4096 bytes, eight times as much as
  // before, which gives 4000.787 GB and is cut to 4000.7.
  disk.drive.words_per_sector = 2048;
  EXPECT_EQ(StoragePortTextsInit()[4], Labeled(u"M.2", u"Disk (4000.7GB)"));
  // The drive now reports itself as ATAPI. The same port is then named SATA6G_5 instead of M.2,
  // and no capacity is shown.
  disk.drive.configuration = 0x8580;
  EXPECT_EQ(StoragePortTextsInit()[4], Labeled(u"SATA6G_5", u"Disk ATAPI"));
}

// Answers the register reads of the timing code from maps that a test fills. Several registers are
// reached indirectly: the code writes an address or an index to one place and reads the data from
// another, so the answer depends on what was written last.
class DramTimingTest : public BedTest {
 protected:
  static constexpr StringToken kCasLatency = 2007;

  // The controller's registers by address, index or DCT; the rest read as 0.
  std::map<uint32_t, uint32_t> umc_, indexed_, dct_[2];
  bool index_answers_ = true;

  DramTimingTest() {
    Hardware().read_memory = [this](uint64_t address) -> std::optional<uint32_t> {
      if (address == 0xF80000BC) return umc_[Written(0xF80000B8)];
      // Bit 31 tells the code that the indexed data is ready; without it the code has to give up
      // waiting.
      if (address == 0xF80C2098) return index_answers_ ? 1u << 31 : 0;
      if (address == 0xF80C209C) return indexed_[Written(0xF80C2098)];
      // Both DCTs share one address range, and bit 0 of the selecting register decides whose map
      // answers.
      if (address >> 12 == 0xF80C2) return dct_[Written(0xF80C110C) & 1][address & 0xFFF];
      return std::nullopt;
    };
    static efi::PlatformSettingProtocol platform{nullptr, [](auto*, size_t, uint8_t* value) {
                                                   *value = generation_ | 0x80;
                                                   return Status::Success;
                                                 }};
    EXPECT_EQ(InstallProtocol(platform), Status::Success);
  }

  static uint32_t Written(uint64_t address) {
    uint32_t value = 0;
    // The value is put together byte by byte from the lowest address up.
    for (uint8_t& byte : MutableBytesOf(value)) byte = hardware::ReadMmio8(address++);
    return value;
  }
  static std::u16string Both(StringToken prompt) {
    return FormatDramTiming(prompt, MemoryChannel::A) + u'|' + FormatDramTiming(prompt, MemoryChannel::B);
  }

  static inline uint8_t generation_;
};

TEST_F(DramTimingTest, LaterControllersDifferInWhichUmcIsChannelA) {
  // The low byte of the second register of each pair holds the CAS latency: 0x10 is 16 and 0x0E is
  // 14. Generation 2 shows the pair at 0x150200 as channel A, and generation 3 the one at 0x50200.
  umc_ = {{0x50200, 0x20}, {0x50204, 0x2410}, {0x150200, 0x20}, {0x150204, 0x200E}};
  generation_ = 2;
  EXPECT_EQ(Both(kCasLatency), u"   14|   16");
  generation_ = 3;
  EXPECT_EQ(Both(kCasLatency), u"   16|   14");
  umc_[0x150200] = 0x80;
  // The next byte of 0x2410 is 0x24, hence 36. Channel B is blank since its first register changed
  // to 0x80, and one remaining channel is enough for HasDramTiming.
  EXPECT_EQ(Both(2013), u"   36|");
  EXPECT_TRUE(HasDramTiming(kCasLatency));
  EXPECT_FALSE(HasDramTiming(2053));
  // For a generation that the code doesn't know, both channels stay blank instead of showing
  // numbers from the wrong registers.
  generation_ = 5;
  EXPECT_FALSE(HasDramTiming(kCasLatency));
  EXPECT_EQ(Both(kCasLatency), u"|");
}

TEST_F(DramTimingTest, FirstControllerHasSharedRegistersAndIndexedOnes) {
  generation_ = 1;
  dct_[0] = {{0x40, 1}, {0x200, 15}, {0x2A0, 0x01230111}, {0x94, 1 << 20}};
  dct_[1] = {{0x48, 1}, {0x200, 17}, {0x2A0, 0x01230111}};
  indexed_ = {{0x10041, 0x80 | 49}, {0x3041, 2}};
  EXPECT_EQ(Both(kCasLatency), u"   15|   17");
  // Both DCTs hold the same 0x01230111, and each channel takes its own field from it: 0x111 is 273
  // for A and 0x123 is 291 for B.
  EXPECT_EQ(Both(2019), u"  273|  291");
  EXPECT_EQ(Both(2053), u"    2|    1");
  EXPECT_EQ(Both(2055), u"    0|    0");
  // This also removes the 1 at 0x48, so channel B counts as empty and its text is blank.
  dct_[1].clear();
  EXPECT_EQ(Both(2059), u" 53.3|");
  // Now the ready bit never comes. The call must return all the same, with a blank instead of a
  // stale or zero value.
  index_answers_ = false;
  EXPECT_EQ(Both(2059), u"|");
}

}  // namespace
}  // namespace ovi::bed
