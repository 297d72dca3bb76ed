#include "board/main_formset/form_writer.h"

#include <algorithm>
#include <bit>

#include "base/scoped.h"
#include "base/text.h"
#include "resources/board_strings/common.h"

namespace ovi::board {
namespace {

constexpr uint16_t kMainClass = 1;
constexpr uint16_t kRepeatedMark = 0xFFFF;

efi::IfrType TypeOf(Field field) { return static_cast<efi::IfrType>(std::countr_zero(field.width)); }

QuestionSpec QuestionOf(Label label, Field field, uint8_t flags) {
  return {label.prompt, label.help, field.question_id(), field.store->id, field.offset, flags};
}

uint8_t CharactersOf(Field field) { return static_cast<uint8_t>(field.width / sizeof(char16_t)); }

}  // namespace

FormWriter::FormWriter() : ifr_({.guid = efi::kMainFormsetGuid, .title = Text::FormsetTitle, .help = Text::Empty}) {
  ifr_.Class(kMainClass, 0);
  for (const FormVariable* varstore : store::kDeclared) {
    const std::string name = ToAscii(varstore->variable.name);
    if (varstore->access == FormVariable::kThroughDriver) {
      ifr_.Varstore(varstore->id, varstore->variable.vendor, name, varstore->size);
    } else {
      ifr_.EfiVarstore(varstore->id, varstore->variable.vendor, name, varstore->size, varstore->attributes);
    }
  }
}

MainForms FormWriter::Finish() { return {ifr_.Finish(), std::move(factory_values_)}; }

void FormWriter::Form(FormId id, StringToken title, const Body& body) {
  form_ = id;
  ifr_.Form(static_cast<uint16_t>(id), title, body);
}

void FormWriter::Link(Label label, FormId target, uint16_t question_id) {
  ifr_.Ref({label.prompt, label.help, question_id != 0 ? question_id : next_question_++},
           {.form = static_cast<uint16_t>(target)});
}

void FormWriter::Separator() { ifr_.Text(Text::Separator); }

void FormWriter::State(StringToken prompt, Field field, StringToken when_zero, StringToken otherwise) {
  ShownIf(Is(field, 0), [&] { Fact(prompt, when_zero); });
  ShownIf(!Is(field, 0), [&] { Fact(prompt, otherwise); });
}

// The access bits of the setup data would take the place of a question's conditions, so a question that has any locks
// the user level out by one more.
void FormWriter::Editable(const Body& question) {
  if (conditional_) {
    ifr_.GrayOutIf(Is({&store::kSystemAccess}, 1), question);
  } else {
    question();
  }
}

void FormWriter::NoteDefault(Field field, Default value) {
  auto factory = std::find_if(factory_values_.begin(), factory_values_.end(),
                              [&](const FactoryValue& known) { return known.store == field.store; });
  if (factory == factory_values_.end()) {
    factory = factory_values_.insert(factory, {field.store, Bytes(field.store->size), Bytes(field.store->size)});
  }
  StoreUnsigned(MutableByteSpan(factory->standard).subspan(field.offset, field.width), value.standard);
  StoreUnsigned(MutableByteSpan(factory->manufacturing).subspan(field.offset, field.width), value.manufacturing);
}

void FormWriter::Choice(Label label, Field field, std::initializer_list<Option> options, Default value, uint8_t flags) {
  NoteDefault(field, value);
  Editable([&] {
    ifr_.OneOf(QuestionOf(label, field, flags), TypeOf(field), [&] {
      for (const Option& option : options) {
        ifr_.Option(option.text, option.value,
                    (option.value == value.standard ? efi::IfrOneOfOption::kDefault : 0) |
                        (option.value == value.manufacturing ? efi::IfrOneOfOption::kManufacturingDefault : 0));
      }
    });
  });
}

void FormWriter::Switch(Label label, Field field, Default value, uint8_t flags) {
  Choice(label, field, {{Text::Disabled, kOff}, {Text::Enabled, kOn}}, value, flags);
}

void FormWriter::CheckBox(Label label, Field field, bool value) {
  NoteDefault(field, value);
  const uint8_t defaults = value ? efi::IfrCheckbox::kDefault | efi::IfrCheckbox::kManufacturingDefault : 0;
  Editable([&] { ifr_.Checkbox(QuestionOf(label, field, kRestart), defaults); });
}

void FormWriter::Number(Label label, Field field, Range range, int64_t value, const Body& checks) {
  NoteDefault(field, static_cast<uint64_t>(value));
  const NumberSpec number{static_cast<uint64_t>(range.min), static_cast<uint64_t>(range.max), range.step, TypeOf(field),
                          range.display};
  Editable([&] {
    ifr_.Numeric(QuestionOf(label, field, kRestart), number, [&] {
      ifr_.Default(static_cast<uint64_t>(value));
      if (checks) checks();
    });
  });
}

void FormWriter::Line(Label label, Field field) {
  Editable([&] { ifr_.String(QuestionOf(label, field, kAtOnce), 0, CharactersOf(field)); });
}

void FormWriter::Password(Label label, Field field, uint16_t min_length) {
  Editable([&] { ifr_.Password(QuestionOf(label, field, kAtOnce), min_length, CharactersOf(field)); });
}

void FormWriter::Order(Label label, Field field, std::initializer_list<Option> options) {
  Bytes initial;
  for (const Option& option : options) {
    NoteDefault(Element(field, initial.size()), option.value);
    initial.push_back(static_cast<uint8_t>(option.value));
  }
  Editable([&] {
    ifr_.OrderedList(QuestionOf(label, field, kRestart), static_cast<uint8_t>(field.width), efi::IfrType::Uint8, [&] {
      for (const Option& option : options) ifr_.Option(option.text, option.value);
      ifr_.Default(efi::IfrType::Buffer, initial);
    });
  });
}

void FormWriter::Hidden(Field field, std::optional<uint64_t> value) {
  if (value) NoteDefault(field, *value);
  ifr_.SuppressIf(Expr::Boolean(true), [&] {
    ifr_.Numeric(QuestionOf({0}, field, kAtOnce), {.size = TypeOf(field)}, [&] {
      if (value) ifr_.Default(*value);
    });
  });
}

void FormWriter::ShownIf(const Expr& condition, const Body& body) {
  const ScopedValue conditional(conditional_, true);
  ifr_.SuppressIf(!condition, body);
}

void FormWriter::GrayedIf(const Expr& condition, const Body& body) {
  const ScopedValue conditional(conditional_, true);
  ifr_.GrayOutIf(condition, body);
}

void FormWriter::Repeated(const FormVariable& count, const Body& row) {
  ifr_.SuppressIf(Is(FirstWord(count), kRepeatedMark), row);
}

void FormWriter::BrowserChoice(Label label, const FormVariable& varstore) {
  ifr_.OneOf(QuestionOf(label, FirstWord(varstore), kAtOnce), efi::IfrType::Uint16,
             [&] { ifr_.Option(Text::Empty, 0); });
}

void FormWriter::Command(Label label, const FormVariable& marker, uint16_t code, uint16_t question_id) {
  ifr_.SuppressIf(Is(FirstWord(marker), code), [&] { Link(label, form_, question_id); });
}

void FormWriter::Command(Label label, ConfirmAction action) {
  Command(label, store::kSetupAction, static_cast<uint16_t>(action), question::OfAction(action));
}

}  // namespace ovi::board
