"""The forms of the firmware's own drivers, under the graphical pages."""

from advanced_page import FORM, POPUP, enter_setup, open_tab, save_and_reset

VALUE_COLUMN = 700
OUT_OF_THE_WAY = (5, 700)  # The cursor would hide letters from the reader.
ROWS = (0, 140, 840, 577)  # below the row that leads back, which repeats the titles
BOX_BLUE = (0, 0, 0x98)
NETWORK_CARD = "525400123456"


def click(machine, *texts):
    for text in texts:
        machine.click_text(text, ROWS)
        machine.move(*OUT_OF_THE_WAY)


def enter(machine, prompt, text):
    machine.click(VALUE_COLUMN, machine.wait_text(prompt, ROWS)[1])
    machine.type(text)
    machine.press("ret")


def wait_for_list(machine):
    machine.wait_text("Remove Boot Options", FORM)


def leave(machine, picture, shown, depth=1):
    machine.wait_text(shown, ROWS)
    machine.save_screenshot(f"firmware_{picture}")
    machine.press(*["esc"] * depth)
    wait_for_list(machine)


def secure_boot(machine):
    click(machine, "Secure Boot Configuration")
    machine.wait_text("Standard Mode", ROWS)
    machine.press("down", "ret", "down", "ret")
    click(machine, "Custom Secure Boot Options", "DBX Options", "Enroll Signature")
    # The file chooser is a form set of its own, and the driver asks for it with a call that cannot be nested.
    click(machine, "Enroll Signature Using File")
    machine.wait_text("SendForm Unsupported", POPUP)
    machine.press("ret")
    leave(machine, "secure_boot", "Signature GUID", 4)


def ram_disk(machine):
    _, place = machine.wait_text("RAM Disk Configuration", ROWS)
    click(machine, "RAM Disk Configuration", "Create raw")
    machine.wait_text("Size (Hex)", ROWS)
    machine.press("down", "down", "ret")
    leave(machine, "ram_disk", "RAM Disk 0")
    assert machine.wait_text("RAM Disk Configuration", ROWS)[1] == place, "an update has moved the form set"


def certificates(machine):
    click(machine, "Tls Auth Configuration", "Server CA Configuration", "Enroll Cert")
    leave(machine, "certificates", "Cert GUID", 3)


def platform(machine):
    # Its driver refuses the varstore that its own form declares.
    click(machine, "Platform Configuration", "Commit Changes and Exit")
    machine.wait_text("ERROR", POPUP)
    machine.press("ret")
    leave(machine, "platform", "Change Preferred Resolution")


def health(machine):
    click(machine, "Driver Health Manager")
    leave(machine, "health", "Mirror Volume")


def iscsi(machine):
    click(machine, "iSCSI Configuration")
    enter(machine, "Initiator Name", "iqn.2026-01.a")
    click(machine, "Add an Attempt", "MAC 52:54:00:12:34:56")
    # The driver fills the form while a link is followed, which has no varstore of its own.
    machine.wait_text("1000", ROWS)
    machine.press("end", "up", "ret", "esc")
    leave(machine, "iscsi", "Attempt 1")


def ipv4(machine):
    click(machine, "IPv4 Network Configuration")
    machine.wait_text("Configured", ROWS)
    machine.press("down", "ret")
    enter(machine, "Local IP Address", "999.1.1.1")
    machine.wait(lambda: BOX_BLUE in machine.screenshot().getdata(), "the driver's own box", pause=0.2)
    machine.press("ret", wait=False)
    machine.wait(lambda: BOX_BLUE not in machine.screenshot().getdata(), "that box to go", pause=0.2)
    machine.press("up", "up", "ret")
    leave(machine, "ipv4", "Save Changes and Exit")


def ipv6(machine):
    click(machine, "IPv6 Network Configuration", "Enter Configuration Menu")
    leave(machine, "ipv6", "DAD Transmit Count", 2)


def vlan(machine):
    # A new VLAN restarts the network drivers, whose form sets go and come again.
    click(machine, "VLAN Configuration", "Enter Configuration Menu")
    enter(machine, "Priority", "3")
    machine.press("up", "7", "ret")
    click(machine, "Add VLAN")
    leave(machine, "vlan", "VLAN ID: 7, Priority:3", 2)


def test_every_form_set_opens_takes_its_edits_and_saves(machine):
    machine.enable_network()
    machine.power_on()
    enter_setup(machine)
    open_tab(machine, "Advanced", "Trusted Computing")
    machine.press("end")
    wait_for_list(machine)
    for visit in (secure_boot, ram_disk, certificates, platform, health, iscsi, ipv4, ipv6, vlan):
        visit(machine)
    save_and_reset(machine)

    assert machine.nvram.get("I_NAME").startswith(b"iqn.2026-01.a")
    assert machine.nvram.get("AttemptOrder") == b"\1"
    assert machine.nvram.get(NETWORK_CARD + "\\0007")
