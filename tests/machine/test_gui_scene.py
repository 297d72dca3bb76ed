from PIL import Image, ImageChops

BACKGROUND, SQUARE, DOT = (0x20, 0x20, 0x40), (0, 0xFF, 0), (0xFF, 0, 0)
SWING = (0, 0, 1024, 40)
BELOW_SWING = (0, 40, 1024, 768)


def drawn_on(picture):
    """The box around all that is not background."""
    return ImageChops.difference(picture, Image.new("RGB", picture.size, BACKGROUND)).getbbox()


def test_an_animation_runs_the_cursor_follows_the_tablet_and_a_click_lands_at_its_tip(machine):
    machine.plug_card("gui_scene")
    machine.power_on()
    machine.wait(lambda: machine.screenshot().getpixel((1000, 700)) == BACKGROUND, "the scene")

    places = set()
    machine.wait(lambda: places.add(drawn_on(machine.screenshot().crop(SWING))) or len(places) > 3, "the swing")
    machine.press("spc")
    swing = machine.screenshot().crop(SWING)
    assert swing.crop(drawn_on(swing)).getcolors() == [(40 * 40, SQUARE)], "the square has left a trail"

    def cursor_is_at(x, y):
        box = drawn_on(machine.screenshot().crop(BELOW_SWING))
        return box and abs(box[0] - x) <= 2 and abs(box[1] + BELOW_SWING[1] - y) <= 2 and box[2] - box[0] <= 32

    for place in (100, 600), (900, 200):
        machine.move(*place)
        machine.wait(lambda: cursor_is_at(*place), f"the cursor at {place}")

    machine.click(333, 444)
    machine.move(1000, 10)
    machine.wait(lambda: drawn_on(machine.screenshot().crop(BELOW_SWING)) == (329, 400, 338, 409), "the dot alone")
    assert machine.screenshot().getpixel((333, 444)) == DOT
