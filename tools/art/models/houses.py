"""The three houses through the four ages: hide and thatch, timber, stone, marble and gold."""

from .masonry import (banner, barrel, battlements, both_faces, building, butt, cone_roof,
                      crenellated_tower, crossed_swords, door, gable_roof, palisade, plinth,
                      round_wall, stone_block, stone_ring, target, tepee, timbered_block, torch,
                      turret, tusks, weapon_rack, window)
from .mesh import join
from .palette import (BONE, DARK_WOOD, GOLD, HIDE, INK, MARBLE, PALE_WOOD, PLASTER, ROCK, STONE,
                      STRAW, TEAM, TEAM_MID, WOOD)
from .shapes import blade, box, dome, drum, lathe, rod


def _corners(mesh, x, z):
    return both_faces(mesh.move(x, 0, z).pair())


def _sign(emblem, y, z):
    """Leans back as far as a roof does, to be read from above."""
    return both_faces(emblem.turn(pitch=-42).move(0, y, z))


def chieftains_hut():
    hut = palisade(3.4, range(0, 360, 12), 3.0) + stone_ring(4.3, 14)
    straw = blade([(-0.6, 0), (-0.62, -1.5), (0, -2), (0.62, -1.5), (0.6, 0)], 0.4, STRAW, (0, -1))
    thatch = straw.graded(0, -2, 0.8).turn(pitch=-42).move(0, 4.9, 2.9).around(20)
    rafters = rod((0, 4.95, 3.25), (0, 9.0, -0.4), 0.15, BONE, capped=True).around(6, 30)
    roof = cone_roof(3.2, 3.6, sides=12, trim=DARK_WOOD).move(y=4.85) + rafters
    porch = door(1.8, 2.3, PALE_WOOD, INK).move(z=3.9) + tusks(1.6, 3.4).move(z=4.7)
    return building(hut + thatch + roof + both_faces(porch) + _corners(torch(2.0), 4.0, 4.0),
                    [(0, 8.6, 0)], 1.2)


def town_hall():
    hall = (stone_block(8, 1.2, 6, ROCK) + timbered_block(7.8, 2.8, 5.8).move(y=1.2)
            + gable_roof(7.8, 5.8, 2.8, PLASTER).move(y=4))
    porch = (timbered_block(3.2, 3.3, 8.6)
             + gable_roof(8.6, 3.2, 1.7, PLASTER).turn(yaw=90).move(y=3.3))
    belfry = timbered_block(2.3, 2.6, 2.3) + cone_roof(2.3, 2.2, sides=4).move(y=2.6)
    front = (door(1.7, 2.5, DARK_WOOD).move(z=4.25) + window(0.7).move(2.8, 1.8, 2.95).pair()
             + window(0.6).move(0, 7.0, 1.2) + barrel().move(2.7, 0, 3.9)
             + torch(1.6).move(-2.6, 0, 4.2))
    return building(plinth(9.8, HIDE) + hall + porch + belfry.move(y=5.8) + both_faces(front),
                    [(0, 10.4, 0)], 1.1)


def keep():
    bailey = stone_block(7.4, 3.6, 7.4, STONE) + battlements(7.4, 7.4, STONE).move(y=3.6)
    tower = stone_block(4.2, 3.8, 4.2, STONE) + cone_roof(3.3, 3.0, sides=4).move(y=3.8)
    front = door(2.1, 2.9, ROCK.shade(0.85)).move(z=3.8) + window(0.7).move(0.95, 5.2, 2.12).pair()
    return building(plinth(10, STONE) + bailey + tower.move(y=3.8) + both_faces(front)
                    + _corners(turret(1.2, 4.8, STONE, 2.3), 3.5, 3.5), [(0, 10.5, 0)], 1.15)


def palace():
    bailey = stone_block(7.6, 4, 7.6, MARBLE) + battlements(7.6, 7.6, MARBLE, TEAM_MID).move(y=4)
    cupola = lathe([(2.4, -0.3), (2.8, 0), (2.5, 0.35), (2.8, 1.2), (2.2, 2.3), (0.8, 3.1), (0, 4)],
                   lambda band, side: GOLD if band in (0, 1, 5) else (TEAM, TEAM_MID)[side % 2], 12)
    tower = round_wall(2.4, 3.6, MARBLE, 12) + window(0.7).move(0, 1.5, 2.36).around(6)
    front = door(2.2, 3.1, GOLD, TEAM_MID).move(z=3.9) + box(3.4, 0.5, 1.2, MARBLE).move(z=4.4)
    return building(plinth(10.2, HIDE) + bailey + (tower + cupola.move(y=3.6)).move(y=4.2)
                    + both_faces(front) + _corners(turret(1.25, 5.8, MARBLE, 3.0, GOLD), 3.6, 3.6),
                    [(0, 11.4, 0)], 1.2)


def war_camp():
    lodge = box(5.4, 1.7, 4.4, WOOD) + gable_roof(5.4, 4.4, 3.0, HIDE, DARK_WOOD).move(y=1.7)
    front = door(1.4, 1.7, PALE_WOOD, INK).move(z=2.7) + tusks(1.15, 2.7).move(z=3.4)
    fence = palisade(3.95, range(48, 133, 10), 1.4)
    return building(lodge + both_faces(front + fence) + _sign(crossed_swords(), 3.45, 1.5),
                    [(2.4, 5.0, 0)])


def guardhouse():
    hall = (stone_block(6.4, 1.0, 4.8, ROCK) + timbered_block(6.2, 2.5, 4.6).move(y=1)
            + gable_roof(6.2, 4.6, 2.7, PLASTER).move(y=3.5))
    chimney = stone_block(1.0, 2.4, 1.0, ROCK).move(-2.2, 4.6, 0.5)
    front = (door(1.5, 2.3, DARK_WOOD).move(z=2.4) + weapon_rack().move(2.4, 0.3, 3.3)
             + barrel().move(-2.7, 0.3, 3.2) + window(0.6).move(-2, 1.6, 2.35))
    return building(plinth(8, HIDE) + hall + chimney + both_faces(front)
                    + _sign(crossed_swords(), 5.05, 1.65), [(2.5, 6.5, 0)])


def garrison():
    fort = stone_block(6.6, 3.5, 5.8, STONE) + battlements(6.6, 5.8, STONE).move(y=3.5)
    hall = stone_block(4.6, 1.4, 3.4, STONE) + gable_roof(4.6, 3.4, 2.1, STONE).move(y=1.4)
    front = door(1.8, 2.6, ROCK.shade(0.85)).move(z=2.95)
    front += banner(1.1, 2.3).move(2.3, 3.2, 3).pair()
    return building(plinth(8, STONE) + fort + hall.move(y=3.9) + both_faces(front)
                    + _sign(crossed_swords().scale(0.85), 6.5, 1.3), [(2.0, 7.6, 0)])


def citadel():
    hall = stone_block(5.8, 4.6, 5, MARBLE) + gable_roof(5.8, 5, 2.9, MARBLE, GOLD).move(y=4.6)
    front = door(1.8, 2.8, GOLD, TEAM_MID).move(z=2.6)
    return building(plinth(8.2, HIDE) + hall + both_faces(front)
                    + _sign(crossed_swords(), 6.2, 1.75)
                    + _corners(turret(0.95, 4.4, MARBLE, 2.5, GOLD), 2.95, 2.8), [(0, 7.8, 0)])


def hunters_camp():
    yard = butt().move(2.9, 0, 2.7) + torch(1.3).move(-2.8, 0, 2.8)
    return building(tepee(3.4, 7.2) + stone_ring(3.6, 10) + both_faces(yard), [(0, 7.4, 0)])


def watchtower():
    legs = rod((2.0, 0, 2.0), (1.5, 6.2, 1.5), 0.26, DARK_WOOD).around(4)
    store = timbered_block(3.4, 3.2, 3.4)
    deck = box(4.6, 0.35, 4.6, PALE_WOOD) + box(4.4, 0.8, 0.2, WOOD).move(0, 0.35, 2.1).around(4)
    roof = cone_roof(3.1, 2.4, sides=4).move(y=5.8)
    front = (door(1.3, 2.1, DARK_WOOD).move(z=1.8) + butt().move(2.7, 0.3, 2.9)
             + drum(0.75, 0.9, STRAW).move(-2.9, 0.3, 2.9))
    return building(plinth(8, HIDE) + legs + store + deck.move(y=3.2) + roof + both_faces(front)
                    + _sign(target(0.9), 3.7, 2.45), [(0, 8.0, 0)])


def archers_tower():
    tower = crenellated_tower(2.6, 4.8, STONE) + cone_roof(2.3, 3.4).move(y=5.3)
    front = (door(1.5, 2.3, ROCK.shade(0.85)).move(z=2.5) + butt().move(2.8, 0.3, 2.9)
             + barrel().move(-3, 0.3, 3) + banner(1.1, 2.2).move(0, 3.8, 2.6).turn(yaw=-40))
    return building(plinth(8, STONE) + tower + both_faces(front) + _sign(target(0.9), 4.0, 3.1),
                    [(0, 8.6, 0)])


def siege_works():
    base = crenellated_tower(2.9, 3.2, MARBLE)
    spire = turret(1.8, 6.4, MARBLE, 3.4, GOLD)
    wings = both_faces(turret(0.85, 4.2, MARBLE, 2.2, GOLD).move(x=3.1))
    shot = join(dome(0.45, 0.7, ROCK.shade(0.7), 6, 2).move(x, y, z)
                for x, y, z in ((0, 0, 0), (0.8, 0, 0), (0.4, 0, -0.7), (0.4, 0.5, -0.25)))
    front = (door(1.5, 2.2, GOLD, TEAM_MID).move(z=2.85) + butt().move(2.9, 0.3, 3.0)
             + shot.move(-3.3, 0.35, 3.3))
    return building(plinth(8.2, HIDE) + base + spire + wings + both_faces(front)
                    + _sign(target(0.95), 4.8, 2.3), [(0, 9.6, 0)])


BY_KIND = {
    "centre": (chieftains_hut, town_hall, keep, palace),
    "barracks": (war_camp, guardhouse, garrison, citadel),
    "range": (hunters_camp, watchtower, archers_tower, siege_works),
}
