#include "base/config_string.h"
#include "core/forms/config_routing.h"
#include "core/forms/form_values.h"
#include "core/forms/question_value.h"
#include "core/ifr/value_bytes.h"
#include "platform/firmware.h"
#include "tests/core/forms/forms_fixture.h"

namespace ovi::bed {
namespace {

using efi::IfrClockStorage;

class StorageTest : public FormsTest {
 protected:
  const VariableRecord& VariableOf(StringToken prompt) { return *Tables().Variable(Control(prompt).variable); }

  // What follows the header of the string that was routed last.
  std::string LastRouted() {
    const std::u16string& routed = driver.routed.back();
    return ToUtf8(routed.substr(routed.find(u'&', routed.find(u"&PATH=") + 1)));
  }

  // Form 1 links to form 2 and to itself; form 3 stands apart.
  void BuildLinkedForms() {
    driver.Show([](IfrBuilder& ifr) {
      ifr.Form(1, 0, [&] {
        ifr.Numeric(At(1, 0), {});
        ifr.Ref({}, {.form = 1});
        ifr.Ref({}, {.form = 2});
      });
      ifr.Form(2, 0, [&] { ifr.Numeric(At(2, 1), {}); });
      ifr.Form(3, 0, [&] { ifr.Numeric(At(3, 2), {}); });
    });
    Build();
    for (StringToken prompt = 1; prompt <= 3; ++prompt) (void)EditControlNumber(Control(prompt), 9);
  }
};

TEST(ConfigStringTest, HeaderIsLowerCaseAndValuesAreUpperCaseLastByteFirst) {
  std::u16string config = BuildConfigHdr(MakeGuid("01020304-0506-0708-090A-0B0C0D0E0F10"), u"Az", Bytes{0x7F, 0xFF});
  AppendBlock(config, 0x1A, Bytes{0xCD, 0xAB});
  EXPECT_EQ(ToUtf8(config),
            "GUID=0403020106050807090a0b0c0d0e0f10&NAME=0041007a&PATH=7fff&OFFSET=1a&WIDTH=2&VALUE=ABCD");
}

TEST_F(StorageTest, TakesExactlyTheWidthFromAnyResponse) {
  driver.ShowForm([](IfrBuilder& ifr) { ifr.Checkbox(At(1, 0)); });
  Build();
  const auto read = [&](std::u16string response) {
    driver.respond = [&](std::u16string) { return response; };
    return VarGetViaConfigRouting(VariableOf(1), 0, 2).value_or({});
  };
  const std::u16string start = u"GUID=0&NAME=0&PATH=0&OFFSET=0";
  EXPECT_EQ(read(start + u"&WIDTH=2&VALUE=1234&GUID=0&ALTCFG=0000"), (Bytes{0x34, 0x12}));
  EXPECT_EQ(read(start + u"&WIDTH=2&VALUE=5"), (Bytes{5, 0}));
  EXPECT_EQ(read(start + u"&WIDTH=2&VALUE=aabbccddeeff"), (Bytes{0xFF, 0xEE}));
  EXPECT_EQ(read(start + u"&WIDTH=2&VALUE=12x4"), Bytes());
  EXPECT_EQ(read(start + u"&VALUE=1234"), Bytes());
}

TEST_F(StorageTest, NameValueEntriesAreEncodedByTheirQuestionsType) {
  const StringToken path = driver.strings.Add(u"PATH");
  const StringToken id = driver.strings.Add(u"ID");
  driver.respond = [](std::u16string request) {
    return request + (request.ends_with(u"&ID") ? u"=00610062" : u"=0102");
  };
  driver.Show([&](IfrBuilder& ifr) {
    ifr.NameValueStore(2, driver.guid);
    ifr.Form(1, 0, [&] {
      ifr.Numeric({.prompt = 1, .id = 1, .store = 2, .offset = path}, {.size = IfrType::Uint16});
      ifr.String({.prompt = 2, .id = 2, .store = 2, .offset = id}, 0, 3);
    });
  });
  Build();

  EXPECT_EQ(Number(1), 0x0102u);
  EXPECT_EQ(*GetControlValue(Control(2)), TextToValue(u"ab", 6));
  EXPECT_EQ(VarSetViaConfigRouting(VariableOf(1), Bytes{0xCD, 0xAB}), Status::Success);
  EXPECT_EQ(LastRouted(), "&PATH=ABCD");
  EXPECT_EQ(VarSetViaConfigRouting(VariableOf(2), TextToValue(u"yz", 6)), Status::Success);
  EXPECT_EQ(LastRouted(), "&ID=0079007A");
}

TEST_F(StorageTest, NetworkDriversOwnStoreIsNeverWritten) {
  driver.ShowForm([](IfrBuilder&) {});
  const VariableRecord store{
      .guid = MakeGuid("A31ABB16-C627-475B-988E-7EE0776740F3"), .name = u"UndiNVData", .handle = driver.hii_handle()};
  EXPECT_EQ(VarSetViaConfigRouting(store, Bytes{1}), Status::Success);
  EXPECT_TRUE(driver.routed.empty());
}

TEST_F(StorageTest, ActionRoutesItsConfigurationString) {
  std::u16string config = BuildConfigHdr(driver.guid, u"Store",
                                         DevicePath().With(efi::path::kHardwareVendor, BytesOf(driver.guid)).bytes());
  AppendBlock(config, 3, Bytes{42});
  const StringToken text = driver.strings.Add(config);
  driver.ShowForm([&](IfrBuilder& ifr) {
    ifr.Action({.prompt = 1}, text);
    ifr.Action({.prompt = 2});
  });
  Build();

  EXPECT_EQ(RouteActionConfig(Control(2)), Status::Success);
  EXPECT_EQ(RouteActionConfig(Control(1)), Status::Success);
  EXPECT_EQ(driver.routed.size(), 1u);
  EXPECT_EQ(driver.stored[3], 42);
}

TEST_F(StorageTest, SavingAFormStoresItAndItsSubFormsAndKeepsOtherEdits) {
  BuildLinkedForms();
  FailCall(Call::RouteConfig, Status::DeviceError);
  EXPECT_EQ(SaveFormValues(Page(1).index), Status::DeviceError);
  EXPECT_EQ(SaveFormValues(Page(1).index), Status::Success);
  EXPECT_EQ(driver.stored, FitValue(Bytes{9, 9, 0}, kStoreSize));
  EXPECT_EQ(Number(3), 9u);
}

TEST_F(StorageTest, DiscardingAFormRevertsItAndItsSubFormsOnly) {
  BuildLinkedForms();
  EXPECT_EQ(DiscardFormValues(Page(1).index), Status::Success);
  EXPECT_EQ(std::tuple(Number(1), Number(2), Number(3)), std::tuple(0, 0, 9));
  EXPECT_TRUE(driver.routed.empty());
}

TEST_F(StorageTest, DatesAndTimesGoWhereTheirFlagsSay) {
  driver.ShowForm([](IfrBuilder& ifr) {
    ifr.Date(At(1, 0), IfrClockStorage::Varstore);
    ifr.Time({.prompt = 2}, IfrClockStorage::WakeupTimer);
    ifr.Time({.prompt = 3}, IfrClockStorage::RealTimeClock);
  });
  Build();
  const efi::Time before = *GetDateTimeValue(Control(3));

  EXPECT_EQ(EditDateTimeValue(Control(1), {.year = 2030, .month = 7, .day = 4}), Status::Success);
  EXPECT_EQ(EditDateTimeValue(Control(1), {.year = 2031, .month = 13, .day = 5}), Status::Success);
  EXPECT_EQ(*GetControlValue(Control(1)), ToVector(BytesOf(efi::HiiDate{2031, 7, 5})));
  EXPECT_EQ(EditDateTimeValue(Control(2), {.year = 2030, .month = 1, .day = 1, .hour = 6, .minute = 31}),
            Status::Success);
  EXPECT_EQ(GetDateTimeValue(Control(2))->minute, 31);
  EXPECT_TRUE(SameBytes(BytesOf(*GetDateTimeValue(Control(3))), BytesOf(before)));

  EXPECT_EQ(EditDateTimeValue(Control(3), {.hour = 23, .minute = 58}), Status::Success);
  const efi::Time after = *GetDateTimeValue(Control(3));
  EXPECT_EQ(std::tuple(after.year, after.day, after.minute), std::tuple(before.year, before.day, 58));
}

}  // namespace
}  // namespace ovi::bed
