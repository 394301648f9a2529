"""The solids and sheets from which everything is put together."""

import math

from .mesh import Mesh, Triangle, flat_triangle, join
from .palette import Paint
from .vectors import cos, sin, sub, unit


def face(points, paint):
    """A convex polygon."""
    return Mesh(flat_triangle(points[0], b, c, paint) for b, c in zip(points[1:], points[2:]))


def oval(width, height=None, sides=8):
    """An outline, from its two radii."""
    angles = (360 * (i + 0.5) / sides for i in range(sides))
    return [(width * cos(a), (height or width) * sin(a)) for a in angles]


def star(outer, inner, points=5):
    radii = [outer, inner] * points
    return [(-r * sin(180 * i / points), r * cos(180 * i / points)) for i, r in enumerate(radii)]


def rectangle(width, height):
    """An outline that stands on y = 0."""
    return [(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)]


def symmetric(right_half):
    """An outline from its right half, given from bottom to top."""
    return right_half + [(-x, y) for x, y in reversed(right_half) if x != 0]


def sheet(outline, paint):
    """A one-sided outline in the xy plane that faces +z. It may be concave."""
    return Mesh(flat_triangle(*((x, y, 0.0) for x, y in ear), paint) for ear in _ears(outline))


def patch(outline, paint):
    """An outline laid on the ground."""
    return sheet(outline, paint).turn(pitch=-90)


def slab(outline, depth, paint, edge=None):
    """An outline in the xy plane, given thickness along z."""
    outline = _anticlockwise(outline)
    front = sheet(outline, paint).move(z=depth / 2)
    h = depth / 2
    rim = join(face([(*a, h), (*a, -h), (*b, -h), (*b, h)], edge or paint)
               for a, b in zip(outline, outline[1:] + outline[:1]))
    return front + front.scale(1, 1, -1) + rim


def blade(outline, depth, paint, ridge):
    """An outline that thickens from sharp edges to the point `ridge` on either side."""
    outline = _anticlockwise(outline)
    front = Mesh(flat_triangle((*a, 0), (*b, 0), (*ridge, depth / 2), paint)
                 for a, b in zip(outline, outline[1:] + outline[:1]))
    return front + front.scale(1, 1, -1)


def box(width, height, depth, paint, taper=1.0):
    """A block that stands on y = 0; `taper` is the size of its top against its base."""
    corners = [(-1, -1), (-1, 1), (1, 1), (1, -1)]
    base = [(x * width / 2, 0.0, z * depth / 2) for x, z in corners]
    top = [(x * taper, height, z * taper) for x, _, z in base]
    walls = join(face([base[i - 1], base[i], top[i], top[i - 1]], paint) for i in range(4))
    return walls + face(top, paint) + face(base[::-1], paint)


def lathe(profile, paint, sides=8, smooth=True):
    """Spins (radius, y) points, given from bottom to top, about the y axis.

    `paint` is one paint, a list with one for each band, or a function of (band, side).
    """
    slopes = [unit((y1 - y0, r0 - r1, 0)) for (r0, y0), (r1, y1) in zip(profile, profile[1:])]
    triangles = []
    for band in range(len(slopes)):
        for side in range(sides):
            a, b, c, d = (_lathe_corner(profile, slopes, band, band + up, (side + on) / sides)
                          for up, on in ((0, -0.5), (0, 0.5), (1, 0.5), (1, -0.5)))
            paints = (_band_paint(paint, band, side),) * 3
            if profile[band][0] > 1e-6:
                triangles.append(Triangle(*zip(a, b, c), paints))
            if profile[band + 1][0] > 1e-6:
                triangles.append(Triangle(*zip(a, c, d), paints))
    return Mesh(triangles) if smooth else Mesh(triangles).faceted()


def ball(radius, paint, sides=6, rings=4, smooth=True):
    angles = (180 * i / rings for i in range(rings + 1))
    return lathe([(radius * sin(a), -radius * cos(a)) for a in angles], paint, sides, smooth)


def dome(radius, height, paint, sides=8, rings=3):
    angles = (90 * i / rings for i in range(rings + 1))
    return lathe([(radius * cos(a), height * sin(a)) for a in angles], paint, sides)


def cone(radius, height, paint, sides=5):
    return lathe([(radius, 0), (0, height)], paint, sides, smooth=False)


def drum(radius, height, paint, sides=8, top=None):
    """A cylinder that stands on y = 0, open underneath."""
    return lathe([(radius, 0), (radius, height), (0, height)], [paint, top or paint], sides)


def gem(radius, paint):
    return ball(radius, lambda band, side: paint.shade(1 - 0.14 * ((band + side) % 2)), 4, 2, False)


def rod(start, end, radius, paint, end_radius=None, sides=5, capped=False):
    """A round bar between two points."""
    x, y, z = sub(end, start)
    length = math.hypot(x, y, z)
    profile = [(radius, 0), (radius if end_radius is None else end_radius, length)]
    if capped:
        profile = [(0, 0), *profile, (0, length)]
    pitch = math.degrees(math.atan2(math.hypot(x, z), y))
    return lathe(profile, paint, sides).turn(pitch, math.degrees(math.atan2(x, z))).move(*start)


def tube(path, radii, paint, sides=5):
    """A bent bar through points in the xy plane, with a radius at each: horns, bows, plumes."""
    rings = []
    for i, ((x, y), radius) in enumerate(zip(path, radii)):
        (x0, y0), (x1, y1) = path[max(i - 1, 0)], path[min(i + 1, len(path) - 1)]
        out_x, out_y, _ = unit((y1 - y0, x0 - x1, 0))
        angles = [360 * side / sides for side in range(sides)]
        normals = [(out_x * sin(a), out_y * sin(a), cos(a)) for a in angles]
        rings.append([((x + n[0] * radius, y + n[1] * radius, n[2] * radius), n) for n in normals])
    triangles = []
    for band, (low, high) in enumerate(zip(rings, rings[1:])):
        for side in range(sides):
            paints = (_band_paint(paint, band, side),) * 3
            if radii[band] > 0:
                triangles.append(Triangle(*zip(low[side - 1], low[side], high[side]), paints))
            if radii[band + 1] > 0:
                triangles.append(Triangle(*zip(low[side - 1], high[side], high[side - 1]), paints))
    return Mesh(triangles)


def _band_paint(paint, band, side):
    if isinstance(paint, Paint):
        return paint
    return paint(band, side) if callable(paint) else paint[band]


def _lathe_corner(profile, slopes, band, index, turns):
    """A point and its normal, rounded into the next band unless the two meet in a crease."""
    out, up, _ = slopes[band]
    neighbour = band - 1 if index == band else band + 1
    radius, y = profile[index]
    if 0 <= neighbour < len(slopes):
        other_out, other_up, _ = slopes[neighbour]
        if out * other_out + up * other_up > 0.35:
            out, up, _ = unit((out + other_out, up + other_up, 0))
    elif radius < 1e-6 and abs(up) > 0.8:
        out, up = 0.0, math.copysign(1.0, up)
    s, c = sin(360 * turns), cos(360 * turns)
    return (radius * s, y, radius * c), (out * s, up, out * c)


def _area(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _anticlockwise(outline):
    area = sum(_area(outline[0], b, c) for b, c in zip(outline[1:], outline[2:]))
    return list(outline) if area > 0 else list(reversed(outline))


def _ears(outline):
    """Cuts an outline into triangles."""
    points = _anticlockwise(outline)
    while len(points) > 2:
        for i in range(len(points)):
            a, b, c = points[i - 2], points[i - 1], points[i]
            covers_another = any(min(_area(a, b, p), _area(b, c, p), _area(c, a, p)) > 1e-9
                                 for p in points)
            if _area(a, b, c) >= -1e-9 and not covers_another:
                yield a, b, c
                del points[i - 1]
                break
        else:
            raise ValueError(f"outline crosses itself: {outline}")
