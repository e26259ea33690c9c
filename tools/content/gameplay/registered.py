"""Which component types the game registers, read from the sources, so a module can add a
game component to its objects only once that component exists (a scene naming an
unregistered type does not load). The scene is regenerated after the component lands."""
import os
import re

_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
_PATTERN = re.compile(r'addComponent<[^>]+>\(\s*"([A-Za-z_0-9]+)"')
_names = None


def use_source_root(root):
    global _ROOT, _names
    _ROOT = os.path.abspath(root)
    _names = None


def names():
    global _names
    if _names is None:
        found = set()
        for top in ("engine", "game"):
            for folder, _, files in os.walk(os.path.join(_ROOT, top)):
                for f in files:
                    if f.endswith(".cpp") or f.endswith(".h"):
                        with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as src:
                            found.update(_PATTERN.findall(src.read()))
        _names = found
    return _names


def has(type_name):
    return type_name in names()


def comp_if(type_name, **fields):
    """The component, or None when the game does not register it yet."""
    if not has(type_name):
        return None
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}
