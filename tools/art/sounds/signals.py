"""Calls and fanfares. They share the music's key, G major, since they sound over it."""

from .dsp import in_room, mix
from .foley import clang, knock, thump, voice, whoosh
from .instruments import bell, harp, horn, marimba, phrase, strings


def ready():
    return in_room(mix((0, 1, phrase(marimba, "D5 G5", 0.08)), (0, 0.5, thump(147, 0.04))), 0.4)


def house_selected():
    return in_room(mix((0, 1, knock(294)), (0.085, 0.8, knock(392)),
                       (0.085, 0.35, marimba("G4", 0))), 0.4)


def hero_selected():
    return in_room(mix((0, 1, voice("ea", 0.17, 165, 215, 225)), (0.04, 0.3, clang(1175, 0.1)),
                       (0, 0.2, whoosh(0.16, 1800, 3600))), 0.4)


def order_attack():
    return in_room(mix((0, 1, phrase(horn, "D4 G4 G4+D5:4", 0.1)), (0, 0.5, thump(98, 0.06)),
                       (0.2, 0.7, thump(98, 0.1))), 0.9)


def order_defend():
    return in_room(mix((0, 1, phrase(horn, "D4:2 G3+D4:4", 0.1)), (0.2, 0.45, clang(392, 0.06)),
                       (0.2, 0.6, thump(98, 0.08))), 0.9)


def age_up():
    hammers = [(0.11 * i, 0.5, knock(330 + 60 * i)) for i in range(3)]
    return in_room(mix(*hammers, (0.1, 0.6, phrase(harp, "G3 D4 G4 B4 D5 G5", 0.06)),
                       (0.4, 1, phrase(horn, "D4+A4 G4+B4+D5:5", 0.14)),
                       (0.54, 0.6, thump(98, 0.14)), (0.54, 0.35, bell("G6", 0.5))), 1.2)


def victory():
    beat = 0.15
    drums = [(at * beat, 0.55, thump(pitch, 0.14)) for at, pitch in ((3, 98), (9, 73), (12, 98))]
    return in_room(mix(
        (0, 1, phrase(horn, "D4 G4 B4 D5:2 B4 C5:2 E5 D5:2 F#5 G5:9", beat)),
        (0, 0.7, phrase(horn, "-:3 G4+B3:3 G4+E4:3 A4+F#4:3 B4+D4+G3:9", beat)),
        (12 * beat, 0.45, phrase(bell, "G5 B5 D6 G6", 0.09)),
        (11 * beat, 0.4, phrase(strings, "G2+G3+D5", 1.4)), *drums), 1.5, 0.13)


def defeat():
    beat = 0.38
    return in_room(mix(
        (0, 1, phrase(horn, "B4 A4 G4 F#4 E4:3.5", beat)),
        (0, 0.6, phrase(strings, "C3+E4:2 B2+B3:2 E3+G3+B3:3", beat)),
        (4 * beat, 0.5, phrase(harp, "B4 G4 E4 E3", 0.16)),
        (4 * beat, 0.5, thump(82, 0.2))), 1.5, 0.13)


CLIPS = {
    "ready": (ready, -18),
    "twncntr": (house_selected, -19),
    "hero_selected": (hero_selected, -17),
    "order_attack": (order_attack, -15),
    "order_defend": (order_defend, -15),
    "age_up": (age_up, -14),
    "Victory": (victory, -12),
    "Defeat": (defeat, -13),
}
