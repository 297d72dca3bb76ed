#include "update/online_update.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>

#include "base/bytes.h"
#include "core/languages.h"
#include "platform/board/boot_flow.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"
#include "platform/settings.h"
#include "resources/strings/network.h"
#include "tests/gui/frontend/text_fit.h"
#include "tests/net/fake_network.h"
#include "tests/update/flash_fixture.h"
#include "update/flash_page.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;

constexpr VariableName kSetup{efi::kSetupVariableName, efi::kSetupVariableGuid};
constexpr char kIndexPath[] = "/pub/TARV/mb/idx/AM4/private/K200Z-FALCON.idx";
constexpr char kArchivePath[] = "/pub/K200Z-FALCON-4603.zip";
constexpr std::u16string_view kOffer = u"K200Z-FALCON-4603.zip";
constexpr std::u16string_view kNoLink = u"Connection Failed.";
constexpr std::u16string_view kNoFile = u"File not found!";
constexpr std::u16string_view kUpToDate = u"BIOS version is already up to date!";
constexpr std::u16string_view kEnableQuestion = u"enables the network-related items";

HttpReply Index(const std::string& version, const std::string& path) {
  return FileReply("<version> " + version + "\r\n<release-date> 1/4/2019\r\n<path> " + path + "\r\n");
}

testing::AssertionResult Appears(std::u16string_view text) {
  RunUntil([text] { return InSetup() && Shows(text); });
  Settle();
  return Shows(text);
}

void Take(std::u16string_view tile) {
  ClickText(tile);
  ClickText(tile);
}

class OnlineUpdateTest : public FlashTest {
 protected:
  OnlineUpdateTest() {
    EXPECT_EQ(WriteVariable(efi::kNetworkStack, efi::kVariableStored, BytesOf(efi::NetworkStackSettings{.enabled = 1})),
              Status::Success);
    network_.http[kIndexPath] = Index("4603", "\\pub\\K200Z-FALCON-4603.zip");
    network_.http[kArchivePath] = FileReply(ZipOf("NEW.CAP", GoodCapsule()));
  }

  void OpenPopup() {
    OpenUtility();
    Take(u"via Internet");
  }

  FakeNetwork& network_ = FakeNetwork::Attach();
};

TEST_F(OnlineUpdateTest, TheNewestImageIsOfferedDownloadedKeptAndFlashed) {
  const Drive& usb = Drive::Attach();
  // In pieces, so that the download takes some time.
  std::vector<std::string>& segments = network_.http[kArchivePath].segments;
  const std::string reply = std::exchange(segments, {}).front();
  for (size_t at = 0; at < reply.size(); at += 4) segments.push_back(reply.substr(at, 4));

  OpenPopup();
  ClickText(u"Next");
  ClickText(u"DHCP");
  EXPECT_TRUE(ScreenMatches("online_types"));
  EXPECT_TRUE(network_.requests.empty());
  ClickText(u"Next");
  ASSERT_TRUE(Appears(kOffer));
  EXPECT_TRUE(PopupMatches("online_note"));
  EXPECT_NE(network_.requests.at(0).find(settings::kPrivateUpdateHost), std::string::npos);

  // The connection outlasts the popup, and the flash page too.
  ClickText(u"Cancel");
  WithinSetup([] { The<FlashPage>().Open(); });
  Press(ScanCode::Escape);
  ClickText(u"Internet (Online)");
  ASSERT_TRUE(Appears(kOffer));
  EXPECT_EQ(network_.connections, 1u);

  PressEnter();
  EXPECT_TRUE(RunUntil([] { return ShowsPart(u"Progress: 5"); }));
  ASSERT_TRUE(Appears(u"Do you really want to update BIOS?"));
  EXPECT_TRUE(ShowsPart(u"Download successfully!\nBIOS information:\n  Model: K200Z-FALCON\n  Ver. 4603"));
  EXPECT_EQ(*usb.Get(u"\\NEW.CAP"), GoodCapsule());
  EXPECT_TRUE(PartIsUntouched());
  ClickText(u"Yes");
  ASSERT_TRUE(RunUntil([] { return ResetSeen().has_value(); }));
  EXPECT_TRUE(PartHolds(GoodImage()));
}

TEST_F(OnlineUpdateTest, EachFailureIsToldAndLeavesNothingOpen) {
  struct Case {
    const char* name;
    std::function<void(FakeNetwork&)> spoil;
    std::u16string_view message;
    bool in_download = false;
  };
  const Case cases[] = {
      {"no DHCP server", [](FakeNetwork& net) { net.has_dhcp_server = false; }, kNoLink},
      {"no index", [](FakeNetwork& net) { net.http.erase(kIndexPath); }, kNoFile},
      {"no path", [](FakeNetwork& net) { net.http[kIndexPath] = Index("4603", "none"); }, kNoFile},
      {"long path", [](FakeNetwork& net) { net.http[kIndexPath] = Index("4603", "/" + std::string(99, 'a')); },
       kNoFile},
      {"silent server", [](FakeNetwork& net) { net.http[kArchivePath] = {}; }, kNoFile, true},
      {"no archive", [](FakeNetwork& net) { net.http[kArchivePath] = FileReply("<html>"); }, kNoFile, true},
  };
  const FakeNetwork sound = network_;
  OpenUtility();
  Press(ScanCode::Escape);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    test.spoil(network_ = sound);
    ClickText(u"Internet (Offline)");
    Take(u"DHCP");
    if (test.in_download) {
      ASSERT_TRUE(Appears(kOffer));
      PressEnter();
    }
    // An impatient key does not dismiss the message before it is seen.
    if (!Shows(test.message)) PressEnter();
    ASSERT_TRUE(Appears(test.message));
    EXPECT_EQ(network_.children, 0u);
    if (&test == std::end(cases) - 1) EXPECT_TRUE(PopupMatches("online_failure"));
    PressEnter();
  }
  EXPECT_TRUE(PartIsUntouched());
}

TEST_F(OnlineUpdateTest, OutsideTheFactoryThePublicServerIsAsked) {
  EXPECT_EQ(WriteVariable({u"FTMActiveFlag", efi::kFrontEndVariableGuid}, efi::kVariableStored, Bytes{0}),
            Status::Success);
  network_.http["/pub/TARV/mb/idx/Z2/K200Z-FALCON.idx"] = Index("4602", kArchivePath);
  OpenPopup();
  Take(u"DHCP");
  ASSERT_TRUE(Appears(kUpToDate));
  EXPECT_NE(network_.requests.at(0).find(settings::kPublicUpdateHost), std::string::npos);
  EXPECT_TRUE(PopupMatches("online_up_to_date"));
  PressEnter();
  EXPECT_TRUE(Shows(u"Internet (Online)"));
}

TEST_F(OnlineUpdateTest, FixedAddressesAreLimitedAndKeptForASecondTry) {
  std::vector<Ipv4Address> asked;
  network_.dns = [&](const Ipv4Address& server, ByteSpan query) {
    asked.push_back(server);
    return DnsReply(query);
  };
  OpenPopup();
  Take(u"Fixed IP");
  Type(u"230\t300\t2\t15\t255\t255\t999\t0\t224\t0\t2\t2\t255\t256\t2\t53");
  ClickText(u"OK");
  // The board has put no IP4 Config on the device, since that has no IP4 service yet.
  ASSERT_TRUE(Appears(kNoLink));

  EXPECT_EQ(InstallProtocol(network_.device, efi::Ip4Protocol::kServiceGuid, nullptr), Status::Success);
  PressEnter();
  ClickText(u"Internet (Offline)");
  Take(u"Fixed IP");
  ClickText(u"Back");
  Take(u"Fixed IP");
  EXPECT_EQ(FocusedText(), u"223");
  EXPECT_TRUE(PopupMatches("online_fixed_ip"));
  ClickText(u"OK");
  EXPECT_TRUE(Appears(kOffer));
  EXPECT_EQ(asked, (std::vector<Ipv4Address>{{223, 255, 2, 53}}));
}

TEST_F(OnlineUpdateTest, NoTextIsClippedInAnyLanguage) {
  using enum ConnectionPopup::Outcome;
  OpenUtility();
  for (const LanguageEntry& language : Languages()) {
    SCOPED_TRACE(language.code);
    SetCurrentLanguage(language.code);
    for (const StringToken type : {StringId::NetPppoe, StringId::NetFixedIp}) {
      WithinSetup([] { The<OnlineUpdate>().NetUpdateStart(); });
      EXPECT_TRUE(AllTextsFit());
      Take(ItemText(type).Resolve());
      WithinSetup([] { The<ConnectionPopup>().ShowActivity(StringId::NetConnecting); });
      EXPECT_TRUE(AllTextsFit());
    }
    WithinSetup([] {
      The<ConnectionPopup>().ShowNotePanel(std::u16string(94, u'a') + u".zip");
      The<ConnectionPopup>().ShowActivity(StringId::NetDownloading);
    });
    EXPECT_TRUE(AllTextsFit());
    for (const auto outcome : {ConnectionFailed, FileNotFound, UpToDate}) {
      WithinSetup([outcome] { The<ConnectionPopup>().ShowStatusPanel(outcome); });
      EXPECT_TRUE(AllTextsFit());
    }
  }
}

constexpr std::u16string_view kPassword = u"Correct-Horse+Battery";
size_t freed_passwords = 0;

void CountIfPassword(const volatile void* block) {
  const auto* start = static_cast<const uint8_t*>(const_cast<const void*>(block));
  const uint8_t* end = start + __sanitizer_get_allocated_size(block);
  const ByteSpan wanted = BytesOfElements(kPassword);
  freed_passwords += std::search(start, end, wanted.begin(), wanted.end()) != end;
}

TEST_F(OnlineUpdateTest, ThePasswordIsMaskedAndWipedWhereTheAccountIsKept) {
  const std::u16string account(40, u'a');
  OpenPopup();
  Take(u"PPPoE");
  Type(account + u"beyond\t");
  Type(kPassword);
  PressEnter();
  EXPECT_TRUE(Shows(std::u16string(kPassword.size(), u'*')));
  EXPECT_TRUE(PopupMatches("online_pppoe"));

  __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) {}, CountIfPassword);
  ClickText(u"OK");
  ASSERT_TRUE(Appears(kNoLink));
  EXPECT_EQ(freed_passwords, 0u);

  PressEnter();
  ClickText(u"Internet (Offline)");
  Take(u"PPPoE");
  EXPECT_TRUE(Shows(account));
  EXPECT_FALSE(ShowsPart(u"*"));
}

TEST_F(OnlineUpdateTest, TheNetworkIsSwitchedOnWholeOrNotAtAll) {
  OpenUtility();
  Press(ScanCode::Escape);
  // With the legacy BIOS on, it takes more than the stack's own switch.
  uint32_t attributes = 0;
  Bytes setup = *ReadVariable(kSetup, &attributes);
  setup[offsetof(efi::SetupVariable, csm_state)] = efi::kCsmOn;
  EXPECT_EQ(WriteVariable(kSetup, attributes, setup), Status::Success);
  ClickText(u"Internet (Offline)");
  ASSERT_TRUE(ShowsPart(kEnableQuestion));
  ClickText(u"No");

  EXPECT_EQ(WriteVariable(efi::kNetworkStack, efi::kVariableStored, Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8}), Status::Success);
  const auto before = NvramContents();
  for (const auto& [call, skip] :
       {std::pair(Call::GetVariable, 0), {Call::SetVariable, 0}, {Call::SetVariable, 1}, {Call::SetVariable, 2}}) {
    ClickText(u"Internet (Offline)");
    FailCall(call, Status::DeviceError, {.skip = static_cast<size_t>(skip)});
    ClickText(u"Yes");
    ASSERT_TRUE(Shows(u"The network-related items could not be enabled."));
    EXPECT_EQ(NvramContents(), before);
    PressEnter();
  }

  ClickText(u"Internet (Offline)");
  ClickText(u"Yes");
  EXPECT_EQ(ResetSeen(), efi::ResetType::Cold);
  setup[offsetof(efi::SetupVariable, network_boot_rom)] = 6;
  EXPECT_EQ(*ReadVariable(kSetup), setup);
  EXPECT_EQ(*ReadVariable(efi::kNetworkStack), (Bytes{1, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ReadVariableAs<uint8_t>(efi::kEnterOviUpdateVariable), 1);
}

}  // namespace
}  // namespace ovi::bed
