from PIL import Image
from virtual_board import ROOT


def test_the_firmware_draws_the_kit_scene_exactly_as_the_test_bed_does(machine):
    """The firmware has its own builds of FreeType, libpng and zlib, and its own C runtime."""
    expected = Image.open(ROOT / "tests/pictures/kit_scene.png").convert("RGB")
    machine.plug_usb({name: ROOT / "tests/image/samples" / name for name in ("hues.jpg", "8_bit.bmp")})
    machine.plug_card("kit_scene")
    machine.power_on()
    corner = (0, 0, *expected.size)
    machine.wait(lambda: machine.screenshot().crop(corner).tobytes() == expected.tobytes(), "the scene", pause=0.2)
