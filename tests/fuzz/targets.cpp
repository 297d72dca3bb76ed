#include "tests/fuzz/targets.h"

#include "base/bytes.h"

namespace ovi::bed {

const std::vector<NamedFuzzTarget>& FuzzTargets() {
  static const std::vector<NamedFuzzTarget> targets = {
      {"forms", FormsPackageTarget},
      {"expression", ExpressionTarget},
      {"config", ConfigStringTarget},
      {"setup_data", SetupDataTarget},
      {"nvar", NvarTarget},
      {"variables", VariablesTarget},
      {"signatures", SignatureListTarget},
      {"image", ImageTarget},
      {"capsule", CapsuleTarget},
      {"zip", ZipTarget},
      {"index", IndexTarget},
      {"dns", DnsTarget},
      {"http", HttpTarget},
      {"pppoe", PppoeTarget},
  };
  return targets;
}

Bytes JoinPieces(std::initializer_list<Bytes> pieces) {
  ByteWriter out;
  for (const Bytes& piece : pieces) out.U16(static_cast<uint16_t>(piece.size())).Append(piece);
  return out.Finish();
}

std::vector<Bytes> SplitPieces(ByteSpan input) {
  std::vector<Bytes> pieces;
  for (ByteReader in(input); !in.AtEnd();) {
    const size_t size = in.U16();
    pieces.push_back(ToVector(in.Take(std::min(size, in.remaining()))));
  }
  return pieces;
}

}  // namespace ovi::bed
