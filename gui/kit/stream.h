#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ovi::kit {

// Bytes that a decoder reads from first to last.
class Stream {
 public:
  virtual ~Stream() = default;

  virtual size_t Length() const = 0;
  // Fills the whole buffer, or fails and keeps the position.
  virtual bool Read(std::span<uint8_t> buffer) = 0;
  virtual bool Skip(size_t count) = 0;
  virtual bool Rewind() = 0;
};

class MemoryStream final : public Stream {
 public:
  // The data is not copied.
  explicit MemoryStream(std::span<const uint8_t> data) : data_(data) {}

  size_t Length() const override { return data_.size(); }
  bool Read(std::span<uint8_t> buffer) override;
  bool Skip(size_t count) override;
  bool Rewind() override;

 private:
  std::span<const uint8_t> data_;
  size_t position_ = 0;
};

}  // namespace ovi::kit
