// The forms engine over the bare firmware, with form sets that each test writes for itself.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "board/form_driver.h"
#include "board/ifr_builder.h"
#include "board/string_table.h"
#include "core/links.h"
#include "core/model/setup_data.h"
#include "core/model/setup_tables.h"
#include "tests/bed/bed.h"

namespace ovi::bed {

using board::Expr;
using board::IfrBuilder;
using efi::CallbackAction;
using efi::IfrOpcode;
using efi::IfrType;

constexpr Guid NumberedGuid(uint32_t number) { return {number, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}}; }

// Every test driver declares this buffer varstore.
inline constexpr uint16_t kStore = 1;
inline constexpr size_t kStoreSize = 64;

// A question of that varstore. Its id is also its prompt, which lets a test tell statements apart.
constexpr board::QuestionSpec At(uint16_t id, size_t offset, uint8_t flags = 0) {
  return {.prompt = id, .id = id, .store = kStore, .offset = offset, .flags = flags};
}
constexpr board::QuestionSpec Interactive(uint16_t id, size_t offset) {
  return At(id, offset, efi::IfrQuestion::kCallback);
}

class TestDriver : public board::FormDriver {
 public:
  using Forms = std::function<void(IfrBuilder&)>;
  using FormDriver::Call;

  explicit TestDriver(const Guid& formset);

  // The forms package of a form set that holds the varstore and whatever `forms` writes.
  Bytes Package(const Forms& forms);
  void Show(const Forms& forms);
  // The same for a form set with a single form, whose id is 1.
  void ShowForm(const Forms& statements);

  const Guid guid;
  board::StringTable strings;
  const StringToken title = strings.Add(u"Form set");
  Guid class_guid = efi::kPlatformSetupFormsetGuid;

  Bytes stored = Bytes(kStoreSize);
  std::function<Status(const Call&)> callback;
  std::vector<CallbackAction> actions;
  // When set, this answers every request in place of the varstore, and routed strings are only recorded.
  std::function<std::u16string(std::u16string request)> respond;
  std::vector<std::u16string> routed;

 protected:
  Bytes Load(const Varstore&) override { return stored; }
  Status Store(const Varstore&, ByteSpan value) override;
  Status OnCallback(const Call& call) override;
  Result<std::u16string> ExtractConfig(const char16_t* request) override;
  Status RouteConfig(const char16_t* configuration) override;
};

// Stands for the boot code, which has granted an access level.
class GrantedLevel final : public PostProgress {
 public:
  explicit GrantedLevel(SystemAccessLevel level) : level_(level) { Links().progress = this; }
  ~GrantedLevel() { Links().progress = nullptr; }
  GrantedLevel(const GrantedLevel&) = delete;
  GrantedLevel& operator=(const GrantedLevel&) = delete;

  PostState State() const override { return PostState::Start; }
  SystemAccessLevel AccessLevel() const override { return level_; }
  bool SetupRequested() const override { return false; }
  void SetSetupRequested(bool) override {}

 private:
  SystemAccessLevel level_;
};

class FormsTest : public BedTest {
 protected:
  FormsTest();

  // The drivers' form sets have the GUIDs NumberedGuid(1), NumberedGuid(2) and so on.
  TestDriver& AddDriver() { return drivers_.emplace_back(NumberedGuid(static_cast<uint32_t>(drivers_.size() + 1))); }

  // Makes `data` the setup data, builds the model and fills the caches.
  void Build();

  PageRecord& Page(uint16_t form_id, const TestDriver* owner = nullptr);
  // The first control of `owner`, or of `driver`, with that prompt.
  ControlRecord& Control(StringToken prompt, const TestDriver* owner = nullptr);
  uint64_t Number(StringToken prompt);
  static uint64_t DynamicPageCount();

  // "title: message" of each box that was shown.
  static const std::vector<std::u16string>& Boxes();

  // A root page and the variables at fixed positions; variable n has the GUID NumberedGuid(0x100 + n).
  SetupData data;
  std::list<TestDriver> drivers_;
  TestDriver& driver = AddDriver();
};

}  // namespace ovi::bed
