#!/usr/bin/env python3
"""Packs a set of inputs with quarnelsolo-tally and with reference_packer.py
and fails on the first container that differs by one byte.

    compare_with_reference.py TOOL WORDS_FILE WORK_FOLDER [SEED]
"""

import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference_packer  # noqa: E402

CHUNK = reference_packer.CHUNK


def inputs(words, rng):
    yield "empty", b""
    yield "abc", b"abc"
    yield "one-byte", b"x"
    yield "A-full-chunk", b"A" * CHUNK
    yield "A-chunk-plus-one", b"A" * (CHUNK + 1)
    yield "words-two-chunks-exactly", words[:2 * CHUNK]
    yield "words-chunk-minus-one", words[:CHUNK - 1]
    yield "words-300k", words[:300_000]
    yield "noise", bytes(rng.getrandbits(8) for _ in range(CHUNK + 77))
    # Few symbols in runs of every length around the run threshold, and
    # repeats at every distance around the window's edge.
    mixed = bytearray()
    while len(mixed) < 3 * CHUNK + 5:
        pick = rng.randrange(4)
        if pick == 0:
            mixed += bytes((rng.choice(b"ab\x00\xff"),)) * rng.randrange(1, 40)
        elif pick == 1 and len(mixed) > 4100:
            back = rng.choice((1, 2, 7, 8, 15, 16, 17, 4094, 4095, 4096, 4097))
            take = rng.randrange(1, 25)
            for _ in range(take):
                mixed.append(mixed[-back])
        else:
            mixed += bytes(rng.choice(b"abcde") for _ in range(rng.randrange(1, 12)))
    yield "mixed", bytes(mixed)
    for size in (2, 3, 17, 18, 19, 4095, 4096, 4097):
        yield f"words-{size}", words[1000:1000 + size]


def main(argv):
    if len(argv) not in (4, 5):
        sys.stderr.write(__doc__)
        return 2
    tool, words_file, work = argv[1], argv[2], argv[3]
    seed = int(argv[4]) if len(argv) == 5 else random.SystemRandom().randrange(1 << 31)
    print(f"seed {seed}")
    rng = random.Random(seed)
    with open(words_file, "rb") as source:
        words = source.read()
    os.makedirs(work, exist_ok=True)
    failures = 0
    for name, data in inputs(words, rng):
        plain = os.path.join(work, name)
        packed = plain + ".tld"
        with open(plain, "wb") as target:
            target.write(data)
        result = subprocess.run([tool, "pack", plain, packed], capture_output=True, text=True)
        if result.returncode != 0:
            print(f"{name}: tool failed: {result.stderr.strip()}")
            failures += 1
            continue
        with open(packed, "rb") as source:
            ours = source.read()
        theirs = reference_packer.container_of(data)
        if ours != theirs:
            where = next((i for i, (a, b) in enumerate(zip(ours, theirs)) if a != b), min(len(ours), len(theirs)))
            print(f"{name}: containers differ at byte {where} (tool {len(ours)} bytes, reference {len(theirs)})")
            failures += 1
        else:
            print(f"{name}: {len(data)} -> {len(ours)} bytes, identical")
    if failures:
        print(f"{failures} input(s) differ; rerun with seed {seed}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
