/*
 * Feeds made-up forms, expressions, configuration strings and setup data to the driver's form
 * code. Each target returns its seeds and a function that runs one input. The first three publish
 * a package through one shared Forms object, build the model from it and then use every control;
 * the last indexes setup data in a loaded driver. Results are mostly ignored, since a run is there
 * to reach code, not to compare answers.
 */
#include "base/config_string.h"
#include "base/text.h"
#include "board/main_formset/forms.h"
#include "core/browser_callback.h"
#include "core/exit_commands.h"
#include "core/forms/callbacks.h"
#include "core/forms/conditions.h"
#include "core/forms/model_build.h"
#include "core/forms/options.h"
#include "core/forms/question_value.h"
#include "core/model/setup_tables.h"
#include "core/setup_entry.h"
#include "core/variables/defaults.h"
#include "core/variables/variable_cache.h"
#include "tests/core/forms/forms_fixture.h"
#include "tests/driver/setup_run.h"
#include "tests/fuzz/targets.h"
#include "tools/common/host_files.h"

namespace ovi::bed {
namespace {

// Uses the test fixture outside a test, so that its set-up serves a whole fuzzing run.
class Forms : public FormsTest {
 public:
  using FormsTest::Build;
  using FormsTest::driver;

  // Publishes the opcodes as the driver's forms package.
  void Load(ByteSpan opcodes) {
    // The length counts the header as well as the opcodes, so the header fits whatever the input
    // is.
    const auto header =
        efi::HiiPackageHeader::Make(efi::HiiPackageType::Forms, sizeof(efi::HiiPackageHeader) + opcodes.size());
    // The fixture outlives the input, so the previous model and package go before the new package
    // is published.
    FreeSetupData();
    driver.Withdraw();
    (void)driver.Publish(ByteWriter().Write(header).Append(opcodes).bytes(), driver.strings.Packages());
    // Without this the records would grow with every input.
    driver.actions.clear();
    driver.routed.clear();
    Build();
  }

 private:
  // GoogleTest leaves this pure virtual, and without a body the class could not be created.
  void TestBody() override {}
};

Forms& TheForms() {
  // Made at first use and never deleted, so it stays valid for the targets until the process ends.
  static Forms* const forms = new Forms;
  return *forms;
}

// Takes off the package header, which Load puts back with a length that fits the changed opcodes.
Bytes OpcodesOf(ByteSpan package) { return ToVector(Slice(package, sizeof(efi::HiiPackageHeader))); }

// What showing and editing every row would do.
void UseEveryControl() {
  CallFormCallBackForAll(FormAction::Retrieve);
  for (const ControlRecord& control : Tables().controls) {
    CheckControlCondition(control);
    GetOneOfOptions(control);
    (void)ReloadControlValue(control);
    // Writes back the value just read, so that the edit gets data of the question's own type and
    // size.
    if (const Result<Bytes> value = GetControlValue(control)) (void)EditControlValue(control, *value);
  }
  ExitLoadDefaults(StandardDefaults());
}

// One question of each of several kinds, among them one in a name/value store, to give mutated
// opcodes and expressions something to refer to.
void WriteQuestions(IfrBuilder& ifr) {
  ifr.NameValueStore(2, NumberedGuid(9));
  ifr.Form(2, 0, [&] {
    ifr.Checkbox(Interactive(1, 0));
    ifr.Numeric(At(2, 8), {.size = IfrType::Uint64}, [&] { ifr.Default(7); });
    ifr.String(Interactive(3, 16), 0, 8);
    ifr.OrderedList(At(4, 40), 3, IfrType::Uint16, [&] { ifr.Option(1, 1); });
    ifr.Numeric({.id = 5, .store = 2, .offset = 1}, {});
    ifr.Rule(1, Expr::Equals(1, 0));
    ifr.Ref({.id = 6}, {.form = 1, .question = 1});
  });
}

}  // namespace

FuzzTarget FormsPackageTarget() {
  return {{OpcodesOf(board::BuildMainForms().package), OpcodesOf(TheForms().driver.Package(WriteQuestions))},
          [](ByteSpan input) {
            TheForms().Load(input);
            UseEveryControl();
          }};
}

// Each piece is one opcode: its number, then its fields.
FuzzTarget ExpressionTarget() {
  std::vector<Bytes> seeds;
  for (uint8_t opcode = 0; opcode <= static_cast<uint8_t>(IfrOpcode::Match2); ++opcode) {
    // Three copies of a question's value go before the opcode as its operands. Even opcodes use
    // question 2, a 64-bit number, and odd ones question 3, a string: opcode 5 gets three strings.
    const Bytes question = {static_cast<uint8_t>(IfrOpcode::QuestionRef1), static_cast<uint8_t>(2 + opcode % 2), 0};
    seeds.push_back(JoinPieces({question, question, question, {opcode, 1, 0, 1, 0, 1, 0, 0, 0}}));
  }
  return {seeds, [](ByteSpan input) {
            // An IFR opcode's length field has seven bits, so the whole opcode can be 127 bytes at
            // most; 100 bytes of fields and the two-byte header stay below that.
            constexpr size_t kLongestFields = 100;
            // Starts with a value, so that an input without pieces still gives an expression.
            Expr expression = Expr::Number(1);
            for (const Bytes& piece : SplitPieces(input)) {
              if (!piece.empty()) expression = {expression, Expr(IfrOpcode{piece[0]}, Slice(piece, 1, kLongestFields))};
            }
            TheForms().Load(OpcodesOf(TheForms().driver.Package([&](IfrBuilder& ifr) {
              WriteQuestions(ifr);
              ifr.Form(1, 0, [&] {
                // The same expression serves as a condition here and as the read and write
                // expressions of a question below, so it is evaluated on each of these paths.
                ifr.SuppressIf(expression, [&] { ifr.Text(1); });
                ifr.String(At(7, 48), 0, 4, [&] { ifr.Read(expression), ifr.Write(expression); });
              });
            })));
            UseEveryControl();
          }};
}

// The text is what the driver answers to every request, and what it hands to BrowserCallback.
FuzzTarget ConfigStringTarget() {
  // Static, because the driver's answers go on using it after this function has returned.
  static std::u16string text;
  TestDriver& driver = TheForms().driver;
  driver.respond = [](const std::u16string&) { return text; };
  driver.callback = [&driver](const TestDriver::Call&) {
    // The browser gets a writable buffer, so it works on a copy and `text` stays the same for
    // later requests. The size is in bytes and includes the terminator: two characters give 6.
    std::u16string copy = text;
    size_t size = (copy.size() + 1) * sizeof(char16_t);
    (void)BrowserCallback(nullptr, &size, copy.data(), false, &driver.guid, u"Store");
    // The first call, with false, hands the data over; this one, with true, asks for it back.
    return BrowserCallback(nullptr, &size, copy.data(), true, &driver.guid, u"Store");
  };
  std::u16string blocks = BuildConfigHdr(driver.guid, u"Store", {});
  AppendBlock(blocks, 0, Bytes(kStoreSize, 1));
  const auto seed = [](const std::u16string& config) { return ToVector(BytesOfElements(ToAscii(config))); };
  return {
      {seed(blocks), seed(u"GUID=0&NAME=&PATH=0&OFFSET=8&WIDTH=2&VALUE=abcd&OFFSET=3f&WIDTH=1&VALUE=1&Form set=0041")},
      [opcodes = OpcodesOf(driver.Package(WriteQuestions))](ByteSpan input) {
        // Set before the load, so that requests made while the model is built already get this
        // input's text.
        text = ToUtf16(AsciiInField(input));
        TheForms().Load(opcodes);
        UseEveryControl();
      }};
}

FuzzTarget SetupDataTarget() {
  LoadQuietDriver();
  return {{tools::ReadHostFileOrQuit(SourcePath("build/resources/setup_data.bin"))}, [](ByteSpan input) {
            std::optional<SetupData> data = ParseSetupData(input);
            // Data that the parser refuses has not been indexed, so there is nothing to clean up.
            if (!data) return;
            IndexSetupData(std::move(*data));
            if (Succeeded(InitSetupDataFromHii()) && Succeeded(DefaultsInit()) && Succeeded(VarLoadAllVariables())) {
              for (const ControlRecord& control : Tables().controls) CheckControlCondition(control);
            }
            // Runs even if one of the steps above failed, so that the next input does not meet
            // this one's model.
            DriverInitCleanup();
          }};
}

}  // namespace ovi::bed
