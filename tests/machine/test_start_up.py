import re

from virtual_board import ROOT

LANGUAGES = ["en-US", "fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES", "ru-RU", "ko-KR"]


def test_the_driver_replaces_the_browser_and_serves_its_strings_in_nine_languages(machine):
    machine.plug_card("start_up_probe")
    machine.power_on()
    machine.wait_serial("browser 1, state 1")
    for language in LANGUAGES:
        source = (ROOT / f"resources/strings/{language}.txt").read_text(encoding="utf-8")
        name = re.search(r'LanguageName "(.*)"', source)[1]
        machine.wait_serial(f"{language}={name.encode('utf-16-be').hex()};")
