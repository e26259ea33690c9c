"""What the town sounds like, but for the auction's voices (voices.py) and the music
(the sound manager's): the clips of every effect and engine, the sources the game
controller plays (collisions, near misses, the sale, a traffic crash, picking up and
putting down), the engines on every vehicle, the pets, the footsteps and the level's
fanfare. Effects are made by the desktop's effect synthesiser from the recipe each clip
names, engines while they run; the clips come with the scene (an AudioClipBank).
"""
import copy
import json
import os

from gameplay import registered
from gameplay.build import comp, obj

MENU_SCENE = os.path.join(os.path.dirname(__file__), "..", "..", "..", "content", "scenes", "OV_MainMenu.json")

ROOT = "/Sounds"
GC = "GameController"

COLLISIONS = 8  # the controller draws one of eight collision sounds
NEAR_MISSES = 6  # and one of six as traffic shoots past

# The engines: (generator, firing rate at idle in Hz, build), see LiveSounds.
ENGINES = {
    "Car": ("engine", 40.0, 0), "Truck": ("engine", 30.0, 0), "Tank": ("engine", 22.0, 1),
    "QuadBike": ("engine", 46.0, 2), "Bike": ("engine", 52.0, 2), "Hover": ("hum", 70.0, 0), "Rotor": ("rotor", 13.0, 0),
}
STEP_TAKES = 4


def engine_clip(kind):
    return "engine_" + kind.lower()


def clips():
    out = []
    for kind, (gen, firing, build) in ENGINES.items():
        out.append({"name": engine_clip(kind), "kind": "Live", "effect": gen, "frequency": firing, "variant": build,
                    "length": 1.0})
    out += [{"name": f"crash_{i}", "kind": "Synth", "effect": "crash", "length": 1.0, "variant": i}
            for i in range(COLLISIONS)]
    out += [{"name": f"horn_{i}", "kind": "Synth", "effect": "horn", "length": 0.7, "frequency": 400, "variant": i}
            for i in range(NEAR_MISSES // 2)]
    out += [{"name": f"whoosh_{i}", "kind": "Synth", "effect": "whoosh", "length": 0.9, "variant": i}
            for i in range(NEAR_MISSES - NEAR_MISSES // 2)]
    out += [{"name": f"step_hard_{i}", "kind": "Synth", "effect": "step_hard", "length": 0.12, "variant": i}
            for i in range(STEP_TAKES)]
    out += [{"name": f"step_soft_{i}", "kind": "Synth", "effect": "step_soft", "length": 0.15, "variant": i}
            for i in range(STEP_TAKES)]
    out += [
        {"name": "cash_register", "kind": "Synth", "effect": "coins", "length": 1.1, "frequency": 2100},
        {"name": "explosion", "kind": "Synth", "effect": "explosion", "length": 2.2},
        {"name": "item_pickup", "kind": "Synth", "effect": "pickup", "length": 0.25},
        {"name": "item_drop", "kind": "Synth", "effect": "drop", "length": 0.3},
        {"name": "fuel_glug", "kind": "Synth", "effect": "pickup", "length": 0.3, "variant": 1},
        {"name": "beep", "kind": "Synth", "effect": "beep", "length": 0.6, "frequency": 1000},
        {"name": "dog_bark", "kind": "Synth", "effect": "bark", "length": 0.5, "frequency": 330},
        {"name": "penguin_call", "kind": "Synth", "effect": "squawk", "length": 0.55, "frequency": 600},
        {"name": "sting_level", "kind": "Music", "score": "music/sting_level.mid", "release": 1.5},
    ]
    return out


def _source(name, clip, **fields):
    return obj(name, components=[comp("AudioSource", clip=clip, playOnAwake=False, **fields)])


def spatial(min_distance, max_distance=150.0):
    return {"spatialBlend": 1.0, "minDistance": min_distance, "maxDistance": max_distance}


def engine_components(kind, volume):
    """The components of a vehicle's engine-sound object: its engine, following it."""
    out = [comp("AudioSource", clip=engine_clip(kind), loop=True, volume=volume, **spatial(14.0))]
    if registered.has("VehicleEngineSound"):
        out.append(comp("VehicleEngineSound"))
    return out


def sound_manager():
    """The menus' sound manager, as the main menu holds it. When the game came through
    the menus, the one made there lives on and this copy removes itself; a run that
    starts in the town (the autoplay) gets its music and clicks from this one. It comes
    before the game controller, so it has chosen the menu music by the time the level's
    start switches to the town's."""
    with open(MENU_SCENE) as f:
        menu = json.load(f)
    return copy.deepcopy(next(o for o in menu["objects"] if o.get("name") == "SoundManager"))


def objects(ctx):
    ctx.paths["collision_sounds"] = [f"{ROOT}/Collision {i}" for i in range(COLLISIONS)]
    ctx.paths["near_miss_sounds"] = [f"{ROOT}/Near Miss {i}" for i in range(NEAR_MISSES)]
    ctx.footstep_path = "/Player/Footsteps"
    near = [f"horn_{i}" for i in range(NEAR_MISSES // 2)] + [f"whoosh_{i}" for i in range(NEAR_MISSES - NEAR_MISSES // 2)]
    children = ([_source(f"Collision {i}", f"crash_{i}", volume=0.8) for i in range(COLLISIONS)] +
                [_source(f"Near Miss {i}", near[i], volume=0.7) for i in range(NEAR_MISSES)] +
                [_source("Cash", "cash_register"), _source("Explosion", "explosion"),
                 _source("Pick", "item_pickup", volume=0.8), _source("Drop", "item_drop", volume=0.8)])
    return [sound_manager(), obj("Sounds", components=[comp("AudioClipBank", clips=clips())], children=children)]


def _find(objects, path):
    parts = path.strip("/").split("/")
    level = objects
    found = None
    for name in parts:
        found = next((o for o in level if o.get("name") == name), None)
        if found is None:
            return None
        level = found.get("children", [])
    return found


def _walk(objects):
    for o in objects:
        yield o
        yield from _walk(o.get("children", []))


def _set_source(o, **fields):
    for c in (o or {}).get("components", []):
        if c.get("type") == "AudioSource":
            c.setdefault("fields", {}).update(fields)
            return c
    return None


def _controller_fields(objects, type_name, root):
    o = _find(objects, root)
    for c in (o or {}).get("components", []):
        if c.get("type") == type_name:
            return c.setdefault("fields", {})
    return None


def finish(ctx, objects):
    gc = _controller_fields(objects, "OV_GameController", GC)
    if gc is not None:
        gc["TruckCollisionSound"] = ctx.paths["collision_sounds"]
        gc["TrafficCrossSounds"] = ctx.paths["near_miss_sounds"]
        gc["CashCollectSound"] = ROOT + "/Cash"
        gc["explosionSound"] = ROOT + "/Explosion"
    collector = _controller_fields(objects, "Item_Collector", "Player")
    if collector is not None:
        collector["PickSound"] = ROOT + "/Pick"
        collector["DropSound"] = ROOT + "/Drop"

    # Footsteps under the walking character: stone and tarmac, or grass and earth.
    player = _find(objects, "Player")
    if player is not None and registered.has("FootstepSounds"):
        surfaces = [{"layer": "Terrian", "clips": [f"step_soft_{i}" for i in range(STEP_TAKES)]},
                    {"layer": "", "clips": [f"step_hard_{i}" for i in range(STEP_TAKES)]}]
        player.setdefault("children", []).append(obj("Footsteps", components=[
            comp("AudioSource", playOnAwake=False, volume=0.5, **spatial(4.0, 40.0)),
            comp("FootstepSounds", surfaces=surfaces, stride=0.8, throughLayers=["Player"])]))

    # The pets call from where they are.
    for pet, clip in (("Dog", "dog_bark"), ("Penguin", "penguin_call")):
        _set_source(_find(objects, f"/Pets/{pet}/Bark"), clip=clip, **spatial(4.0, 80.0))

    # Engines of the vehicles placed in the town itself (the cars come from templates).
    for path, kind, volume in (("/Motorbike/BikeSound", "Bike", 0.6), ("/Hoverboard/EngineSound", "Hover", 0.45)):
        o = _find(objects, path)
        if o is not None:
            o["components"] = engine_components(kind, volume)
    heli = _find(objects, "/Helicopter")
    if heli is not None:
        # On the helicopter itself: the controller switches its sources on and off with
        # the flight.
        heli["components"].append({"type": "AudioSource", "enabled": False,
                                   "fields": {"clip": engine_clip("Rotor"), "loop": True, "volume": 0.7,
                                              **spatial(12.0, 300.0)}})
        if registered.has("VehicleEngineSound"):
            heli["components"].append(comp("VehicleEngineSound"))
    for o in _walk(objects):
        for c in o.get("components", []):
            if c.get("type") == "FuelPickup":
                c.setdefault("fields", {})["clip"] = "fuel_glug"

    # The level's fanfare sounds as its panel opens.
    for o in _walk(objects):
        if o.get("name") == "LevelComplete" and any(c.get("type") == "Image" for c in o.get("components", [])):
            o["components"].append(comp("AudioSource", clip="sting_level", playOnAwake=True, volume=0.8))
