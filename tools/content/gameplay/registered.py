"""Which component types the game registers, read from the sources: a scene naming an
unregistered type does not load, so the generator stops at the first such component
(build.comp asks here) rather than writing a scene the game refuses."""
import os
import re
import sys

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


def require(type_name):
    """Stops the generator unless the game registers `type_name`."""
    if not has(type_name):
        sys.exit(f"make_gameplay: unknown component type '{type_name}': no addComponent<...>(\"{type_name}\") "
                 f"in the engine or game sources under {_ROOT}")
