#include "boot/boot_menu.h"
#include "boot/boot_option_list.h"
#include "boot/secure_boot.h"
#include "boot/signature_lists.h"
#include "core/exit_commands.h"
#include "core/setup_entry.h"
#include "core/variables/defaults.h"
#include "core/variables/nvar_store.h"
#include "core/variables/user_defaults.h"
#include "core/variables/variable_cache.h"
#include "platform/board/defaults_store.h"
#include "platform/board/setup_variables.h"
#include "tests/boot/load_options_fixture.h"
#include "tests/driver/setup_run.h"
#include "tests/fuzz/targets.h"
#include "tools/common/host_files.h"

namespace ovi::bed {
namespace {

// Keeps the compiler from dropping a read that the sanitizer is meant to see.
void Touch(ByteSpan bytes) {
  for (const volatile uint8_t& byte : bytes) std::ignore = +byte;
}

// A board with a legacy BIOS, load options of every kind and saved user defaults, whose NVRAM an input overwrites.
class UsedBoard : public LoadOptionsTest {
 public:
  UsedBoard() {
    Drive::Attach({.bus = Bus::Sata});
    PutLoader(0, "first");
    PutLoader(1, "second", kInactive);
    PutVariable(u"Driver0000", *ReadVariable({u"Boot0000", efi::kGlobalVariableGuid}));
    PutVariable(u"Key0000", Bytes{0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x0B, 0, 0, 0});
    PutOrder({0, 1});
    LoadQuietDriver();
    SwitchCsmOn();
    (void)LoadBootOptionList();
    OpenForms();
    (void)VarPackIntoIndex3();
    DriverInitCleanup();
    for (const ListedVariable& name : ListVariables()) {
      Variable& variable = variables_.emplace_back(Variable{name});
      variable.data = *ReadVariable(name, &variable.attributes);
    }
  }

  // Each piece is the position of a variable, then its new contents.
  std::vector<Bytes> Seeds() const {
    std::vector<Bytes> seeds;
    for (const Variable& variable : variables_) {
      seeds.push_back(JoinPieces({ByteWriter().U8(static_cast<uint8_t>(seeds.size())).Append(variable.data).Finish()}));
    }
    return seeds;
  }

  void Run(ByteSpan input) {
    for (const ListedVariable& name : ListVariables()) (void)DeleteVariable(name);
    for (const Variable& variable : variables_) (void)WriteVariable(variable.name, variable.attributes, variable.data);
    for (const Bytes& piece : SplitPieces(input)) {
      const Variable& variable = variables_[ByteReader(piece).U8() % variables_.size()];
      (void)WriteVariable(variable.name, variable.attributes, Slice(piece, 1));
    }
    (void)LoadBootOptionList();
    OpenForms();
    for (const BootMenuEntry& entry : BootMenuEntries(EntryOrder::BootOrder)) {
      entry.Name();
      entry.IsDisabled(DisabledBy::OrderLists);
    }
    VarUnpackFromIndex3();
    (void)SaveSetupValues();
    ExitLoadDefaults(StandardDefaults());
    (void)SaveSetupValues();
    DriverInitCleanup();
  }

 private:
  struct Variable {
    ListedVariable name;
    uint32_t attributes;
    Bytes data;
  };

  void TestBody() override {}

  std::vector<Variable> variables_;
};

}  // namespace

FuzzTarget NvarTarget() {
  InstallBoard();
  return {{*ReadVariable(efi::kStdDefaults)}, [](ByteSpan input) {
            for (const std::u16string_view name : {std::u16string_view(efi::kSetupVariableName), {u"Timeout"}}) {
              Touch(NvarFindVariable(input, name, efi::kSetupVariableGuid).value_or(ByteSpan()));
            }
          }};
}

FuzzTarget VariablesTarget() {
  static UsedBoard* const board = new UsedBoard;
  return {board->Seeds(), [](ByteSpan input) { board->Run(input); }};
}

FuzzTarget SignatureListTarget() {
  std::vector<Bytes> seeds;
  for (const std::string name : {"certificate", "revoked", "two_hashes"}) {
    seeds.push_back(tools::ReadHostFileOrQuit(SourcePath("tests/boot/samples/" + name + ".esl")));
  }
  return {seeds, [](ByteSpan input) {
            for (const SignatureList& list : ParseSignatureLists(input).value_or({})) Touch(list.first_signature);
            std::ignore = ValidateSignatureLists(input);
          }};
}

}  // namespace ovi::bed
