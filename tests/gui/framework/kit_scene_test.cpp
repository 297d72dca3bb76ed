/*
 * Puts the sample images on a drive, draws the scene into an off-screen surface and compares it
 * with a stored picture.
 */
#include "tests/gui/framework/kit_scene.h"

#include "gui/framework/surface.h"
#include "tests/bed/bed.h"
#include "tests/image/samples.h"

namespace ovi {
namespace {

using KitSceneTest = bed::BedTest;

TEST_F(KitSceneTest, MatchesItsPicture) {
  bed::InstallBoard();
  bed::Drive& drive = bed::Drive::Attach();
  for (const char* name : {"hues.jpg", "8_bit.bmp"}) drive.Put(Format(u"\\%a", name), ReadSample(name));

  Surface surface(kKitSceneWidth, kKitSceneHeight);
  DrawKitScene(surface.canvas());
  bed::Picture picture{kKitSceneWidth, kKitSceneHeight};
  // Alpha is cleared from the drawn pixels, so that colour alone is compared.
  for (const kit::Pixel pixel : surface.pixels()) picture.pixels.push_back(kit::WithAlpha(pixel, 0));
  EXPECT_TRUE(bed::MatchesPicture("kit_scene", picture));
}

}  // namespace
}  // namespace ovi
