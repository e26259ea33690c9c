#!/usr/bin/env python3
"""Measures a recording of the game from the raw file SDL's disk audio driver writes
(32-bit float, stereo, 48 kHz unless told otherwise):

    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/out.raw xvfb-run -a \\
        build/release/app/gaveltown --autoplay 1 --seed 3
    python3 tools/audio/sound_share.py /tmp/out.raw [--rate 48000] [--floor -50] [--seconds]

It reports the share of whole seconds whose level is above a floor (default -50 dBFS
RMS); the loudness (RMS, peak and a K-weighted, gated loudness in LUFS); samples outside
-1..1 and samples held at full scale; the longest silent stretch after the sound began,
in 50 ms steps (a music loop's seam or a track change that leaves a hole shows there);
and clicks: single-sample jumps far above what the signal around them does, as a voice
starting or stopping dead makes. --seconds also prints each second's level and its
left/right balance; --clicks lists where the clicks are.
"""
import argparse
import array
import math
import sys

CLICK_BLOCK = 48         # samples per step of the click search (1 ms at 48 kHz)
CLICK_FLOOR = 0.05       # a step smaller than this is never heard as a click
CLICK_RATIO = 3.0        # how far above the steps around it a step must stand
SILENCE_STEP = 0.05      # seconds per step of the silence search


def read(path, channels):
    data = array.array("f")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    return [data[c::channels] for c in range(channels)]


def db(v):
    return 20 * math.log10(v) if v > 1e-10 else -200.0


def mean_square(x, start, end):
    n = end - start
    return sum(v * v for v in x[start:end]) / n if n > 0 else 0.0


def seconds_levels(chans, rate):
    n = len(chans[0]) // rate
    out = []
    for s in range(n):
        ms = [mean_square(c, s * rate, (s + 1) * rate) for c in chans]
        out.append((math.sqrt(sum(ms) / len(ms)), [math.sqrt(m) for m in ms]))
    return out


def biquad(x, b0, b1, b2, a1, a2):
    y = array.array("f", bytes(4 * len(x)))
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        o = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, o
        y[i] = o
    return y


def k_weighted_loudness(chans, rate):
    """Integrated loudness after ITU-R BS.1770: K-weighting, 400 ms blocks overlapping by
    75 %, the absolute gate at -70 LUFS and the relative one 10 LU below."""
    if rate != 48000:
        return None  # the filter coefficients below are the standard's for 48 kHz
    weighted = []
    for c in chans:
        shelf = biquad(c, 1.53512485958697, -2.69169618940638, 1.19839281085285,
                       -1.69065929318241, 0.73248077421585)
        weighted.append(biquad(shelf, 1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621))
    block, hop = int(0.4 * rate), int(0.1 * rate)
    powers = []
    for start in range(0, len(weighted[0]) - block + 1, hop):
        p = sum(mean_square(w, start, start + block) for w in weighted)
        powers.append(p)

    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else -200.0

    gated = [p for p in powers if lufs(p) > -70.0]
    if not gated:
        return -200.0
    relative = lufs(sum(gated) / len(gated)) - 10.0
    gated = [p for p in gated if lufs(p) > relative]
    return lufs(sum(gated) / len(gated))


def clicks(chans, rate):
    """Times (s) of clicks in any channel, merged when closer than 5 ms. A click is a step
    from one sample to the next that stands alone: several times larger than every other
    step within a millisecond either side. A sound starting or stopping dead, or a seam
    where two pieces of a waveform do not meet, makes one; a drum or a hiss, whose steps
    are large all through, does not."""
    found = []
    for x in chans:
        n = len(x)
        for b in range(n // CLICK_BLOCK):
            lo = max(1, b * CLICK_BLOCK)
            big, at = 0.0, lo
            for i in range(lo, (b + 1) * CLICK_BLOCK):
                d = abs(x[i] - x[i - 1])
                if d > big:
                    big, at = d, i
            if big < CLICK_FLOOR:
                continue
            near = 0.0
            for i in range(max(1, at - CLICK_BLOCK), min(n, at + CLICK_BLOCK + 1)):
                if i != at:
                    near = max(near, abs(x[i] - x[i - 1]))
            if big > CLICK_RATIO * near:
                found.append(at / rate)
    found.sort()
    merged = []
    for t in found:
        if not merged or t - merged[-1] > 0.005:
            merged.append(t)
    return merged


def longest_silence(chans, rate, floor):
    step = int(SILENCE_STEP * rate)
    levels = []
    for start in range(0, len(chans[0]) - step + 1, step):
        ms = sum(mean_square(c, start, start + step) for c in chans) / len(chans)
        levels.append(db(math.sqrt(ms)))
    begun = next((i for i, l in enumerate(levels) if l > floor), None)
    if begun is None:
        return None
    best = (0, begun)
    run = 0
    for i in range(begun, len(levels)):
        run = run + 1 if levels[i] <= floor else 0
        if run > best[0]:
            best = (run, i - run + 1)
    return best[0] * SILENCE_STEP, best[1] * SILENCE_STEP, begun * SILENCE_STEP


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("raw")
    p.add_argument("--rate", type=int, default=48000)
    p.add_argument("--channels", type=int, default=2)
    p.add_argument("--floor", type=float, default=-50.0, help="dBFS RMS a second must exceed to count as sound")
    p.add_argument("--seconds", action="store_true", help="print every second's level")
    p.add_argument("--clicks", action="store_true", help="list where the clicks are")
    a = p.parse_args()
    chans = read(a.raw, a.channels)
    secs = seconds_levels(chans, a.rate)
    if not secs:
        sys.exit("sound_share: less than a second of audio in " + a.raw)
    loud = [db(rms) > a.floor for rms, _ in secs]
    if a.seconds:
        for i, (rms, per) in enumerate(secs):
            sides = "  ".join(f"{name} {db(v):7.1f}" for name, v in zip(("left", "right"), per))
            print(f"{i:4d} s  {db(rms):7.1f} dBFS  {sides}  {'sound' if loud[i] else '-'}")
    n = sum(loud)
    print(f"{n} of {len(secs)} seconds carry sound ({100.0 * n / len(secs):.1f} %), floor {a.floor:g} dBFS")

    total = sum(mean_square(c, 0, len(c)) for c in chans) / len(chans)
    peak = max(max(abs(v) for v in c) for c in chans)
    sounding = sorted(db(rms) for (rms, _), l in zip(secs, loud) if l)
    median = sounding[len(sounding) // 2] if sounding else -200.0
    lufs = k_weighted_loudness(chans, a.rate)
    lufs_text = f"{lufs:.1f} LUFS" if lufs is not None else "LUFS only at 48 kHz"
    print(f"loudness: {db(math.sqrt(total)):.1f} dBFS RMS overall, {median:.1f} dBFS median of the sounding "
          f"seconds, peak {db(peak):.1f} dBFS, {lufs_text}")

    outside = sum(1 for c in chans for v in c if v > 1.0 or v < -1.0)
    held = sum(1 for c in chans for v in c if abs(v) >= 0.999)
    print(f"clipping: {outside} samples outside -1..1, {held} at full scale")

    gap = longest_silence(chans, a.rate, a.floor)
    if gap:
        length, at, begun = gap
        print(f"silence: sound begins at {begun:.2f} s; longest silent stretch after it {length:.2f} s"
              + (f" (at {at:.2f} s)" if length > 0 else ""))
    found = clicks(chans, a.rate)
    print(f"clicks: {len(found)}" + (f" (first at {', '.join(f'{t:.3f}' for t in found[:8])} s)"
                                      if found and not a.clicks else ""))
    if a.clicks:
        for t in found:
            print(f"  click at {t:.3f} s")


if __name__ == "__main__":
    main()
