#include "tests/core/forms/forms_fixture.h"

#include "core/forms/model_build.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/variables/defaults.h"
#include "core/variables/variable_cache.h"
#include "platform/board/post_services.h"
#include "platform/firmware.h"
#include "platform/pool.h"
#include "platform/uefi/device_path_to_text.h"

namespace ovi::bed {
namespace {

std::vector<std::u16string> boxes;

efi::PostServicesProtocol post_services = {
    .ShowMessageBox =
        [](const char16_t* title, const char16_t* message, efi::MessageBoxType, uint8_t*) {
          boxes.push_back(Format(u"%s: %s", title, message));
          return Status::Success;
        },
    .ShowInfoBox =
        [](const char16_t* title, const char16_t* message, size_t, efi::Event*) {
          boxes.push_back(Format(u"%s: %s", title, message));
          return Status::Success;
        },
};

// A test driver's path is one vendor node; its text is "Driver(n)" for the form set NumberedGuid(n).
efi::DevicePathToTextProtocol path_to_text = {
    .ConvertDevicePathToText =
        [](const efi::DevicePathProtocol* path, efi::Boolean, efi::Boolean) {
          const DevicePath parsed = *DevicePath::FromFirmware(path);
          return CopyToPool(Format(u"Driver(%u)", ByteReader(parsed.Nodes().front().data).U32())).release();
        },
};

}  // namespace

TestDriver::TestDriver(const Guid& formset) : FormDriver(formset), guid(formset) {
  AddVarstore({guid, u"Store", kStoreSize});
}

Bytes TestDriver::Package(const Forms& forms) {
  IfrBuilder ifr({.guid = guid, .title = title, .class_guid = class_guid});
  ifr.Varstore(kStore, guid, "Store", kStoreSize);
  forms(ifr);
  return ifr.Finish();
}

void TestDriver::Show(const Forms& forms) {
  const Bytes package = Package(forms);
  ASSERT_EQ(hii_handle() ? Update(package) : Publish(package, strings.Packages()), Status::Success);
}

void TestDriver::ShowForm(const Forms& statements) {
  Show([&](IfrBuilder& ifr) { ifr.Form(1, 0, [&] { statements(ifr); }); });
}

Status TestDriver::Store(const Varstore&, ByteSpan value) {
  stored = ToVector(value);
  return Status::Success;
}

Status TestDriver::OnCallback(const Call& call) {
  actions.push_back(call.action);
  return callback ? callback(call) : Status::Unsupported;
}

Result<std::u16string> TestDriver::ExtractConfig(const char16_t* request) {
  return respond ? Result(respond(request)) : FormDriver::ExtractConfig(request);
}

Status TestDriver::RouteConfig(const char16_t* configuration) {
  routed.emplace_back(configuration);
  return respond ? Status::Success : FormDriver::RouteConfig(configuration);
}

FormsTest::FormsTest() {
  (void)InstallProtocol(post_services);
  (void)InstallProtocol(path_to_text);
  (void)HiiLocateProtocols();
  (void)RegisterDriverStrings(ImageHandle());

  data.pages.emplace_back();
  data.formset_ids.emplace_back();
  for (uint32_t position = 0; position < kFixedVariableCount; ++position) {
    data.variables.push_back(
        {.guid = NumberedGuid(0x100 + position), .name = u"Fixed", .flags = VariableFlag::EfiVariable});
  }
}

void FormsTest::Build() {
  CurrentValues().Clear();
  IndexSetupData(data);
  ASSERT_EQ(InitSetupDataFromHii(), Status::Success);
  ASSERT_EQ(DefaultsInit(), Status::Success);
  ASSERT_EQ(VarLoadAllVariables(&StandardDefaults()), Status::Success);
}

PageRecord& FormsTest::Page(uint16_t form_id, const TestDriver* owner) {
  for (PageRecord& page : Tables().pages) {
    if (page.handle == (owner ? owner : &driver)->hii_handle() && page.form_id == form_id) return page;
  }
  ADD_FAILURE() << "no form " << form_id;
  std::abort();
}

ControlRecord& FormsTest::Control(StringToken prompt, const TestDriver* owner) {
  for (ControlRecord& control : Tables().controls) {
    const bool on_form = control.page != kRootPage && control.handle == (owner ? owner : &driver)->hii_handle();
    if (on_form && control.prompt == prompt) return control;
  }
  ADD_FAILURE() << "no control " << prompt;
  std::abort();
}

uint64_t FormsTest::Number(StringToken prompt) { return GetControlNumber(Control(prompt)).value_or(UINT64_MAX); }

uint64_t FormsTest::DynamicPageCount() {
  return ReadVariableAs<uint64_t>({u"DynamicPageCount", MakeGuid("B63BF800-F267-4F55-9217-E97FB3B69846")})
      .value_or(UINT64_MAX);
}

const std::vector<std::u16string>& FormsTest::Boxes() { return boxes; }

}  // namespace ovi::bed
