import io
import random
import zipfile

import pytest
from pppoe_peer import OWN_ADDRESS, PppoePeer

ACCOUNT = "subscriber-with-a-name-of-forty-letters."
IMAGE = random.Random(1).randbytes(300_000)


def archive():
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w", zipfile.ZIP_DEFLATED) as writer:
        writer.writestr("NEW.CAP", IMAGE)
    return packed.getvalue()


# The concentrator offers the board's own service, or only one without a name as it comes, or only another.
@pytest.mark.parametrize(
    "options, services, wrong_password_gives",
    [
        pytest.param(f"require-pap ms-dns {OWN_ADDRESS}", ["BIOS"], "Invalid Parameter", id="pap"),
        pytest.param("require-chap require-mschap-v2 require-eap", [], "Invalid Parameter", id="chap-without-dns"),
        pytest.param(f"noauth nomagic default-mru +ipv6 ms-dns {OWN_ADDRESS}", ["isp"], "Success", id="open"),
    ],
)
def test_the_link_comes_up_against_pppd_and_carries_a_download(machine, options, services, wrong_password_gives):
    with PppoePeer(machine, options, ACCOUNT, "Right-Secret", {"image.zip": archive()}, services) as peer:
        machine.plug_card("pppoe_dialer")
        machine.power_on()
        machine.wait_serial("second attempt: ")
        machine.wait_serial("\n")
        assert f"first attempt: {wrong_password_gives}" in machine.serial_log(), peer.log()
        assert "second attempt: Success" in machine.serial_log(), peer.log() + machine.debug_log()
        machine.wait_serial(f"fetched NEW.CAP, sum {sum(IMAGE)}")
        assert f"DNS {OWN_ADDRESS if 'ms-dns' in options else '0.0.0.0'}\n" in machine.debug_log()
        assert f'PPPoE service: "{"BIOS" if "BIOS" in services else ""}"' in machine.debug_log()
        assert "Secret" not in machine.debug_log() and ACCOUNT not in machine.debug_log()
