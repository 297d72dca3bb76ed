#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "gui/framework/device_file.h"
#include "gui/kit/stream.h"

namespace ovi {

// An open file as the 2D kit reads it.
class FileStream final : public kit::Stream {
 public:
  explicit FileStream(std::unique_ptr<DeviceFile> file) : file_(std::move(file)) {}

  size_t Length() const override { return file_->size(); }
  bool Read(std::span<uint8_t> buffer) override { return Succeeded(file_->Read(buffer)); }
  bool Skip(size_t count) override { return Succeeded(Seek(count, SeekOrigin::Current)); }
  bool Rewind() override { return Succeeded(Seek(0, SeekOrigin::Start)); }
  Status Seek(uint64_t offset, SeekOrigin origin) { return file_->Seek(offset, origin); }

 private:
  std::unique_ptr<DeviceFile> file_;
};

// Opens the built-in font by its name, or "file://path" on the first volume that has it: the boot volume, then the one
// that a path of the form "fs1:\..." names, then the others.
std::optional<FileStream> FileOpen(std::string_view name, File::Mode mode);

inline std::optional<FileStream> FileOpenForRead(std::string_view name) { return FileOpen(name, File::Mode::Read); }

}  // namespace ovi
