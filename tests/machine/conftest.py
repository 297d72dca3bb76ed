import sys
from pathlib import Path

import pytest

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools"))

from machine import Machine  # noqa: E402
from update_network import UpdateNetwork  # noqa: E402


@pytest.fixture
def machine(tmp_path, request):
    """A factory-fresh board, switched off. Its last screen is left in build/pictures/machine/."""
    board = Machine(tmp_path)
    yield board
    try:
        if board.is_on():
            board.save_screenshot(request.node.name)
    finally:
        board.power_off()


@pytest.fixture
def network(machine):
    """Plugs the board into a network whose DHCP, name and web servers run, and offer no update yet."""
    with UpdateNetwork(machine.folder / "network") as lan:
        machine.board.network = lan.netdev
        machine.inherited_files.append(lan.cable)
        lan.start_dnsmasq()
        lan.start_nginx()
        yield lan
