"""The three heroes: a head taller than their soldiers, caped and gilded from the start."""

from . import headgear, motions, weapons
from .figure import Outfit, armed, enlarge
from .palette import (DARK_LEATHER, GINGER, GOLD, INK, LEATHER, LINEN, SNOW, STEEL, TEAM, UMBER,
                      paint)
from .shapes import lathe

HERO_SIZE = 1.25


def huntress(rank):
    outfit = Outfit(brows=GINGER.shade(0.7), iris=paint(0x1E6B48), frown=8, skirt=SNOW, belt=GOLD,
                    sleeves=SNOW, gloves=LEATHER, trousers=LINEN, girth=0.88, caped=True)
    model = armed(outfit, rank, headgear.huntress_hair, left=weapons.bow(rank, GOLD, 1.85))
    model.attach("body", weapons.quiver())
    model.add("ammo", weapons.arrow(2.5, 0.07, GOLD), "hand_l", (0.1, 0.15, 0.2))
    motions.animate(model, motions.WITH_BOW, attack=motions.draw_bow, skill=motions.leaping_volley)
    return enlarge(model, HERO_SIZE)


def champion(rank):
    outfit = Outfit(skin=UMBER, brows=INK, frown=18, chest=GOLD, skirt=TEAM, sleeves=UMBER,
                    trousers=UMBER, boots=GOLD, girth=1.12, pauldrons=GOLD, caped=True)
    model = armed(outfit, rank, headgear.winged_helmet, left=weapons.round_shield(GOLD, 1.15))
    model.add("ammo", weapons.spear(rank.edge).scale(rank.weapon_size), "hand_r")
    motions.animate(model, motions.WITH_SPEAR, attack=motions.jab, skill=motions.hurl)
    return enlarge(model, HERO_SIZE)


def king(rank):
    outfit = Outfit(brows=SNOW, frown=18, belt=GOLD, gloves=STEEL, boots=DARK_LEATHER, girth=1.25,
                    pauldrons=GOLD, caped=True)
    model = armed(outfit, rank, headgear.crown, weapons.repeater(rank))
    model.attach("body", lathe([(0.95, 1.05), (1.2, 1.35), (0.7, 1.65)], SNOW).move(z=-0.15))
    motions.animate(model, motions.WITH_CROSSBOW, attack=motions.shoot, skill=motions.barrage)
    return enlarge(model, HERO_SIZE)
