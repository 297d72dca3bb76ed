// The few kinds of row that the main form set is made of. Each default is noted, to make the factory settings from.
#pragma once

#include <optional>

#include "board/ifr_builder.h"
#include "board/main_formset/forms.h"

namespace ovi::board {

struct Label {
  StringToken prompt;
  StringToken help = 0;
};

struct Option {
  StringToken text;
  uint64_t value;
};

struct Default {
  Default(uint64_t value) : standard(value), manufacturing(value) {}
  Default(uint64_t standard, uint64_t manufacturing) : standard(standard), manufacturing(manufacturing) {}

  uint64_t standard;
  uint64_t manufacturing;
};

struct Range {
  int64_t min;
  int64_t max;
  uint64_t step = 1;
  efi::IfrDisplay display = efi::IfrDisplay::UnsignedDecimal;
};

inline constexpr bool kOn = true;
inline constexpr bool kOff = false;

inline Expr Is(Field field, uint16_t value) { return Expr::Equals(field.question_id(), value); }
inline Expr IsAbove(Field field, const Expr& limit) {
  return {Expr::Question(field.question_id()), limit, efi::IfrOpcode::GreaterThan};
}

class FormWriter {
 public:
  using Body = IfrBuilder::Body;

  FormWriter();
  MainForms Finish();

  void Form(FormId id, StringToken title, const Body& body);
  void Link(Label label, FormId target, uint16_t question_id = 0);
  void Heading(StringToken text) { ifr_.Subtitle(text); }
  void Separator();
  void Fact(StringToken prompt, StringToken value) { ifr_.Text(prompt, 0, value); }
  // A fact that reads `when_zero` or `otherwise`, as the field has it.
  void State(StringToken prompt, Field field, StringToken when_zero, StringToken otherwise);

  void Choice(Label label, Field field, std::initializer_list<Option> options, Default value, uint8_t flags = kRestart);
  void Switch(Label label, Field field, Default value, uint8_t flags = kRestart);
  void CheckBox(Label label, Field field, bool value);
  void Number(Label label, Field field, Range range, int64_t value, const Body& checks = {});
  void Line(Label label, Field field);
  void Password(Label label, Field field, uint16_t min_length);
  void Order(Label label, Field field, std::initializer_list<Option> options);
  // A question that is never shown: conditions can test it, and defaults set it.
  void Hidden(Field field, std::optional<uint64_t> value = std::nullopt);

  void ShownIf(const Expr& condition, const Body& body);
  void GrayedIf(const Expr& condition, const Body& body);

  // The row stands for a list, which has as many entries as `count` says.
  void Repeated(const FormVariable& count, const Body& row);
  // A one-of whose options the browser supplies.
  void BrowserChoice(Label label, const FormVariable& varstore);
  // A link that carries out what the setup data attaches to `marker`, with `code`.
  void Command(Label label, const FormVariable& marker, uint16_t code, uint16_t question_id);
  void Command(Label label, ConfirmAction action);

  IfrBuilder& ifr() { return ifr_; }

  // The flags of a question whose change takes effect only after a restart.
  static constexpr uint8_t kRestart = efi::IfrQuestion::kResetRequired;
  static constexpr uint8_t kAtOnce = 0;

 private:
  void Editable(const Body& question);
  void NoteDefault(Field field, Default value);

  IfrBuilder ifr_;
  std::vector<FactoryValue> factory_values_;
  FormId form_ = FormId::Root;
  uint16_t next_question_ = question::kFirstAutomatic;
  bool conditional_ = false;
};

// Each writes a tab and the pages below it.
void WriteMainTab(FormWriter& out);
void WriteOverclockingTab(FormWriter& out);
void WriteAdvancedTab(FormWriter& out);
void WriteMonitorTab(FormWriter& out);
void WriteBootTab(FormWriter& out);
void WriteToolTab(FormWriter& out);
void WriteExitTab(FormWriter& out);

}  // namespace ovi::board
