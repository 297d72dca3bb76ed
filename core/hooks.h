// The fixed points of the flow at which board code extends the core. The rows are in driver/hook_table.cpp.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/board/key_code.h"

namespace ovi {

enum class BrowserAction : uint8_t;
struct ColorScheme;
struct MessageBoxRecord;
struct PointerEvent;
class VariableCache;

enum class HookId : uint32_t {
  QuietBootScreen = 0xFFFF0001,
  ConsoleInReady = 0xFFFF0002,
  SetupEntry = 0xFFFF0003,
  BeforeBoot = 0xFFFF0004,
  DriverStart = 0xFFFF0005,
  RunToBootEntry = 0xFFFF0006,
  KeyToAction = 0xFFFF0007,
  PollHotKeys = 0xFFFF0008,
  BeforeLegacyBoot = 0xFFFF0009,
  AfterLegacyBoot = 0xFFFF000A,
  BeforeUefiBoot = 0xFFFF000B,
  AfterUefiBoot = 0xFFFF000C,
  ValuesSaved = 0xFFFF000D,
  DefaultsLoaded = 0xFFFF000E,
  PostWaitPass = 0xFFFF000F,
  // Reserved: no point of the flow calls them. Like every hook they have a row, which runs nothing, never a default.
  Reserved10 = 0xFFFF0010,
  Reserved11 = 0xFFFF0011,
  Reserved12 = 0xFFFF0012,
  Reserved13 = 0xFFFF0013,
  EncodePassword = 0xFFFF0014,
  ColorScheme = 0xFFFF0015,
  KeyRefused = 0xFFFF0016,
  UserDefaultsRestored = 0xFFFF0017,
  DefaultsCachesBuilt = 0xFFFF0018,
  ChangesDiscarded = 0xFFFF0019,
  ValueChanged = 0xFFFF001A,
  TextBootMenu = 0xFFFF001B,
  BootMenu = 0xFFFF001C,
  LoadDefaultsCommand = 0xFFFF001D,
  BeforeReset = 0xFFFF001E,
  MouseEventToAction = 0xFFFF001F,
  BootNow = 0xFFFF0020,
  PostScreenStarted = 0xFFFF0021,
  FormsParsed = 0xFFFF0022,
  TextPostScreenShown = 0xFFFF0023,
  Reserved24 = 0xFFFF0024,
  LeaveQuietBoot = 0xFFFF0025,
  SetupRunStart = 0xFFFF0026,
  Reserved27 = 0xFFFF0027,
};

constexpr HookId kFirstHookId = HookId::QuietBootScreen;
constexpr HookId kLastHookId = HookId::Reserved27;

// The call form of a hook's functions.
template <HookId>
struct HookForm : std::type_identity<void()> {};
template <>
struct HookForm<HookId::ConsoleInReady> : std::type_identity<bool()> {};
template <>
struct HookForm<HookId::KeyToAction> : std::type_identity<BrowserAction(const KeyRecord&)> {};
template <>
struct HookForm<HookId::EncodePassword> : std::type_identity<void(std::span<char16_t>)> {};
template <>
struct HookForm<HookId::ColorScheme> : std::type_identity<ColorScheme()> {};
template <>
struct HookForm<HookId::LoadDefaultsCommand> : std::type_identity<void(const VariableCache&, const MessageBoxRecord*)> {
};
template <>
struct HookForm<HookId::MouseEventToAction> : std::type_identity<BrowserAction(const PointerEvent&)> {};
// The reserved hooks take one or two machine words; one argument gives an answer.
template <>
struct HookForm<HookId::Reserved10> : std::type_identity<uintptr_t(uintptr_t)> {};
template <>
struct HookForm<HookId::Reserved11> : std::type_identity<uintptr_t(uintptr_t)> {};
template <>
struct HookForm<HookId::Reserved12> : std::type_identity<uintptr_t(uintptr_t)> {};
template <>
struct HookForm<HookId::Reserved13> : std::type_identity<uintptr_t(uintptr_t)> {};
template <>
struct HookForm<HookId::Reserved24> : std::type_identity<void(uintptr_t, uintptr_t)> {};

template <typename Form>
class HookRow;

template <typename Value, typename... Parameters>
class HookRow<Value(Parameters...)> {
 public:
  using Function = Value (*)(Parameters...);

  // The hook's functions in call order. Even an empty list takes the place of the default.
  void Register(std::initializer_list<Function> functions) { functions_.emplace(functions); }

  // What runs while the hook has no row in the table.
  void SetDefault(Function function) { default_ = function; }
  bool HasRow() const { return functions_.has_value(); }

  // Yes-or-no answers are OR-ed together; of any other kind the last one counts.
  Value Call(Parameters... arguments) const {
    if (!functions_) return default_ ? default_(arguments...) : Value();
    if constexpr (std::is_void_v<Value>) {
      for (Function function : *functions_) function(arguments...);
    } else {
      Value result{};
      for (Function function : *functions_) result = Combine(result, function(arguments...));
      return result;
    }
  }

 private:
  static bool Combine(bool earlier, bool latest) { return earlier || latest; }
  template <typename Answer>
  static Answer Combine(Answer, Answer latest) {
    return latest;
  }

  std::optional<std::vector<Function>> functions_;
  Function default_ = nullptr;
};

template <HookId Id>
auto& Hook() {
  static HookRow<typename HookForm<Id>::type> row;
  return row;
}

template <HookId Id, typename... Arguments>
auto CallHook(Arguments&&... arguments) {
  return Hook<Id>().Call(static_cast<Arguments&&>(arguments)...);
}

}  // namespace ovi
