import re
import struct

from virtual_board import FIRMWARE, ROOT

LANGUAGES = ["en-US", "fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES", "ru-RU", "ko-KR"]


def test_the_driver_is_a_64_bit_boot_service_image_that_imports_nothing():
    coff_header_size, pe32_plus, boot_service_driver, descriptor_size = 24, 0x20B, 11, 20
    image = (FIRMWARE / "setup.efi").read_bytes()
    (header,) = struct.unpack_from("<I", image, 0x3C)
    magic, subsystem, import_table_size = struct.unpack_from("<H66xH54xI", image, header + coff_header_size)
    assert image[header : header + 4] == b"PE\0\0"
    assert (magic, subsystem) == (pe32_plus, boot_service_driver)
    assert import_table_size < 2 * descriptor_size, "the table has room for more than its terminator"


def test_the_driver_replaces_the_browser_and_serves_its_strings_in_nine_languages(machine):
    machine.plug_card("start_up_probe")
    machine.power_on()
    machine.wait_serial("browser 1, state 1")
    for language in LANGUAGES:
        source = (ROOT / f"resources/strings/{language}.txt").read_text(encoding="utf-8")
        name = re.search(r'LanguageName "(.*)"', source)[1]
        machine.wait_serial(f"{language}={name.encode('utf-16-be').hex()};")
