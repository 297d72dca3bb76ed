#include "gui/frontend/hooks/ext_protocol.h"

#include "base/text.h"
#include "core/announcements.h"
#include "core/exit_commands.h"
#include "core/hii_strings.h"
#include "core/model/setup_tables.h"
#include "core/status_codes.h"
#include "core/variables/variable_cache.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/dialogs/edit_box_popup.h"
#include "gui/frontend/run/setup_control_host.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/firmware.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "resources/strings/frontend.h"

namespace ovi {
namespace {

// The protocol outlasts the run that installed it, so what needs a run first asks whether there is one.

// The model in the layout that other drivers know. Its values are the cache's own buffers.
class SharedTables final : public RunComponent {
 public:
  using RunComponent::RunComponent;

  efi::SharedSetupTables Share() {
    Update();
    return {values_.data(), variable_list_.data()};
  }

 private:
  // A driver may have kept the array, and these move the buffers.
  void OnChangesDiscarded() override { Update(); }
  void OnDefaultsLoaded() override { Update(); }
  void OnUserDefaultsRestored() override { Update(); }

  static efi::SharedVariable Describe(const VariableRecord& record) {
    efi::SharedVariable shared{};
    shared.guid = record.guid;
    CopyTerminated(shared.name, record.name);
    shared.attributes = record.attributes;
    shared.varstore_id = record.varstore_id;
    shared.flags = record.flags.bits();
    shared.varstore_info = record.varstore_info;
    shared.handle = record.handle;
    shared.size = record.size;
    return shared;
  }

  void Update() {
    const auto& variables = Tables().variables;
    values_.resize(variables.size());
    for (size_t i = 0; i < values_.size(); ++i) {
      Bytes* value = CurrentValues().Entry(VariableAt(i));
      values_[i] = value ? efi::SharedValue{value->data(), value->size()} : efi::SharedValue{};
    }

    const size_t first_record = AlignUp((1 + variables.size()) * sizeof(uint32_t), alignof(efi::SharedVariable));
    ByteWriter list;
    list.U32(variables.size());
    for (size_t i = 0; i < variables.size(); ++i) list.U32(first_record + i * sizeof(efi::SharedVariable));
    list.AlignTo(alignof(efi::SharedVariable));
    for (const VariableRecord& record : variables) list.Write(Describe(record));
    variable_list_.assign(list.bytes().begin(), list.bytes().end());
  }

  std::vector<efi::SharedValue> values_;
  Bytes variable_list_;
};

Status Init(efi::SharedSetupTables* tables) {
  SetupRun* run = SetupRun::Active();
  if (!tables) return Status::InvalidParameter;
  if (!run) return Status::NotReady;
  *tables = run->Get<SharedTables>().Share();
  return Status::Success;
}

Status SetNvram(uint32_t index, const void* value, size_t size) {
  if (!value || !Tables().Variable(VariableAt(index))) return Status::InvalidParameter;
  // The value may be the cache's own buffer, which the write replaces.
  return VarSetNvram(VariableAt(index), ToVector(ByteSpan(static_cast<const uint8_t*>(value), size)));
}

void* GetNvram(uint32_t index, size_t* size) {
  const Bytes value = Tables().Variable(VariableAt(index)) ? VarGetNvram(VariableAt(index)) : Bytes();
  if (size) *size = value.size();
  return value.empty() ? nullptr : CopyToPool(value).release();
}

uint8_t MessageBox(const efi::SharedMessageBox* box, efi::MessageBoxType type) {
  auto* services = LocateProtocol<efi::PostServicesProtocol>();
  if (!box || !services) return efi::kMessageBoxFailed;
  uint8_t choice = 0;
  const Status status = services->ShowMessageBox(HiiText(box->package, box->title).c_str(),
                                                 HiiText(box->package, box->message).c_str(), type, &choice);
  return Failed(status) ? efi::kMessageBoxFailed : choice;
}

Status FindBuffer(const char16_t* name, const Guid* guid, void** buffer, size_t* size) {
  if (!name || !guid || !buffer) return Status::InvalidParameter;
  const MutableByteSpan value = FindVariableBuffer(name, *guid);
  if (value.empty()) return Status::NotFound;
  *buffer = value.data();
  if (size) *size = value.size();
  return Status::Success;
}

efi::StepKey GetFlags() {
  SetupRun* run = SetupRun::Active();
  return run ? static_cast<efi::StepKey>(run->Get<SetupControlHost>().step_direction()) : efi::StepKey::None;
}

Status ShowEditBox(efi::HiiHandle package, StringToken title, StringToken prompt, char16_t* text, size_t size) {
  SetupRun* run = SetupRun::Active();
  if (!text || size == 0) return Status::InvalidParameter;
  if (!run) return Status::NotReady;
  if (!package) {
    title = StringId::EditBoxTitle;
    prompt = StringId::EditBoxPrompt;
  }

  const size_t max_length = size - 1;
  std::u16string_view initial(text, max_length);
  initial = initial.substr(0, initial.find(u'\0'));
  const std::optional<std::u16string> entered =
      run->Get<EditBoxPopup>().ShowEditBox({package, title}, {package, prompt}, std::u16string(initial), max_length);
  if (entered) CopyTerminated({text, size}, *entered);
  return Status::Success;
}

Status LaunchOcProfile(efi::ProfileCallback callback) {
  SetupRun* run = SetupRun::Active();
  if (!callback) return Status::InvalidParameter;
  if (!run) return Status::NotReady;
  Page* profiles = run->roles().profile_page ? run->roles().profile_page->Prepare(callback) : nullptr;
  if (!profiles) {
    run->Get<ConfirmBox>().ShowMessageBox(
        u"Unable to launch O.C. Profile",
        u"Please ensure that USB flash drive with corresponding \nfiles is plugged in, and try again.");
    return Status::LoadError;
  }

  Page& caller = *run->display().current_page();
  profiles->Enter();
  do {
    run->app().RunModalLoop();
  } while (!run->roles().profile_page->IsLeft());
  run->display().SetCurrentPage(caller);
  run->display().ReturnToCurrentPage();
  return Status::Success;
}

void LoadDefaults() {
  SetupRun* run = SetupRun::Active();
  if (!run) return;
  ExitLoadDefaults(StandardDefaults());
  run->Announce(&RunComponent::OnDefaultsLoaded);
  run->RequestReshow();
}

efi::ExtProtocol ext_protocol = {
    .Init = Init,
    .VarSetNvram = SetNvram,
    .VarGetNvram = GetNvram,
    .MessageBox = MessageBox,
    .FindVariableBuffer = FindBuffer,
    .GetFlags = GetFlags,
    .Reserved = [] { return Status::Success; },
    .ShowEditBox = ShowEditBox,
    .LaunchOcProfile = LaunchOcProfile,
    .LoadDefaults = LoadDefaults,
};

}  // namespace

void InstallExtProtocol() {
  efi::Handle image = ImageHandle();
  if (!HasProtocol(image, efi::ExtProtocol::kGuid)) {
    TraceIfFailed(InstallProtocol(image, ext_protocol), "The extension protocol could not be installed: %r\n");
  }
  AnnounceEvent(announcement::kExtProtocolInstalled);
}

MutableByteSpan FindVariableBuffer(std::u16string_view name, const Guid& guid) {
  const std::optional<VariableIndex> index = Tables().FindVariable(name, guid);
  Bytes* value = index ? CurrentValues().Entry(*index) : nullptr;
  return value ? MutableByteSpan(*value) : MutableByteSpan();
}

}  // namespace ovi
