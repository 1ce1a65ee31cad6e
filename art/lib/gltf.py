"""Node hierarchies, and writing them as binary glTF. glTF is right-handed, so x is negated on the way out."""
import json
import struct

import numpy as np

from lib.mesh import ADDITIVE, Mesh
from lib.output import output_path
from lib.space import quaternion, rotation, vec

FLOAT, UNSIGNED_SHORT, UNSIGNED_INT = 5126, 5123, 5125
VERTICES, INDICES = 34962, 34963
MIRROR = vec((-1, 1, 1))


class Node:
    """A named part of a model; without a mesh it is a marker.

    The mesh, `pivot` and `turn` (Euler angles of the node's axes) are all given in the model's space, as the model
    stands assembled. The writer makes them relative to the parent.
    """

    def __init__(self, name, mesh=None, pivot=(0, 0, 0), children=(), turn=(0, 0, 0)):
        self.name = name
        self.mesh = mesh or Mesh()
        self.pivot = vec(pivot)
        self.children = list(children)
        self.turn = turn


def _relative_rotation(parent, child):
    """The quaternion that takes the parent's axes to the child's."""
    *a, aw = quaternion(*parent)
    *b, bw = quaternion(*child)
    a, b = -vec(a), vec(b)
    return aw * b + bw * a + np.cross(a, b), aw * bw - a @ b


class Document:
    """A glTF file being put together."""

    def __init__(self):
        self.json = {"asset": {"version": "2.0"}}
        self.binary = bytearray()
        self.materials = {}

    def add(self, kind, entry):
        """Appends to one of the file's lists and returns the index."""
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def add_accessor(self, values, target=None):
        """Stores a column or rows of numbers."""
        rows = np.ascontiguousarray(values).reshape(len(values), -1)
        component = {"uint16": UNSIGNED_SHORT, "uint32": UNSIGNED_INT}.get(rows.dtype.name, FLOAT)
        rows = rows.astype("<f4") if component == FLOAT else rows
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": rows.nbytes}
        self.binary += rows.tobytes() + bytes(-rows.nbytes % 4)
        return self.add(
            "accessors", {
                "bufferView": self.add("bufferViews", {
                    **view, "target": target
                } if target else view),
                "componentType": component,
                "count": len(rows),
                "type": ("SCALAR", "VEC2", "VEC3", "VEC4")[rows.shape[1] - 1],
                "min": rows.min(axis=0).tolist(),
                "max": rows.max(axis=0).tolist()
            })

    def add_node(self, node, parent):
        to_parent, to_node = rotation(*parent.turn).T, rotation(*node.turn).T
        axis, w = _relative_rotation(parent.turn, node.turn)
        entry = {"name": node.name, "translation": (to_parent @ (node.pivot - parent.pivot) * MIRROR).tolist(),
                 "rotation": [*(axis * -MIRROR).tolist(), float(w)]}
        index = self.add("nodes", entry)
        if node.mesh.faces:
            faces = node.mesh.move(*-node.pivot).transform(to_node * MIRROR[:, None]).faces
            materials = sorted({face.material for face in faces}, key=lambda name: (name in ADDITIVE, name))
            entry["mesh"] = self.add("meshes", {"name": node.name, "primitives": [
                self._primitive([face for face in faces if face.material == name], name) for name in materials]})
        if node.children:
            entry["children"] = [self.add_node(child, node) for child in node.children]
        return index

    def _primitive(self, faces, material):
        corners, triangles, first = [], [], 0
        for face in faces:
            count = len(face.points)
            uvs = np.zeros((count, 2)) if face.uvs is None else face.uvs
            corners.append(np.hstack((face.points, face.corner_normals(), face.colours.clip(0, 1), uvs)))
            triangles += [first + corner for i in range(1, count - 1) for corner in (0, i, i + 1)]
            first += count
        known = {}
        welded = np.array([known.setdefault(tuple(row), len(known)) for row in np.vstack(corners).round(5).tolist()])
        vertices = vec(list(known))
        if material in ADDITIVE:
            vertices[:, 9] = 1
        if material not in self.materials:
            self.materials[material] = self.add("materials", {"name": material})
        columns = {"POSITION": (0, 3), "NORMAL": (3, 6), "COLOR_0": (6, 10), "TEXCOORD_0": (10, 12)}
        return {"attributes": {name: self.add_accessor(vertices[:, a:b], VERTICES) for name, (a, b) in columns.items()},
                "indices": self.add_accessor(welded[triangles].astype("<u2" if len(known) < 65535 else "<u4"), INDICES),
                "material": self.materials[material]}

    def add_scene(self, nodes):
        self.json["scene"] = self.add("scenes", {"nodes": [self.add_node(node, Node("")) for node in nodes]})

    def save(self, name):
        self.json["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.binary),
                                                                              b"BIN") + self.binary
        output_path(name).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def save_model(name, *nodes):
    """Writes models/<name>.glb; the nodes become the children of the model's object."""
    document = Document()
    document.add_scene(nodes)
    document.save(f"models/{name}.glb")
