#!/usr/bin/env python3
"""Writes content/scenes/OV_Gameplay.json (the town and everything in it) and the
templates the gameplay scene creates at run time (mission layouts and the like).

The town is large and regular, so it is generated rather than typed. Each concern of
the scene is one module in gameplay/ with `objects(ctx)` returning root objects and,
optionally, `templates(ctx)` returning {template name: template document}. The shared
layout (where garages, the pawn shop, parking spots and spawn places are) lives in
gameplay/layout.py so that every module places its things in the same town.
Same input, same output: run it after changing a module and commit both.

    python3 tools/content/make_gameplay.py
"""
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from gameplay import layout  # noqa: E402

# Order matters only for creation order in the scene: the world first, the HUD and the
# controller that refers to everything last.
MODULES = ["town", "vehicles", "vehicles2", "missions", "shop", "extras", "hud"]


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


def main():
    ctx = layout.Layout()
    objects = []
    templates = {}
    for name in MODULES:
        try:
            module = importlib.import_module("gameplay." + name)
        except ModuleNotFoundError as e:
            if e.name != "gameplay." + name:
                raise
            continue
        objects += module.objects(ctx)
        if hasattr(module, "templates"):
            templates.update(module.templates(ctx))
    write(os.path.join(ROOT, "content", "scenes", "OV_Gameplay.json"), {"objects": objects})
    for name, document in sorted(templates.items()):
        write(os.path.join(ROOT, "content", "templates", name + ".json"), document)
    print("OV_Gameplay: %d root objects, %d templates" % (len(objects), len(templates)))


if __name__ == "__main__":
    main()
