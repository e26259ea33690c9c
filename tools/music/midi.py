"""A small standard MIDI file writer: a score of notes in beats becomes a format 1 file,
one track per part, with the tempo and metre in the first track and every track ending
exactly at the score's length, so a loop's round is as long as its bars."""

import struct

PPQ = 480
DRUMS = 9


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Part:
    """One instrument on one channel: a General MIDI program (ignored on the drum
    channel), its mixer settings, and notes as (beat, length in beats, key, velocity)."""

    def __init__(self, name, channel, program=0, volume=100, pan=64, reverb=40, chorus=0):
        self.name, self.channel, self.program = name, channel, program
        self.volume, self.pan, self.reverb, self.chorus = volume, pan, reverb, chorus
        self.notes = []
        self.bends = []  # (beat, value -8192..8191)

    def note(self, beat, length, key, velocity=90):
        self.notes.append((beat, length, key, max(1, min(127, int(velocity)))))

    def bend(self, beat, value):
        self.bends.append((beat, max(-8192, min(8191, int(value)))))


class Score:
    def __init__(self, bpm, beats, metre=(4, 4)):
        self.bpm, self.beats, self.metre = bpm, beats, metre
        self.parts = []

    def part(self, *args, **kwargs):
        p = Part(*args, **kwargs)
        self.parts.append(p)
        return p

    def write(self, path):
        end = round(self.beats * PPQ)
        tempo = round(60_000_000 / self.bpm)
        num, den = self.metre
        head = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
                (0, 0, bytes([0xFF, 0x58, 4, num, den.bit_length() - 1, 24, 8]))]
        tracks = [self._track(head, end)]
        for p in self.parts:
            ch = p.channel
            ev = [(0, 0, bytes([0xB0 | ch, 7, p.volume])), (0, 0, bytes([0xB0 | ch, 10, p.pan])),
                  (0, 0, bytes([0xB0 | ch, 91, p.reverb])), (0, 0, bytes([0xB0 | ch, 93, p.chorus]))]
            if ch != DRUMS:
                ev.append((0, 0, bytes([0xC0 | ch, p.program])))
            for beat, length, key, vel in p.notes:
                on = round(beat * PPQ)
                off = min(end, max(on + 1, round((beat + length) * PPQ)))
                if on >= end:
                    continue
                ev.append((on, 2, bytes([0x90 | ch, key, vel])))
                ev.append((off, 1, bytes([0x80 | ch, key, 0])))  # offs before ons at one tick
            for beat, value in p.bends:
                v = value + 8192
                ev.append((round(beat * PPQ), 0, bytes([0xE0 | ch, v & 0x7F, v >> 7])))
            tracks.append(self._track(ev, end))
        data = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ) + b"".join(tracks)
        with open(path, "wb") as f:
            f.write(data)

    @staticmethod
    def _track(events, end):
        out, now = bytearray(), 0
        for tick, _, msg in sorted(events, key=lambda e: (e[0], e[1])):
            out += _varlen(tick - now) + msg
            now = tick
        out += _varlen(end - now) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key(name):
    """'C4' is 60, 'Bb3' 58, 'F#5' 78."""
    n = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n
