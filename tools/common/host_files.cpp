#include "tools/common/host_files.h"

#include <cstdio>
#include <cstdlib>

namespace ovi::tools {
namespace {

using HostFile = std::unique_ptr<FILE, int (*)(FILE*)>;

HostFile Open(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

}  // namespace

std::optional<Bytes> ReadHostFile(const std::string& path) {
  const HostFile file = Open(path, "rb");
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return std::nullopt;
  Bytes data(static_cast<size_t>(std::ftell(file.get())));
  std::rewind(file.get());
  if (!data.empty() && std::fread(data.data(), data.size(), 1, file.get()) != 1) return std::nullopt;
  return data;
}

void Quit(const std::string& reason) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  std::_Exit(EXIT_FAILURE);
}

Bytes ReadHostFileOrQuit(const std::string& path) {
  std::optional<Bytes> data = ReadHostFile(path);
  if (!data) Quit("cannot read " + path);
  return std::move(*data);
}

void WriteHostFileOrQuit(const std::string& path, ByteSpan data) {
  const HostFile file = Open(path, "wb");
  const bool written = file && (data.empty() || std::fwrite(data.data(), data.size(), 1, file.get()) == 1);
  if (!written || std::fflush(file.get()) != 0) Quit("cannot write " + path);
}

}  // namespace ovi::tools
