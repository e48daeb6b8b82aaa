#!/usr/bin/env python3
"""Builds the benchmark corpora: many large images, many small entries, and a mixed tree.

Deterministic for a given seed, so timings on two machines scan the same bytes.
A corpus folder that already exists is kept as it is; one is built under a
temporary name and renamed when complete, so an interrupted run leaves no half corpus.
"""

import argparse
import os
import random
import shutil
import sys
from pathlib import Path

MARKER = bytes.fromhex("04000000 60823B")
STOP = b"\x01"
KIB = 1024
MIB = 1024 * KIB

LARGE_NAME = "large-1gib"
SMALL_NAME = "small-50k"
MIXED_NAME = "mixed-600"


def version_text(rng):
    return "V{}.{}.{:04d}_{}".format(
        rng.randint(1, 9), rng.randint(0, 99), rng.randint(0, 9999),
        rng.choice(["BOOT", "MAIN", "RADIO", "KBD", "PWR"])).encode("ascii")


def image_sizes(rng, count, smallest, largest, total):
    """Sizes spread between smallest and largest, skewed so that they add up to about total.

    Each size is smallest * (largest/smallest) ** (u ** skew) for a uniform u; the skew is
    found by bisection. The extremes are pinned so that every run has both.
    """
    draws = [rng.random() for _ in range(count)]
    ratio = largest / smallest

    def sizes_for(skew):
        return [int(smallest * ratio ** (u ** skew)) for u in draws]

    low, high = 0.05, 20.0  # a small skew pushes sizes up, a large one down
    for _ in range(60):
        mid = (low + high) / 2
        if sum(sizes_for(mid)) > total:
            low = mid
        else:
            high = mid
    sizes = sizes_for(high)
    sizes[0], sizes[1] = largest, smallest
    return sizes


class ContentSource:
    """Firmware-like filler: random stretches (code, compressed data) between runs of
    0x00 and 0xFF (erased flash, padding)."""

    def __init__(self, rng):
        self.rng = rng
        self.pool = rng.randbytes(8 * MIB)

    def fill(self, size):
        out = bytearray()
        rng = self.rng
        while len(out) < size:
            if rng.random() < 0.25:
                out += (b"\xFF" if rng.random() < 0.5 else b"\x00") * rng.randint(256, 32 * KIB)
            else:
                length = rng.randint(KIB, 64 * KIB)
                start = rng.randrange(len(self.pool) - length)
                out += self.pool[start:start + length]
        del out[size:]
        return out


def place(image, at, payload):
    at = max(0, min(at, len(image) - len(payload)))
    image[at:at + len(payload)] = payload


def make_image(rng, content, size, kind):
    """kind: 'marker', 'stackend' or 'none'."""
    image = content.fill(size)
    if kind == "marker":
        place(image, rng.randrange(size), MARKER + version_text(rng) + STOP)
    elif kind == "stackend":
        place(image, rng.randrange(size), b"STACKEND" + version_text(rng) + b"\xFF")
    return image


def image_kind(rng, marker_share):
    roll = rng.random()
    if roll < marker_share:
        return "marker"
    return "stackend" if roll < (1 + marker_share) / 2 else "none"


def build_large(folder, rng):
    """1,000 images of 4 KiB to 4 MiB, about 1 GiB in all, 80% with a version marker,
    spread over a few nested folders."""
    folders = ["", "vendor-a", "vendor-a/2019", "vendor-a/2021", "vendor-b",
               "vendor-b/radio", "vendor-b/radio/old", "misc"]
    content = ContentSource(rng)
    for index, size in enumerate(image_sizes(rng, 1000, 4 * KIB, 4 * MIB, 1024 * MIB)):
        sub = folder / folders[index % len(folders)]
        sub.mkdir(parents=True, exist_ok=True)
        (sub / "image{:04d}.bin".format(index)).write_bytes(
            make_image(rng, content, size, image_kind(rng, 0.8)))


def build_small(folder, rng):
    """50,000 entries of 2 KiB in 100 folders, half of them named ".bin"."""
    other_names = ["notes{:03d}.txt", "image{:03d}.BIN", "image{:03d}.bin.bak",
                   "image{:03d}.hex", "README{:03d}"]
    content = ContentSource(rng)
    for f in range(100):
        sub = folder / "batch{:03d}".format(f)
        sub.mkdir(parents=True)
        for i in range(250):
            (sub / "image{:03d}.bin".format(i)).write_bytes(
                make_image(rng, content, 2 * KIB, image_kind(rng, 0.8)))
            (sub / other_names[i % len(other_names)].format(i)).write_bytes(content.fill(2 * KIB))


def build_mixed(folder, rng):
    """600 images of 4 KiB to 4 MiB, sizes mixed at random (uniform on a log scale), a fifth
    with the marker near the start, a fifth with none, the rest with a marker or STACKEND
    anywhere; in two folder levels, with as many small non-image files between them."""
    content = ContentSource(rng)
    for index in range(600):
        sub = folder / "group{:02d}".format(index % 20) / "set{}".format(index % 3)
        sub.mkdir(parents=True, exist_ok=True)
        size = int(4 * KIB * (1024 ** rng.random()))
        roll = rng.random()
        if roll < 0.2:
            image = content.fill(size)
            place(image, rng.randrange(min(size, 4 * KIB)), MARKER + version_text(rng) + STOP)
        elif roll < 0.4:
            image = make_image(rng, content, size, "none")
        else:
            image = make_image(rng, content, size, image_kind(rng, 0.8))
        (sub / "image{:04d}.bin".format(index)).write_bytes(image)
        (sub / "notes{:04d}.txt".format(index)).write_bytes(content.fill(rng.randint(KIB, 8 * KIB)))


def inside_source_tree(path):
    source = Path(__file__).resolve().parent.parent
    resolved = path.resolve()
    if resolved == source:
        return True
    if source not in resolved.parents:
        return False
    # Build folders are ignored by version control, so they may hold generated data.
    return not resolved.relative_to(source).parts[0].startswith("build")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", nargs="?", default="/tmp/velkoran-corpora", type=Path,
                        help="folder that receives the corpora (default: %(default)s)")
    parser.add_argument("--seed", type=int, default=20240611)
    args = parser.parse_args()
    if inside_source_tree(args.out):
        sys.exit("make_corpora: refusing to write into the source tree: {}".format(args.out))

    args.out.mkdir(parents=True, exist_ok=True)
    for name, build in ((LARGE_NAME, build_large), (SMALL_NAME, build_small), (MIXED_NAME, build_mixed)):
        final = args.out / name
        if final.exists():
            print("make_corpora: {} already there".format(final))
            continue
        partial = args.out / (name + ".partial")
        shutil.rmtree(partial, ignore_errors=True)
        build(partial, random.Random("{}:{}".format(args.seed, name)))
        partial.rename(final)
        print("make_corpora: built {}".format(final))


if __name__ == "__main__":
    main()
