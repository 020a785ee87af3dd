#!/usr/bin/env python3
"""A second, independent packer for the tally container (fast method).

Written from docs/formats/tally-container.md alone, to check that the C++
coder writes exactly the bytes the format fixes. It favours plainness over
speed: each chunk is first turned into a list of items, and the items are
then laid out in groups of sixteen behind their command words.

    reference_packer.py INPUT OUTPUT
"""

import struct
import sys

CHUNK = 32768
WINDOW = 4096
SLOTS = 4096
LONGEST_COPY = 18
SHORTEST_COPY = 3
SHORTEST_RUN = 16
LONGEST_RUN = 4095


def slot_of(a, b, c):
    mixed = (((a << 4) ^ b) << 4) ^ c
    return (((mixed * 0x9E5F) & 0xFFFFFFFF) >> 4) & (SLOTS - 1)


def items_of(chunk):
    """Yields (is_copy_or_run, item_bytes) for one chunk."""
    n = len(chunk)
    last_seen = [None] * SLOTS
    at = 0
    while at < n:
        first = chunk[at]
        run = 1
        while at + run < n and run < LONGEST_RUN and chunk[at + run] == first:
            run += 1
        if run >= SHORTEST_RUN:
            extra = run - SHORTEST_RUN
            yield True, bytes((0, extra >> 8, extra & 0xFF, first))
            at += run
            continue
        if n - at >= 3:
            slot = slot_of(chunk[at], chunk[at + 1], chunk[at + 2])
            earlier = last_seen[slot]
            last_seen[slot] = at
            if earlier is not None and at - earlier < WINDOW:
                same = 0
                while same < LONGEST_COPY and at + same < n and chunk[at + same] == chunk[earlier + same]:
                    same += 1
                if same >= SHORTEST_COPY:
                    key = ((at - earlier) << 4) | (same - SHORTEST_COPY)
                    yield True, bytes((key >> 8, key & 0xFF))
                    at += same
                    continue
        yield False, bytes((first,))
        at += 1


def block_of(chunk):
    items = list(items_of(chunk))
    packed = bytearray(b"\x40")
    if not items:
        packed += b"\x00\x00"
    for start in range(0, len(items), 16):
        group = items[start:start + 16]
        word = 0
        for position, (flag, _) in enumerate(group):
            if flag:
                word |= 0x8000 >> position
        packed += word.to_bytes(2, "big")
        for _, item in group:
            packed += item
    if len(packed) > len(chunk):
        return b"\x80" + bytes(chunk)
    return bytes(packed)


def container_of(data):
    out = bytearray(struct.pack("<Ii", 0x4C5A5257, len(data)))
    start = 0
    while True:
        chunk = data[start:start + CHUNK]
        block = block_of(chunk)
        out += struct.pack("<H", len(block)) + block
        if len(chunk) < CHUNK:
            return bytes(out)
        start += CHUNK


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], "rb") as source:
        data = source.read()
    with open(argv[2], "wb") as target:
        target.write(container_of(data))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
