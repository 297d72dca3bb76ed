#include "net/http_client.h"

#include <algorithm>

#include "base/scoped.h"
#include "net/http_message.h"
#include "net/trace.h"

namespace ovi {
namespace {

constexpr uint16_t kHttpPort = 80;
constexpr size_t kHeadFragmentSize = 4096;

}  // namespace

Status HttpContext::HTTPConnect(efi::Handle device) {
  if (!device) return Status::Aborted;
  NetTrace("HTTP Connect\n");
  device_ = device;
  const Status status = session_.Connect(device, station_, server_, kHttpPort);
  if (Succeeded(status)) NetTrace("HTTP Start\n");
  return status;
}

Status HttpContext::Disconnect() {
  NetTrace("Tobel: HTTP Disconnect\n");
  return session_.Close();
}

Status HttpContext::ExchangeHeads(std::string_view request, std::string& received) {
  Status status = TraceFailure(session_.Transmit(BytesOfElements(request)), "GET Fail\n");
  if (Succeeded(status)) status = pace_.Start();
  if (Failed(status)) return status;
  Bytes fragment(kHeadFragmentSize);
  while (received.find(kHttpHeadEnd) == received.npos) {
    if (received.size() > kMaxHttpHeadSize) return Status::ProtocolError;
    const Result<size_t> count = Receive(fragment);
    if (!count) return TraceFailure(count.status(), "HTTP Receive Fail: %r\n");
    received.append(reinterpret_cast<const char*>(fragment.data()), *count);
  }
  return Status::Success;
}

Result<size_t> HttpContext::Receive(MutableByteSpan destination) {
  const Result<size_t> count = session_.Receive(destination);
  if (!count) return count;
  const Status status = pace_.Count(*count);
  return Failed(status) ? Result<size_t>(status) : count;
}

Result<Buffer> HttpContext::HttpReceiveFile(std::string_view received) {
  const size_t head_size = received.find(kHttpHeadEnd);
  const std::optional<size_t> size = HttpBodySize(received.substr(0, head_size));
  if (!size) return Status::ProtocolError;
  std::optional<Buffer> body = Buffer::Allocate(*size);
  if (!body) return TraceFailure(Status::OutOfResources, "Allocate memory fail\n");

  const std::string_view early = received.substr(head_size + kHttpHeadEnd.size());
  const ScopedValue report(progress_, {*size, std::min(early.size(), *size)});
  std::copy_n(early.begin(), progress_.received, body->begin());
  // What a server sends beyond the announced length would be taken for the start of the next reply.
  if (early.size() > *size) session_.Abort();
  while (progress_.received < *size) {
    const Result<size_t> count = Receive(MutableByteSpan(*body).subspan(progress_.received));
    if (!count) return count.status();
    progress_.received += *count;
  }
  return std::move(*body);
}

Result<Buffer> HttpContext::Get(std::string_view host, std::string_view path) {
  const std::optional<std::string> request = HttpBuildGet(host, path);
  if (!request) return TraceFailure(Status::InvalidParameter, "GET Fail\n");

  std::string received;
  Status status = ExchangeHeads(*request, received);
  if (Failed(status) && status != Status::Timeout && received.empty()) {
    status = HTTPConnect(device_);
    if (Succeeded(status)) status = ExchangeHeads(*request, received);
  }
  Result<Buffer> body = Failed(status) ? status : HttpReceiveFile(received);
  if (!body) session_.Abort();
  NetTrace("ReceiveFile fin, Status = %r\n", body.status());
  return body;
}

}  // namespace ovi
