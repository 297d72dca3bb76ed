/*
 * Keeps the variables, the clock and the alarm in one Runtime and serves them through the runtime
 * services table that ProvideRuntime fills. Variables live in a plain vector, in order of
 * creation, and their attributes decide which of them survive a restart. A restart is played by a
 * forked child: it runs the earlier boot, packs its stored variables into a memory file and exits,
 * and the parent then takes them over in place of its own. The clock is a fixed time to which
 * virtual time is added once it runs.
 */
#include "tests/bed/nvram.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "base/bytes.h"
#include "base/format.h"
#include "tests/bed/internal.h"
#include "tests/bed/scheduler.h"
#include "tools/common/host_files.h"

namespace ovi::bed {
namespace {

// Limits the data alone, without the name; 32768 bytes still pass.
constexpr size_t kMaxVariableSize = size_t{32} * 1024;

struct Variable {
  std::u16string name;
  Guid vendor;
  uint32_t attributes;
  Bytes data;

  bool IsStored() const { return attributes & efi::kVariableNonVolatile; }
};

struct Runtime {
  std::vector<Variable> variables;
  efi::Time clock{.year = 2026, .month = 3, .day = 14, .hour = 10, .minute = 30};
  // Empty while the clock stands still; otherwise the virtual time at which `clock` was right.
  std::optional<Duration> clock_runs_since;
  efi::Time alarm{.year = 2026, .month = 1, .day = 1};
  bool alarm_enabled = false;
};

std::vector<Variable>& Variables() { return Lasting<Runtime>().variables; }

// The iterator holds only until a variable is added or erased.
auto Find(const char16_t* name, const Guid& vendor) {
  return std::find_if(Variables().begin(), Variables().end(),
                      [&](const Variable& variable) { return variable.vendor == vendor && variable.name == name; });
}

Status GetVariable(const char16_t* name, const Guid* vendor, uint32_t* attributes, size_t* size, void* data) {
  if (const Status fault = Injected(Call::GetVariable); Failed(fault)) return fault;
  const auto found = Find(name, *vendor);
  if (found == Variables().end()) return Status::NotFound;
  // Set before the data is copied, so a caller whose buffer is too small still learns the
  // attributes.
  if (attributes) *attributes = found->attributes;
  return CopyOut(found->data, size, data);
}

// An empty name asks for the first variable; otherwise name and vendor must be those of an
// existing one, and its successor in the vector is returned. The size counts bytes, not
// characters. The vendor is written only on success, so after BufferTooSmall the caller still
// holds the old pair and can repeat the call with more room.
Status GetNextVariableName(size_t* size, char16_t* name, Guid* vendor) {
  if (const Status fault = Injected(Call::GetNextVariableName); Failed(fault)) return fault;
  auto next = *name ? Find(name, *vendor) : Variables().begin();
  // Compares the position found and then steps past it, so an unknown name is told apart from the
  // end of the list.
  if (*name && next++ == Variables().end()) return Status::InvalidParameter;
  if (next == Variables().end()) return Status::NotFound;
  const Status status = CopyOut(ByteWriter().TerminatedUtf16(next->name).bytes(), size, name);
  if (Succeeded(status)) *vendor = next->vendor;
  return status;
}

Status SetVariable(const char16_t* name, const Guid* vendor, uint32_t attributes, size_t size, const void* data) {
  // True when runtime access is the only bit of the mask that is set. Attributes of 0, which
  // delete, are not caught by this.
  const bool runtime_only = (attributes & efi::kVariableVolatile) == efi::kVariableRuntimeAccess;
  if (!*name || (size && !data) || runtime_only || size > kMaxVariableSize) return Status::InvalidParameter;
  if (const Status fault = Injected(Call::SetVariable); Failed(fault)) return fault;
  const auto found = Find(name, *vendor);
  const bool exists = found != Variables().end();
  // An existing variable keeps its attributes for life; to change them, delete it first.
  // Attributes of 0 pass, since they lead to the deletion below.
  if (exists && attributes != 0 && attributes != found->attributes) return Status::InvalidParameter;
  if (size == 0 || !(attributes & efi::kVariableBootServiceAccess)) {
    if (exists) Variables().erase(found);
    return exists ? Status::Success : Status::NotFound;
  }
  // Not assigned to the conditional expression itself, where g++ 12 loses the data.
  Variable& variable = exists ? *found : Variables().emplace_back();
  variable = {name, *vendor, attributes, ToVector({static_cast<const uint8_t*>(data), size})};
  return Status::Success;
}

// Also carries fields that are out of range over into the next.
efi::Time Later(const efi::Time& time, int seconds) {
  // tm counts months from 0 and years from 1900, so March 2026 is month 2 of year 126. timegm then
  // normalizes the fields in place: 15 seconds after 23:59:50 on 31 December 2026 gives 00:00:05
  // on 1 January 2027.
  std::tm fields{.tm_sec = time.second + seconds,
                 .tm_min = time.minute,
                 .tm_hour = time.hour,
                 .tm_mday = time.day,
                 .tm_mon = time.month - 1,
                 .tm_year = time.year - 1900};
  timegm(&fields);
  // Starts from a copy so that the fields tm does not carry stay as they were.
  efi::Time later = time;
  later.year = static_cast<uint16_t>(fields.tm_year + 1900);
  later.month = static_cast<uint8_t>(fields.tm_mon + 1);
  later.day = static_cast<uint8_t>(fields.tm_mday);
  later.hour = static_cast<uint8_t>(fields.tm_hour);
  later.minute = static_cast<uint8_t>(fields.tm_min);
  later.second = static_cast<uint8_t>(fields.tm_sec);
  return later;
}

// A time is valid if normalizing leaves it unchanged. 30 February 2026 would come back as 2 March
// and is refused.
bool IsValid(const efi::Time* time) {
  return time && time->year >= 1900 && time->year <= 9999 && SameBytes(BytesOf(Later(*time, 0)), BytesOf(*time));
}

Status GetTime(efi::Time* time, void*) {
  if (const Status fault = Injected(Call::GetTime); Failed(fault)) return fault;
  // While the clock stands still, both terms below are the present and the elapsed time is 0.
  // Parts of a second are dropped: after 2.9 seconds the clock has moved by 2.
  const Runtime& runtime = Lasting<Runtime>();
  const uint64_t elapsed =
      Now().hundreds_of_nanoseconds - runtime.clock_runs_since.value_or(Now()).hundreds_of_nanoseconds;
  *time = Later(runtime.clock, static_cast<int>(elapsed / Seconds(1).hundreds_of_nanoseconds));
  return Status::Success;
}

Status SetTime(const efi::Time* time) {
  if (!IsValid(time)) return Status::InvalidParameter;
  if (const Status fault = Injected(Call::SetTime); Failed(fault)) return fault;
  Lasting<Runtime>().clock = *time;
  // A running clock must count from the new setting, or the time that ran before it would be added
  // as well.
  if (Lasting<Runtime>().clock_runs_since) LetClockRun();
  return Status::Success;
}

Status GetWakeupTime(efi::Boolean* enabled, efi::Boolean* pending, efi::Time* time) {
  *enabled = Lasting<Runtime>().alarm_enabled;
  *pending = false;
  *time = Lasting<Runtime>().alarm;
  return Status::Success;
}

Status SetWakeupTime(efi::Boolean enable, const efi::Time* time) {
  if (enable && !IsValid(time)) return Status::InvalidParameter;
  Lasting<Runtime>().alarm_enabled = enable;
  // Disabling leaves the last alarm time readable, and `time` may then be null.
  if (enable) Lasting<Runtime>().alarm = *time;
  return Status::Success;
}

// The field order here is the format that InEarlierBoot reads back; change both together.
Bytes PackStoredVariables() {
  ByteWriter out;
  for (const Variable& variable : Variables()) {
    if (!variable.IsStored()) continue;
    out.TerminatedUtf16(variable.name).Write(variable.vendor).U32(variable.attributes);
    out.U64(variable.data.size()).Append(variable.data);
  }
  return out.Finish();
}

}  // namespace

std::map<std::string, Bytes> NvramContents() {
  std::map<std::string, Bytes> contents;
  for (const Variable& variable : Variables()) {
    if (variable.IsStored()) contents[Format("%s-%g", variable.name, variable.vendor)] = variable.data;
  }
  return contents;
}

void InEarlierBoot(const std::function<void()>& boot) {
  const int exchange = memfd_create("nvram", 0);
  const std::string path = Format("/proc/self/fd/%d", exchange);
  // Text still buffered at the fork would be in both processes and be printed twice.
  std::fflush(stdout);
  // The limit that catches a hang holds for each boot, so that a test of many boots survives a slow host.
  const unsigned seconds_left = alarm(0);
  const pid_t child = fork();
  if (child == 0) {
    // A child does not inherit a pending alarm, so it is set again here.
    alarm(seconds_left);
    boot();
    tools::WriteHostFileOrQuit(path, PackStoredVariables());
    std::fflush(stdout);
    // Leaves without running destructors or exit handlers, which belong to the parent's test run.
    // A failed expectation becomes a nonzero status, which the parent checks.
    std::_Exit(testing::Test::HasFailure());
  }
  int status = 0;
  waitpid(child, &status, 0);
  alarm(seconds_left);
  EXPECT_EQ(status, 0) << "the earlier boot failed";

  const Bytes packed = tools::ReadHostFileOrQuit(path);
  close(exchange);
  // Only stored variables are replaced; the parent's volatile ones stay.
  std::erase_if(Variables(), [](const Variable& variable) { return variable.IsStored(); });
  for (ByteReader in(packed); !in.AtEnd();) {
    // Elements in braces are evaluated from left to right, which keeps the reads in the order of
    // the packing. As a call with parentheses, this would have no such guarantee.
    Variables().push_back({in.TerminatedUtf16(), in.Read<Guid>(), in.U32(), ToVector(in.Take(in.U64()))});
  }
}

void OnAnotherMachine(const std::function<void()>& life) {
  // The other life starts from the present variables, and the copy undoes whatever it brings back.
  const std::vector<Variable> own = Variables();
  InEarlierBoot(life);
  Variables() = own;
}

// Called again while the clock runs, this sets it back to its last setting.
void LetClockRun() { Lasting<Runtime>().clock_runs_since = Now(); }

void ProvideRuntime(efi::RuntimeServices& services) {
  services.GetVariable = GetVariable;
  services.GetNextVariableName = GetNextVariableName;
  services.SetVariable = SetVariable;
  services.GetTime = GetTime;
  services.SetTime = SetTime;
  services.GetWakeupTime = GetWakeupTime;
  services.SetWakeupTime = SetWakeupTime;
  services.ResetSystem = [](efi::ResetType type, Status, size_t, const void*) { StopMachine(type); };
}

}  // namespace ovi::bed
