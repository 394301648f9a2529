"""The miner and the foot soldiers."""

from . import headgear, motions, weapons
from .figure import Outfit, armed, enlarge
from .palette import (BLOND, BONE, BRONZE, DARK_IRON, DARK_LEATHER, GEM, GINGER, HIDE, INK, IRON,
                      LEATHER, LINEN, PALE_WOOD, ROCK, SKIN, STEEL, TAN, TEAM, TEAM_DARK, UMBER)
from .shapes import ball, cone


def miner(rank):
    outfit = Outfit(brows=GINGER.shade(0.8), frown=-8, sleeves=LINEN, trousers=TEAM_DARK,
                    boots=DARK_LEATHER, girth=1.05)
    model = armed(outfit, rank, headgear.miners_helmet, weapons.pickaxe(rank))
    model.add("sack", weapons.gold_sack().scale(1.15), "body", (-0.2, 1.35, -1.6))
    motions.animate(model, {**motions.ONE_HANDED, "sack_size": 0.0}, attack=motions.chop,
                    mine=motions.dig, carry=motions.carry)
    return enlarge(model, 0.92)


def clubman(rank):
    outfit = Outfit(skin=TAN, brows=INK, frown=20, skirt=HIDE, sleeves=TAN, trousers=TAN,
                    boots=TAN)
    model = armed(outfit, rank, headgear.wild_mane, weapons.club(rank))
    tusk = cone(0.09, 0.26, BONE, 3).move(0.2, 0.22, 0.84)
    model.attach("head", tusk.pair())
    return enlarge(motions.animate(model, motions.ONE_HANDED, attack=motions.chop), 0.95)


def swordsman(rank):
    outfit = Outfit(skirt=LINEN, trousers=SKIN)
    model = armed(outfit, rank, headgear.crested_helmet, weapons.sword(rank, 2.5, 0.33),
                   weapons.round_shield(rank.trim if rank.stage else BRONZE))
    return enlarge(motions.animate(model, motions.WITH_SHIELD, attack=motions.slash), 0.97)


def raider(rank):
    outfit = Outfit(brows=BLOND.shade(0.75), frown=22, skirt=IRON, sleeves=IRON, gloves=LEATHER,
                    boots=DARK_LEATHER, girth=1.1)
    model = armed(outfit, rank, headgear.horned_helmet, weapons.axe(rank),
                   weapons.pointed_shield(rank.trim, 1.6, 2.2))
    return motions.animate(model, motions.WITH_SHIELD, attack=motions.chop)


def knight(rank):
    outfit = Outfit(brows=INK, frown=20, chest=STEEL, skirt=TEAM, sleeves=IRON, gloves=STEEL,
                    trousers=DARK_IRON, boots=STEEL, girth=1.15, pauldrons=TEAM, caped=True)
    model = armed(outfit, rank, headgear.great_helm, weapons.sword(rank, 3.3, 0.4),
                   weapons.pointed_shield(rank.trim if rank.stage else STEEL, 2.0, 2.3))
    return enlarge(motions.animate(model, motions.WITH_SHIELD, attack=motions.slash), 1.03)


def slinger(rank):
    outfit = Outfit(frown=4, skirt=HIDE, sleeves=SKIN, trousers=SKIN, girth=0.9)
    model = armed(outfit, rank, headgear.bandana, weapons.sling(rank))
    model.attach("body", ball(0.42, LEATHER, 5, 3).move(-0.6, 0.05, 0.55))
    model.add("ammo", weapons.stone(0.38, GEM if rank.stage >= 4 else ROCK), "hand_r",
              (0, 1.2 * rank.weapon_size, 0))
    return motions.animate(model, motions.WITH_SLING, attack=motions.whirl)


def bowman(rank):
    outfit = Outfit(skin=UMBER, brows=INK, chest=LEATHER, skirt=TEAM, sleeves=LINEN, girth=0.92)
    model = armed(outfit, rank, headgear.hood, left=weapons.bow(rank, PALE_WOOD, 1.6))
    model.attach("body", weapons.quiver())
    model.add("ammo", weapons.arrow(2.2), "hand_l", (0.1, 0.15, 0.1))
    return motions.animate(model, motions.WITH_BOW, attack=motions.draw_bow)


def crossbowman(rank):
    outfit = Outfit(sleeves=LINEN, gloves=LEATHER, boots=DARK_LEATHER, trousers=DARK_IRON)
    model = armed(outfit, rank, headgear.kettle_hat, weapons.crossbow(rank))
    model.attach("body", weapons.quiver())
    model.add("ammo", weapons.arrow(1.7, 0.07), "hand_r", (0, 0.52, 1.2))
    return motions.animate(model, motions.WITH_CROSSBOW, attack=motions.shoot)
