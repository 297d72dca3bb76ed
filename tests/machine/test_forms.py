PLATFORM_SETUP_CLASS = "93039971-8545-4B04-B45E-32EB8326040E"

# This varstore's driver answers only to another name than the one that its form declares, so no browser can read it.
UNREADABLE = "MainFormState"


def test_the_engine_loads_reads_and_routes_the_form_sets_of_the_firmwares_own_drivers(machine):
    machine.enable_network()
    machine.plug_card("forms_probe")
    machine.power_on()
    machine.wait(lambda: "probe done" in machine.debug_log(), "the probe's report")
    report = [line.removeprefix("probe ").split("|") for line in machine.debug_log().splitlines()]

    def rows(kind):
        return [row[1:] for row in report if row[0] == kind]

    assert rows("packages") == [[str(len(rows("formset")))]], "a forms package was taken for malformed"
    for title, class_guid, pages in rows("formset"):
        assert (int(pages) > 0) == (class_guid == PLATFORM_SETUP_CLASS), title

    variables = {name: outcome for name, *outcome in rows("variable") if name != UNREADABLE}
    assert {"SECUREBOOT_CONFIGURATION", "IP4_CONFIG2_IFR_NVDATA"} <= variables.keys()
    for name, outcome in variables.items():
        assert outcome == ["read", "Success", "same"], name

    # Each change to a list's languages is announced, which is what lets the engine hold them.
    (_, made, count, codes), (_, written, added, more), (_, removed, gone, _) = rows("strings")
    assert (made, written, removed) == ("Success", "Success", "Success")
    assert (int(count), int(added), int(gone)) == (len(codes.split(";")), 1, len(codes.split(";")) + 1)
    assert more == codes + ";xx-XX"

    # The card's ports and the slot's temperature after: insert, add a port, measure, insert anew, remove.
    assert rows("slot") == [["1", "40"], ["2", "40"], ["2", "41"], ["1", "41"], ["0", "41"]]
