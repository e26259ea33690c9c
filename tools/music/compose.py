#!/usr/bin/env python3
"""Writes the game's music as standard MIDI files into content/music/: the town theme
(relaxed and bouncy, swung), the menu theme (upbeat, also heard at the wheel) and three
stings (an auction won, an auction lost, a level completed). The pieces are written out
here, note by note; run this after changing one and commit the files it writes.

    python3 tools/music/compose.py
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from midi import DRUMS, Score, key  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "music")

# General MIDI programs (numbered from 0) and drum keys.
MARIMBA, VIBES, EPIANO, BRIGHT_PIANO = 12, 11, 4, 1
ACOUSTIC_BASS, SYNTH_BASS, PIZZICATO = 32, 38, 45
STRINGS, FLUTE, TRUMPET, TROMBONE, TUBA, BRASS, TIMPANI = 48, 73, 56, 57, 58, 61, 47
KICK, RIM, SNARE, CLAP, HAT, OPEN_HAT, RIDE, CRASH, SHAKER = 36, 37, 38, 39, 42, 46, 51, 49, 70


def phrase(text):
    """'C5:1 A4:.5 r:.5' as (key or None, beats) pairs."""
    out = []
    for word in text.split():
        name, beats = word.split(":")
        out.append((None if name == "r" else key(name), float(beats)))
    return out


def play_line(part, start, text, velocity, swing=0.0, legato=0.9, rng=None):
    """Lays a melody from `start` (in beats); returns where it ends."""
    beat = start
    for k, beats in phrase(text):
        if k is not None:
            at = swung(beat, swing)
            length = swung(beat + beats, swing) - at
            v = velocity + (rng.randint(-6, 6) if rng else 0)
            # The first of each beat leans a little.
            if abs(beat - round(beat)) < 1e-6:
                v += 6
            part.note(at, length * legato, k, v)
        beat += beats
    return beat


def swung(beat, amount):
    """Pushes the second eighth of each beat later: 0 straight, 0.2 a relaxed swing."""
    whole = int(beat // 1)
    frac = beat - whole
    if abs(frac - 0.5) < 1e-6:
        return whole + 0.5 + amount * 0.5
    return beat


def chord(names):
    return [key(n) for n in names.split()]


# ---------------------------------------------------------------------------------
# The town: F major, 100 bpm, swung; marimba tune, walking bass, electric piano on the
# off-beats, brushes; a flute and strings take the bridge.

TOWN_CHORDS = {
    "F": ("F2", "C3", chord("F3 A3 C4 E4")), "Dm7": ("D2", "A2", chord("F3 A3 C4 D4")),
    "Gm7": ("G2", "D3", chord("F3 Bb3 D4 G4")), "C7": ("C3", "G2", chord("E3 G3 Bb3 C4")),
    "Bb": ("Bb1", "F2", chord("F3 A3 Bb3 D4")), "Am7": ("A1", "E2", chord("G3 A3 C4 E4")),
    "C7sus": ("C3", "G2", chord("F3 G3 Bb3 C4")),
}

TOWN_BARS = ["F", "Dm7", "Gm7", "C7", "F", "Dm7", "Bb", "C7",
             "F", "Dm7", "Gm7", "C7", "F", "Dm7", "Gm7|C7", "F",
             "Bb", "Am7", "Gm7", "C7", "Dm7", "Gm7", "C7sus", "C7"]

TOWN_TUNE_A = ("C5:1 A4:.5 C5:.5 F5:1 E5:.5 D5:.5 | D5:1.5 C5:.5 A4:2 | "
               "Bb4:.5 A4:.5 G4:.5 A4:.5 Bb4:1 D5:1 | C5:3 r:1 | "
               "A4:.5 C5:.5 F5:1 G5:.5 F5:.5 E5:.5 D5:.5 | C5:1 A4:1 F4:1 A4:1 | "
               "Bb4:1 D5:.5 F5:.5 E5:1 D5:1 | C5:2 r:2")
TOWN_TUNE_A2 = ("C5:1 A4:.5 C5:.5 F5:1 E5:.5 D5:.5 | D5:1.5 C5:.5 A4:2 | "
                "Bb4:.5 A4:.5 G4:.5 A4:.5 Bb4:1 D5:1 | C5:3 r:1 | "
                "A4:.5 C5:.5 F5:1 A5:1 G5:.5 F5:.5 | D5:1 F5:1 E5:.5 D5:.5 C5:1 | "
                "Bb4:.5 C5:.5 D5:.5 E5:.5 G5:1 E5:1 | F5:2 r:2")
TOWN_TUNE_B = ("D5:2 F5:1 D5:1 | C5:3 A4:1 | Bb4:1 D5:1 G5:1 F5:1 | E5:3 r:1 | "
               "F5:1 E5:1 D5:1 A4:1 | Bb4:1.5 C5:.5 D5:2 | E5:1 G5:1 Bb5:1 G5:1 | "
               "E5:2 C5:.5 D5:.5 E5:.5 G5:.5")


def town():
    rng = random.Random(7)
    swing = 0.2
    s = Score(bpm=100, beats=4 * len(TOWN_BARS))
    tune = s.part("marimba", 0, MARIMBA, volume=105, pan=70, reverb=45)
    flute = s.part("flute", 4, FLUTE, volume=88, pan=58, reverb=55)
    bass = s.part("bass", 1, ACOUSTIC_BASS, volume=110, pan=64, reverb=25)
    keys = s.part("keys", 2, EPIANO, volume=78, pan=48, reverb=40, chorus=30)
    pad = s.part("strings", 3, STRINGS, volume=58, pan=80, reverb=60)
    pluck = s.part("pizzicato", 5, PIZZICATO, volume=70, pan=84, reverb=40)
    drums = s.part("drums", DRUMS, volume=85, reverb=30)

    play_line(tune, 0, TOWN_TUNE_A.replace("|", ""), 84, swing, 0.8, rng)
    play_line(tune, 32, TOWN_TUNE_A2.replace("|", ""), 86, swing, 0.8, rng)
    play_line(flute, 64, TOWN_TUNE_B.replace("|", ""), 80, swing, 0.95, rng)
    # The marimba answers the flute an octave up in the bridge's gaps, softly.
    for bar, text in ((3, "r:2 G5:.5 A5:.5 Bb5:.5 C6:.5"), (7, "r:3 C6:.5 A5:.5")):
        play_line(tune, 64 + 4 * bar, text, 62, swing, 0.7, rng)

    for i, name in enumerate(TOWN_BARS):
        bar = 4 * i
        halves = name.split("|")
        for h, chord_name in enumerate(halves):
            root, fifth, voicing = TOWN_CHORDS[chord_name]
            r, f = key(root), key(fifth)
            span = 4 / len(halves)
            at = bar + h * span
            nxt = TOWN_CHORDS[TOWN_BARS[(i + 1) % len(TOWN_BARS)].split("|")[0]][0]
            # Bass: root and fifth with a chromatic step up into the next bar.
            if span == 4:
                bass.note(at, 0.85, r, 96 + rng.randint(-4, 4))
                bass.note(swung(at + 1.5, swing), 0.35, r + 12 if i % 2 else r, 72)
                bass.note(at + 2, 0.85, f, 88 + rng.randint(-4, 4))
                bass.note(swung(at + 3.5, swing), 0.35, key(nxt) - 1, 76)
            else:
                bass.note(at, 0.85, r, 96)
                bass.note(at + 1, 0.85, f, 84)
            # Keys: short chords on the off-beats, the bounce of the tune.
            for beat in ([1, 3] if span == 4 else [1]):
                for k in voicing:
                    keys.note(at + beat, 0.35, k, 62 + rng.randint(-5, 5))
            if i >= 16:
                for k in voicing:
                    pad.note(at, span * 0.98, k - 12 if k > 60 else k, 52)
            elif i % 4 == 3:
                # Plucked strings fill the end of each phrase.
                for n, beat in enumerate([2, 2.5, 3, 3.5]):
                    pluck.note(swung(at + beat, swing), 0.3, voicing[n % len(voicing)] + 12, 58)
        # Brushes: kick, side stick on 2 and 4, swung hats; a ride in the bridge.
        drums.note(bar, 0.2, KICK, 70)
        drums.note(bar + 2, 0.2, KICK, 62)
        drums.note(bar + 1, 0.2, RIM, 58)
        drums.note(bar + 3, 0.2, RIM, 62)
        cymbal = RIDE if i >= 16 else HAT
        for e in range(8):
            drums.note(swung(bar + e * 0.5, swing), 0.1, cymbal, (42 if e % 2 == 0 else 30) + rng.randint(-4, 4))
        if i % 8 == 7:
            drums.note(swung(bar + 3.5, swing), 0.1, SHAKER, 50)
    drums.note(64, 0.5, CRASH, 56)
    return s


# ---------------------------------------------------------------------------------
# The menu: C major, 124 bpm, straight; a trumpet tune over piano eighths, a synth bass
# in octaves, brass stabs and a dance beat.

MENU_CHORDS = {
    "C": ("C2", chord("C4 E4 G4")), "G/B": ("B1", chord("B3 D4 G4")), "Am": ("A1", chord("C4 E4 A4")),
    "F": ("F1", chord("C4 F4 A4")), "G": ("G1", chord("B3 D4 G4")),
}
MENU_BARS = ["C", "G/B", "Am", "F", "C", "G", "F", "G",
             "C", "G/B", "Am", "F", "C", "G", "F|G", "C"]
MENU_TUNE_A = ("E5:.5 G5:.5 C6:1 B5:.5 G5:.5 E5:1 D5:1 G5:1 F5:.5 E5:.5 D5:1 "
               "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 F5:1.5 E5:.5 D5:1 C5:1 "
               "E5:.5 G5:.5 C6:1 D6:.5 C6:.5 B5:.5 G5:.5 B5:1 G5:1 D5:1 G5:1 "
               "A5:1 G5:.5 F5:.5 E5:1 D5:1 D5:2 r:1 G4:.5 B4:.5")
MENU_TUNE_B = ("E5:.5 G5:.5 C6:1 B5:.5 G5:.5 E5:1 D5:1 G5:1 F5:.5 E5:.5 D5:1 "
               "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 F5:1.5 E5:.5 D5:1 C5:1 "
               "E5:.5 G5:.5 C6:1 E6:1 D6:1 B5:1.5 A5:.5 G5:2 "
               "A5:.5 G5:.5 F5:.5 A5:.5 G5:1 B5:1 C6:2 r:2")


def menu():
    rng = random.Random(11)
    s = Score(bpm=124, beats=4 * len(MENU_BARS))
    lead = s.part("trumpet", 0, TRUMPET, volume=92, pan=66, reverb=45)
    bells = s.part("vibes", 4, VIBES, volume=70, pan=40, reverb=55)
    bass = s.part("bass", 1, SYNTH_BASS, volume=100, pan=64, reverb=15)
    piano = s.part("piano", 2, BRIGHT_PIANO, volume=76, pan=52, reverb=35)
    brass = s.part("brass", 3, BRASS, volume=70, pan=84, reverb=40)
    drums = s.part("drums", DRUMS, volume=92, reverb=25)

    play_line(lead, 0, MENU_TUNE_A, 92, 0.0, 0.85, rng)
    play_line(lead, 32, MENU_TUNE_B, 96, 0.0, 0.85, rng)
    # The vibraphone doubles the second half's tune an octave up, lightly.
    play_line(bells, 32, " ".join(f"{w.split(':')[0][:-1]}{int(w.split(':')[0][-1]) + 1}:{w.split(':')[1]}"
                                  if not w.startswith("r:") else w for w in MENU_TUNE_B.split()), 58, 0.0, 0.6, rng)

    for i, name in enumerate(MENU_BARS):
        bar = 4 * i
        halves = name.split("|")
        for h, chord_name in enumerate(halves):
            root, voicing = MENU_CHORDS[chord_name]
            r = key(root)
            span = 4 / len(halves)
            at = bar + h * span
            for e in range(int(span * 2)):
                # Octave bass in eighths; the piano's chords on every eighth, accented
                # on the beat.
                bass.note(at + e * 0.5, 0.4, r + (12 if e % 2 else 0), 92 if e % 2 == 0 else 80)
                for k in voicing:
                    piano.note(at + e * 0.5, 0.3, k, (70 if e % 2 == 0 else 56) + rng.randint(-4, 4))
            # Brass stabs on the off-beat before 3, every other bar.
            if i % 2 == 1 and span == 4:
                for k in voicing:
                    brass.note(at + 1.5, 0.3, k, 74)
                    brass.note(at + 3.5, 0.3, k, 66)
        for b in range(4):
            drums.note(bar + b, 0.2, KICK, 96 if b % 2 == 0 else 84)
            drums.note(bar + b + 0.5, 0.2, OPEN_HAT if b % 2 else HAT, 52)
            drums.note(bar + b, 0.1, HAT, 40)
        for b in (1, 3):
            drums.note(bar + b, 0.2, SNARE, 84)
            drums.note(bar + b, 0.2, CLAP, 64)
        if i % 4 == 3:
            for n, b in enumerate([3, 3.25, 3.5, 3.75]):
                drums.note(bar + b, 0.1, SNARE, 60 + 8 * n)
    drums.note(0, 0.5, CRASH, 70)
    drums.note(32, 0.5, CRASH, 76)
    return s


# ---------------------------------------------------------------------------------
# Stings.

def won():
    """A rising brass fanfare and a cymbal: the garage is yours."""
    s = Score(bpm=132, beats=5)
    horn = s.part("trumpet", 0, TRUMPET, volume=100, reverb=55)
    section = s.part("brass", 1, BRASS, volume=90, pan=76, reverb=55)
    timp = s.part("timpani", 2, TIMPANI, volume=90, reverb=50)
    drums = s.part("drums", DRUMS, volume=90, reverb=40)
    for n, k in enumerate(["G4", "C5", "E5", "G5"]):
        horn.note(n * 0.5, 0.45, key(k), 90 + 6 * n)
    horn.note(2, 2.6, key("C6"), 112)
    for k in chord("C4 E4 G4 C5"):
        section.note(2, 2.6, k, 98)
    for n in range(8):
        drums.note(n * 0.25, 0.1, SNARE, 50 + 6 * n)
    drums.note(2, 1, CRASH, 100)
    timp.note(2, 1.5, key("C3"), 110)
    return s


def lost():
    """Three falling steps and a sagging last note: someone else got it."""
    s = Score(bpm=112, beats=6)
    bone = s.part("trombone", 0, TROMBONE, volume=100, reverb=45)
    tuba = s.part("tuba", 1, TUBA, volume=80, reverb=40)
    for n, k in enumerate(["G4", "F#4", "F4"]):
        bone.note(n, 0.9, key(k), 96)
        tuba.note(n, 0.9, key(k) - 12, 80)
    bone.note(3, 2.8, key("E4"), 100)
    tuba.note(3, 2.8, key("E3"), 84)
    # The last note wobbles and droops (pitch bend, two semitones either way).
    for n in range(40):
        t = 3.3 + n * 0.06
        bone.bend(t, int(900 * (1 if n % 4 < 2 else -1) - 60 * n))
    bone.bend(5.95, 0)
    return s


def level():
    """Triumphant: a trumpet call, then the full band on a long chord."""
    s = Score(bpm=120, beats=6)
    horn = s.part("trumpet", 0, TRUMPET, volume=105, reverb=55)
    section = s.part("brass", 1, BRASS, volume=92, pan=76, reverb=55)
    strings = s.part("strings", 2, STRINGS, volume=82, pan=44, reverb=60)
    timp = s.part("timpani", 3, TIMPANI, volume=92, reverb=50)
    drums = s.part("drums", DRUMS, volume=90, reverb=40)
    for n in range(3):
        horn.note(n / 3, 0.3, key("G4"), 96)
    horn.note(1, 0.9, key("C5"), 104)
    horn.note(2, 0.45, key("E5"), 100)
    horn.note(2.5, 0.45, key("D5"), 96)
    horn.note(3, 2.8, key("G5"), 114)
    for k in chord("C4 E4 G4 C5"):
        section.note(3, 2.8, k, 100)
    for k in chord("C3 G3 E4 C5 G5"):
        strings.note(3, 2.9, k, 90)
    for n in range(12):
        timp.note(1.5 + n * 0.125, 0.1, key("G2"), 60 + 4 * n)
    timp.note(3, 1.5, key("C3"), 116)
    drums.note(3, 1, CRASH, 110)
    return s


PIECES = {"town": town, "menu": menu, "sting_won": won, "sting_lost": lost, "sting_level": level}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in PIECES.items():
        path = os.path.join(OUT, name + ".mid")
        make().write(path)
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    main()
