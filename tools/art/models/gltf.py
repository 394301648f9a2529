"""Encodes a model as binary glTF 2.0, mirroring x because glTF is right-handed."""

import json
import struct

FLOAT, UNSIGNED_SHORT = 5126, 5123
VERTICES, INDICES = 34962, 34963
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}
PATHS = ("translation", "rotation", "scale")
SMALLEST_SIZE = 0.001  # A hidden node shrinks to this, so that its matrix can still be inverted.


def encode(model):
    return _Document(model).to_bytes()


def _mirrored(v):
    return (round(-v[0], 4) + 0.0, round(v[1], 4) + 0.0, round(v[2], 4) + 0.0)


def _exported(transform):
    place, (x, y, z, w), size = transform
    turn = tuple(round(c, 6) + 0.0 for c in (x, -y, -z, w))
    return _mirrored(place), turn, (round(max(size, SMALLEST_SIZE), 4),) * 3


def _shortest_way(turns):
    """Flips quaternions so that each is on the same side as the one before."""
    result = turns[:1]
    for turn in turns[1:]:
        apart = sum(a * b for a, b in zip(turn, result[-1])) < 0
        result.append(tuple(-c for c in turn) if apart else turn)
    return result


class _Document:
    def __init__(self, model):
        self.model = model
        self.binary = bytearray()
        self.known_accessors = {}
        self.order = list(model.nodes)
        self.rest = {name: _exported(t) for name, t in model.transforms({}).items()}
        self.json = {"asset": {"version": "2.0", "generator": "Emberveil"}, "scene": 0,
                     "scenes": [{"nodes": [0]}]}
        for node in model.nodes.values():
            self._add_node(node)
        self._add_clips()

    def to_bytes(self):
        self.json["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (struct.pack("<I4s", len(text), b"JSON") + text
                  + struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _append(self, section, entry):
        entries = self.json.setdefault(section, [])
        entries.append(entry)
        return len(entries) - 1

    def _accessor(self, rows, target=None):
        code, component = ("H", UNSIGNED_SHORT) if target == INDICES else ("f", FLOAT)
        values = [value for row in rows for value in row]
        data = struct.pack(f"<{len(values)}{code}", *values)
        key = (data, len(rows), target)
        if key not in self.known_accessors:
            view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
            if target:
                view["target"] = target
            self.binary += data + bytes(-len(data) % 4)
            self.known_accessors[key] = self._append("accessors", {
                "bufferView": self._append("bufferViews", view), "componentType": component,
                "count": len(rows), "type": TYPES[len(rows[0])],
                "min": [min(column) for column in zip(*rows)],
                "max": [max(column) for column in zip(*rows)]})
        return self.known_accessors[key]

    def _material(self, name):
        entry = {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0}}
        known = self.json.get("materials", [])
        return known.index(entry) if entry in known else self._append("materials", entry)

    def _primitive(self, material, triangles):
        vertices, indices = {}, []
        for triangle in triangles:
            for point, normal, paint in reversed(list(zip(*triangle))):
                vertex = (_mirrored(point), _mirrored(normal), paint.rgb)
                indices.append((vertices.setdefault(vertex, len(vertices)),))
        columns = dict(zip(("POSITION", "NORMAL", "COLOR_0"), zip(*vertices)))
        if self.model.uv_at:
            columns["TEXCOORD_0"] = [self.model.uv_at(_mirrored(p)) for p in columns["POSITION"]]
        return {"attributes": {name: self._accessor(c, VERTICES) for name, c in columns.items()},
                "indices": self._accessor(indices, INDICES), "material": self._material(material)}

    def _add_node(self, node):
        entry = {"name": node.name, **dict(zip(PATHS, self.rest[node.name]))}
        children = [i for i, n in enumerate(self.model.nodes.values()) if n.parent == node.name]
        if children:
            entry["children"] = children
        by_material = {}
        for triangle in node.mesh.triangles:
            by_material.setdefault(triangle.paints[0].material, []).append(triangle)
        if by_material:
            primitives = [self._primitive(*group) for group in sorted(by_material.items())]
            entry["mesh"] = self._append("meshes", {"name": node.name, "primitives": primitives})
        self._append("nodes", entry)

    def _tracks(self, clip):
        """{(node, index into PATHS): the value at each frame}"""
        frames = [self.model.transforms(clip.pose_at(i / clip.frames))
                  for i in range(clip.frames + 1)]
        return {(name, path): list(values) for name in self.order
                for path, values in enumerate(zip(*(_exported(f[name]) for f in frames)))}

    def _add_clips(self):
        tracks = {name: self._tracks(clip) for name, clip in self.model.clips.items()}
        # Each clip drives all that any clip moves, so none inherits a pose from the one before.
        moved = sorted({(node, path) for clip in tracks.values()
                        for (node, path), values in clip.items()
                        if set(values) != {self.rest[node][path]}})
        for name, clip in self.model.clips.items():
            samplers = [self._sampler(clip, path, tracks[name][node, path]) for node, path in moved]
            channels = [{"sampler": i,
                         "target": {"node": self.order.index(node), "path": PATHS[path]}}
                        for i, (node, path) in enumerate(moved)]
            self._append("animations", {"name": name, "samplers": samplers, "channels": channels})

    def _sampler(self, clip, path, values):
        if len(set(values)) == 1:
            values = values[:2]
        if PATHS[path] == "rotation":
            values = _shortest_way(values)
        times = [(clip.seconds * i / (len(values) - 1),) for i in range(len(values))]
        return {"input": self._accessor(times), "output": self._accessor(values)}
