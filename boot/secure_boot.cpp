#include "boot/secure_boot.h"

#include <algorithm>

#include "base/config_string.h"
#include "base/containers.h"
#include "base/format.h"
#include "base/scoped.h"
#include "boot/bgrt.h"
#include "boot/run_to_boot_state.h"
#include "boot/signature_lists.h"
#include "core/flow_state.h"
#include "core/forms/call_context.h"
#include "core/hii_strings.h"
#include "platform/board/hash_service.h"
#include "platform/board/post_services.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"
#include "platform/settings.h"
#include "platform/uefi/hii_config.h"
#include "platform/uefi/signature_list.h"
#include "platform/variables.h"
#include "resources/strings/boot.h"
#include "resources/strings/boxes.h"
#include "textui/application/layout.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

// The values are those that the secure-boot page compares with.
enum class KeyState : uint8_t { Absent, Present, Default, DefaultAndMore, MarkedCertificate };

// In the order of their states in "SecureVarPresent".
constexpr VariableName kKeyVariables[] = {
    {u"dbx", efi::kImageSecurityDatabaseGuid}, {u"dbt", efi::kImageSecurityDatabaseGuid},
    {u"dbr", efi::kImageSecurityDatabaseGuid}, {u"db", efi::kImageSecurityDatabaseGuid},
    {u"KEK", efi::kGlobalVariableGuid},        {u"PK", efi::kGlobalVariableGuid},
};
constexpr std::u16string_view kModeVariables[] = {u"SetupMode", u"SecureBoot", u"VendorKeys", u"AuditMode",
                                                  u"DeployedMode"};

bool StartsWithMarkedCertificate(const SignatureList& list) {
  auto* const service = LocateProtocol<efi::HashServiceProtocol>();
  if (!service || (list.type != efi::kCertX509 && list.type != efi::kCertRsa2048)) return false;
  const uint8_t* const piece = list.first_signature.data();
  const size_t size = list.first_signature.size();
  efi::Sha256Digest digest{};
  if (Failed(service->Hash(service, &efi::kSha256Algorithm, 1, &piece, &size, digest.data()))) return false;
  std::string digits;
  for (const uint8_t byte : digest) digits += Format("%02x", byte);
  return Contains(settings::kMarkedCertificateDigests, digits);
}

// The walk ends at the first list too small for a digest, or whose signatures cannot be read.
bool HoldsMarkedCertificate(const std::vector<SignatureList>& lists) {
  constexpr size_t kSmallestHashedList = sizeof(efi::SignatureListHeader) + sizeof(Guid) + sizeof(efi::Sha256Digest);
  for (const SignatureList& list : lists) {
    if (list.size < kSmallestHashedList || list.first_signature.empty()) return false;
    if (StartsWithMarkedCertificate(list)) return true;
  }
  return false;
}

Result<KeyState> StateOf(const VariableName& key) {
  const Result<Bytes> data = ReadVariable(key);
  if (!data) return KeyState::Absent;
  const Result<std::vector<SignatureList>> lists = ParseSignatureLists(*data);
  if (!lists) return lists.status();
  if (HoldsMarkedCertificate(*lists)) return KeyState::MarkedCertificate;

  const Result<Bytes> factory = ReadVariable({Format(u"%sDefault", key.name), efi::kGlobalVariableGuid});
  const auto starts_default = [&](const SignatureList& list) {
    return SameBytes(Slice(*data, list.offset, factory->size()), *factory);
  };
  if (!factory || !std::ranges::any_of(*lists, starts_default)) return KeyState::Present;
  return data->size() == factory->size() ? KeyState::Default : KeyState::DefaultAndMore;
}

// Nothing happens to a variable that the forms do not have.
void PushToBrowser(efi::FormBrowser2Protocol& browser, const VariableName& variable) {
  const Result<Bytes> value = ReadVariable(variable);
  if (!value) return;
  std::u16string config;
  AppendBlock(config, 0, *value);
  config.erase(0, 1);  // The ampersand that would join it to a header.
  size_t size = (config.size() + 1) * sizeof(char16_t);
  const std::u16string name(variable.name);
  // Refused outside a browser callback, when no form is open to show the value anyway.
  (void)browser.BrowserCallback(&browser, &size, config.data(), false, &variable.vendor, name.c_str());
}

void ShowViolationBox() {
  auto* const services = LocateProtocol<efi::PostServicesProtocol>();
  if (!services) return;
  TextSetGeometry(kFullTextGeometry);
  text::SetTextLayoutConstants();
  TextClearScreen();
  const StringToken button = StringId::Ok;
  uint8_t choice = 0;
  // The violation stops the boot whether or not its box could be shown.
  (void)services->ShowMessageBoxEx(OwnText(StringId::SecureBootViolation).c_str(),
                                   OwnText(StringId::SecureBootViolationNotice).c_str(), nullptr,
                                   static_cast<uint32_t>(efi::MessageBoxColors::Critical),
                                   efi::MessageBoxType::ButtonList, &button, 1, nullptr, 0, &choice, nullptr);
}

}  // namespace

void SecureBootStateHook() {
  std::vector<KeyState> states;
  for (const VariableName& key : kKeyVariables) {
    const Result<KeyState> state = StateOf(key);
    if (!state) return;
    states.push_back(*state);
  }
  // The states are for the board's forms, which read the keys themselves when the summary is missing.
  (void)WriteVariable(efi::kSecureVarPresent, efi::kVariableBootServiceAccess, BytesOfElements(states));
  ReadSecureBootVariables();
}

void ReadSecureBootVariables() {
  auto* const browser = LocateProtocol<efi::FormBrowser2Protocol>();
  if (!browser) return;
  const AllowBrowserCallback allowed;
  PushToBrowser(*browser, efi::kSecureVarPresent);
  for (const std::u16string_view name : kModeVariables) PushToBrowser(*browser, {name, efi::kGlobalVariableGuid});
}

void ShowSecurityViolationBox(Status load_status) {
  if (load_status != Status::SecurityViolation && load_status != Status::AccessDenied) return;
  const ScopedValue state(RunToBoot().post_state, PostState::SetupRunning);
  ShowViolationBox();
  BgrtMarkNotDisplayed();
}

void ShowSecurityViolationBoxPost(Status boot_status) {
  if (boot_status == Status::SecurityViolation) ShowViolationBox();
}

}  // namespace ovi
