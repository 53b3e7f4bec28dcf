"""Ways to misbehave. Each turns an honest payload into the frame that is sent in its place."""

import random
import struct

import wire
from service import error_response

SONG_COUNT_OFFSET = len(wire.text("music.cpp.server.SongResponse")) + 1 + 3 * 4 + 8


def frame(payload, length=None):
    return struct.pack(">I", len(payload) if length is None else length) + payload


def inflate_count(payload):
    return payload[:SONG_COUNT_OFFSET] + wire.ints(2**31 - 1) + payload[SONG_COUNT_OFFSET + 4 :]


FRAMES = {
    "none": frame,
    "stall": lambda payload: b"",
    "hang-up": lambda payload: frame(payload)[:-10],
    "long-length": lambda payload: frame(payload, len(payload) + 100),
    "huge-length": lambda payload: frame(payload, 2**32 - 1),
    "short-length": lambda payload: frame(payload, len(payload) - 10),
    "short-record": lambda payload: frame(payload[:-10]),
    "huge-count": lambda payload: frame(inflate_count(payload)),
    "noise": lambda payload: frame(random.randbytes(len(payload))),
    "error": lambda payload: frame(error_response("The server is resting")),
    "twice": lambda payload: frame(payload) * 2,
    "http-error": frame,  # under status 503, which only the tunnel can say
}

# After these, a direct connection is closed instead of being kept for the next request.
CLOSING = {"hang-up"}
