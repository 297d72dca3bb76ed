// Where the standard library would throw. Going on could save or flash wrong data, so the machine stops and says why.
#include <bits/functexcept.h>

#include <cstdlib>

#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/uefi/text_output.h"

namespace {

[[noreturn]] void Stop(const char16_t* reason) {
  if (auto* console = ovi::SystemTable().con_out) {
    // The last words, if the console takes them; the machine stops either way.
    (void)console->OutputString(console, u"\r\nFirmware stopped: ");
    (void)console->OutputString(console, reason);
  }
  ovi::hardware::Halt();
}

}  // namespace

namespace std {

void __throw_bad_alloc() { Stop(u"out of memory"); }
void __throw_bad_array_new_length() { __throw_bad_alloc(); }
void __throw_length_error(const char*) { __throw_bad_alloc(); }
void __throw_logic_error(const char*) { abort(); }
void __throw_out_of_range(const char*) { abort(); }
void __throw_out_of_range_fmt(const char*, ...) { abort(); }
void __throw_bad_function_call() { abort(); }

}  // namespace std

extern "C" void abort() { Stop(u"internal error"); }
extern "C" void __cxa_pure_virtual() { abort(); }
