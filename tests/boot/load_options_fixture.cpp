/*
 * Puts boot options and their order into NVRAM as raw variables, then brings up the board and
 * driver so that a test sees what they make of them. The writers all end in PutVariable, and a
 * loader also gets a program on a drive that is attached at first use. StartDriver has to come
 * before Load, which fills the option list first and the variable cache after it.
 */
#include "tests/boot/load_options_fixture.h"

#include <algorithm>

#include "base/text.h"
#include "board/legacy_bios.h"
#include "platform/board/setup_variables.h"

namespace ovi {

// A failed ASSERT leaves just this function, so a caller goes on to its next write with the
// failure recorded.
void LoadOptionsTest::PutVariable(std::u16string_view name, ByteSpan value) {
  ASSERT_EQ(WriteVariable({name, efi::kGlobalVariableGuid}, efi::kVariableStored, value), Status::Success);
}

void LoadOptionsTest::PutOption(uint16_t number, std::u16string_view description, const DevicePath& path,
                                Attributes attributes, ByteSpan optional_data) {
  PutVariable(BootOptions().VariableNameOf(number), EncodeLoadOption(attributes, description, path, optional_data));
}

// On a bus that gives the descriptions no size, and the legacy BIOS no disk.
bed::Drive& LoadOptionsTest::LoaderDrive() {
  if (!loader_drive_) loader_drive_ = &bed::Drive::Attach({.bus = bed::Bus::Scsi});
  return *loader_drive_;
}

void LoadOptionsTest::PutLoader(uint16_t number, const std::string& name, Attributes attributes) {
  const std::u16string file = u"\\" + ToUtf16(name);
  LoaderDrive().Put(file, bed::Program(name));
  PutOption(number, ToUtf16(name), LoaderDrive().path().WithFile(file), attributes);
}

void LoadOptionsTest::PutOrder(const OptionOrder& order) { PutVariable(u"BootOrder", BytesOfElements(order)); }

void LoadOptionsTest::StartDriver() {
  bed::InstallBoard();
  ASSERT_EQ(bed::LoadDriver(), Status::Success);
}

void LoadOptionsTest::Load() {
  ASSERT_EQ(LoadBootOptionList(), Status::Success);
  ASSERT_EQ(VarLoadAllVariables(), Status::Success);
}

void LoadOptionsTest::SwitchCsmOn() {
  const VariableName variable{efi::kSetupVariableName, efi::kSetupVariableGuid};
  // Read, patched and written back whole, so the other setup fields keep their values. The
  // variable must exist already.
  Bytes setup = *ReadVariable(variable);
  WriteAt(setup, offsetof(efi::SetupVariable, csm_choice), efi::kCsmOn);
  WriteAt(setup, offsetof(efi::SetupVariable, csm_state), efi::kCsmOn);
  ASSERT_EQ(WriteVariable(variable, efi::kVariableStored, setup), Status::Success);
  ASSERT_EQ(board::InstallLegacyBios(), Status::Success);
}

bool LoadOptionsTest::Reported(ErrorCode code) {
  return std::ranges::count(bed::StatusCodes(), static_cast<uint32_t>(code), &bed::ReportedCode::value) > 0;
}

// The offset counts bytes, two for an entry, so the third entry is at 4.
Status LoadOptionsTest::Choose(VariableIndex order, size_t offset, uint16_t entry) {
  return VarSetNumber(order, offset, sizeof(entry), entry);
}

}  // namespace ovi
