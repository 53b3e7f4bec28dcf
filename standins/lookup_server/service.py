"""What the server knows and how it answers each request."""

import struct
import threading
import zlib
from dataclasses import dataclass

import wire
from wire import require

PACKAGE = "music.cpp.server."
BATCH_LIMIT = 25
GENRE_LIST_VERSION = 7
VARIOUS_ARTISTS_ID = 3799
PRINT_SIZE = 7 * 40 * 2 + 4
VALUES_SIZE = 35 * 2
CONFIRMED, HAS_VALUES, HAS_RECORDING_ID, HAS_PRINT = 1, 2, 4, 8


@dataclass
class Song:
    title: str
    artist: str
    seconds: int
    file_digest: bytes | None
    fingerprint: bytes | None
    values: bytes | None


def read_header(request):
    require(request.byte() == 2, "header version")
    flags = request.byte()
    request.int()  # client code
    if flags & 0x02:
        request.text()  # client name
    if flags & 0x04:
        request.raw(1 + 16)  # header id


def read_song(request):
    require(request.byte() == 4, "song version")
    request.short()  # year
    mask = request.byte()
    for role in (0x01, 0x02, 0x04, 0x08):
        if mask & role:
            request.text()
    file_digest = request.raw(20) if mask & 0x10 else None
    if mask & 0x20:
        request.raw(20)  # audio digest
    if mask & 0x40:
        request.text()  # extension
    if mask & 0x80:
        request.raw(16)  # recording id
    request.short()  # track
    title, artist, _album, _genre = (request.text() for _ in range(4))
    seconds = request.int()
    fingerprint = None
    if request.boolean():
        require(request.byte() == 1, "fingerprint version")
        fingerprint = request.raw(PRINT_SIZE)
    values = request.raw(VALUES_SIZE) if request.boolean() else None
    return Song(title, artist, seconds, file_digest, fingerprint, values)


def read_songs(request):
    read_header(request)
    request.long()  # session
    return request.counted(lambda: read_song(request))


def message(name, version, fields):
    return wire.text(PACKAGE + name) + bytes([version]) + fields


def error_response(reason):
    return message("ErrorResponse", 1, b"\1" + wire.text(reason) + wire.long(0))


def song_response(results):
    head = wire.ints(0, BATCH_LIMIT, 0) + wire.long(0)
    return message("SongResponse", 6, head + wire.counted(results))


def number_for(name):
    return zlib.crc32(name.encode("utf-8", "surrogatepass")) % 1_000_000 + 10_000


class Service:
    """Remembers every submission, in memory, and answers lookups from them."""

    def __init__(self):
        self._lock = threading.Lock()
        self._songs = []  # a song's server value and recording id are its position + 1
        self._artist_names = {}
        self._handlers = {
            ("NameLookupRequest", 10): self._by_name,
            ("SHALookupRequest", 10): self._by_digest,
            ("FPLookupRequest", 10): self._by_fingerprint,
            ("SubmitAnalysisRequest", 10): self._submit,
            ("RecordingIDLookupRequest", 1): self._by_recording_id,
            ("GenreRequest", 1): self._genres,
            ("ArtistRequest", 4): self._artists,
            ("ArtistIDRequest", 4): self._artist_by_id,
            ("CDRequest", 1): self._disc,
            ("TagFeedbackRequest", 1): self._feedback,
        }

    def answer(self, request):
        """Reads one request from a wire.Reader and returns the reply's payload."""
        name = request.text()
        require(name.startswith(PACKAGE), "class name")
        handler = self._handlers.get((name.removeprefix(PACKAGE), request.byte()))
        require(handler, "class or version")
        return handler(request)

    def _result(self, matches, flags):
        with self._lock:
            number, song = next(
                ((n, song) for n, song in enumerate(self._songs, 1) if matches(n, song)), (0, None)
            )
        if not song:
            return b"\3" + wire.ints(0, 0)
        flags |= HAS_VALUES | HAS_RECORDING_ID
        if not song.fingerprint:
            flags &= ~HAS_PRINT
        fingerprint = song.fingerprint if flags & HAS_PRINT else b""
        recording_id = number.to_bytes(16, "big")
        return b"\3" + wire.ints(number, flags) + song.values + recording_id + fingerprint

    def _look_up(self, request, key, flags):
        def result(asked):
            return self._result(lambda _, song: key(asked) and key(song) == key(asked), flags)

        return song_response([result(asked) for asked in read_songs(request)])

    def _by_name(self, request):
        return self._look_up(request, lambda song: (song.artist.lower(), song.title.lower()), 0)

    def _by_digest(self, request):
        return self._look_up(request, lambda song: song.file_digest, CONFIRMED | HAS_PRINT)

    def _by_fingerprint(self, request):
        return self._look_up(request, lambda song: song.fingerprint, CONFIRMED)

    def _submit(self, request):
        (submitted,) = read_songs(request)
        require(submitted.values, "submission")
        with self._lock:
            self._songs.append(submitted)
        return song_response([self._result(lambda _, song: song is submitted, CONFIRMED)])

    def _by_recording_id(self, request):
        def result(asked):
            return self._result(lambda number, _: number == asked, CONFIRMED)

        read_header(request)
        asked = request.counted(lambda: int.from_bytes(request.raw(16), "big"))
        return song_response([result(number) for number in asked])

    def _genres(self, request):
        read_header(request)
        records = [wire.ints(number_for(name), len(name)) for name in request.counted(request.text)]
        return message(
            "GenreResponse", 1, wire.ints(BATCH_LIMIT, GENRE_LIST_VERSION) + wire.counted(records)
        )

    def _artist_record(self, name):
        number = VARIOUS_ARTISTS_ID if name == "Various Artists" else number_for(name)
        self._artist_names[number] = name
        profile = struct.pack(">35di", *(i / 100 for i in range(35)), 12)
        related = wire.counted([wire.ints(number + 1), wire.ints(number + 2)])
        names = wire.text(name) + wire.text(name.lower())
        uid = number.to_bytes(16, "big")
        return (
            wire.ints(number, 1) + b"\1" + profile + related + wire.ints(2) + names + b"\1" + uid
        )

    def _artist_response(self, names):
        head = wire.ints(GENRE_LIST_VERSION, BATCH_LIMIT, 0)
        records = [self._artist_record(name) for name in names]
        return message("ArtistResponse", 4, head + wire.counted(records))

    def _artists(self, request):
        require(not request.boolean(), "artist request")
        read_header(request)
        return self._artist_response(request.counted(request.text))

    def _artist_by_id(self, request):
        require(request.boolean(), "artist id request")
        read_header(request)
        names = [self._artist_names.get(number) for number in request.counted(request.int)]
        return self._artist_response([name for name in names if name])

    def _disc(self, request):
        """Every disc holds the songs submitted so far."""

        def track(number, song):
            head = b"\4" + struct.pack(">hBh", 0, 0, number)
            texts = b"".join(map(wire.text, (song.title, song.artist, "", "")))
            return head + texts + wire.ints(song.seconds) + b"\0\1" + song.values

        request.text()
        with self._lock:
            tracks = [track(number, song) for number, song in enumerate(self._songs, 1)]
        return message("CDResponse", 1, wire.counted(tracks))

    def _feedback(self, request):
        def item():
            require(request.byte() == 1, "feedback version")
            return request.int(), request.int(), request.text(), request.text()

        request.counted(item)
        return message("OKResponse", 2, wire.ints(0) + wire.long(0))
