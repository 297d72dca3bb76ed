"""Boots the virtual board on a network of its own, whose only other host offers an update by DHCP, DNS and HTTP."""

import argparse
import fcntl
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from virtual_board import ROOT

MODEL = "K200Z-FALCON"
GATEWAY = "10.0.2.2"
NAME_SERVER = "10.0.2.3"  # the driver's build setting
LEASED_ADDRESS = "10.0.2.15"
WEB_SERVER = "192.0.2.80"  # beyond the gateway
INDEX_PATHS = [f"pub/TARV/mb/idx/{folder}/{MODEL}.idx" for folder in ("AM4/private", "Z2")]

_LINK = "lan"
_TUNSETIFF, _IFF_TAP, _IFF_NO_PI = 0x400454CA, 0x0002, 0x1000
_PATH = os.environ["PATH"] + ":/usr/sbin:/sbin"


def archive_path(version):
    return f"pub/TARV/mb/{MODEL}-{version}.zip"


def release_files(version, capsule):
    """What a server that offers this capsule holds, by path."""
    with tempfile.TemporaryDirectory() as folder:
        member = Path(folder) / f"{MODEL}-{version}.CAP"
        member.write_bytes(capsule)
        subprocess.run(["zip", "-q", "release.zip", member.name], cwd=folder, check=True)
        archive = (Path(folder) / "release.zip").read_bytes()
    index = f"<version> {version}\r\n<release-date> 1/4/2019\r\n<path> /{archive_path(version)}\r\n"
    return {archive_path(version): archive, **dict.fromkeys(INDEX_PATHS, index.encode())}


class UpdateNetwork:
    """A user and network namespace with one link, so that it needs no privilege and no packet can leave the machine.
    QEMU stays outside: it inherits `cable`, the link's other end, and is given `netdev`."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.site = self.folder / "site"
        self.site.mkdir(parents=True)
        self.servers = {}

        self._keep_alive, theirs = socket.socketpair()
        with theirs:
            command = ["unshare", "--map-root-user", "--net", sys.executable, "-B", __file__, "--hold-namespace"]
            self._holder = subprocess.Popen(command, stdin=theirs, start_new_session=True)
        files = socket.recv_fds(self._keep_alive, 1, 1)[1]
        if not files:
            raise OSError("This needs user namespaces, and the right to open /dev/net/tun.")
        (self.cable,) = files
        self.netdev = f"tap,fd={self.cable}"

        script = [f"address add {address}/24 dev {_LINK}" for address in (GATEWAY, NAME_SERVER)]
        script += [f"address add {WEB_SERVER}/32 dev lo", "link set lo up", f"link set {_LINK} up"]
        subprocess.run(self._inside("ip", "-batch", "-"), input="\n".join(script) + "\n", text=True, check=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for name in list(self.servers):
            self.stop(name)
        os.close(self.cable)
        self._keep_alive.close()
        self._holder.wait()

    def publish(self, files):
        """Replaces all that the web server has."""
        shutil.rmtree(self.site)
        for name, contents in files.items():
            (self.site / name).parent.mkdir(parents=True, exist_ok=True)
            (self.site / name).write_bytes(contents)

    def start_dnsmasq(self, dhcp=True, knows_update_hosts=True):
        options = ["--no-daemon", "--conf-file=/dev/null", "--no-resolv", "--no-hosts", "--log-queries"]
        options.append(f"--address=/update.example/{WEB_SERVER if knows_update_hosts else ''}")
        if dhcp:
            options += [f"--dhcp-range={LEASED_ADDRESS},{LEASED_ADDRESS}", "--no-ping", "--leasefile-ro"]
        self._start("dnsmasq", options, "udp", 53)

    def start_nginx(self, directives=""):
        scratch = "".join(f"{kind}_temp_path .; " for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
        configuration = self.folder / "nginx.conf"
        configuration.write_text(
            "daemon off; master_process off; user root; pid nginx.pid; events {}\n"
            f"http {{ {scratch} access_log access.log; server {{ listen 80; root site; {directives} }} }}\n"
        )
        self._start("nginx", ["-p", self.folder, "-e", "stderr", "-c", configuration], "tcp", 80)

    def stop(self, name):
        if server := self.servers.pop(name, None):
            server.kill()
            server.wait()

    def requests(self):
        """(client address, path, status) of each that the web server has answered."""
        return re.findall(r'^(\S+) .*?"GET /(\S+) [^"]*" (\d+)', (self.folder / "access.log").read_text(), re.M)

    def _inside(self, program, *arguments):
        path = shutil.which(program, path=_PATH)
        if not path:
            raise OSError(f"{program} is missing: run tools/install_packages test.")
        namespaces = [f"--target={self._holder.pid}", "--user", "--net", "--preserve-credentials"]
        return ["nsenter", *namespaces, path, *arguments]

    def _start(self, name, options, transport, port):
        """Replaces a server of that name, and waits until the new one listens."""
        self.stop(name)
        log = self.folder / f"{name}.log"
        with open(log, "ab") as output:
            command = self._inside(name, *options)
            server = self.servers[name] = subprocess.Popen(command, stdin=subprocess.DEVNULL, stderr=output)
        while f" 00000000:{port:04X} " not in Path(f"/proc/{self._holder.pid}/net/{transport}").read_text():
            if server.poll() is not None:
                raise OSError(log.read_text())
            time.sleep(0.02)


def hold_namespace():
    """Makes the link, hands its end out through the socket on standard input, and stays until that closes."""
    with socket.socket(fileno=sys.stdin.fileno()) as owner:
        cable = os.open("/dev/net/tun", os.O_RDWR)
        fcntl.ioctl(cable, _TUNSETIFF, struct.pack("16sH22x", _LINK.encode(), _IFF_TAP | _IFF_NO_PI))
        socket.send_fds(owner, [b"."], [cable])
        owner.recv(1)


def main():
    parser = argparse.ArgumentParser(prog="tools/serve_update", description=__doc__)
    parser.add_argument("version", help="the version that the index names, such as 4603")
    parser.add_argument("capsule", type=Path, help="the file to offer, as tools/make_capsule makes it")
    parser.add_argument("options", nargs=argparse.REMAINDER, help="for ./run")
    arguments = parser.parse_args()
    try:
        with tempfile.TemporaryDirectory() as folder, UpdateNetwork(folder) as network:
            network.publish(release_files(arguments.version, arguments.capsule.read_bytes()))
            network.start_dnsmasq()
            network.start_nginx()
            print(f"Choose DHCP, or {LEASED_ADDRESS}, mask 255.255.255.0, gateway {GATEWAY}, DNS {NAME_SERVER}")
            command = [ROOT / "run", "--network", network.netdev, *arguments.options]
            sys.exit(subprocess.run(command, pass_fds=[network.cable]).returncode)
    except OSError as error:
        sys.exit(str(error))
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    hold_namespace() if sys.argv[1:] == ["--hold-namespace"] else main()
