#!/usr/bin/env python3
"""Seed inputs for fuzz_stage from the built stages: each stage as the target's header and patches, so the fuzzer
starts from stages that play and mutates them.

    fuzz/stage_seeds.py build/bin/Level corpus-stage
    KESH_FUZZ_DATA=build/bin build-fuzz/bin/fuzz_stage -max_len=6000 -len_control=0 corpus-stage"""
import os
import struct
import sys

SIDE = 101  # cells per column and per row, stored column by column


def base_name(environment, stage_index):
    world = str(environment + 1)
    if stage_index == 2:
        return "Kesh_Bonus_" + world
    return "Kesh_" + world + str(stage_index + 1 if stage_index < 2 else stage_index)


def seed(path, environment, stage_index):
    out = bytearray([environment, stage_index, 0, 0x55])  # unmirrored, a few keys held
    for layer, ext in ((0, ".lab"), (1, ".fro")):
        with open(path + ext, "rb") as f:
            grid = f.read()
        for cell in range(SIDE * SIDE):
            (value,) = struct.unpack_from("<i", grid, 4 * cell)
            if value:
                x, y = divmod(cell, SIDE)
                lo, hi = struct.pack("<h", max(-32768, min(32767, value)))
                out += bytes([layer, x, y, lo, hi, 0])
    with open(path + ".dor", "rb") as f:
        for at, byte in enumerate(f.read()):
            if byte:
                out += bytes([2, at & 255, at >> 8, byte, 0, 0])
    return out


def main():
    level, corpus = sys.argv[1], sys.argv[2]
    os.makedirs(corpus, exist_ok=True)
    for environment in range(8):
        for stage_index in range(5):
            path = os.path.join(level, base_name(environment, stage_index))
            if os.path.exists(path + ".lab"):
                with open(os.path.join(corpus, f"stage-{environment}{stage_index}"), "wb") as f:
                    f.write(seed(path, environment, stage_index))


if __name__ == "__main__":
    main()
