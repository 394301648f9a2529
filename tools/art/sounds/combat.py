"""Blows, shots, skills, deaths and falling houses.

A blow is played when its damage lands, so each starts on the hit, with no wind-up.
"""

from .dsp import in_room, mix
from .foley import clang, creak, knock, puff, rubble, thump, twang, voice, whoosh
from .instruments import bell, harp, phrase


def club():
    return mix((0, 1, knock(290, 0.035)), (0, 0.7, thump(130, 0.04)), (0, 0.5, puff(1400, 0.025)))


def sword():
    return mix((0, 1, clang(1180, 0.06)), (0, 0.5, thump(170, 0.025)),
               (0, 0.3, whoosh(0.12, 3200, 1400)))


def ringing_sword():
    strike = mix((0, 1, clang(880, 0.13)), (0, 0.6, thump(140, 0.04)),
                 (0, 0.35, whoosh(0.18, 3400, 1100)))
    return in_room(strike, 0.6, 0.12)


def heavy_blow():
    return mix((0, 1, thump(95, 0.07)), (0, 0.8, clang(470, 0.07)), (0, 0.7, puff(1500, 0.045)))


def sling():
    return mix((0, 0.5, knock(620, 0.008)), (0, 1, whoosh(0.2, 600, 1500, 700)))


def bow():
    return mix((0, 1, twang(196, 0.05)), (0.015, 0.5, whoosh(0.2, 2800, 1900, 1200)))


def crossbow():
    return mix((0, 1, knock(820, 0.012)), (0.012, 0.8, twang(147, 0.04)),
               (0.02, 0.45, whoosh(0.14, 3400, 1700)))


def catapult_launch():
    return mix((0, 0.5, creak(0.12, 60, 110)), (0.07, 1, knock(180, 0.05)),
               (0.07, 0.6, twang(82, 0.08)), (0.1, 0.55, whoosh(0.42, 350, 900, 450)))


def catapult_impact():
    return mix((0, 1, thump(72, 0.11)), (0, 0.9, puff(900, 0.1)), (0.03, 0.5, rubble(9, 0.4, 1)))


def mining():
    return mix((0, 1, clang(1560, 0.035)), (0, 0.6, knock(430, 0.015)),
               (0.04, 0.25, rubble(3, 0.12, 2)))


def skill_whirl():
    sweeps = [(0.13 * i, 0.6 + 0.15 * i, whoosh(0.24, 500 + 200 * i, 2400, 900)) for i in range(3)]
    return in_room(mix(*sweeps, (0, 0.4, voice("ea", 0.22, 190, 240, 200)),
                       (0.38, 0.9, clang(784, 0.16)), (0.38, 0.9, thump(98, 0.08))))


def skill_starfall():
    stars = phrase(bell, "G6 E6 D6 B5 G5 D5", 0.055)
    return in_room(mix((0, 0.6, stars), (0, 0.6, whoosh(0.45, 3200, 1500, 400)),
                       (0.34, 1, thump(82, 0.12)), (0.34, 0.7, puff(1200, 0.12))), 1.0)


def skill_quake():
    return in_room(mix((0, 1, thump(62, 0.18)), (0, 0.9, puff(650, 0.22)),
                       (0, 0.5, clang(294, 0.18)), (0.08, 0.5, rubble(14, 0.7, 3))))


def fall(cry, at):
    return mix((0, 1, cry), (at, 0.6, thump(110, 0.04)), (at, 0.35, puff(900, 0.04)))


def death_soldier():
    return fall(voice("aou", 0.26, 215, 190, 125), 0.22)


def death_archer():
    return fall(voice("eau", 0.24, 310, 290, 190), 0.2)


def death_miner():
    return mix((0, 1, fall(voice("ou", 0.22, 240, 275, 165), 0.2)), (0.3, 0.25, clang(1300, 0.04)))


def death_hero():
    return in_room(mix((0, 1, fall(voice("aaou", 0.6, 185, 200, 150, 95), 0.5)),
                       (0.55, 0.4, clang(620, 0.1)), (0.3, 0.5, phrase(harp, "B4 G4 E4", 0.16))))


def death_catapult():
    planks = [(0.1 + 0.07 * i, 1 - 0.15 * i, knock(pitch, 0.035))
              for i, pitch in enumerate((210, 340, 260, 420, 300))]
    return mix((0, 0.7, creak(0.18, 95, 45)), (0.1, 0.7, puff(1100, 0.07)), *planks)


def house_falls():
    return in_room(mix((0, 1, thump(66, 0.14)), (0, 0.9, puff(700, 0.25)),
                       (0, 0.4, creak(0.35, 80, 35)), (0.08, 0.75, rubble(26, 1.1, 4)),
                       (0.42, 0.6, thump(80, 0.09))))


def keep_falls():
    return in_room(mix((0, 1, house_falls()), (0, 0.45, clang(147, 0.45)),
                       (0.65, 0.8, thump(52, 0.22)), (0.65, 0.7, puff(500, 0.38, 1)),
                       (0.7, 0.5, rubble(30, 1.5, 5))), 1.2)


# Sounds that come by the dozen sit lowest, so that a melee leaves room for the rare ones.
CLIPS = {
    "club": (club, -20),
    "sword": (sword, -21),
    "swordecho": (ringing_sword, -19),
    "heavy_blow": (heavy_blow, -18),
    "sling": (sling, -22),
    "bow": (bow, -21),
    "crossbow": (crossbow, -21),
    "catapult_launch": (catapult_launch, -19),
    "catapult_impact": (catapult_impact, -16),
    "mining": (mining, -24),
    "skill_hero1": (skill_whirl, -14),
    "skill_hero2": (skill_starfall, -14),
    "skill_hero3": (skill_quake, -14),
    "death_soldier": (death_soldier, -20),
    "death_archer": (death_archer, -20),
    "death_miner": (death_miner, -20),
    "death_hero": (death_hero, -15),
    "death_catapult": (death_catapult, -18),
    "minor_house_destroyed": (house_falls, -14),
    "major_house_destroyed": (keep_falls, -13),
}
