"""The generator's last look at what it is about to write: every component type must be
one the game registers, every placed template must exist, and every absolute ("/...") or
file-relative ("#...") path a field holds must name an object. The game would load such
a scene with the type refused, or with the field left empty and a warning in the log;
here the generator stops instead, naming the object, the field and the path.

Paths relative to the holding object ("Body", "../Sibling") cannot be told from plain
texts without the field's type, so they are left to the game's own check at load."""
import json
import os
import re

from gameplay import registered

_COLOUR = re.compile(r"^#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?$")


def _is_path(value):
    return isinstance(value, str) and (value.startswith("/") or value.startswith("#")) and not _COLOUR.match(value)


class Templates:
    """Template documents by name: the generated ones, then the hand-written files."""

    def __init__(self, generated, content_dir):
        self.generated = generated
        self.content_dir = content_dir
        self._read = {}

    def get(self, name):
        if name in self.generated:
            return self.generated[name]
        if name not in self._read:
            path = os.path.join(self.content_dir, "templates", name + ".json")
            self._read[name] = None
            if os.path.exists(path):
                with open(path) as f:
                    self._read[name] = json.load(f)
        return self._read[name]


def _name(o, templates):
    if o.get("name"):
        return o["name"]
    document = templates.get(o.get("template"))
    return _name(document["root"], templates) if document else o.get("template")


class Tree:
    """Every object of a file as built, by absolute path, with its components, each with
    the path its "#" stands for: the root of the template copy it came from, or None for
    the scene file itself (whose "#/A" is its root object A). A placement is built as a
    copy of its template's root under the placement's name, with the placement's own
    children (which belong to the file holding the placement) appended."""

    def __init__(self, roots, templates, problems, what, file_root=None):
        self.what = what
        self.nodes = {}  # path -> [(component, its file's root path or None)]
        self.order = []
        self._templates = templates
        self._problems = problems
        for r in roots:
            self._place(r, "/" + _name(r, templates), file_root)

    def _place(self, o, path, file_root):
        if path not in self.nodes:  # the first of two siblings of one name wins
            self.nodes[path] = []
            self.order.append(path)
        if "template" in o:
            document = self._templates.get(o["template"])
            if document is None:
                self._problems.append(f"{self.what} {path}: no template '{o['template']}'")
            else:
                self._place(document["root"], path, path)
        else:
            self.nodes[path].extend((c, file_root) for c in o.get("components", []))
        for ch in o.get("children", []):
            self._place(ch, path + "/" + _name(ch, self._templates), file_root)

    def has(self, path):
        return path.rstrip("/") in self.nodes


def _values(value, key):
    """(field path, value) for every plain value inside a field value."""
    if isinstance(value, dict):
        for k, v in value.items():
            yield from _values(v, f"{key}.{k}")
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield from _values(v, f"{key}[{i}]")
    else:
        yield key, value


def _check_components(tree, scene, problems):
    what = tree.what
    for path in tree.order:
        for c, file_root in tree.nodes[path]:
            kind = c.get("type")
            if not registered.has(kind):
                problems.append(f"{what} {path}: unknown component type '{kind}'")
            for field, value in c.get("fields", {}).items():
                for at, v in _values(value, field):
                    if _is_path(v) and not _resolves(v, file_root, tree, scene):
                        problems.append(f"{what} {path}: {kind}.{at} names no object: {v!r}")


def _resolves(path, file_root, tree, scene):
    if path.startswith("#"):
        if file_root is None:  # the scene file: "#/A" is its root object A
            return path != "#" and scene.has(path[1:])
        return tree.has(file_root + path[1:])
    # An absolute path reaches into the scene, also from a template's copy placed in it.
    return scene.has(path)


def problems(objects, generated_templates, content_dir):
    """Every fault of the scene `objects` and the generated templates, as lines to print."""
    found = []
    templates = Templates(generated_templates, content_dir)
    scene = Tree(objects, templates, found, "OV_Gameplay")
    _check_components(scene, scene, found)
    # Templates the game places at run time are checked as built on their own.
    for name, document in sorted(generated_templates.items()):
        tree = Tree([document["root"]], templates, found, f"template {name}:", "/" + _name(document["root"], templates))
        _check_components(tree, scene, found)
    return found
