#!/usr/bin/env python3
"""Writes content/scenes/OV_Gameplay.json (the town and everything in it) and the
templates the gameplay scene creates at run time (mission layouts and the like).

The town is large and regular, so it is generated rather than typed. Each concern of
the scene is one module in gameplay/ with `objects(ctx)` returning root objects and,
optionally, `templates(ctx)` returning {template name: template document} and
`finish(ctx, objects)`, run once every module has given its objects, to wire in what a
later module put into ctx (the town's traffic takes the car templates that way). The shared
layout (where garages, the pawn shop, parking spots and spawn places are) lives in
gameplay/layout.py so that every module places its things in the same town.
Same input, same output: run it after changing a module and commit both (the test
tools/content_in_sync fails while they differ). It stops with a message, writing
nothing, on a missing module, a component type the game does not register, a placed
template that does not exist or a path that names no object.

    python3 tools/content/make_gameplay.py [--out CONTENT_DIR] [--sources TREE]

--out writes the files into another content folder (for trying a variant), --sources
reads which component types exist from another source tree than this one.
"""
import argparse
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from gameplay import checks, layout, references, registered  # noqa: E402

# Order matters only for creation order in the scene: the world first, the HUD and the
# controller that refers to everything last.
MODULES = ["town", "vehicles", "rides", "missions", "shop", "extras", "voices", "hud"]


def load_modules(names):
    """The scene's modules, in order; one that is not there stops the generator, as the
    scene would otherwise be written without it."""
    loaded = []
    for name in names:
        try:
            loaded.append(importlib.import_module("gameplay." + name))
        except ModuleNotFoundError as e:
            if e.name != "gameplay." + name:
                raise
            sys.exit(f"make_gameplay: no module gameplay/{name}.py, which the scene is made of")
    return loaded


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description="Writes the gameplay scene and its templates.")
    parser.add_argument("--out", default=os.path.join(ROOT, "content"), help="content folder to write into")
    parser.add_argument("--sources", default=ROOT, help="source tree whose registered components may be used")
    args = parser.parse_args()
    registered.use_source_root(args.sources)
    ctx = layout.Layout()
    objects = []
    templates = {}
    loaded = load_modules(MODULES)
    for module in loaded:
        objects += module.objects(ctx)
        if hasattr(module, "templates"):
            templates.update(module.templates(ctx))
    for module in loaded:
        if hasattr(module, "finish"):
            module.finish(ctx, objects)
    from gameplay import vehicles
    vehicles.check_selection_list(os.path.join(args.sources, "content"))
    names = [o.get("name") for o in objects]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        sys.exit("make_gameplay: root objects named twice: " + ", ".join(twice))
    faults = references.problems(objects, templates, os.path.join(args.sources, "content"))
    if faults:
        sys.exit("make_gameplay: the scene would not load as written:\n" + "\n".join("  " + f for f in faults))
    blocked = checks.blocked_places(objects, templates)
    if blocked:
        sys.exit("make_gameplay: places inside solids:\n" + "\n".join(f"  {p} overlaps {s}" for p, s in blocked))
    cramped = checks.no_room_ahead(objects, templates)
    if cramped:
        sys.exit("make_gameplay: vehicle places without room ahead:\n" +
                 "\n".join(f"  {p}: {s} in the way" for p, s in cramped))
    write(os.path.join(args.out, "scenes", "OV_Gameplay.json"), {"objects": objects})
    for name, document in sorted(templates.items()):
        write(os.path.join(args.out, "templates", name + ".json"), document)
    print("OV_Gameplay: %d root objects, %d templates" % (len(objects), len(templates)))


if __name__ == "__main__":
    main()
