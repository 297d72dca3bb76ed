#include "gui/framework/font_table.h"

#include "gui/kit/typeface.h"
#include "tests/bed/bed.h"

namespace ovi {
namespace {

using FontTableTest = bed::BedTest;

TEST_F(FontTableTest, UsesTheBuiltInFontOutsideARun) {
  FontTable& fonts = GuiGetFontTable();
  const kit::Typeface* built_in = fonts.Find(&kBoldFont);
  ASSERT_NE(built_in, nullptr);
  EXPECT_TRUE(built_in->HasGlyph(U'Ж'));
  const bed::Holdings before = bed::CurrentHoldings();

  LoadFvDataFiles();
  EXPECT_EQ(fonts.Find(nullptr), fonts.Find(&kRegularFont));
  EXPECT_NE(fonts.Find(nullptr), fonts.Find(&kBoldFont));
  // A font that no drawing has asked for is not read.
  EXPECT_EQ(fonts.size(), 2u);
  EXPECT_TRUE(fonts.Find(&kCondensedFont)->HasGlyph(U'한'));
  EXPECT_EQ(fonts.size(), 3u);

  ReleaseFvDataFiles();
  EXPECT_EQ(fonts.Find(nullptr), built_in);
  EXPECT_EQ(bed::CurrentHoldings(), before);
}

TEST_F(FontTableTest, SkipsMissingAndDamagedFiles) {
  bed::RemoveVolumeFile(kRegularFont);
  bed::SetVolumeFile(kBoldFont, Bytes(100, 7));
  LoadFvDataFiles();
  // Whatever is asked for, the first font that there is.
  EXPECT_EQ(GuiGetFontTable().Find(&kBoldFont), GuiGetFontTable().Find(&kCondensedFont));
  EXPECT_EQ(GuiGetFontTable().Find(&kRegularFont), GuiGetFontTable().Find(nullptr));
  EXPECT_EQ(GuiGetFontTable().size(), 1u);
  EXPECT_TRUE(GuiGetFontTable().Find(nullptr)->HasGlyph(U'한'));
}

}  // namespace
}  // namespace ovi
