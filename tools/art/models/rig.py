"""Models as trees of rigid nodes, and the clips that move them.

A pose is a dict. For a node "arm" it may hold `arm` (pitch, yaw, roll), `arm_at` (an offset from
the node's place) and `arm_size` (a factor). Whatever it leaves out is at rest.
"""

from dataclasses import dataclass, field
from typing import Callable, Optional

from .mesh import Mesh
from .vectors import ZERO, add, compose, inverse, lerp, rotation, smoothstep


@dataclass
class Node:
    name: str
    parent: Optional[str]
    place: tuple
    mesh: Mesh
    # Posed against the root, not the parent, so that a weapon aims true however the arm swings.
    steady: bool = False


@dataclass
class Clip:
    seconds: float
    pose_at: Callable  # From a phase, 0 to 1, to a pose.
    frames: int = 20


@dataclass
class Model:
    nodes: dict = field(default_factory=dict)
    clips: dict = field(default_factory=dict)
    rest: dict = field(default_factory=dict)  # The pose that every clip starts from.
    uv_at: Optional[Callable] = None  # From a point to its texture coordinates.

    def add(self, name, mesh=None, parent="root", place=ZERO, steady=False):
        self.nodes[name] = Node(name, parent, place, mesh or Mesh(), steady)

    def attach(self, name, mesh):
        self.nodes[name].mesh += mesh

    def transforms(self, pose):
        """Each node's local (translation, rotation, size) in a pose."""
        pose = {**self.rest, **pose}
        against_root, result = {}, {}
        for name, node in self.nodes.items():
            turn = rotation(*pose.get(name, ZERO))
            above = against_root.get(node.parent, rotation())
            if node.steady:
                turn = compose(inverse(above), turn)
            if node.parent:
                against_root[name] = compose(above, turn)
            result[name] = (add(node.place, pose.get(f"{name}_at", ZERO)), turn,
                            pose.get(f"{name}_size", 1.0))
        return result


def still(mesh=None):
    """A model that is only its root, so far."""
    model = Model()
    model.add("root", mesh, parent=None)
    return model


def keyed(rest, keys, seconds=1.0):
    """A clip that eases through {phase: pose}; what a key leaves out is as in `rest`."""
    phases = sorted(keys)
    channels = sorted({channel for pose in keys.values() for channel in pose})

    def value(phase, channel):
        default = 1.0 if channel.endswith("_size") else ZERO
        found = keys[phase].get(channel, rest.get(channel, default))
        return found if isinstance(found, tuple) else (found,)

    def pose_at(phase):
        start, end = next((a, b) for a, b in zip(phases, phases[1:]) if phase <= b)
        t = smoothstep((phase - start) / (end - start))
        blended = {c: lerp(value(start, c), value(end, c), t) for c in channels}
        return {c: v if len(v) > 1 else v[0] for c, v in blended.items()}

    return Clip(seconds, pose_at)
