"""What the resource compilers share: a cache of slow results, and outputs that change only when they differ."""

import hashlib
import os
import pathlib


def cache_folder():
    return pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / "ovi-setup"


def write_if_changed(path, data):
    """Leaves an equal file alone, so that nothing built from it is built again. Builds may run side by side."""
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    scratch = path.with_name(f"{path.name}.{os.getpid()}.{id(data)}")
    scratch.write_bytes(data)
    scratch.replace(path)


def cached(kind, inputs, produce):
    """The file that holds produce()'s bytes. `inputs` is a text that names everything they depend on."""
    path = cache_folder() / kind / hashlib.sha256(inputs.encode()).hexdigest()
    if not path.exists():
        write_if_changed(path, produce())
    return path
