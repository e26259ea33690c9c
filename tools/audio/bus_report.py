#!/usr/bin/env python3
"""Measures the bus recordings a window run writes with GT_AUDIO_STEMS=PREFIX (see
README, Sound): how far the music steps back under each line of speech, and the pitch of
the loudest engine over time.

    GT_AUDIO_STEMS=/tmp/run SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/run.raw xvfb-run -a \\
        build/release/app/gaveltown --autoplay 1 --seed 3
    python3 tools/audio/bus_report.py /tmp/run [--ducking] [--engine]

Ducking: for every line of speech with a second of no speech before it, the music's
median level in that second, during the line, and in the second after it ends. Engine:
every half second of the effects bus, its fundamental between 25 and 300 Hz (by
autocorrelation, on a copy at 3 kHz) and how periodic it is (1 is a clean tone).
"""
import argparse
import array
import math
import statistics
import sys

RATE = 48000
STEP = 0.05        # seconds per level reading
SPEAKING = -45.0   # dBFS above which the voice bus counts as speaking


def read(path):
    data = array.array("f")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    return data


def db(ms):
    return 10 * math.log10(ms) if ms > 1e-20 else -200.0


def levels(stereo, seconds):
    n = int(seconds * RATE) * 2
    return [db(sum(v * v for v in stereo[i:i + n]) / n) for i in range(0, len(stereo) - n + 1, n)]


def ducking(prefix):
    music = levels(read(prefix + ".music.raw"), STEP)
    voice = levels(read(prefix + ".voice.raw"), STEP)
    second = int(1 / STEP)
    lines, start, quiet = [], None, 0
    for i, level in enumerate(voice):
        if level > SPEAKING:
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet > 6:  # a pause between words is not the end of the line
                lines.append((start, i - quiet))
                start = None
    print("music under speech (dBFS, median):")
    for a, b in lines:
        if a < second or b - a < 10 or any(v > SPEAKING for v in voice[a - second:a - 6]):
            continue
        before = [v for v in music[a - second:a] if v > -100]
        during = [v for v in music[a + 4:b] if v > -100]
        after = [v for v in music[b + 15:b + 15 + second] if v > -100]
        if before and during and after:
            d, bf, af = statistics.median(during), statistics.median(before), statistics.median(after)
            print(f"  line {a * STEP:7.2f}-{b * STEP:7.2f} s: before {bf:6.1f}, during {d:6.1f} "
                  f"({d - bf:+.1f} dB), after {af:6.1f}")


def engine(prefix):
    stereo = read(prefix + ".effects.raw")
    dec = 16
    rate = RATE / dec
    x = array.array("f", (sum(stereo[i:i + 2 * dec]) / (2 * dec) for i in range(0, len(stereo) - 2 * dec + 1, 2 * dec)))
    win = int(0.5 * rate)
    print("effects bus fundamental (s, Hz, periodicity, dBFS):")
    for s in range(0, len(x) - win, win):
        w = x[s:s + win]
        mean = sum(w) / len(w)
        w = [v - mean for v in w]
        e = sum(v * v for v in w)
        if e < 1e-9:
            continue
        best, lag = 0.0, 0
        for k in range(int(rate / 300), int(rate / 25)):
            c = sum(w[i] * w[i + k] for i in range(win - k)) / e
            if c > best:
                best, lag = c, k
        print(f"  {s / rate:7.1f}  {rate / lag if lag else 0:6.1f}  {best:4.2f}  {db(e / len(w)):6.1f}")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("prefix")
    p.add_argument("--ducking", action="store_true")
    p.add_argument("--engine", action="store_true")
    a = p.parse_args()
    if a.ducking or not a.engine:
        ducking(a.prefix)
    if a.engine or not a.ducking:
        engine(a.prefix)


if __name__ == "__main__":
    main()
