#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace ovi {

inline constexpr uint64_t kStatusErrorBit = uint64_t{1} << 63;

// EFI_STATUS. Other drivers may return values that have no name here.
enum class [[nodiscard]] Status : uint64_t{
    Success = 0,
    WarnUnknownGlyph = 1,
    WarnDeleteFailure = 2,
    WarnWriteFailure = 3,
    WarnBufferTooSmall = 4,

    LoadError = kStatusErrorBit | 1,
    InvalidParameter,
    Unsupported,
    BadBufferSize,
    BufferTooSmall,
    NotReady,
    DeviceError,
    WriteProtected,
    OutOfResources,
    VolumeCorrupted,
    VolumeFull,
    NoMedia,
    MediaChanged,
    NotFound,
    AccessDenied,
    NoResponse,
    NoMapping,
    Timeout,
    NotStarted,
    AlreadyStarted,
    Aborted,
    IcmpError,
    TftpError,
    ProtocolError,
    IncompatibleVersion,
    SecurityViolation,
    CrcError,
    EndOfMedia,
    EndOfFile = kStatusErrorBit | 31,
    InvalidLanguage,
    CompromisedData,

    NetworkUnreachable = kStatusErrorBit | 100,
    HostUnreachable,
    ProtocolUnreachable,
    PortUnreachable,
    ConnectionFin,
    ConnectionReset,
    ConnectionRefused,
};

constexpr bool Failed(Status status) { return (static_cast<uint64_t>(status) & kStatusErrorBit) != 0; }
constexpr bool Succeeded(Status status) { return !Failed(status); }

// A value, or the error that stands in its place.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Status error) : status_(error) {}

  explicit operator bool() const { return value_.has_value(); }
  Status status() const { return status_; }

  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
  T value_or(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }

 private:
  std::optional<T> value_;
  Status status_ = Status::Success;
};

}  // namespace ovi
