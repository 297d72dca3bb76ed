// A user who presses, clicks and drags at random, on machines whose firmware now and then fails a call.
// OVI_RANDOM_MOVES and OVI_RANDOM_SEED make the run longer or another one; tools/fuzz uses them.
#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <random>

#include "tests/gui/frontend/setup_fixture.h"
#include "tests/net/fake_network.h"

namespace ovi::bed {
namespace {

using efi::ScanCode;

constexpr size_t kMovesPerMachine = 1000;
constexpr unsigned kHangSeconds = 300;

size_t Setting(const char* name, size_t usual) {
  const char* value = std::getenv(name);
  return value ? std::strtoull(value, nullptr, 10) : usual;
}

class RandomUser {
 public:
  explicit RandomUser(size_t seed) : random_(seed) {}

  // Until the machine resets or halts. Leaving setup starts a loader that returns, which leads back into setup.
  void Live(size_t& moves, size_t last_move) {
    Drive::Attach({.bus = Bus::Sata}).Put(kDefaultLoader, Program("loader"));
    Drive& stick = Drive::Attach({.label = u"STICK"});
    for (const char16_t* file : {u"\\EMPTY.CAP", u"\\FOLDER\\OTHER.CAP", u"\\BROKEN.CMO"})
      stick.Put(file, Bytes(Below(99)));
    FakeNetwork::Attach();
    EnterSetup();
    if (Below(2)) SetFaultRule([this](Call) { return Below(100) ? Status::Success : Status::DeviceError; });

    for (; moves < last_move && !Halted() && !ResetSeen(); ++moves) {
      alarm(kHangSeconds);
      Move();
      const auto responds = [] { return !KeyIsQueued() || Halted() || ResetSeen(); };
      ASSERT_TRUE(RunUntil(responds, Seconds(120))) << "it takes no more keys";
    }
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
  }

 private:
  size_t Below(size_t bound) { return random_() % bound; }
  int AnyX() { return static_cast<int>(Below(Screen().width)); }
  int AnyY() { return static_cast<int>(Below(Screen().height)); }

  template <typename T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

  void ClickAnyText() {
    const Texts texts = InSetup() ? ShownTexts() : Texts();
    if (!texts.empty()) ClickText(texts[Below(texts.size())]);
  }

  void Move() {
    using enum ScanCode;
    const std::function<void()> moves[] = {
        [this] {
          Press(OneOf({Up, Down, Down, Down, Left, Right, Right}));
        },
        [this] {
          Press(OneOf({Up, Down, Down, Down, PageUp, PageDown, Home, End}));
        },
        [this] {
          Press(OneOf<Key>({u'\r', u'\r', u'\r', u'\t', {u'\t', efi::kLeftShift}, Escape}));
        },
        [this] {
          Press(OneOf({u'+', u'-', u' ', u'\b', u'0', u'7', u'9', u'a', u'F', u'\\'}));
        },
        [this] {
          Press(Below(3) ? Key(u'\r')
                         : OneOf<Key>({F1, F2, {F2, efi::kLeftControl}, F3, F5, F6, F7, F8, F10, F12, Delete}));
        },
        [this] { ClickAnyText(); },
        [this] { ClickAnyText(); },
        [this] { Click(AnyX(), AnyY(), Below(8) ? Button::Left : Button::Right); },
        [this] {
          Below(2) ? Drag(AnyX(), AnyY(), AnyX(), AnyY()) : TurnWheel(OneOf({-3, 1}));
        },
    };
    moves[Below(std::size(moves))]();
  }

  std::mt19937 random_;
};

TEST_F(BedTest, ARandomUserCausesNoCrashHangOrLeak) {
  // Each machine is a process of its own.
  auto& moves =
      *static_cast<size_t*>(mmap(nullptr, sizeof(size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const size_t wanted = Setting("OVI_RANDOM_MOVES", 200);
  for (size_t seed = Setting("OVI_RANDOM_SEED", 1); moves < wanted && !HasFailure(); ++seed) {
    SCOPED_TRACE(Format("OVI_RANDOM_SEED=%u", seed));
    OnAnotherMachine([&] { RandomUser(seed).Live(moves, std::min(wanted, moves + kMovesPerMachine)); });
  }
  std::printf("Done %zu moves\n", moves);
}

}  // namespace
}  // namespace ovi::bed
