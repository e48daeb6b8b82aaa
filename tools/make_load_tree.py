#!/usr/bin/env python3
"""Builds the load tree: 200,000 entries, 100,000 of them ".bin" images, for timing a full
walk and checking that memory stays flat however many entries go by.

Layout: 10 top folders, 10 below each, 10 below those (1,110 folders); each of the
1,000 leaf folders holds 100 small ".bin" images and 98 or 99 other entries (names a
walk must pass over), which with the folders makes 200,000 entries. One image is 16 MiB,
so that the memory target (largest image + 64 MiB) has something to measure against.
Deterministic for a given seed. Built under a temporary name and renamed when complete.
"""

import argparse
import random
import shutil
import sys
from pathlib import Path

MARKER = bytes.fromhex("04000000 60823B")
FANOUT = 10
ENTRIES = 200_000
IMAGES_PER_LEAF = 100
LARGEST_IMAGE = 16 * 1024 * 1024
OTHER_NAMES = ["notes{:02d}.txt", "IMAGE{:02d}.BIN", "image{:02d}.bin.bak", "image{:02d}.binx",
               ".hidden{:02d}", "image{:02d}"]


def image(rng, size):
    """A small image whose text, if any, sits at a random place: a version marker, the
    fallback marker, or neither."""
    body = bytearray(rng.randbytes(size))
    roll = rng.random()
    if roll < 0.8:
        text = MARKER + "V{}.{}.{:03d}".format(rng.randint(1, 9), rng.randint(0, 9),
                                               rng.randint(0, 999)).encode() + b"\x01"
    elif roll < 0.9:
        text = b"STACKEND" + "S{}".format(rng.randint(0, 99)).encode() + b"\xFF"
    else:
        return bytes(body)
    at = rng.randrange(size - len(text))
    body[at:at + len(text)] = text
    return bytes(body)


def build(root, rng):
    leaves = [root / "t{}".format(a) / "m{}".format(b) / "l{}".format(c)
              for a in range(FANOUT) for b in range(FANOUT) for c in range(FANOUT)]
    folders = FANOUT + FANOUT ** 2 + FANOUT ** 3
    others = ENTRIES - folders - IMAGES_PER_LEAF * len(leaves)
    for number, leaf in enumerate(leaves):
        leaf.mkdir(parents=True)
        for i in range(IMAGES_PER_LEAF):
            (leaf / "fw{:03d}.bin".format(i)).write_bytes(image(rng, rng.randint(256, 2048)))
        others_here = others // len(leaves) + (1 if number < others % len(leaves) else 0)
        for i in range(others_here):
            (leaf / OTHER_NAMES[i % len(OTHER_NAMES)].format(i)).touch()
        if number % 100 == 99:
            print("make_load_tree: {} of {} leaf folders".format(number + 1, len(leaves)), file=sys.stderr)
    (leaves[len(leaves) // 2] / "fw000.bin").write_bytes(image(rng, LARGEST_IMAGE))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", nargs="?", default="/tmp/velkoran-load-tree", type=Path,
                        help="folder to create (default: %(default)s); kept if it exists")
    parser.add_argument("--seed", type=int, default=20240612)
    args = parser.parse_args()
    if args.out.exists():
        print("make_load_tree: {} already there".format(args.out))
        return
    partial = args.out.with_name(args.out.name + ".partial")
    shutil.rmtree(partial, ignore_errors=True)
    build(partial, random.Random(args.seed))
    partial.rename(args.out)
    print("make_load_tree: built {}".format(args.out))


if __name__ == "__main__":
    main()
