"""Boots the virtual board in QEMU."""

import argparse
import filecmp
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIRMWARE = ROOT / "build/firmware"
PLATFORM_CODE = Path("/usr/share/OVMF/OVMF_CODE_4M.fd")
PLATFORM_VARIABLES = Path("/usr/share/OVMF/OVMF_VARS_4M.fd")

MIB = 1 << 20
SECTOR = 512
FLASH_PART_SIZE = 16 * MIB
PARTITION_START = MIB
DEFAULT_LOADER = "EFI/BOOT/BOOTX64.EFI"


def make_drive(image, folder, size=64 * MIB, label="DRIVE"):
    """Writes a drive with one FAT partition that holds a copy of the folder."""
    first, count = PARTITION_START // SECTOR, (size - PARTITION_START) // SECTOR
    system_partition = 0xEF
    with open(image, "wb") as drive:
        drive.write(struct.pack("<440x4s2x4xB3xII48xH", os.urandom(4), system_partition, first, count, 0xAA55))
        drive.truncate(size)
    partition = ["-i", partition_of(image)]
    subprocess.run(["mformat", *partition, "-T", str(count), "-h", "64", "-s", "32", "-v", label, "::"], check=True)
    if entries := sorted(Path(folder).iterdir()):
        subprocess.run(["mcopy", *partition, "-s", *entries, "::"], check=True)


def kvm_runs_firmware():
    """Whether KVM is there and can run firmware from flash, which some nested hosts cannot do.

    The test is a flash part whose reset vector does what the platform's first code does, a floating-point reset, and
    then leaves through the debug exit port; a host that cannot run it stops the machine with an internal error.
    """
    if not os.access("/dev/kvm", os.R_OK | os.W_OK):
        return False
    flash_size = 64 * 1024  # the smallest part that the machine maps below 4 GiB
    reset_vector = flash_size - 16  # where the processor starts, 16 bytes below the top
    fwait_fninit, leave = bytes([0x9B, 0xDB, 0xE3]), bytes([0xB0, 0x00, 0xE6, 0xF4, 0xF4])  # mov al, 0; out 0xf4, al; hlt
    code = fwait_fninit + leave
    # The debug exit port ends QEMU with twice the value written, plus one.
    exit_port, left = "iobase=0xf4,iosize=4", 1
    patience_seconds = 2
    with tempfile.NamedTemporaryFile(suffix=".fd") as flash:
        image = bytearray(b"\xff" * flash_size)
        image[reset_vector : reset_vector + len(code)] = code
        flash.write(image)
        flash.flush()
        command = ["qemu-system-x86_64", "-nodefaults", "-display", "none", "-machine", "q35", "-accel", "kvm"]
        command += ["-drive", f"if=pflash,format=raw,readonly=on,file={flash.name}"]
        command += ["-device", f"isa-debug-exit,{exit_port}"]
        try:
            return subprocess.run(command, capture_output=True, timeout=patience_seconds).returncode == left
        except subprocess.TimeoutExpired:
            return False


def partition_of(image):
    """How mtools names the partition of a drive from make_drive."""
    return f"{image}@@{PARTITION_START}"


def write_grub(folder, title):
    """Puts Debian's GRUB into the folder as the default loader, with a menu that names the drive."""
    loader = Path(folder) / DEFAULT_LOADER
    loader.parent.mkdir(parents=True, exist_ok=True)
    modules = ["part_msdos", "fat", "normal", "echo", "reboot", "halt", "minicmd"]
    subprocess.run(["grub-mkimage", "-O", "x86_64-efi", "-p", "/EFI/BOOT", "-o", loader, *modules], check=True)
    (loader.parent / "grub.cfg").write_text(
        f'menuentry "Booted from {title}: restart" {{ reboot }}\n'
        'menuentry "Return to the firmware" { exit }\n'
        'menuentry "Power off" { halt }\n'
    )


class Board:
    """A board whose NVRAM, flash part and system drive live in one folder. A new folder is a factory-fresh board."""

    def __init__(self, state):
        self.state = Path(state)
        self.nvram = self.state / "nvram.fd"
        self.flash_part = self.state / "flash.img"
        self.system_drive = self.state / "system.img"
        self.usb_drives = []
        self.display = "1024x768"
        self.network = "user,restrict=on"
        self.jumpers = {}  # by name, a text or a file

        self.state.mkdir(parents=True, exist_ok=True)
        if not self.nvram.exists():
            shutil.copyfile(PLATFORM_VARIABLES, self.nvram)
        if not self.system_drive.exists():
            with tempfile.TemporaryDirectory() as folder:
                write_grub(folder, "the system drive")
                make_drive(self.system_drive, folder, 1024 * MIB, "SYSTEM")
        self._program_new_build()

    def _program_new_build(self):
        """A new build replaces what the flash part holds; otherwise what the user has flashed stays."""
        volume, programmed = FIRMWARE / "setup.fv", self.state / "programmed.fv"
        if self.flash_part.exists() and programmed.exists() and filecmp.cmp(volume, programmed, shallow=False):
            return
        self.flash_part.write_bytes(volume.read_bytes().ljust(FLASH_PART_SIZE, b"\xff"))
        shutil.copyfile(volume, programmed)

    def add_usb_drive(self, folder, size=64 * MIB, label="USB"):
        image = self.state / f"usb{len(self.usb_drives)}.img"
        make_drive(image, folder, size, label)
        self.usb_drives.append(image)
        return image

    def command(self, kvm=False):
        width, height = self.display.split("x")
        options = [
            ("-machine", "q35,vmport=off"),
            ("-accel", "kvm" if kvm else "tcg"),
            # The driver knows the board's SATA ports by the processor's family, which has its controller in this place.
            ("-cpu", "qemu64,family=21,model=96"),
            ("-device", "ahci,id=sata,addr=0x11"),
            ("-m", "512"),
            ("-name", "Ovi Setup"),
            ("-drive", f"if=pflash,format=raw,readonly=on,file={PLATFORM_CODE}"),
            ("-drive", f"if=pflash,format=raw,file={self.nvram}"),
            ("-kernel", FIRMWARE / "board.efi"),
            ("-device", f"VGA,xres={width},yres={height},vgamem_mb=64"),
            ("-drive", f"if=none,id=flash,format=raw,file={self.flash_part}"),
            ("-device", "virtio-blk-pci,drive=flash,addr=0x1e"),
            ("-device", "qemu-xhci"),
            ("-device", "usb-tablet"),
            ("-netdev", f"{self.network},id=lan"),
            ("-device", "virtio-net-pci,netdev=lan,romfile="),
        ]
        if self.system_drive:
            options += [
                ("-drive", f"if=none,id=system,format=raw,file={self.system_drive}"),
                ("-device", "ide-hd,drive=system,bus=sata.0,model=Virtual SSD"),
            ]
        for number, image in enumerate(self.usb_drives):
            options += [
                ("-drive", f"if=none,id=usb{number},format=raw,file={image}"),
                ("-device", f"usb-storage,drive=usb{number},removable=on"),
            ]
        for name, value in self.jumpers.items():
            options.append(("-fw_cfg", f"name=opt/ovi/{name},{'file' if isinstance(value, Path) else 'string'}={value}"))
        return ["qemu-system-x86_64", "-nodefaults", *(str(word) for option in options for word in option)]


def parse_arguments():
    parser = argparse.ArgumentParser(prog="./run", description=__doc__)
    parser.add_argument("--headless", action="store_true", help="show no display")
    parser.add_argument("--qmp", metavar="SOCKET", help="listen for QMP on this socket")
    parser.add_argument("--serial", metavar="FILE", help="log the serial console")
    parser.add_argument("--state", metavar="DIR", default=ROOT / "build/state", help="where NVRAM and drives live")
    parser.add_argument("--usb", metavar="DIR", action="append", default=[], help="a USB drive made from this folder")
    parser.add_argument("--display", metavar="WxH", help="the monitor's resolution")
    parser.add_argument("--network", metavar="NETDEV", help="QEMU's network back end; the default reaches nothing")
    parser.add_argument("--recovery", action="store_true", help="start once in the recovery boot mode")
    parser.add_argument("--capsule", metavar="FILE", type=Path, help="start once with this update pending")
    parser.add_argument("--no-build", action="store_true", help="boot what was last built")
    parser.add_argument("qemu", nargs="*", metavar="-- ARGS", help="more arguments for QEMU")
    return parser.parse_args()


def display_options(headless):
    if headless:
        print("The board runs with no display. Ctrl+C switches it off.", flush=True)
        return ["-display", "none"]
    if os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"):
        return ["-display", "gtk"]
    print("There is no display here: connect a VNC viewer to 127.0.0.1:5900. Ctrl+C switches the board off.", flush=True)
    return ["-display", "vnc=127.0.0.1:0"]


def main():
    arguments = parse_arguments()
    if not arguments.no_build:
        for step in (["tools/install_packages", "run"], ["tools/build", "firmware"]):
            if subprocess.run(step, cwd=ROOT).returncode != 0:
                sys.exit(1)
    if not (FIRMWARE / "setup.fv").exists():
        sys.exit("Nothing is built yet: leave out --no-build.")

    board = Board(arguments.state)
    board.display = arguments.display or board.display
    board.network = arguments.network or board.network
    if arguments.recovery:
        board.jumpers["boot-mode"] = "recovery"
    if arguments.capsule:
        board.jumpers.update({"boot-mode": "flash-update", "capsule": arguments.capsule})
    for folder in arguments.usb:
        if not Path(folder).is_dir():
            sys.exit(f"--usb wants a folder, and {folder} is none.")
        contents = sum(path.stat().st_size for path in Path(folder).rglob("*"))
        board.add_usb_drive(folder, size=(contents // MIB + 64) * MIB)

    kvm = kvm_runs_firmware()
    if not kvm and os.access("/dev/kvm", os.R_OK | os.W_OK):
        print("KVM cannot run this board's firmware here, so QEMU emulates the processor: expect it to be slower.")
    command = board.command(kvm=kvm) + display_options(arguments.headless)
    if arguments.qmp:
        command += ["-qmp", f"unix:{arguments.qmp},server=on,wait=off"]
    if arguments.serial:
        command += ["-serial", f"file:{arguments.serial}"]
    os.execvp(command[0], command + arguments.qemu)


if __name__ == "__main__":
    main()
