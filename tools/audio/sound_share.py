#!/usr/bin/env python3
"""Reports how much of a recording of the game has sound in it: the share of whole
seconds whose level is above a floor (default -50 dBFS RMS), from the raw file SDL's
disk audio driver writes (32-bit float, stereo, 48 kHz unless told otherwise):

    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/out.raw xvfb-run -a \\
        build/release/app/gaveltown --autoplay 1 --seed 3
    python3 tools/audio/sound_share.py /tmp/out.raw [--rate 48000] [--floor -50] [--seconds]

--seconds also prints each second's level and its left/right balance. A sample
outside -1..1 is counted and reported, as the mixer must never send one.
"""
import argparse
import array
import math
import sys


def levels(path, rate, channels):
    data = array.array("f")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    per_second = rate * channels
    out = []
    clipped = 0
    for start in range(0, len(data) - per_second + 1, per_second):
        chunk = data[start:start + per_second]
        left = chunk[0::channels]
        right = chunk[1::channels] if channels > 1 else left
        sl = sum(v * v for v in left)
        sr = sum(v * v for v in right)
        clipped += sum(1 for v in chunk if v > 1.0 or v < -1.0)
        rms = math.sqrt((sl + sr) / len(chunk))
        out.append((rms, math.sqrt(sl / len(left)), math.sqrt(sr / len(right))))
    return out, clipped


def db(v):
    return 20 * math.log10(v) if v > 1e-10 else -200.0


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("raw")
    p.add_argument("--rate", type=int, default=48000)
    p.add_argument("--channels", type=int, default=2)
    p.add_argument("--floor", type=float, default=-50.0, help="dBFS RMS a second must exceed to count as sound")
    p.add_argument("--seconds", action="store_true", help="print every second's level")
    a = p.parse_args()
    secs, clipped = levels(a.raw, a.rate, a.channels)
    if not secs:
        sys.exit("sound_share: less than a second of audio in " + a.raw)
    loud = [db(rms) > a.floor for rms, _, _ in secs]
    if a.seconds:
        for i, (rms, l, r) in enumerate(secs):
            print(f"{i:4d} s  {db(rms):7.1f} dBFS  left {db(l):7.1f}  right {db(r):7.1f}  {'sound' if loud[i] else '-'}")
    n = sum(loud)
    print(f"{n} of {len(secs)} seconds carry sound ({100.0 * n / len(secs):.1f} %), floor {a.floor:g} dBFS; "
          f"{clipped} samples outside -1..1")


if __name__ == "__main__":
    main()
