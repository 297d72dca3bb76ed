#include <random>

#include "board/main_formset/forms.h"
#include "core/forms/callbacks.h"
#include "core/forms/conditions.h"
#include "core/forms/control_template.h"
#include "core/forms/options.h"
#include "core/forms/question_value.h"
#include "core/ifr/ifr_accessors.h"
#include "core/variables/variable_cache.h"
#include "tests/core/forms/forms_fixture.h"

namespace ovi::bed {
namespace {

using ParserTest = FormsTest;
using Option = efi::IfrOneOfOption;

void Link(IfrBuilder& ifr, uint16_t prompt, uint16_t form) { ifr.Ref({.prompt = prompt}, {.form = form}); }

TEST_F(ParserTest, SkipsMalformedPackagesAndLoadsTheOthers) {
  const Bytes good = driver.Package([](IfrBuilder& ifr) { ifr.Form(1, 0, [&] { ifr.Checkbox(At(1, 0)); }); });
  const size_t checkbox = good.size() - 2 * sizeof(efi::IfrHeader) - sizeof(efi::IfrCheckbox);
  const auto cut = [&](size_t size) {
    Bytes package(good.begin(), good.begin() + size);
    WriteAt(package, 0, efi::HiiPackageHeader::Make(efi::HiiPackageType::Forms, size));
    return package;
  };
  Bytes zero_length = good;
  zero_length[checkbox + 1] = 0;
  const std::function<void(IfrBuilder&, size_t)> nest = [&](IfrBuilder& ifr, size_t depth) {
    if (depth > 0) ifr.Subtitle(1, [&] { nest(ifr, depth - 1); });
  };

  const Bytes malformed[] = {
      zero_length,
      cut(good.size() - sizeof(efi::IfrHeader)),
      cut(checkbox + 5),
      driver.Package([](IfrBuilder& ifr) { ifr.Form(1, 0, [&] { ifr.Opcode(IfrOpcode::Numeric, Bytes(4)); }); }),
      driver.Package([&](IfrBuilder& ifr) { ifr.Form(1, 0, [&] { nest(ifr, 200); }); }),
  };
  for (const Bytes& package : malformed) ASSERT_EQ(AddDriver().Publish(package, {}), Status::Success);
  ASSERT_EQ(driver.Publish(good, {}), Status::Success);
  Build();

  EXPECT_EQ(Tables().pages.size(), 2u);
  EXPECT_EQ(Page(1).controls.size(), 1u);
  EXPECT_EQ(DynamicPageCount(), 1u);
}

// The sanitizers are the judge: whatever a damaged package still parses to must be safe to use.
TEST_F(ParserTest, SurvivesDamagedCopiesOfTheBoardsForms) {
  const Bytes original = board::BuildMainForms().package;
  std::minstd_rand random;
  size_t accepted = 0;
  for (int round = 0; round < 30; ++round) {
    Bytes package = original;
    for (int damage = 0; damage < 6; ++damage) {
      const size_t offset = sizeof(efi::HiiPackageHeader) + random() % (package.size() - sizeof(efi::HiiPackageHeader));
      package[offset] = static_cast<uint8_t>(random() % 0x66);
    }
    ASSERT_EQ(driver.Publish(package, driver.strings.Packages()), Status::Success);
    Build();
    accepted += DynamicPageCount();
    for (const ControlRecord& control : Tables().controls) {
      CheckControlCondition(control);
      GetOneOfOptions(control);
      FindConditionOpcode(control);
      EXPECT_EQ(ReloadControlValue(control), Status::Success);
    }
    CallFormCallBackForAll(FormAction::Retrieve);
  }
  EXPECT_GT(accepted, 3u);
}

TEST_F(ParserTest, ReadsStatementsAndQuestions) {
  driver.ShowForm([](IfrBuilder& ifr) {
    ifr.Subtitle(1, [&] {
      ifr.Numeric(At(2, 4, efi::IfrQuestion::kResetRequired),
                  {.min = 5, .max = 70000, .step = 9, .size = IfrType::Uint32}, [&] {
                    ifr.Refresh(60);
                    ifr.NoSubmitIf(0, Expr::Boolean(false));
                    ifr.InconsistentIf(0, Expr::Boolean(false));
                  });
    });
    ifr.Checkbox(Interactive(3, 0), 0, [&] {
      ifr.Opcode(IfrOpcode::Guid, BytesOf(MakeGuid("7FDE1BF0-D936-4E50-AEF6-56A16D461CB6")));
      ifr.Refresh(10);
    });
    ifr.Time({.prompt = 4}, efi::IfrClockStorage::RealTimeClock);
    ifr.SuppressIf(Expr::Equals(2, 11), [&] { ifr.Action({.prompt = 5}); });
    ifr.Opcode(IfrOpcode::ModalTag);
    ifr.Opcode(IfrOpcode::Locked);
    ifr.Text(6);
  });
  Build();

  using enum ControlType;
  std::vector<ControlType> types;
  for (const ControlRecord* control : Page(1).controls) {
    EXPECT_EQ(control->key, types.size());
    types.push_back(control->type);
  }
  EXPECT_EQ(types, (std::vector{Subtitle, Numeric, NoSubmitIf, InconsistentIf, MarkedCheckBox, Time, Action, None, None,
                                Text}));
  EXPECT_TRUE(Page(1).flags.Has(PageFlag::Modal));

  const IfrOp* numeric = Control(2).opcode;
  EXPECT_EQ(std::tuple(IfrGetMinValue(numeric), IfrGetMaxValue(numeric), IfrGetStepValue(numeric)),
            std::tuple(5, 70000, 9));
  EXPECT_EQ(Control(1).flags, ControlFlag::Visible);
  EXPECT_EQ(Control(2).flags, ControlFlags({ControlFlag::Visible, ControlFlag::ResetRequired}));
  EXPECT_EQ(Control(3).flags, ControlFlags({ControlFlag::Visible, ControlFlag::Interactive}));
  EXPECT_EQ(Control(6).flags, ControlFlags({ControlFlag::Visible, ControlFlag::ReadOnly}));
  const uint8_t refresh[] = {0, 255, 50, 5, 1};
  for (StringToken prompt = 1; prompt <= 5; ++prompt) EXPECT_EQ(Control(prompt).refresh, refresh[prompt - 1]) << prompt;
}

TEST_F(ParserTest, DefaultsTakeTheFormOfTheStorage) {
  const StringToken text = driver.strings.Add(u"abcd");
  driver.ShowForm([&](IfrBuilder& ifr) {
    ifr.OneOf(At(1, 0), IfrType::Uint16, [&] {
      ifr.Option(0, 0x0102, Option::kDefault);
      ifr.Option(0, 0x0304, Option::kManufacturingDefault);
    });
    ifr.Numeric(At(2, 2), {.size = IfrType::Uint32}, [&] { ifr.Default(IfrType::Uint8, Bytes{7}); });
    ifr.Numeric(At(3, 6), {.min = 1}, [&] { ifr.Default(9, 1); });
    ifr.String(At(4, 8), 0, 3, [&] { ifr.Default(text); });
    ifr.OrderedList(At(5, 16), 2, IfrType::Uint16, [&] {
      ifr.Option(0, 1);
      ifr.Default(IfrType::Buffer, Bytes{2, 0, 1, 0});
    });
    ifr.Numeric(At(6, 20), {}, [&] { ifr.ComputedDefault(Expr::Number(8)); });
    ifr.Numeric(At(7, 21), {}, [&] { ifr.ComputedDefault({Expr::Number(8), Expr::Question(3), IfrOpcode::Add}); });
    ifr.Checkbox(At(8, 22), efi::IfrCheckbox::kManufacturingDefault);
  });
  Build();

  const Bytes standard[] = {{2, 1}, {7, 0, 0, 0}, {}, {'a', 0, 'b', 0, 'c', 0}, {2, 0, 1, 0}, {8}, {}, {0}};
  for (StringToken prompt = 1; prompt <= 8; ++prompt) {
    EXPECT_EQ(Control(prompt).standard_default, standard[prompt - 1]) << prompt;
    EXPECT_EQ(Control(prompt).flags.Has(ControlFlag::NoUsableDefault), prompt == 7) << prompt;
  }
  EXPECT_EQ(Control(1).manufacturing_default, (Bytes{4, 3}));
  EXPECT_EQ(Control(3).manufacturing_default, Bytes());
  EXPECT_EQ(Control(8).manufacturing_default, Bytes{1});

  EXPECT_EQ(ApplyDefaultId(Control(1), 1), Status::Success);
  EXPECT_EQ(std::tuple(Number(2), Number(3), Number(7)), std::tuple(0, 9, 17));
}

TEST_F(ParserTest, ReferencesMakeATreeWithoutLoops) {
  driver.Show([](IfrBuilder& ifr) {
    ifr.Form(1, 0, [&] { Link(ifr, 1, 3); });
    ifr.Form(2, 0, [&] {
      Link(ifr, 2, 3);
      Link(ifr, 3, 1);
      Link(ifr, 4, 0);
      ifr.Ref({}, {.form = 6, .formset = NumberedGuid(99)});
    });
    ifr.Form(3, 0, [] {});
    ifr.Form(4, 0, [&] { Link(ifr, 0, 5); });
    ifr.Form(5, 0, [&] {
      Link(ifr, 0, 4);
      ifr.Opcode(IfrOpcode::ModalTag);
    });
    ifr.FormMap(6, {{7, NumberedGuid(1)}, {8, efi::kStandardFormGuid}}, [] {});
    ifr.FormMap(7, {{9, NumberedGuid(1)}}, [] {});
  });
  Build();

  const uint16_t parent_forms[] = {0, 1, 2, 1, 4, 1, 1};
  for (uint16_t form = 1; form <= 7; ++form) {
    EXPECT_EQ(Tables().pages[Page(form).parent].form_id, parent_forms[form - 1]) << form;
    EXPECT_EQ(Page(form).flags.Has(PageFlag::Modal), form == 5) << form;  // A form's own tag marks no other.
  }
  EXPECT_EQ(Control(1).target_page, Page(3).index);
  EXPECT_EQ(Control(4).target_page, Page(2).index);
  EXPECT_EQ(std::pair(Page(6).title, Page(6).flags), std::pair(StringToken{8}, PageFlags(PageFlag::StandardForm)));
  EXPECT_EQ(std::pair(Page(7).title, Page(7).flags), std::pair(StringToken{9}, PageFlags()));
}

TEST_F(ParserTest, ReferencesReachOtherFormSets) {
  TestDriver& other = AddDriver();
  other.Show([&](IfrBuilder& ifr) {
    ifr.Form(1, 0, [] {});
    ifr.Form(2, 0, [&] {
      ifr.Checkbox(At(9, 0));
      ifr.Ref({}, {.form = 1, .formset = driver.guid});
    });
  });
  const StringToken path = driver.strings.Add(u"Driver(2)");
  const StringToken wrong_path = driver.strings.Add(u"Driver(7)");
  driver.ShowForm([&](IfrBuilder& ifr) {
    ifr.Ref({.prompt = 1}, {.form = 2, .question = 9, .formset = other.guid});
    ifr.Ref({.prompt = 2}, {.form = 2, .formset = other.guid, .device_path = 0});
    ifr.Ref({.prompt = 3}, {.form = 2, .device_path = path});
    ifr.Ref({.prompt = 4}, {}, [&] { ifr.Default(IfrType::Ref, BytesOf(efi::HiiRef{9, 2, other.guid, 0})); });
    ifr.Ref({.prompt = 5}, {.form = 2, .formset = other.guid, .device_path = wrong_path});
  });
  Build();

  const PageRecord& target = Page(2, &other);
  for (StringToken prompt = 1; prompt <= 4; ++prompt) EXPECT_EQ(Control(prompt).target_page, target.index) << prompt;
  EXPECT_EQ(Control(4).target_question, 9);
  EXPECT_EQ(Control(5).target_page, Page(1).index);
  EXPECT_FALSE(target.parent == Page(1).index && Page(1).parent == target.index);
}

TEST_F(ParserTest, VarstoresFindTheirVariables) {
  const std::string long_name(60, 'n');
  const StringToken first = driver.strings.Add(u"First");
  const StringToken second = driver.strings.Add(u"Second");
  driver.Show([&](IfrBuilder& ifr) {
    ifr.EfiVarstore(2, NumberedGuid(0x100), "Fixed", 16, efi::kVariableStored);
    ifr.NameValueStore(3, driver.guid);
    ifr.Varstore(4, driver.guid, long_name, 1);
    ifr.Form(1, 0, [&] {
      ifr.Checkbox(At(1, 0));
      ifr.Checkbox({.prompt = 2, .store = 2, .offset = 9});
      ifr.Checkbox({.prompt = 3, .store = 3, .offset = first});
      ifr.Checkbox({.prompt = 4, .store = 3, .offset = second});
      ifr.Checkbox({.prompt = 5, .store = 4});
    });
  });
  // A second instance of the same driver has a varstore of its own.
  TestDriver& twin = AddDriver();
  twin.Show([&](IfrBuilder& ifr) {
    ifr.Varstore(2, driver.guid, "Store", kStoreSize);
    ifr.Form(1, 0, [&] { ifr.Checkbox({.prompt = 1, .store = 2}); });
  });
  Build();

  const auto name = [&](StringToken prompt) { return ToUtf8(Tables().Variable(Control(prompt).variable)->name); };
  EXPECT_EQ((std::vector{name(1), name(3), name(4), name(5)}),
            (std::vector<std::string>{"Store", "First", "Second", long_name}));
  EXPECT_EQ(std::pair(Control(2).variable, Control(2).var_offset), std::pair(VariableIndex::Setup, uint16_t{9}));
  EXPECT_EQ(Control(4).var_offset, 0);
  EXPECT_NE(Control(1, &twin).variable, Control(1).variable);
  EXPECT_TRUE(Tables().FindVariable(u"Setup", driver.guid));
}

TEST_F(ParserTest, QuestionsWithoutStorageStayInMemory) {
  driver.ShowForm([](IfrBuilder& ifr) {
    ifr.Numeric({.prompt = 1, .id = 1, .offset = 3}, {});
    ifr.Numeric({.prompt = 2, .id = 2, .store = 77, .offset = 3}, {});
  });
  Build();
  const auto nvram = NvramContents();

  EXPECT_EQ(EditControlNumber(Control(1), 5), Status::Success);
  EXPECT_EQ(std::pair(Number(1), Number(2)), std::pair(uint64_t{5}, uint64_t{0}));
  EXPECT_TRUE(CurrentValues().Value(VariableIndex::Setup).empty());
  EXPECT_EQ(VarSetNvram(Control(1).variable, CurrentValues().Value(Control(1).variable)), Status::Success);
  EXPECT_EQ(NvramContents(), nvram);
  EXPECT_TRUE(driver.routed.empty());
}

TEST_F(ParserTest, ReportsVariablesBeyondTheLimitAndKeepsThem) {
  // With the fixed ones, the form set's "Setup" and the driver's own varstore, these make 300.
  driver.Show([&](IfrBuilder& ifr) {
    for (uint16_t id = 2; id < 245; ++id) ifr.EfiVarstore(id, NumberedGuid(0x1000 + id), "V", 1, efi::kVariableStored);
    ifr.Form(1, 0, [] {});
  });
  Build();
  EXPECT_EQ(Tables().variables.size(), 300u);
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u" Unrecoverable Error: Reached RDL Maximum supported variables"});
}

}  // namespace
}  // namespace ovi::bed
