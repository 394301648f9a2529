"""Vectors and quaternions (x, y, z, w) as plain tuples."""

import math

ZERO = (0.0, 0.0, 0.0)
UP = (0.0, 1.0, 0.0)


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def times(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    length = math.hypot(*a)
    return times(a, 1 / length) if length > 1e-12 else UP


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smoothstep(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def compose(a, b):
    """The rotation b followed by a."""
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def inverse(q):
    return (-q[0], -q[1], -q[2], q[3])


def rotation(pitch=0.0, yaw=0.0, roll=0.0):
    """Rolls, then pitches, then yaws."""
    about_x = (sin(pitch / 2), 0, 0, cos(pitch / 2))
    about_y = (0, sin(yaw / 2), 0, cos(yaw / 2))
    about_z = (0, 0, sin(roll / 2), cos(roll / 2))
    return compose(about_y, compose(about_x, about_z))


def rotator(q):
    """A function that applies the rotation to a vector."""
    x, y, z, w = q
    xx, xy, xz = 1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)
    yx, yy, yz = 2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)
    zx, zy, zz = 2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)
    return lambda v: (xx * v[0] + xy * v[1] + xz * v[2],
                      yx * v[0] + yy * v[1] + yz * v[2],
                      zx * v[0] + zy * v[1] + zz * v[2])
