#include "tests/gui/frontend/sample_forms.h"

#include <algorithm>

#include "tests/bed/bed.h"

namespace ovi::bed {

SampleForms::SampleForms(std::vector<board::StringTable::Language> languages)
    : FormDriver(kGuid), strings_(std::move(languages)) {
  AddVarstore(varstore_);
  title = Text(u"Sample");
  help = Text(u"About the samples");
}

void SampleForms::Write(const Writer& first_form, const Writer& further_forms) {
  board::IfrBuilder ifr({.guid = kGuid, .title = title, .help = help});
  ifr.Varstore(kStore, kGuid, "Sample", kSize);
  ifr.Form(kFirstForm, title, [&] { first_form(ifr); });
  if (further_forms) further_forms(ifr);
  EXPECT_EQ(hii_handle() ? Update(ifr.Finish()) : Publish(ifr.Finish(), strings_.Packages()), Status::Success);
}

board::QuestionSpec SampleForms::Question(std::u16string_view prompt, size_t offset, uint8_t flags) {
  return {.prompt = Text(prompt),
          .help = Text(u"About " + std::u16string(prompt)),
          .id = static_cast<uint16_t>(offset + 1),
          .store = kStore,
          .offset = offset,
          .flags = flags};
}

void SampleForms::Level(board::IfrBuilder& ifr, const board::QuestionSpec& question,
                        const board::IfrBuilder::Body& more) {
  ifr.OneOf(question, efi::IfrType::Uint8, [&] {
    ifr.Option(Text(u"Off"), 0);
    ifr.Option(Text(u"Low"), 1);
    ifr.Option(Text(u"High"), 2);
    if (more) more();
  });
}

void SampleForms::SetStored(size_t offset, ByteSpan value) {
  Bytes stored = Stored();
  std::copy(value.begin(), value.end(), stored.begin() + offset);
  EXPECT_EQ(Store(varstore_, stored), Status::Success);
}

}  // namespace ovi::bed
