#include <gtest/gtest.h>

#include "base/boxed.h"
#include "base/bytes.h"
#include "base/containers.h"
#include "base/device_path.h"
#include "base/format.h"
#include "base/ref.h"
#include "base/short_bytes.h"
#include "base/stable_list.h"
#include "base/text.h"

namespace ovi {
namespace {

TEST(ByteReader, StaysFailedAfterAReadThatDoesNotFit) {
  const Bytes bytes = {0x34, 0x12, 0x56, 0x78, 0x9A};
  ByteReader in(bytes);
  EXPECT_EQ(in.U16(), 0x1234);
  EXPECT_EQ(in.U32(), 0u);
  EXPECT_EQ(in.Seek(0).U8(), 0);
  EXPECT_TRUE(in.Failed() && in.AtEnd());

  EXPECT_TRUE(ByteReader(bytes).Skip(1).Skip(SIZE_MAX).Failed());
  EXPECT_EQ(ReadAt<uint16_t>(bytes, 3), 0x9A78);
  EXPECT_FALSE(ReadAt<uint16_t>(bytes, 4));
}

TEST(ByteReader, WantsATerminatorWhereAFieldDoesNot) {
  const Bytes bytes = {'a', 0, 'b', 0, 'c'};
  ByteReader in(bytes);
  EXPECT_EQ(in.TerminatedUtf16(), u"");
  EXPECT_TRUE(in.Failed());
  EXPECT_EQ(Utf16InField(bytes), u"ab");

  const Bytes texts = {'a', 0, 0, 0, 'b', 0};
  ByteReader skipping(texts);
  EXPECT_EQ(skipping.SkipTerminatedUtf16().position(), 4u);
  EXPECT_TRUE(skipping.SkipTerminatedUtf16().Failed());
}

TEST(Format, Converts) {
  const std::pair<std::string, std::string> cases[] = {
      {Format("%d %d %u", -15, INT64_MIN, UINT64_MAX), "-15 -9223372036854775808 18446744073709551615"},
      {Format("%04x %X %x", 0xAB, 0xABu, int16_t{-1}), "00ab AB ffff"},
      {Format("[%4d] [%-4d] [%04d] [%+d] [%*d]", 7, 7, -7, 7, 3, 7), "[   7] [7   ] [-007] [+7] [  7]"},
      {Format("%s %a %.2s %c 5%%", u"wide", "narrow", u"cut", u'x'), "wide narrow cu x 5%"},
      {Format("%r, %r", Status::NotFound, Status::Success), "Not Found, Success"},
      {Format("%g", MakeGuid("8be4df61-93CA-11D2-AA0D-00E098032B8C")), "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"},
      {Format("%s and %s %q%", 12), "12 and  %q%"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(StrToNumber, StopsAtTheFirstCharacterOutsideTheBase) {
  EXPECT_EQ(StrToNumber(u"-12", NumberBase::SignedDecimal), static_cast<uint64_t>(-12));
  EXPECT_EQ(StrToNumber(u"-12", NumberBase::Decimal), 0u);
  EXPECT_EQ(StrToNumber(u"12f", NumberBase::Decimal), 12u);
  EXPECT_EQ(StrToNumber(u"1fG", NumberBase::Hexadecimal), 31u);
}

TEST(DevicePath, RefusesMalformedNodes) {
  const Bytes cases[] = {
      {},
      {1, 1, 6, 0, 0, 0},                    // no end node
      {1, 1, 0, 0, 0x7F, 0xFF, 4, 0},        // a node of no length
      {1, 1, 3, 0, 0x7F, 0xFF, 4, 0},        // shorter than its header
      {1, 1, 60, 0, 0, 0, 0x7F, 0xFF, 4, 0}  // past the end
  };
  for (const Bytes& bytes : cases) EXPECT_FALSE(DevicePath::Parse(bytes));
}

TEST(DevicePath, ComesApartAsItWasPutTogether) {
  const DevicePath controller = DevicePath().With(efi::path::kPci, Bytes{0, 3});
  const DevicePath file = controller.WithFile(u"\\A.EFI");
  EXPECT_EQ(DevicePath::Parse(file.bytes()), file);
  EXPECT_EQ(Utf16InField(file.Find(efi::path::kFilePath)->data), u"\\A.EFI");
  EXPECT_EQ(file.First(1), controller);
  EXPECT_EQ(controller.With(file.After(1)), file);
  EXPECT_TRUE(file.StartsWith(controller));
  EXPECT_FALSE(controller.StartsWith(file));
}

TEST(Weak, IsNullBeforeTheDestructorRuns) {
  struct Node : RefCounted {
    ~Node() override {
      const Ref<Node> passing(this);
      EXPECT_FALSE(self);
    }
    Weak<Node> self;
  };
  Ref<Node> owner = MakeRef<Node>();
  owner->self = owner;
  std::vector<Weak<Node>> pointers(3, owner);
  pointers.erase(pointers.begin() + 1);
  EXPECT_EQ(pointers[1].get(), owner.get());
  owner = nullptr;
  for (const Weak<Node>& pointer : pointers) EXPECT_FALSE(pointer);
}

// The tables hand out pointers to their records for a whole setup run, so a record must stay where it was put.
TEST(StableList, KeepsElementsInPlaceAndDestroysEachOnce) {
  constexpr size_t kBlock = 4;
  constexpr int kCount = 3 * kBlock + 1;
  int alive = 0;
  struct Counted {
    Counted(int value, int& alive) : value(value), alive(alive) { ++alive; }
    ~Counted() { --alive; }
    int value;
    int& alive;
  };
  StableList<Counted, kBlock> list;
  std::vector<const Counted*> addresses;
  addresses.reserve(kCount);
  for (int value = 0; value < kCount; ++value) addresses.push_back(&list.emplace_back(value, alive));
  EXPECT_EQ(alive, kCount);
  int expected = 0;
  for (const Counted& element : list) {
    EXPECT_EQ(&element, addresses[static_cast<size_t>(expected)]);
    EXPECT_EQ(element.value, expected++);
  }
  EXPECT_EQ(expected, kCount);

  // Taking back the last elements, past a block's end, leaves their places to the next ones.
  constexpr size_t kKept = kBlock + 1;
  list.truncate(kKept);
  EXPECT_EQ(std::pair(list.size(), alive), std::pair(kKept, static_cast<int>(kKept)));
  for (size_t position = kKept; position < kCount; ++position) {
    EXPECT_EQ(&list.emplace_back(static_cast<int>(position), alive), addresses[position]);
  }
  EXPECT_EQ(list[kKept].value, static_cast<int>(kKept));
  EXPECT_EQ(alive, kCount);

  StableList<Counted, kBlock> moved = std::move(list);
  EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): a moved list is left empty.
  EXPECT_EQ(&*moved.begin(), addresses.front());
  list = std::move(moved);
  EXPECT_EQ(alive, kCount);
  list.clear();
  EXPECT_EQ(alive, 0);
}

// Equal keys must keep their order, strays or not; the tag tells them apart.
TEST(SortMostlySorted, SortsStablyWhateverTheOrder) {
  const std::vector<std::vector<int>> cases = {
      {},
      {1, 2, 2, 3},
      {1, 2, 0, 3, 4, 0, 5},     // A few strays, as references among numbered questions.
      {1, 3, 3, 2, 3, 2, 4, 3},  // Strays that equal kept elements, before and after them.
      {5, 4, 3, 2, 1, 1, 0},
      {2, 1},
  };
  for (const std::vector<int>& keys : cases) {
    std::vector<std::pair<int, size_t>> tagged;
    for (size_t position = 0; position < keys.size(); ++position) tagged.emplace_back(keys[position], position);
    const auto by_key = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::vector<std::pair<int, size_t>> expected = tagged;
    std::stable_sort(expected.begin(), expected.end(), by_key);
    SortMostlySorted(tagged, by_key);
    EXPECT_EQ(tagged, expected) << "with " << keys.size() << " keys starting " << (keys.empty() ? 0 : keys[0]);
  }
}

// Values on either side of the size kept in place, since the two are stored apart.
TEST(ShortBytes, KeepsItsValueThroughCopiesMovesAndFitting) {
  for (const size_t length : {size_t{0}, size_t{3}, ShortBytes::kInPlace, ShortBytes::kInPlace + 1, size_t{40}}) {
    Bytes value(length);
    for (size_t i = 0; i < length; ++i) value[i] = static_cast<uint8_t>(i + 1);
    ShortBytes original = value;
    EXPECT_EQ(ToVector(original), value) << length;

    ShortBytes copy = original;
    ShortBytes moved = std::move(original);
    EXPECT_TRUE(original.empty());  // NOLINT(bugprone-use-after-move): a moved value is left empty.
    EXPECT_EQ(copy, moved) << length;
    copy = ByteSpan(copy).first(length / 2);  // From its own bytes.
    EXPECT_EQ(ToVector(copy), Bytes(value.begin(), value.begin() + static_cast<ptrdiff_t>(length / 2))) << length;
    moved = std::move(copy);
    EXPECT_EQ(moved.size(), length / 2);

    Bytes widened = value;
    widened.resize(length + 5);
    EXPECT_EQ(ToVector(ShortBytes::Fitted(value, length + 5)), widened) << length;
    EXPECT_EQ(ToVector(ShortBytes::Fitted(value, 1)), Bytes(1, length == 0 ? 0 : 1)) << length;
  }
}

TEST(Boxed, CopiesItsValueAndStartsEmpty) {
  Boxed<std::vector<int>> original;
  EXPECT_FALSE(original);
  original = std::vector{1, 2};
  Boxed<std::vector<int>> copy = original;
  original = std::vector{3};
  ASSERT_TRUE(copy);
  EXPECT_EQ(*copy, (std::vector{1, 2}));
  EXPECT_EQ(original->size(), 1u);
}

}  // namespace
}  // namespace ovi
