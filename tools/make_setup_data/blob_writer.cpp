#include "tools/make_setup_data/blob_writer.h"

#include <algorithm>

#include "base/text.h"
#include "core/model/setup_data_format.h"

namespace ovi::tools {
namespace {

uint32_t Here(const ByteWriter& out) { return static_cast<uint32_t>(out.size()); }

enum class OffsetsFrom { Blob, List };

// Gives the offset of the list.
template <typename Record, typename Write>
uint32_t WriteList(ByteWriter& out, const std::vector<Record>& records, OffsetsFrom base, Write write) {
  const uint32_t list = Here(out);
  out.U32(static_cast<uint32_t>(records.size()));
  size_t slot = out.size();
  out.Fill(records.size() * sizeof(uint32_t));
  for (const Record& record : records) {
    out.AlignTo(sizeof(uint64_t));
    out.Patch(slot, Here(out) - (base == OffsetsFrom::List ? list : 0));
    slot += sizeof(uint32_t);
    write(out, record);
  }
  out.AlignTo(sizeof(uint64_t));
  return list;
}

void WriteControl(ByteWriter& out, const StoredControl& stored) {
  using blob::Control;
  const ControlRecord& control = stored.record;
  const auto size =
      static_cast<uint16_t>(std::max(control.standard_default.size(), control.manufacturing_default.size()));
  out.Write(Control{
      .variable = static_cast<uint32_t>(control.variable),
      .question_id = control.question_id,
      .device_path = control.device_path,
      .extra_default_count = static_cast<uint8_t>(ExtraDefaultsOf(control).size()),
      .target_question = control.target_question,
      .type = static_cast<uint16_t>(control.type),
      .page = control.page,
      .target_page = control.target_page,
      .flags = control.flags.bits() | static_cast<uint32_t>(control.access) << Control::kAccessShift |
               uint32_t{control.refresh} << Control::kRefreshShift,
      .help = control.help,
      .key = control.key,
      .opcode = stored.opcode_offset,
      .condition = stored.condition_offset != 0 ? int64_t{stored.condition_offset} - stored.opcode_offset : 0,
      .value_size_copy = size,
      .value_size = size,
      .prompt = control.prompt,
  });

  const auto write_value = [&](ByteSpan value) {
    Bytes stored = ToVector(value);
    stored.resize(size);
    out.Append(stored);
  };
  write_value(control.manufacturing_default.empty() ? control.standard_default : control.manufacturing_default);
  write_value(control.standard_default);
  for (const ExtraDefault& extra : ExtraDefaultsOf(control)) {
    out.U16(extra.id);
    write_value(extra.value);
  }
  out.AlignTo(Control::kAlignment);
}

void WritePage(ByteWriter& out, const StoredPage& stored, ByteWriter& control_area) {
  const PageRecord& page = stored.record;
  out.Write(blob::Page{.formset_index = page.formset_index,
                       .form_id = page.form_id,
                       .title = page.title,
                       .page_id = page.index,
                       .parent = page.parent,
                       .flags = page.flags.bits(),
                       .control_count = static_cast<uint32_t>(stored.controls.size())});
  for (const StoredControl& control : stored.controls) {
    out.U32(Here(control_area));
    WriteControl(control_area, control);
  }
}

void WriteVariable(ByteWriter& out, const VariableRecord& variable) {
  blob::Variable stored{.guid = variable.guid,
                        .attributes = variable.attributes,
                        .varstore_id = variable.varstore_id,
                        .flags = variable.flags.bits(),
                        .varstore_info = variable.varstore_info,
                        .size = variable.size};
  CopyTerminated(stored.name, variable.name);
  out.Write(stored);
}

void WriteFormsetId(ByteWriter& out, const FormsetIdRecord& id) {
  out.Write(blob::FormsetId{id.guid, id.class_id, id.subclass_id});
}

void WriteAction(ByteWriter& out, const ActionRecord& action) {
  out.Write(blob::Action{action.variable_guid, action.flags.bits(), static_cast<uint32_t>(action.kind)});
  if (action.flags.Has(ActionFlag::BootFirmwareFile)) out.Write(action.file);
  if (action.flags.Has(ActionFlag::BootFilePaths)) {
    std::u16string paths;
    for (const std::u16string& path : action.paths) {
      if (!paths.empty()) paths += blob::Action::kPathSeparator;
      paths += path;
    }
    out.TerminatedUtf16(paths);
  }
}

}  // namespace

Bytes WriteSetupData(const SetupData& data) {
  blob::Header header{.signature = "Ovi Setup data", .root_formset = data.root_formset};
  ByteWriter out;
  out.Write(header);

  header.title = Here(out);
  out.Write(blob::Title{.main_title = data.title.main_title, .version_line = data.title.version_line});
  header.variable_list = WriteList(out, data.variables, OffsetsFrom::List, WriteVariable);
  header.formset_id_list = WriteList(out, data.formset_ids, OffsetsFrom::List, WriteFormsetId);
  header.formset_lengths = Here(out);
  for (const uint32_t length : data.forms_package_lengths) out.Write(blob::FormsetLength{length});
  header.action_list = WriteList(out, data.actions, OffsetsFrom::List, WriteAction);

  ByteWriter control_area;
  header.page_list = WriteList(out, data.pages, OffsetsFrom::Blob,
                               [&](ByteWriter& list, const StoredPage& page) { WritePage(list, page, control_area); });
  header.control_area = Here(out);
  out.Append(control_area.bytes());

  out.Patch(0, header);
  return out.Finish();
}

}  // namespace ovi::tools
