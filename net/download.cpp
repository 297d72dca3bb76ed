#include "net/download.h"

#include "base/device_path.h"
#include "net/http_client.h"
#include "net/trace.h"
#include "platform/file.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

constexpr std::u16string_view kArchiveName = u"Download.zip";

bool IsOnUsb(efi::Handle volume) {
  const DevicePath path = DevicePath::OfHandle(volume).value_or(DevicePath());
  const std::vector<PathNode> nodes = path.Nodes();
  return nodes.size() >= 3 && nodes[0].kind == efi::path::kAcpi && nodes[1].kind == efi::path::kPci &&
         nodes[2].kind == efi::path::kUsb;
}

Status WriteCopy(efi::Handle volume, const NamedFile& file) {
  const Result<File> root = File::OpenVolume(volume);
  if (!root) return root.status();
  Result<File> copy = root->Open(file.name, File::Mode::Create);
  if (!copy) return copy.status();
  if (const Result<FileEntry> entry = copy->Describe(); !entry || entry->IsDirectory()) return Status::AccessDenied;

  Status status = copy->Write(file.contents);
  if (Succeeded(status)) status = copy->Resize(file.contents.size());
  if (Succeeded(status)) status = copy->Flush();
  // Half a capsule is worse than none.
  if (Failed(status)) (void)copy->Delete();
  return status;
}

}  // namespace

void CopyFileToUSB(const NamedFile& file) {
  NetTrace("CopyFileToUSB\n");
  for (efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    if (!IsOnUsb(volume)) continue;
    NetTrace("USB #1 found usb device\n");
    NetTrace("USB #4 FileHandleWrite Status = %r\n", WriteCopy(volume, file));
  }
}

Result<NamedFile> DownloadFile(HttpContext& http, std::string_view host, std::string_view path,
                               Flags<DownloadStep> steps) {
  NetTrace("Download_File\n");
  Result<Buffer> archive = http.Get(host, path);
  if (!archive) return TraceFailure(archive.status(), "HTTP_RecieveFile Fail\n");
  NetTrace("HTTPptr->zipRomSize = %d\n", archive->size());

  Result<NamedFile> file = NamedFile{std::u16string(kArchiveName), std::move(*archive)};
  if (steps.Has(DownloadStep::Unzip)) {
    NetTrace("Unzip ROM \n");
    file = UnzipRom(file->contents);
    if (!file) return TraceFailure(file.status(), "File Unzip fail, Status = %r\n");
    NetTrace("Check CRC32 ok!!\n");
  }
  if (steps.Has(DownloadStep::CopyToUsb)) CopyFileToUSB(*file);
  return file;
}

}  // namespace ovi
