/*
 * Writes setup's unsaved values to a profile and loads them back. RunProfileTool hands
 * TransferProfile to setup as a callback, which collects the buffers and passes them to Save or
 * Load. Both walk them in the order of kProfileVariables, so that order is part of the file
 * format.
 */
#include "board/profile_tool.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"
#include "board/main_formset/varstores.h"
#include "board/sensors.h"
#include "board/setup_buffers.h"
#include "platform/firmware.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "platform/settings.h"

namespace ovi::board {
namespace {

using efi::ProfileResult;

// Neither the passwords nor the boot order, which belong to one machine and its owner.
constexpr const FormVariable* kProfileVariables[] = {&store::kSetup, &store::kFans, &store::kOverclock,
                                                     &store::kNetworkStack, &store::kTimeout};

// Setup has no text of its own for this one.
constexpr auto kOtherFailure = static_cast<ProfileResult>(1);

// Nothing unless setup holds every one of them.
std::vector<MutableByteSpan> ProfileBuffers() {
  std::vector<MutableByteSpan> buffers;
  for (const FormVariable* variable : kProfileVariables) {
    const MutableByteSpan buffer = SetupBufferOf(*variable);
    if (buffer.size() < variable->size) return {};
    // Setup's buffer may be longer than the variable. Cutting it here lets the list alone decide
    // the length of a file.
    buffers.push_back(buffer.first(variable->size));
  }
  return buffers;
}

uint32_t CrcOf(ByteSpan file) {
  // Starts behind the field itself, at byte 4, so the sum comes out the same whether or not the
  // field is filled in.
  const ByteSpan covered = Slice(file, sizeof(ProfileHeader::crc));
  uint32_t crc = 0;
  // Refused only for an empty span, whose CRC stays 0 and matches no profile.
  (void)BootServices().CalculateCrc32(covered.data(), covered.size(), &crc);
  return crc;
}

ProfileHeader OwnHeader() {
  ProfileHeader header{.cpu_family = kProcessor.family};
  // A shorter name leaves zeros behind it, and one of 20 characters has no terminator, so models
  // are compared as whole fields.
  ToAscii(settings::kBoardModel).copy(header.model, sizeof(header.model));
  return header;
}

ProfileResult Save(std::span<const MutableByteSpan> variables, size_t& size, void*& buffer) {
  ByteWriter file;
  file.Write(OwnHeader());
  for (const MutableByteSpan variable : variables) file.Append(variable);
  // Possible only now that all the bytes it covers are in place.
  file.Patch(offsetof(ProfileHeader, crc), CrcOf(file.bytes()));
  size = file.size();
  // The pool memory passes to the caller, who has to free it.
  buffer = CopyToPool(file.bytes()).release();
  return buffer ? ProfileResult::Success : kOtherFailure;
}

ProfileResult Load(std::span<const MutableByteSpan> variables, ByteSpan file) {
  ByteReader in(file);
  const auto header = in.Read<ProfileHeader>();
  if (in.Failed() || header.signature != ProfileHeader::kSignature || header.crc != CrcOf(file)) {
    return ProfileResult::Damaged;
  }
  const ProfileHeader own = OwnHeader();
  // The order of these checks picks the answer: a file from another model and another processor
  // family is reported as OtherPlatform.
  if (header.revision != own.revision || !SameBytes(BytesOf(header.model), BytesOf(own.model))) {
    return ProfileResult::OtherPlatform;
  }
  if (header.cpu_family != own.cpu_family) return ProfileResult::OtherCpuFamily;

  size_t expected = 0;
  for (const MutableByteSpan variable : variables) expected += variable.size();
  // Checked before the first copy, because a file that ran out midway would leave some variables
  // replaced and others not.
  if (in.remaining() != expected) return ProfileResult::Damaged;
  for (const MutableByteSpan variable : variables) CopyZeroExtended(variable, in.Take(variable.size()));
  return ProfileResult::Success;
}

}  // namespace

ProfileResult TransferProfile(efi::ProfileAction action, size_t* size, void** buffer) {
  const std::vector<MutableByteSpan> variables = ProfileBuffers();
  if (variables.empty()) return kOtherFailure;
  // For Save both are outputs; otherwise they describe the file to load.
  if (action == efi::ProfileAction::Save) return Save(variables, *size, *buffer);
  return Load(variables, {static_cast<const uint8_t*>(*buffer), *size});
}

Status RunProfileTool() {
  const auto* setup = LocateProtocol<efi::ExtProtocol>();
  return setup ? setup->LaunchOcProfile(TransferProfile) : Status::NotFound;
}

}  // namespace ovi::board
