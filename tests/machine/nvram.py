"""Reads and writes the variable store of a board that is switched off, or at rest."""

import struct
import uuid

GLOBAL = "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"
BOARD = "B0A4D0C1-7E35-4A92-8F16-5D3C9E20A7B4"  # where the board keeps "PlatformLang" and "Timeout"
STORED = 7  # non-volatile, with boot-service and runtime access

_STORE_HEADER = struct.Struct("<16xI8x")
_VARIABLE_HEADER = struct.Struct("<HBxI28xII16s")
_START_MARK, _LIVE, _DELETED = 0x55AA, 0x3F, 0x3C


class Nvram:
    def __init__(self, path):
        self.path = path

    def _walk(self):
        """Returns every record as (offset, state, name, vendor, data), and the offset of the free space."""
        store = self.path.read_bytes()
        (volume_header_size,) = struct.unpack_from("<H", store, 48)
        records, offset = [], volume_header_size + _STORE_HEADER.size
        while True:
            mark, state, _, name_size, data_size, vendor = _VARIABLE_HEADER.unpack_from(store, offset)
            # A running machine may be half-way through writing a header.
            if mark != _START_MARK or name_size + data_size > len(store) - offset:
                return records, offset
            name_at = offset + _VARIABLE_HEADER.size
            data_at = name_at + name_size
            name = store[name_at:data_at].decode("utf-16-le", "replace").rstrip("\0")
            records.append((offset, state, name, str(uuid.UUID(bytes_le=vendor)).upper(), store[data_at:][:data_size]))
            offset = (data_at + data_size + 3) & ~3

    def contents(self):
        return {(name, vendor): data for _, state, name, vendor, data in self._walk()[0] if state == _LIVE}

    def get(self, name, vendor=None):
        """The variable's bytes, or None. Without a vendor, the last one written under that name."""
        found = [data for key, data in self.contents().items() if key[0] == name and vendor in (None, key[1])]
        return found[-1] if found else None

    def set(self, name, vendor, data, attributes=STORED):
        """No data deletes."""
        records, free = self._walk()
        with open(self.path, "r+b") as store:
            for offset, state, *key, _ in records:
                if state == _LIVE and key == [name, vendor]:
                    store.seek(offset + 2)
                    store.write(bytes([_DELETED]))
            if data:
                stored_name = (name + "\0").encode("utf-16-le")
                sizes = len(stored_name), len(data)
                store.seek(free)
                store.write(_VARIABLE_HEADER.pack(_START_MARK, _LIVE, attributes, *sizes, uuid.UUID(vendor).bytes_le))
                store.write(stored_name + data)
