"""A bag of painted triangles. Meshes never change: every operation returns a new one."""

from typing import NamedTuple

from .palette import Paint
from .vectors import add, cross, rotation, rotator, sub, unit


class Triangle(NamedTuple):
    """Three of everything; (b - a) x (c - a) points out of the surface."""

    points: tuple
    normals: tuple
    paints: tuple


def flat_triangle(a, b, c, paint: Paint):
    return Triangle((a, b, c), (unit(cross(sub(b, a), sub(c, a))),) * 3, (paint,) * 3)


class Mesh:
    def __init__(self, triangles=()):
        self.triangles = list(triangles)

    def __add__(self, other):
        return Mesh(self.triangles + other.triangles)

    def move(self, x=0.0, y=0.0, z=0.0):
        offset = (x, y, z)
        return Mesh(Triangle(tuple(add(p, offset) for p in points), normals, paints)
                    for points, normals, paints in self.triangles)

    def turn(self, pitch=0.0, yaw=0.0, roll=0.0):
        rotate = rotator(rotation(pitch, yaw, roll))
        return self._mapped(rotate, rotate)

    def scale(self, x, y=None, z=None):
        """Scales evenly, or by axis; a negative factor mirrors."""
        if y is None:
            y = z = x
        scaled = self._mapped(lambda p: (p[0] * x, p[1] * y, p[2] * z),
                              lambda n: unit((n[0] / x, n[1] / y, n[2] / z)))
        return scaled if x * y * z > 0 else scaled._rewound()

    def mirrored(self):
        return self.scale(-1, 1, 1)

    def pair(self):
        """The mesh and its mirror image across x = 0."""
        return self + self.mirrored()

    def around(self, count, start=0.0):
        """Copies spaced evenly about the y axis."""
        return join(self.turn(yaw=start + 360 * i / count) for i in range(count))

    def inside_out(self):
        return self._mapped(lambda p: p, lambda n: (-n[0], -n[1], -n[2]))._rewound()

    def two_sided(self):
        return self + self.inside_out()

    def warp(self, place):
        """Sends every point through `place`, keeping the normals."""
        return self._mapped(place, lambda n: n)

    def faceted(self):
        return Mesh(flat_triangle(*t.points, None)._replace(paints=t.paints)
                    for t in self.triangles)

    def skylit(self, amount):
        """Leans the normals upwards, so that blades and faces stay bright on their shaded side."""
        return self._mapped(lambda p: p, lambda n: unit(add(n, (0, amount, 0))))

    def repaint(self, choose):
        """Paints each corner with choose(paint, point)."""
        return Mesh(t._replace(paints=tuple(map(choose, t.paints, t.points)))
                    for t in self.triangles)

    def graded(self, low, high, darkest=0.75):
        """Darkens towards the height `low`, as if less of the sky reached there."""
        def choose(paint, point):
            t = min(1.0, max(0.0, (point[1] - low) / (high - low)))
            return paint.shade(darkest + (1 - darkest) * t)
        return self.repaint(choose)

    def where(self, keep):
        """The triangles whose centre passes keep(x, y, z)."""
        return Mesh(t for t in self.triangles if keep(*(sum(c) / 3 for c in zip(*t.points))))

    def _mapped(self, place, aim):
        return Mesh(Triangle(tuple(map(place, points)), tuple(map(aim, normals)), paints)
                    for points, normals, paints in self.triangles)

    def _rewound(self):
        return Mesh(Triangle(*(corners[::-1] for corners in t)) for t in self.triangles)


def join(meshes):
    return Mesh(triangle for mesh in meshes for triangle in mesh.triangles)
