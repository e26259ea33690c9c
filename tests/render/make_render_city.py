#!/usr/bin/env python3
"""Writes tests/content/scenes/RenderCity.json: a town of a few hundred objects (blocks
of buildings, roads, trees, lamps, traffic, people, a stack of crates that falls over,
a minimap camera and the HUD) for the renderer's benchmark and for looking at.

The town is regular, so it is generated rather than typed; the same run gives the same
file. Run it from anywhere: python3 tests/render/make_render_city.py
"""
import json
import os
import random

rng = random.Random(7)
BLOCK = 40.0  # metres from one street's centre to the next
GRID = 5      # blocks along each side
ROAD = 10.0


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, layer=None, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if position:
        o["position"] = [round(v, 3) for v in position]
    if rotation:
        o["rotation"] = [round(v, 2) for v in rotation]
    if scale:
        o["scale"] = [round(v, 3) for v in scale]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def mesh(**fields):
    return {"type": "MeshRenderer", "fields": fields}


def colour():
    return "#%02X%02X%02X" % (rng.randint(40, 230), rng.randint(40, 230), rng.randint(40, 230))


half = GRID * BLOCK / 2
objects = [
    obj("Environment", components=[{"type": "RenderEnvironment", "fields": {"settings": {
        "fog": True, "fogStartDistance": 90, "fogEndDistance": 320}}}]),
    obj("Sun", rotation=[48, -35, 0], components=[{"type": "Light", "fields": {"shadows": "Soft"}}]),
    obj("Main Camera", position=[-BLOCK / 2 - 2.5, 9, -half - 16], rotation=[14, 8, 0],
        components=[{"type": "Camera", "fields": {"farClip": 400, "layerCullDistances": [0] * 8 + [120]}}]),
    obj("Ground", scale=[half * 2 + 80, 1, half * 2 + 80], layer="Terrian",
        components=[mesh(primitive="Plane", color="#5A8F45"),
                    {"type": "BoxCollider", "fields": {"size": [1, 0.02, 1], "center": [0, -0.01, 0]}}]),
]

roads = []
for i in range(GRID + 1):
    c = -half + i * BLOCK
    roads.append(obj(f"Street {i}", position=[c, 0.01, 0], scale=[ROAD, 1, half * 2 + ROAD], layer="Road",
                     components=[mesh(primitive="Plane", color="#333337", pattern="RoadLines",
                                      textureScale=[1, GRID * 4])]))
    roads.append(obj(f"Avenue {i}", position=[0, 0.012, c], rotation=[0, 90, 0], scale=[ROAD, 1, half * 2 + ROAD],
                     layer="Road", components=[mesh(primitive="Plane", color="#333337", pattern="RoadLines",
                                                    textureScale=[1, GRID * 4])]))
objects.append(obj("Roads", children=roads))

kinds = ["Building", "Office", "House", "House", "Garage", "Building"]
blocks = []
for bx in range(GRID):
    for bz in range(GRID):
        cx = -half + (bx + 0.5) * BLOCK
        cz = -half + (bz + 0.5) * BLOCK
        parts = []
        for k, (ox, oz) in enumerate([(-8, -8), (8, -8), (-8, 8), (8, 8)]):
            kind = "PawnShop" if (bx, bz, k) == (2, 2, 0) else rng.choice(kinds)
            parts.append(obj(f"{kind} {k}", position=[cx + ox, 0, cz + oz], rotation=[0, rng.choice([0, 90, 180, 270]), 0],
                             scale=[0.9, rng.uniform(0.8, 1.3), 0.9] if kind in ("Building", "Office") else None,
                             layer="BigBuildings", components=[mesh(model=kind, color=colour())]))
        for t in range(3):
            parts.append(obj(f"Tree {t}", position=[cx + rng.uniform(-14, 14), 0, cz + rng.uniform(-14, 14)],
                             rotation=[0, rng.uniform(0, 360), 0],
                             components=[mesh(model=rng.choice(["Tree", "PineTree"]))]))
        for l, (ox, oz) in enumerate([(-14.5, -14.5), (14.5, 14.5)]):
            parts.append(obj(f"Lamp {l}", position=[cx + ox, 0, cz + oz], rotation=[0, 45 + 180 * l, 0],
                             components=[mesh(model="LampPost")]))
        blocks.append(obj(f"Block {bx}-{bz}", children=parts))
objects.append(obj("Blocks", children=blocks))

traffic = []
for n in range(24):
    street = rng.randint(0, GRID)
    along = rng.uniform(-half, half)
    lane = rng.choice([-2.5, 2.5])
    on_avenue = n % 2 == 0
    pos = [along, 0, -half + street * BLOCK + lane] if on_avenue else [-half + street * BLOCK + lane, 0, along]
    yaw = (90 if lane > 0 else 270) if on_avenue else (0 if lane > 0 else 180)
    model = "Truck" if n % 8 == 0 else "Car"
    traffic.append(obj(f"{model} {n}", position=pos, rotation=[0, yaw, 0], layer="TrafficVehicle", tag="Enemy",
                       components=[mesh(model=model, color=colour()),
                                   {"type": "MinimapItem", "fields": {"color": "#FF5040"}}]))
objects.append(obj("Traffic", children=traffic))

people = []
for n in range(30):
    people.append(obj(f"Pedestrian {n}", position=[rng.uniform(-half, half), 0, -half + rng.randint(0, GRID) * BLOCK + rng.choice([-6.5, 6.5])],
                      rotation=[0, rng.uniform(0, 360), 0], layer="Human", tag="Human",
                      components=[mesh(model=rng.choice(["Pedestrian", "PedestrianFemale"]), color=colour())]))
objects.append(obj("People", children=people))

player_z = -half + 6
px = -BLOCK / 2 + 2.5  # the near lane of the street the camera looks along
objects += [
    obj("Player Truck", position=[px, 0, player_z], layer="PlayerVehicle", tag="PlayerVehicle",
        components=[mesh(model="Truck"), {"type": "MinimapItem", "fields": {"color": "#40FF60", "highlighted": True}}]),
    obj("Character", position=[px - 4, 0, player_z - 2], rotation=[0, 20, 0], tag="Player",
        components=[mesh(model="Character", color="#2060C0")]),
    obj("Dog", position=[px - 5.3, 0, player_z - 1.5], rotation=[0, 60, 0], tag="Pet", components=[mesh(model="Dog")]),
    obj("Tank", position=[14, 0, player_z + 14], rotation=[0, -30, 0],
        components=[mesh(model="Tank", textureOffset=[0, 0.25])]),
    obj("Quad Bike", position=[-8, 0, player_z + 8], rotation=[0, 40, 0], components=[mesh(model="QuadBike", color="#E0B020")]),
    obj("Motorbike", position=[-5, 0, player_z + 12], rotation=[0, 100, 0], components=[mesh(model="Motorbike")]),
    obj("Hoverboard", position=[6, 0, player_z + 3], rotation=[0, 70, 0], components=[mesh(model="Hoverboard")]),
    obj("Helicopter", position=[-22, 0, player_z + 30], rotation=[0, 25, 0], components=[mesh(model="Helicopter")],
        children=[obj("Rotor", position=[0, 2.75, 0.4], components=[mesh(model="HelicopterMainRotor")])]),
    obj("Route Arrow", position=[px, 0, player_z + 14], components=[mesh(model="RouteArrow")]),
    obj("Route", components=[{"type": "LineRenderer", "fields": {
        "positions": [[px, 0.08, player_z + 8], [px, 0.08, -half + BLOCK - 2.5], [half, 0.08, -half + BLOCK - 2.5]],
        "width": 0.6, "color": "#2896FF"}}]),
    obj("Minimap", position=[0, 120, 0], components=[{"type": "MinimapCamera", "fields": {
        "height": 120, "orthographic": True, "orthographicSize": 45, "followTarget": "/Player Truck"}}]),
]

crates = []
for i in range(24):
    layer, k = divmod(i, 8)
    crates.append(obj(f"Crate {i}", position=[-6 + (k % 4) * 1.05 + layer * 0.3, 0.5 + layer * 1.02 + 0.01, player_z + 22 + (k // 4) * 1.05],
                      rotation=[0, rng.uniform(-8, 8), 0],
                      components=[mesh(model="Crate", color=colour()), {"type": "Rigidbody", "fields": {"mass": 20}},
                                  {"type": "BoxCollider", "fields": {"center": [0, 0.5, 0]}}]))
objects.append(obj("Crates", children=crates))


def rect(amin, amax, pivot, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": amin, "anchorMax": amax, "pivot": pivot,
                                                 "anchoredPosition": pos, "sizeDelta": size}}


def text(t, size, align, colour="#FFFFFF", bold=False):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": align, "color": colour, "bold": bold}}


objects.append(obj("HUD", layer="UI", components=[{"type": "Canvas"}], children=[
    obj("Top Bar", components=[rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 110]), {"type": "Image", "fields": {"color": "#000000A0"}}],
        children=[obj("Cash", components=[rect([0.5, 0], [1, 1], [0.5, 0.5], [-40, 0], [0, 0]),
                                          text("<color=#FFD700>$</color> 12,480", 48, "MiddleRight", bold=True)]),
                  obj("Timer", components=[rect([0.5, 0], [0.5, 1], [0.5, 0.5], [0, 0], [300, 0]),
                                           text("09:41", 52, "MiddleCenter")])]),
    obj("Fuel", components=[rect([1, 0], [1, 0], [1, 0], [-40, 200], [300, 30]), {"type": "Image", "fields": {"color": "#202024"}}],
        children=[obj("Level", components=[rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-6, -6]),
                                           {"type": "Image", "fields": {"color": "#F0A020", "fillMethod": "Horizontal", "fillAmount": 0.7}}])]),
    obj("Enter", components=[rect([1, 0], [1, 0], [1, 0], [-40, 40], [300, 120]), {"type": "Image", "fields": {"color": "#2E9E4A", "sprite": "Rounded"}},
                             {"type": "Button", "fields": {"keyHint": "E"}}],
        children=[obj("Caption", components=[rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), text("Drive", 48, "MiddleCenter", bold=True)])]),
]))

path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "scenes", "RenderCity.json")
with open(path, "w") as f:
    json.dump({"objects": objects}, f, indent=1)
    f.write("\n")


def count(o):
    return 1 + sum(count(c) for c in o.get("children", []))


print(f"{os.path.normpath(path)}: {sum(count(o) for o in objects)} objects")
