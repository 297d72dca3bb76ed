/*
 * Turns the setup data blob into a SetupData, or into nothing when the blob is malformed.
 * ParseSetupData reads the header, then seeks to each list it names; ReadList follows a list's
 * offsets and hands every record to a small reader that decodes it at the current position. The
 * record readers mostly do not check for failure themselves, because the one ByteReader remembers
 * it and ParseSetupData asks once at the end. Only then are the indexes between pages, controls,
 * variables and form sets checked, so a caller gets either a whole, cross-checked model or none.
 */
#include <algorithm>

#include "base/text.h"
#include "core/model/setup_data.h"
#include "core/model/setup_data_format.h"

namespace ovi {
namespace {

// Every function here reads through the one reader, whose failure is sticky: after it, lists come out empty.

std::vector<uint32_t> ReadOffsets(ByteReader& in, size_t count) {
  return ElementsOf<uint32_t>(in.Take(count * sizeof(uint32_t)));
}

// Reads each record of the list at `list`, whose offsets count from `base`.
template <typename Read>
auto ReadList(ByteReader& in, size_t list, size_t base, Read read) {
  // A list is a u32 count followed directly by that many u32 offsets. The offsets are taken before
  // the first seek to a record, so jumping about does not lose the place in the table. With `base`
  // 0x100, an offset of 0x20 leads to the record at 0x120; pages pass 0 and so count from the
  // start of the blob.
  std::vector<decltype(read(in))> records;
  const uint32_t count = in.Seek(list).U32();
  for (const uint32_t offset : ReadOffsets(in, count)) {
    // Stops at the first failure, however large the count. The record that failed is already in
    // the list, which does not matter because ParseSetupData then discards everything.
    if (in.Failed()) break;
    records.push_back(read(in.Seek(base + offset)));
  }
  return records;
}

VariableRecord ReadVariableRecord(ByteReader& in) {
  const auto stored = in.Read<blob::Variable>();
  return {.guid = stored.guid,
          .name = Utf16InField(BytesOf(stored.name)),
          .attributes = stored.attributes,
          .varstore_id = stored.varstore_id,
          .flags = VariableFlags::FromBits(stored.flags),
          .varstore_info = stored.varstore_info,
          .size = stored.size};
}

FormsetIdRecord ReadFormsetId(ByteReader& in) {
  const auto stored = in.Read<blob::FormsetId>();
  return {stored.guid, stored.class_id, stored.subclass_id};
}

ActionRecord ReadAction(ByteReader& in) {
  const auto stored = in.Read<blob::Action>();
  ActionRecord action{.variable_guid = stored.variable_guid,
                      .flags = ActionFlags::FromBits(stored.flags),
                      .kind = static_cast<ActionKind>(stored.kind)};
  // The optional parts follow the fixed record in this order, and a part whose flag is clear takes
  // up no bytes, so the two tests cannot be swapped.
  if (action.flags.Has(ActionFlag::BootFirmwareFile)) action.file = in.Read<Guid>();
  if (action.flags.Has(ActionFlag::BootFilePaths)) {
    const std::u16string paths = in.TerminatedUtf16();
    for (const std::u16string_view path : Split(paths, blob::Action::kPathSeparator)) {
      // Doubled, leading or trailing separators give empty pieces, which are no paths.
      if (!path.empty()) action.paths.emplace_back(path);
    }
  }
  return action;
}

StoredControl ReadControl(ByteReader& in) {
  using blob::Control;
  const auto stored = in.Read<Control>();
  // A condition is stored relative to the control's opcode, and 0 means that there is none: opcode
  // 0x1000 with condition 0x20 gives 0x1020. The sum is made in 64 bits so that one beyond 32 bits
  // is seen and refused, not cut short by the casts at the return.
  const uint64_t condition = stored.condition != 0 ? stored.opcode + static_cast<uint64_t>(stored.condition) : 0;
  if (stored.opcode > UINT32_MAX || condition > UINT32_MAX) in.Fail();

  ControlRecord record{
      .type = static_cast<ControlType>(stored.type & Control::kTypeMask),
      .flags = ControlFlags::FromBits(stored.flags & ~(Control::kAccessMask | Control::kRefreshMask)),
      .access = static_cast<ControlAccess>((stored.flags & Control::kAccessMask) >> Control::kAccessShift),
      .refresh = static_cast<uint8_t>(stored.flags >> Control::kRefreshShift),
      .variable = VariableAt(stored.variable),
      .question_id = stored.question_id,
      .key = stored.key,
      .prompt = stored.prompt,
      .help = stored.help,
      .device_path = stored.device_path,
      .page = stored.page,
      .target_page = stored.target_page,
      .target_question = stored.target_question,
  };
  // The default values trail the fixed record, each `value_size` bytes long: manufacturing,
  // standard, then the extra ones, each behind a u16 id. With a size of 2 and one extra default
  // that is 2 + 2 + (2 + 2) = 8 bytes.
  record.manufacturing_default = ToVector(in.Take(stored.value_size));
  record.standard_default = ToVector(in.Take(stored.value_size));
  std::vector<ExtraDefault> extra_defaults;
  for (size_t i = 0; i < stored.extra_default_count; ++i) {
    // Initializers in braces are evaluated from left to right, so the id is read before its value.
    extra_defaults.push_back({.id = in.U16(), .value = ToVector(in.Take(stored.value_size))});
  }
  if (!extra_defaults.empty()) record.extra_defaults = std::move(extra_defaults);
  return {std::move(record), static_cast<uint32_t>(stored.opcode), static_cast<uint32_t>(condition)};
}

// `budget` is how many more controls the blob has room for: offsets that repeat must not multiply its size.
StoredPage ReadPage(ByteReader& in, size_t control_area, size_t& budget) {
  const auto stored = in.Read<blob::Page>();
  StoredPage page{.record = {.formset_index = stored.formset_index,
                             .form_id = stored.form_id,
                             .title = stored.title,
                             .index = stored.page_id,
                             .parent = stored.parent,
                             .flags = PageFlags::FromBits(stored.flags)}};
  for (const uint32_t offset : ReadOffsets(in, stored.control_count)) {
    const size_t start = control_area + offset;
    page.controls.push_back(ReadControl(in.Seek(start)));
    // Each control costs the bytes it was read from, and all pages draw on the same budget. With
    // 100 left, a control of 60 leaves 40 and a second one of 60 fails the blob, even when both
    // offsets name the same bytes. The comparison comes before the subtraction below, which would
    // otherwise wrap around.
    if (in.Failed() || in.position() - start > budget) {
      in.Fail();
      break;
    }
    budget -= in.position() - start;
  }
  return page;
}

std::vector<uint32_t> ReadFormsetLengths(ByteReader& in, const blob::Header& header) {
  // The table has no count of its own: it fills the gap up to the action list, so from 0x400 to
  // 0x410 it is 0x10 bytes long. The order is checked first because a negative gap would wrap to a
  // huge size.
  if (header.action_list < header.formset_lengths) in.Fail();
  std::vector<uint32_t> lengths;
  const ByteSpan table = in.Seek(header.formset_lengths).Take(header.action_list - header.formset_lengths);
  for (const auto& entry : ElementsOf<blob::FormsetLength>(table)) lengths.push_back(entry.forms_package_length);
  return lengths;
}

bool IsConsistent(const SetupData& data, const StoredPage& page) {
  // `None` and `kNoPage` stand for no reference and pass; any other index must lie inside its
  // list.
  const auto control_fits = [&](const StoredControl& control) {
    const ControlRecord& record = control.record;
    return (record.variable == VariableIndex::None || ToPosition(record.variable) < data.variables.size()) &&
           (record.target_page == kNoPage || record.target_page < data.pages.size()) &&
           record.page == page.record.index;
  };
  // A page's stored index must equal its position, found here from its address, so `page` has to
  // be an element of `data.pages` and not a copy. The root page needs a valid parent as well.
  return page.record.index == &page - data.pages.data() && page.record.parent < data.pages.size() &&
         page.record.formset_index < data.formset_ids.size() &&
         std::all_of(page.controls.begin(), page.controls.end(), control_fits);
}

// Walks up the tree of pages must end.
bool LeadsToRoot(const SetupData& data, const StoredPage& page) {
  // A path that repeats no page reaches the root in fewer steps than there are pages, so one still
  // short of it after that many is in a loop, such as page 1 with parent 2 and page 2 with parent
  // 1.
  PageIndex index = page.record.index;
  for (size_t steps = 0; steps < data.pages.size() && index != kRootPage; ++steps)
    index = data.pages[index].record.parent;
  return index == kRootPage;
}

bool IsConsistent(const SetupData& data) {
  // The parameter's type picks the overload of IsConsistent that takes a page.
  const auto every_page = [&](bool (*holds)(const SetupData&, const StoredPage&)) {
    return std::all_of(data.pages.begin(), data.pages.end(), [&](const StoredPage& page) { return holds(data, page); });
  };
  // The order matters: LeadsToRoot indexes pages by parent without a check, so every parent must
  // have passed IsConsistent before. Form-set lengths may be one fewer than the form-set ids: 5
  // ids need at least 4 lengths.
  return !data.pages.empty() && !data.variables.empty() &&
         data.forms_package_lengths.size() + 1 >= data.formset_ids.size() && every_page(IsConsistent) &&
         every_page(LeadsToRoot);
}

}  // namespace

std::optional<SetupData> ParseSetupData(ByteSpan blob) {
  ByteReader in(blob);
  const auto header = in.Read<blob::Header>();
  const auto title = in.Seek(header.title).Read<blob::Title>();
  // Shared by all pages through the lambda below, so the controls of the whole model together
  // cannot take more bytes than the blob has.
  size_t control_budget = blob.size();
  const auto read_page = [&](ByteReader& page) { return ReadPage(page, header.control_area, control_budget); };

  SetupData data{.root_formset = header.root_formset,
                 .title = {title.main_title, title.version_line},
                 .pages = ReadList(in, header.page_list, 0, read_page),
                 .variables = ReadList(in, header.variable_list, header.variable_list, ReadVariableRecord),
                 .formset_ids = ReadList(in, header.formset_id_list, header.formset_id_list, ReadFormsetId),
                 .forms_package_lengths = ReadFormsetLengths(in, header),
                 .actions = ReadList(in, header.action_list, header.action_list, ReadAction)};
  if (in.Failed() || !IsConsistent(data)) return std::nullopt;
  return data;
}

}  // namespace ovi
