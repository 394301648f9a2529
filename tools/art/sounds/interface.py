"""The sounds of buttons, pages and rewards."""

from .dsp import in_room, mix
from .foley import creak, jingle, knock, thump, whoosh
from .instruments import bell, harp, marimba, phrase


def button():
    return mix((0, 1, knock(587, 0.022)), (0, 0.6, thump(260, 0.018)))


def denied():
    return mix((0, 1, knock(247, 0.04)), (0.11, 1, knock(196, 0.05)))


def page_open():
    return whoosh(0.22, 450, 900, 1800)


def page_close():
    return whoosh(0.2, 1600, 800, 400)


def coins():
    return in_room(jingle(9, 0.42, 7), 0.4, 0.06)


def chest():
    return in_room(mix((0, 0.8, knock(520, 0.015)), (0.05, 0.55, creak(0.34, 42, 70, 115)),
                       (0.38, 1, knock(175, 0.05)), (0.5, 0.4, jingle(10, 0.6, 8)),
                       (0.4, 0.8, phrase(harp, "G4 B4 D5 G5 B5 D6", 0.055))), 1.0)


def reel_tick():
    return knock(990, 0.009)


def reel_stop():
    return in_room(mix((0, 1, knock(294)), (0, 0.6, thump(147, 0.04)),
                       (0.02, 0.6, bell("D6", 0))), 0.5)


def level_up():
    return in_room(mix((0, 1, phrase(marimba, "G4 B4 D5 G5+B4", 0.075)),
                       (0.225, 0.6, phrase(bell, "G5 B5 D6+G6", 0.07)),
                       (0, 0.2, whoosh(0.4, 700, 3200))), 1.0)


CLIPS = {
    "button": (button, -20),
    "denied": (denied, -19),
    "page_open": (page_open, -23),
    "page_close": (page_close, -23),
    "coins": (coins, -20),
    "chest": (chest, -15),
    "reel_tick": (reel_tick, -24),
    "reel_stop": (reel_stop, -18),
    "level_up": (level_up, -15),
}
