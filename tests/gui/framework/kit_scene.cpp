/*
 * Paints one fixed picture from four groups of drawing calls: text cards, images, a clipped
 * gradient graph, and the verdict on a cut-off PNG. The entry point loads the data files, clears
 * the canvas, runs the groups in turn and releases the data. The groups share the canvas, the
 * global font table and the image cache. Rotation and clipping are set within a scope, so that the
 * next group starts from plain coordinates.
 */
#include "tests/gui/framework/kit_scene.h"

#include "base/format.h"
#include "gui/framework/font_table.h"
#include "gui/framework/image_cache.h"
#include "gui/framework/text_layout.h"
#include "gui/kit/image_decoder.h"
#include "gui/kit/path.h"
#include "resources/images/cursors.h"

namespace ovi {
namespace {

constexpr kit::Color kAccent = 0xFF1CECFE;
constexpr kit::Color kText = 0xFFE8EAED;

constexpr std::pair<std::u16string_view, std::u16string_view> kLanguages[] = {
    {u"English", u"Save configuration and reset?"},
    {u"Français", u"Enregistrer la configuration et redémarrer ?"},
    {u"Deutsch", u"Konfiguration speichern und neu starten?"},
    {u"Español", u"¿Guardar la configuración y reiniciar?"},
    {u"Русский", u"Сохранить настройки и перезагрузить?"},
    {u"繁體中文", u"要儲存設定並重新啟動嗎？"},
    {u"简体中文", u"是否保存设置并重启？"},
    {u"日本語", u"設定を保存して再起動しますか？"},
    {u"한국어", u"설정을 저장하고 재시작하시겠습니까?"},
};

void DrawLanguages(kit::Canvas& canvas) {
  const Guid fonts[] = {kRegularFont, kBoldFont, kCondensedFont};
  int index = 0;
  for (const auto& [name, question] : kLanguages) {
    // Columns are 208 apart and rows 100 apart: card 4 has column 1 and row 1, so it starts at
    // (224, 116). The ninth card ends at (624, 300), clear of the images below.
    const kit::Rect card = kit::ToRect(kit::IntRect::FromXYWH(16 + index % 3 * 208, 16 + index / 3 * 100, 192, 84));
    canvas.DrawRoundRect(card.Offset(0, 2), 8, {.anti_alias = true, .blur = {6}});
    canvas.DrawRoundRect(card, 8, {.color = 0xFF2B2C2D, .anti_alias = true});
    TextLayout layout;
    // The index moves on inside this call, after the card has been placed, so that each column
    // keeps one font.
    layout.SetText(Format(u"\x1B[;34;m%s \x1B[;45;m%s", name, question),
                   {.typeface = GuiGetFontTable().Find(&fonts[index++ % 3]), .text_size = 16});
    layout.SetSpacing(1, 4);
    layout.SetPlacement(VerticalPlacement::Center);
    layout.SetBox(card.Inset(10, 2));
    layout.DrawInBox(canvas);
  }
}

void DrawImages(kit::Canvas& canvas) {
  const auto draw = [&canvas](const kit::Bitmap* image, const kit::Rect& place, const kit::Paint& paint = {}) {
    if (image) canvas.DrawBitmapRect(*image, place, paint);
  };
  ImageCache& cache = GuiGetImageCache();
  const kit::Bitmap* jpeg = cache.LoadByPath("file://hues.jpg");
  draw(jpeg, {16, 330, 116, 390});
  draw(cache.LoadByPath("file://8_bit.bmp"), {16, 400, 116, 460});
  draw(cache.LoadById(kGuiImageFileGuid, ImageId::CursorArrow), {84, 370, 116, 402});
  draw(cache.LoadById(kGuiImageFileGuid, ImageId::CursorHand), {50, 410, 114, 474}, {.color = 0xA0000000});

  // Each colour row sums to 1, so white stays white, while pure red becomes a grey of about 76
  // (0.3 * 255).
  constexpr kit::ColorMatrix kGray = {.3, .6, .1, 0, 0, .3, .6, .1, 0, 0, .3, .6, .1, 0, 0, 0, 0, 0, 1, 0};
  const kit::Canvas::Scope scope(canvas);
  canvas.Rotate(-24, {200, 395});
  draw(jpeg, {140, 350, 240, 410}, {.color_matrix = &kGray});
  draw(jpeg, {165, 375, 265, 435}, {.color = 0x90000000});
  canvas.DrawText(u"24°", {145, 430}, {.color = kText, .typeface = GuiGetFontTable().Find(nullptr), .text_size = 18});
}

void DrawGraph(kit::Canvas& canvas) {
  constexpr kit::Point kCurve[] = {{300, 440}, {360, 420}, {420, 430}, {500, 360}, {560, 375}, {624, 340}};
  kit::Path area;
  area.MoveTo({300, 460});
  for (const kit::Point point : kCurve) area.LineTo(point);
  area.LineTo({624, 460});
  {
    const kit::Canvas::Scope scope(canvas);
    canvas.ClipPath(area);
    // The outer colour is the accent with alpha 0, so the tint fades without darkening. The corner
    // (300, 460) is 286 from the centre, past the radius of 280, and gets no tint.
    canvas.DrawRect({300, 330, 624, 460}, {.gradient = kit::RadialGradient{{560, 340}, 280, kAccent, 0x001CECFE}});
  }
  // Stroked after the scope has ended, as the clip would cut off the part of the line that lies
  // above the area.
  canvas.DrawPolyline(kCurve, {.color = kText, .anti_alias = true, .stroke_width = 2});
}

// libpng leaves a damaged file by longjmp, which in the firmware is our own.
void DrawRefusal(kit::Canvas& canvas) {
  // The signature is whole and the header chunk announces 13 bytes, but one follows, so the data
  // ends in the middle of the header.
  constexpr uint8_t kCutFile[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0};
  kit::MemoryStream stream(kCutFile);
  canvas.DrawText(kit::DecodeImage(stream).empty() ? u"damaged PNG refused" : u"damaged PNG accepted", {300, 345},
                  {.color = kText, .typeface = GuiGetFontTable().Find(nullptr), .text_size = 13});
}

}  // namespace

void DrawKitScene(kit::Canvas& canvas) {
  LoadFvDataFiles();
  const OpenImageFile images;
  canvas.DrawColor(0xFF1A1D20);
  DrawLanguages(canvas);
  DrawImages(canvas);
  DrawGraph(canvas);
  DrawRefusal(canvas);
  ReleaseFvDataFiles();
}

}  // namespace ovi
