/*
 * Checks how a hook chooses between its default and its registered functions, how colour sequences
 * are cut from a string and where a long trace is shortened.
 */
#include "core/support.h"

#include "core/hooks.h"
#include "core/status_codes.h"
#include "tests/bed/bed.h"

namespace ovi::bed {
namespace {

std::string calls;

TEST(Hooks, TheDefaultRunsOnlyUntilTheHookHasARow) {
  auto& hook = Hook<HookId::BootNow>();
  hook.SetDefault([] { calls += "default "; });
  CallHook<HookId::BootNow>();
  // An empty list is a row as well: the next call adds nothing, so "default " appears only once in
  // the result.
  hook.Register({});
  CallHook<HookId::BootNow>();
  hook.Register({[] { calls += "first "; }, [] { calls += "second"; }});
  CallHook<HookId::BootNow>();
  EXPECT_EQ(calls, "default first second");
}

TEST(Hooks, EveryFunctionRunsWhateverTheEarlierOnesAnswered) {
  // The second function assigns to `calls` instead of appending, so text left by an earlier test
  // is gone. Its false does not undo the true before it.
  Hook<HookId::ConsoleInReady>().Register({[] { return true; }, [] { return calls = "asked", false; }});
  EXPECT_TRUE(CallHook<HookId::ConsoleInReady>());
  EXPECT_EQ(calls, "asked");

  Hook<HookId::KeyToAction>().Register(
      {[](const KeyRecord&) { return BrowserAction{1}; }, [](const KeyRecord&) { return BrowserAction{2}; }});
  EXPECT_EQ(CallHook<HookId::KeyToAction>(KeyRecord{}), BrowserAction{2});
}

TEST(Support, StripsColourSequencesInBothForms) {
  EXPECT_EQ(StrStripAttributeEscapes(u"a\x1b[31mb\\x1b[0;1mc"), u"abc");
  EXPECT_EQ(StrStripAttributeEscapes(u"warm\x1b[31"), u"warm");
  EXPECT_EQ(StrStripAttributeEscapes(u"[m\\x1"), u"[m\\x1");
}

TEST_F(BedTest, ATraceThatIsTooLongEndsWithAMark) {
  const std::string longest(2006, 'x');
  DebugTrace(longest);
  EXPECT_EQ(DebugOutput(), longest);
  DebugTrace(longest + "y");
  // Of the 2007 characters 1978 are kept, and the mark adds 29, which makes 2007 again.
  EXPECT_EQ(DebugOutput().substr(longest.size()), std::string(1978, 'x') + "... DEBUG BUFFER OVERFLOW!!!\n");
}

}  // namespace
}  // namespace ovi::bed
