"""The online update over the firmware's own network stack, against servers that others wrote."""

import signal

from connection_popup import (
    DHCP,
    FIXED_IP,
    INTERNET_BUTTON,
    INTERNET_METHOD,
    OK_OF_A_FORM,
    PPPOE,
    answer,
    choose_type,
    dismiss,
)
from flash_utility import (
    MESSAGE_BOX,
    NEXT_VERSION,
    RUNNING_FIRMWARE,
    VERSION,
    open_utility,
    pack_capsule,
    part_after_flashing,
)
from pppoe_peer import OWN_ADDRESS, PppoePeer
from update_network import GATEWAY, INDEX_PATHS, LEASED_ADDRESS, MODEL, NAME_SERVER, archive_path, release_files

ARCHIVE = archive_path(NEXT_VERSION)
PROGRESS_BAR = (300, 465, 700, 466)


def wait_for_progress(machine):
    def bar_is_part_full():
        colours = machine.screenshot().crop(PROGRESS_BAR).getcolors()
        return len(colours) == 2 and any(red > 200 for _, (red, _, _) in colours)

    machine.wait(bar_is_part_full, "the download's bar")


def flash_and_check(machine, capsule, boot=2):
    answer(machine, f"Ver. {NEXT_VERSION}")
    machine.wait_for_boot(boot)
    assert machine.board.flash_part.read_bytes() == part_after_flashing(capsule)


def check_copy_and_running_version(machine, capsule):
    assert machine.usb_files(machine.board.usb_drives[0]) == {f"{MODEL}-{NEXT_VERSION}.CAP": capsule}
    machine.power_off()
    open_utility(machine)
    assert NEXT_VERSION in str(machine.screen_text(RUNNING_FIRMWARE))


def test_a_fresh_board_switches_its_network_on_and_updates_by_dhcp(machine, network):
    capsule = pack_capsule(machine)
    network.publish(release_files(NEXT_VERSION, capsule))
    # Slow enough for the bar to be seen; and the index's connection is gone when the download begins.
    network.start_nginx("limit_rate 200k; keepalive_timeout 0;")
    machine.plug_usb()
    open_utility(machine)
    machine.click(*INTERNET_BUTTON)
    answer(machine, "enables the network-related items")
    machine.wait_for_boot(2)
    assert "DHCPDISCOVER" not in (network.folder / "dnsmasq.log").read_text()

    machine.wait_text("update method", MESSAGE_BOX)
    for place in (INTERNET_METHOD, INTERNET_METHOD, DHCP):
        machine.click(*place)
    machine.press("ret", wait=False)
    answer(machine, "Latest BIOS file")
    wait_for_progress(machine)
    machine.save_screenshot("online_download")
    flash_and_check(machine, capsule, boot=3)
    assert network.requests() == [(LEASED_ADDRESS, path, "200") for path in (INDEX_PATHS[0], ARCHIVE)]
    check_copy_and_running_version(machine, capsule)


def test_an_update_by_fixed_ip(machine, network):
    capsule = pack_capsule(machine)
    network.publish(release_files(NEXT_VERSION, capsule))
    network.start_dnsmasq(dhcp=False)
    machine.enable_network()
    machine.plug_usb()
    open_utility(machine)
    choose_type(machine, FIXED_IP)
    for octet in f"10.0.2.77.255.255.255.0.{GATEWAY}.{NAME_SERVER}".split("."):
        machine.press(*octet, "tab")
    machine.click(*OK_OF_A_FORM, wait=False)
    answer(machine, "Latest BIOS file")
    flash_and_check(machine, capsule)
    assert network.requests() == [("10.0.2.77", path, "200") for path in (INDEX_PATHS[0], ARCHIVE)]
    check_copy_and_running_version(machine, capsule)


def test_each_failure_ends_in_its_message_and_leaves_the_board_as_it_was(machine, network):
    def connect():
        choose_type(machine, DHCP)

    def download():
        connect()
        answer(machine, "Latest BIOS file")

    def ends_in(message, cause):
        nonlocal log_read
        dismiss(machine, message)
        log = machine.debug_log()
        assert cause in log[log_read:], log[log_read:]
        log_read = len(log)

    log_read = 0
    release = release_files(NEXT_VERSION, pack_capsule(machine))
    before = machine.board.flash_part.read_bytes()
    machine.enable_network()
    usb = machine.plug_usb()
    open_utility(machine)

    network.start_dnsmasq(dhcp=False)
    connect()
    ends_in("Connection Failed", "Cable_Init timeout fail")

    network.start_dnsmasq(knows_update_hosts=False)
    connect()
    ends_in("Connection Failed", "Cable_Init start success")
    assert "NXDOMAIN" in (network.folder / "dnsmasq.log").read_text()

    network.start_dnsmasq()
    connect()
    ends_in("File not found", "Protocol Error")
    assert network.requests() == [(LEASED_ADDRESS, INDEX_PATHS[0], "404")]

    network.publish(release)
    network.servers["nginx"].send_signal(signal.SIGSTOP)
    connect()
    ends_in("File not found", "HTTP Receive Fail: Time")

    network.start_nginx("limit_rate 20k;")
    download()
    wait_for_progress(machine)
    network.stop("nginx")
    ends_in("File not found", "HTTP_RecieveFile Fail")

    # Every byte comes within the time limit of a receive; the pace of the whole is what ends it.
    network.start_nginx(r"location ~ \.zip$ { limit_rate 10; }")
    download()
    ends_in("File not found", "Transfer stalled")

    crc_offset = 14
    damaged = bytearray(release[ARCHIVE])
    damaged[crc_offset] ^= 1
    network.publish(release | {ARCHIVE: damaged})
    network.start_nginx()
    download()
    ends_in("File not found", "File Unzip fail")

    network.publish(release_files(VERSION, b"the running release"))
    connect()
    dismiss(machine, "already up to date")

    assert machine.board.flash_part.read_bytes() == before
    assert machine.usb_files(usb) == {}
    machine.press("esc")
    answer(machine, "want to leave")
    machine.wait_text("System Language")


def test_over_pppoe_a_wrong_password_fails_and_the_second_try_updates(machine):
    capsule = pack_capsule(machine)
    options = f"require-chap ms-dns {OWN_ADDRESS}"
    with PppoePeer(machine, options, "ann@isp", "Right-Secret", release_files(NEXT_VERSION, capsule)):
        open_utility(machine)
        choose_type(machine, PPPOE)
        machine.type("ann@isp")
        machine.press("tab")
        machine.type("Wrong-Secret")
        machine.click(*OK_OF_A_FORM, wait=False)
        dismiss(machine, "Connection Failed")

        choose_type(machine, PPPOE)
        machine.press("tab")
        machine.type("Right-Secret")
        machine.click(*OK_OF_A_FORM, wait=False)
        answer(machine, "Latest BIOS file")
        flash_and_check(machine, capsule)
    assert "Secret" not in machine.debug_log()
