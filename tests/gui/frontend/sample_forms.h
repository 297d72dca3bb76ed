#pragma once

#include <functional>

#include "board/form_driver.h"
#include "board/ifr_builder.h"
#include "board/string_table.h"

namespace ovi::bed {

// Another driver's form set, written by the test. Its one variable starts as zeros.
class SampleForms final : public board::FormDriver {
 public:
  static constexpr Guid kGuid = MakeGuid("5F0B7E0A-3C61-4B8E-9D0E-6A1C2B7D4E90");
  static constexpr uint16_t kFirstForm = 1;
  static constexpr uint16_t kStore = 1;
  static constexpr size_t kSize = 64;

  using Writer = std::function<void(board::IfrBuilder& ifr)>;
  using FormDriver::Call;

  // Its texts are in these languages, English alone unless told.
  explicit SampleForms(std::vector<board::StringTable::Language> languages = {{"en-US", u"English"}});

  // `first_form` writes the contents of the form "Sample", and `further_forms` whole forms. A second call is an update,
  // which can use only the texts that were there for the first.
  void Write(const Writer& first_form, const Writer& further_forms = {});

  StringToken Text(std::u16string_view text) { return strings_.Add(text); }
  // One for each language, in their order.
  StringToken Text(std::span<const std::u16string_view> texts) { return strings_.Add(texts); }
  // Its id is `offset` + 1, and its help "About <prompt>".
  board::QuestionSpec Question(std::u16string_view prompt, size_t offset, uint8_t flags = 0);
  // With the options "Off", "Low" and "High" for 0, 1 and 2.
  void Level(board::IfrBuilder& ifr, const board::QuestionSpec& question, const board::IfrBuilder::Body& more = {});

  // What has been saved.
  Bytes Stored() { return Load(varstore_); }
  void SetStored(size_t offset, ByteSpan value);

  // Of the form set: "Sample" and "About the samples".
  StringToken title = 0;
  StringToken help = 0;
  std::function<Status(const Call&)> on_callback;

 private:
  Status OnCallback(const Call& call) override { return on_callback ? on_callback(call) : Status::Unsupported; }

  const Varstore varstore_{kGuid, u"Sample", kSize};
  board::StringTable strings_;
};

}  // namespace ovi::bed
