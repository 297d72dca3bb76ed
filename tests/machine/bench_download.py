"""What the online update's download costs in time and memory, from "OK" to the unzipped image.

Not a test, so pytest takes it only by name: python3 -m pytest -q -s tests/machine/bench_download.py"""

import random
import re
import time

from connection_popup import DHCP, INTERNET_BUTTON, answer, choose_type, dismiss
from flash_utility import NEXT_VERSION, open_utility
from update_network import archive_path, release_files
from virtual_board import MIB

SIZES = [1 * MIB, 4 * MIB, 16 * MIB]


def test_download_cost(machine, network):
    machine.enable_network()
    machine.plug_card("memory_probe_driver")
    open_utility(machine)
    for size in SIZES:
        # Random bytes hardly shrink, so the archive is as large as the image. Zeroes keep `zip` from merely storing it.
        image = random.Random(size).randbytes(size - size // 256).ljust(size, b"\0")
        release = release_files(NEXT_VERSION, image)
        network.publish(release)
        if size == SIZES[0]:
            choose_type(machine, DHCP)
        else:
            machine.click(*INTERNET_BUTTON, wait=False)  # The connection is still open.
        start = len(machine.debug_log())
        answer(machine, "Latest BIOS file")
        began = time.monotonic()
        machine.wait(lambda: "Check CRC32 ok" in machine.debug_log()[start:], "the image", patience=600)
        seconds = time.monotonic() - began
        dismiss(machine, "not a UEFI BIOS")

        free = [[int(n) for n in pair] for pair in re.findall(r"free (\d+) (\d+)", machine.debug_log()[start:])]
        peak = free[0][0] - min(after for _, after in free)
        archive = len(release[archive_path(NEXT_VERSION)])
        print(
            f"\n{archive / MIB:4.1f} MiB archive: {seconds:5.1f} s, {seconds * MIB / archive:.2f} s per MiB; "
            f"{peak / MIB:.1f} MiB of memory (limit {(3 * archive + size) / MIB:.1f})",
            end="",
        )
