"""The theme: an easy-going march in G major, four verses of eight bars."""

import random
from array import array
from concurrent.futures import ProcessPoolExecutor
from operator import add
from typing import Callable, NamedTuple

from .dsp import add_into, reverb, samples, scale
from .foley import knock, thump, whoosh
from .instruments import bass, flute, harp, horn, marimba, notes, strings

LOUDNESS = -29
BEAT = 0.6
BAR = 4 * BEAT
VERSE = 8 * BAR


class Chord(NamedTuple):
    root: str
    fifth: str
    pad: str
    arpeggio: str


CHORDS = {
    "G": Chord("G2", "D2", "G3+B3+D4", "G3 D4 G4 B4"),
    "D": Chord("D2", "A2", "F#3+A3+D4", "D3 A3 D4 F#4"),
    "Em": Chord("E2", "B2", "G3+B3+E4", "E3 B3 E4 G4"),
    "C": Chord("C3", "G2", "G3+C4+E4", "C3 G3 E4 G4"),
    "Am": Chord("A2", "E2", "A3+C4+E4", "A3 E4 A4 C5"),
}


class Verse(NamedTuple):
    chords: str
    lead: Callable
    tune: str
    picking: str  # the arpeggio's string for each half beat, "." for none
    drums: str  # for each half beat: B big drum, t small drum, k wood block, s shaker


VERSES = [
    Verse("G D Em C G D C D", flute,
          "D5:1.5 B4:.5 G4 B4 | A4:1.5 B4:.5 A4 F#4 | G4 B4 E5:1.5 D5:.5 | E5 D5:.5 C5:.5 G4:1.5 "
          "-:.5 | D5:1.5 B4:.5 G4 B4:.5 D5:.5 | F#5:1.5 E5:.5 D5 A4 | C5 E5 D5:.5 C5:.5 G4 | A4:3",
          "012.3.21", "B.s.t.s."),
    Verse("G D Em C G Am D G", flute,
          "D5:1.5 B4:.5 G4 B4 | A4:1.5 B4:.5 A4 D5 | E5 G5 F#5:.5 E5:.5 B4 | C5 D5:.5 E5:.5 G5:1.5 "
          "-:.5 | G5 D5 B4:1.5 D5:.5 | E5 C5 A4:1.5 C5:.5 | D5 A4:.5 B4:.5 A4 F#4 | G4:3",
          "01213121", "B.ksB.ks"),
    Verse("Em C G D Em C Am D", horn,
          "E4:1.5 E4:.5 G4 B4 | C5:1.5 B4:.5 G4:2 | D4:1.5 D4:.5 G4 B4 | A4:2.5 -:.5 G4:.5 F#4:.5 |"
          "E4:1.5 E4:.5 G4 B4 | C5:1.5 D5:.5 E5:2 | C5 B4:.5 A4:.5 E4 G4 | F#4 A4 D4:1.5",
          "0.120.12", "B.ktBtks"),
    Verse("C G Am Em C G Am D", marimba,
          "E5:.5 G5:.5 E5 C5 -:.5 E5:.5 | D5:.5 G5:.5 D5 B4:2 | C5:.5 E5:.5 C5 A4 -:.5 C5:.5 |"
          "B4 G4 E4:2 | E5:.5 G5:.5 E5 C5 G5 | B5:.5 A5:.5 G5 D5:2 | E5 C5:.5 B4:.5 A4 C5 |"
          "D5 A4 F#4:.5 A4:.5 B4:.5 C5:.5",
          "0.1.2.1.", "B...s..s"),
]

# Level and position from left (0) to right (1).
DESK = {
    flute: (0.5, 0.45),
    horn: (0.55, 0.55),
    marimba: (0.65, 0.55),
    harp: (0.22, 0.28),
    strings: (0.11, 0.7),
    bass: (0.26, 0.5),
    "drums": (0.36, 0.5),
}


class Band:
    """Plays notes onto a left and a right channel."""

    def __init__(self):
        self.channels = ([], [])
        self.dice = random.Random(1)
        self.kit = {
            "B": thump(78, 0.08),
            "t": scale(thump(147, 0.045), 0.45),
            "k": scale(knock(587, 0.018), 0.25),
            "s": scale(whoosh(0.07, 4200, 4800), 0.7),
        }

    def strike(self, player, sound, start):
        # No two notes are quite as loud or as punctual as each other, or it sounds like a machine.
        touch, at = self.dice.uniform(0.82, 1), samples(start + self.dice.uniform(0, 0.008))
        level, position = DESK[player]
        for channel, share in zip(self.channels, (1 - position, position)):
            add_into(channel, sound, at, level * touch * share**0.5)

    def play(self, instrument, text, start):
        for beat, note, beats in notes(text):
            self.strike(instrument, instrument(note, beats * BEAT), start + beat * BEAT)

    def accompany(self, verse, chord, start):
        self.play(strings, f"{chord.pad}:4", start)
        self.play(bass, f"{chord.root}:1.5 {chord.root}:.5 {chord.fifth}:2", start)
        for step, (string, drum) in enumerate(zip(verse.picking, verse.drums)):
            at = start + step * BEAT / 2
            if string != ".":
                self.play(harp, chord.arpeggio.split()[int(string)] + ":.5", at)
            if drum != ".":
                self.strike("drums", self.kit[drum], at)


def record(verse):
    band = Band()
    band.play(verse.lead, verse.tune, 0)
    for bar, chord in enumerate(verse.chords.split()):
        band.accompany(verse, CHORDS[chord], bar * BAR)
    for side, channel in enumerate(band.channels):
        add_into(channel, reverb(channel, 1.6, 31 * side), level=0.09)
    return [array("f", channel) for channel in band.channels]


def join_in_a_ring(takes):
    """Lets each verse ring on into the next, and the last into the first: a loop with no seam."""
    loop = array("f")
    for index, take in enumerate(takes):
        tail = takes[index - 1][samples(VERSE) :]
        loop.extend(map(add, take, tail))
        loop.extend(take[len(tail) : samples(VERSE)])
    return loop


def theme():
    """The left and right channels of the loop."""
    with ProcessPoolExecutor(len(VERSES)) as studio:
        return [join_in_a_ring(takes) for takes in zip(*studio.map(record, VERSES))]
