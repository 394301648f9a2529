"""Trees, rocks and small plants. `dice` is a random.Random that makes each one different."""

from .mesh import join
from .palette import DARK_WOOD, GOLD, LEAF, LINEN, LUSH_GRASS, PINE, ROCK, SCARLET, paint
from .shapes import ball, cone, dome, lathe, oval, patch, rod

SUNLIT = paint(0xE4F56E)


def _sunlit(mesh, low, high):
    """Foliage is dark underneath and yellows towards the sun."""
    def choose(leaf, point):
        t = min(1.0, max(0.0, (point[1] - low) / (high - low)))
        return leaf.shade(0.72 + 0.33 * t).mix(SUNLIT, 0.22 * t * t)
    return mesh.repaint(choose)


def _lumpy(mesh, dice, amount):
    offsets = {}

    def place(point):
        key = tuple(round(c, 3) + 0.0 for c in point)
        if key not in offsets:
            offsets[key] = [dice.uniform(-amount, amount) for _ in point]
        return tuple(c + offset for c, offset in zip(point, offsets[key]))
    return mesh.warp(place).faceted()


def pine(dice):
    green = PINE.shade(dice.uniform(0.9, 1.15))
    tiers = join(_sunlit(cone(radius, height, green, 7), 0, height).turn(yaw=dice.uniform(0, 50))
                 .move(y=y)
                 for radius, height, y in ((2.7, 3.4, 1.1), (2.1, 3, 3), (1.4, 2.7, 4.8)))
    return tiers + rod((0, 0, 0), (0, 1.6, 0), 0.5, DARK_WOOD, sides=4)


def broadleaf(dice, leaf=LEAF):
    leaf = leaf.shade(dice.uniform(0.92, 1.06))
    crown = _lumpy(ball(2.6, leaf, 7, 4), dice, 0.28).scale(1, 0.88, 1).move(y=4.2)
    bough = _lumpy(ball(1.6, leaf, 5, 3), dice, 0.2).move(1.9, 3.2).turn(yaw=dice.uniform(0, 360))
    return _sunlit(crown + bough, 2, 6.4) + rod((0, 0, 0), (0, 2.6, 0), 0.62, DARK_WOOD, 0.4, 4)


def bush(dice):
    lobes = dome(1.45, 1.6, LEAF, 7, 2) + dome(1.05, 1.1, LEAF, 5, 2).move(1.2, 0, 0.3)
    berry = patch(oval(0.2, sides=5), dice.choice((SCARLET, LINEN)))
    berries = berry.move(y=1.45).turn(26).around(3)
    return (_sunlit(lobes.faceted(), 0, 1.5) + berries.move(y=0.15)).turn(yaw=dice.uniform(0, 360))


def boulder(dice, colour=ROCK):
    rock = lathe([(1.0, -0.2), (1.05, 0.5), (0.6, 1.1), (0, 1.2)], colour, 5)
    return _lumpy(rock, dice, 0.16).graded(0, 1).turn(yaw=dice.uniform(0, 360))


def flagstone(dice, radius, colour):
    profile = [(radius, -0.4), (radius * 0.82, 0), (0, 0)]
    slab = lathe(profile, [colour.shade(0.8), colour], 6, smooth=False)
    return slab.scale(1, 1, dice.uniform(0.7, 0.9)).turn(yaw=dice.uniform(0, 360))


def tuft(dice, colour=LUSH_GRASS):
    """Three blades, painted on a slant so that they read from the camera as standing."""
    blades = join(patch([(-0.16, 0), (0.16, 0), (0, -length)], colour)
                  .turn(yaw=yaw).move(x=yaw / 150)
                  for yaw, length in ((-30, 0.75), (0, 1.0), (30, 0.7)))
    slanted = blades.warp(lambda p: (p[0], 0.02 + 0.3 * p[2], p[2] * 0.8))
    return slanted.scale(dice.uniform(0.8, 1.2))


def flower(dice, colour):
    petals = patch(oval(0.3, sides=5), colour) + patch(oval(0.13, sides=3), GOLD).move(y=0.02)
    return petals.turn(yaw=dice.uniform(0, 72)).scale(dice.uniform(0.8, 1.2)).move(y=0.14)


def toadstool():
    spots = patch(oval(0.13, sides=4), LINEN).move(y=0.53).turn(26).around(3)
    cap = dome(0.65, 0.45, SCARLET, 6, 2) + spots
    return rod((0, 0, 0), (0, 0.9, 0), 0.22, LINEN, sides=4) + cap.move(y=0.8)


def reeds(dice):
    return join(cone(0.16, dice.uniform(1.4, 2.4), PINE.mix(SUNLIT, dice.uniform(0, 0.4)), 3)
                .turn(dice.uniform(5, 22), yaw).move(dice.uniform(-0.5, 0.5))
                for yaw in range(0, 360, 72))


def lily_pad(dice):
    outline = oval(0.6, sides=7) + [(0.1, 0)]
    return patch(outline, LEAF).turn(yaw=dice.uniform(0, 360)).scale(dice.uniform(0.7, 1.1))
