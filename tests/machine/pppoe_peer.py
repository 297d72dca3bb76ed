"""An access concentrator that we did not write: Debian's pppoe-server and pppd, in a small guest of their own,
together with a name server and a web server. The guest's only cable leads to the board."""

import os
import re
import shutil
import subprocess
import uuid
from pathlib import Path

from virtual_board import ROOT

KERNEL = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ovi-setup/kernel"
MODULES = ["e1000", "slhc", "ppp_generic", "ppp_async"]
PROGRAMS = ["/bin/busybox", "/usr/sbin/pppd", "/usr/sbin/pppoe", "/usr/sbin/pppoe-server", "/usr/sbin/dnsmasq"]

OWN_ADDRESS = "10.67.0.1"
WEB_SERVER = "10.67.9.80"
PUBLIC_DNS_SERVER = "10.0.2.3"  # the driver's build setting


class PppoePeer:
    def __init__(self, machine, options, account, password, files, services=("other", "BIOS")):
        """`options` are pppd's; `files` are served as update.example. With no `services`, the concentrator offers the
        one without a name, as it comes."""
        subprocess.run([ROOT / "tools/fetch_kernel", KERNEL], check=True)
        self.folder = machine.folder / "peer"
        secrets = f'"{account}" * "{password}" *\n'.encode()
        contents = {
            "init": self._init_script(services).encode(),
            "etc/passwd": b"root:x:0:0::/:/bin/sh\n",
            "etc/ppp/options": b"",
            "etc/ppp/pppoe-server-options": f"{options} debug logfile /dev/console lcp-echo-interval 1\n".encode(),
            "etc/ppp/pap-secrets": secrets,
            "etc/ppp/chap-secrets": secrets,
            **{f"www/{name}": data for name, data in files.items()},
        }
        cable = f"addr.type=unix,addr.abstract=on,addr.path=ovi-{uuid.uuid4()}"
        self._process = subprocess.Popen(
            ["qemu-system-x86_64", "-nodefaults", "-display", "none", "-accel", "tcg", "-m", "256"]
            + ["-kernel", KERNEL / "vmlinuz", "-initrd", self._pack(contents), "-append", "console=ttyS0 quiet"]
            + ["-serial", f"file:{self.folder}/console.log", "-device", "e1000,netdev=line,mac=52:54:00:AC:AC:AC,romfile="]
            + ["-netdev", f"stream,id=line,server=on,{cable}"],
            stdin=subprocess.DEVNULL,
        )
        machine.board.network = f"stream,server=off,{cable}"
        machine.enable_network()
        self._machine = machine

    def __enter__(self):
        try:
            self._machine.wait(lambda: "peer is ready" in self.log(), "the PPPoE server")
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        self._process.kill()
        self._process.wait()

    def log(self):
        path = self.folder / "console.log"
        return path.read_text(errors="replace") if path.exists() else ""

    @staticmethod
    def _init_script(services):
        offers = " ".join(f"-S {service}" for service in services)
        return f"""#!/bin/busybox sh
/bin/busybox --install -s /bin
mkdir -p /proc /dev /var/run /run
mount -t proc proc /proc && mount -t devtmpfs dev /dev && mkdir /dev/pts && mount -t devpts pts /dev/pts
for module in {" ".join(MODULES)}; do insmod /$module.ko; done
ip link set lo up && ip link set eth0 up
for address in {OWN_ADDRESS} {PUBLIC_DNS_SERVER} {WEB_SERVER}; do ip address add $address/32 dev lo; done
httpd -h /www
/usr/sbin/dnsmasq --user=root --group= --no-resolv --no-hosts --address=/update.example/{WEB_SERVER}
until ip link show eth0 | grep -q LOWER_UP; do sleep 0.2; done
/usr/sbin/pppoe-server -I eth0 -C concentrator {offers} -L {OWN_ADDRESS} -R 10.67.0.100
echo peer is ready
exec sleep 100000
"""

    def _pack(self, contents):
        root = self.folder / "root"
        libraries = subprocess.run(["ldd", *PROGRAMS[1:]], capture_output=True, text=True, check=True).stdout
        copies = {path: path for path in PROGRAMS + re.findall(r"(/\S+) \(0x", libraries)}
        copies.update({f"/{name}.ko": KERNEL / f"{name}.ko" for name in MODULES})
        for name, source in copies.items():
            contents[name.lstrip("/")] = Path(source).read_bytes()
        for name, data in contents.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            path.chmod(0o700)
        archive = self.folder / "initramfs"
        subprocess.run(f"find . | cpio --quiet -o -H newc -R 0:0 >{archive}", shell=True, cwd=root, check=True)
        shutil.rmtree(root)
        return archive
