#pragma once

#include "base/flags.h"
#include "net/unzip.h"

namespace ovi {

class HttpContext;

enum class DownloadStep : uint8_t { Unzip = 1, CopyToUsb = 2 };

// The file at `path`, or with Unzip the first member of that archive. A copy that fails does not fail the download.
Result<NamedFile> DownloadFile(HttpContext& http, std::string_view host, std::string_view path,
                               Flags<DownloadStep> steps);

// Into the root of every drive on a USB controller of the first PCI bus, so that the user keeps the file.
void CopyFileToUSB(const NamedFile& file);

}  // namespace ovi
