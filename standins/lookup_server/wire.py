"""The byte forms of the lookup protocol: big-endian numbers and counted modified UTF-8."""

import struct


class Reader:
    """Reads from a binary stream; raises EOFError when the stream ends early."""

    def __init__(self, stream):
        self._stream = stream

    def raw(self, count):
        data = self._stream.read(count)
        if len(data) < count:
            raise EOFError
        return data

    def byte(self):
        return self.raw(1)[0]

    def boolean(self):
        value = self.byte()
        require(value in (0, 1), "boolean")
        return value == 1

    def short(self):
        return struct.unpack(">h", self.raw(2))[0]

    def int(self):
        return struct.unpack(">i", self.raw(4))[0]

    def long(self):
        return struct.unpack(">q", self.raw(8))[0]

    def text(self):
        (size,) = struct.unpack(">H", self.raw(2))
        return self.raw(size).replace(b"\xc0\x80", b"\0").decode("utf-8", "surrogatepass")

    def counted(self, read_item):
        return [read_item() for _ in range(self.int())]


class ProtocolError(Exception):
    pass


def require(condition, what):
    if not condition:
        raise ProtocolError(f"bad {what}")


def ints(*values):
    return struct.pack(f">{len(values)}i", *values)


def long(value):
    return struct.pack(">q", value)


def text(value):
    data = value.encode("utf-8", "surrogatepass")
    return struct.pack(">H", len(data)) + data


def counted(records):
    return ints(len(records)) + b"".join(records)
