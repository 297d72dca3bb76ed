// Dials with a wrong password and then with the right one, and fetches an archive each time the link comes up.
#include <numeric>

#include "base/format.h"
#include "net/server_connection.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/uefi/text_output.h"

namespace ovi {
namespace {

void Say(const std::u16string& line) {
  (void)SystemTable().con_out->OutputString(SystemTable().con_out, (line + u"\r\n").c_str());
}

void Dial(std::u16string_view attempt, std::u16string_view password) {
  ServerConnection connection("update.example");
  const Status status = connection.ConnectByPppoe(u"subscriber-with-a-name-of-forty-letters.", password);
  Say(Format(u"%s attempt: %r", attempt, status));
  if (const Result<NamedFile> file = connection.DownloadImage("/image.zip")) {
    Say(Format(u"fetched %s, sum %d", file->name, std::accumulate(file->contents.begin(), file->contents.end(), 0)));
  }
}

}  // namespace
}  // namespace ovi

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) {
  (void)ovi::SystemTable().con_out->SetMode(ovi::SystemTable().con_out, 0);
  ovi::Dial(u"first", u"Wrong-Secret");
  ovi::Dial(u"second", u"Right-Secret");
  ovi::hardware::Halt();
}
