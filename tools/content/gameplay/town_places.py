"""The named places of the town: the fifteen storage garages, the pawn shop, the parking
lot, the player's house with its gate, the lake park, and the ordinary blocks of
buildings between them. Local frames put a building's front (door) towards +Z."""
import math

from gameplay.build import comp, mesh, obj
from gameplay import layout as L
from gameplay.town_roads import block_pavement

DARK = "#3B3D42"


def _wall(name, centre, size, colour, pattern=None, scale_tex=None, layer="BigBuildings"):
    """A solid box: the object's scale is its size, so the unit collider fits it."""
    fields = dict(primitive="Box", color=colour)
    if pattern:
        fields.update(pattern=pattern, textureScale=scale_tex or [1, 1])
    return obj(name, position=centre, scale=size, layer=layer,
               components=[comp("BoxCollider", size=[1, 1, 1]), mesh(**fields)])


def _lettering(text, cell, colour, glow, depth):
    """Block letters read from the object's +Z side, `cell` metres a block."""
    return comp("BlockText", text=text, cellSize=cell, depth=depth, color=colour, emission=glow)


def garage(index, g):
    w, h, d = L.GARAGE_SIZE
    t = 0.25
    paint = ["#C8C2B4", "#B9C4C9", "#CDBFA8"][index % 3]
    door_colour = ["#D08A2E", "#2E7FB8", "#B83A2E", "#3E9E54", "#8A5CB8"][index % 5]
    door = obj("Door", position=[0, h / 2 - 0.1, d / 2 - 0.05], layer="BigBuildings",
               components=[comp("Animator"),
                           # Rolls up and back under the roof, clear of a truck's cab.
                           comp("DoorMotion", parameter="OpenOne", openRotation=[90, 0, 0],
                                openOffset=[0, h - 2.1, -(h - 0.2) / 2], duration=1.5),
                           comp("BoxCollider", size=[1, 1, 1]),
                           mesh(primitive="Box", color=door_colour, pattern="Stripes", textureScale=[1, 10])],
               scale=[w - 2 * t, h - 0.2, 0.1])
    children = [
        obj("Floor", position=[0, L.KERB + 0.012, 0], scale=[w, 1, d], layer="Road",
            components=[mesh(primitive="Plane", color="#7E7C78", castShadows=False)]),
        _wall("WallLeft", [-w / 2 + t / 2, h / 2, 0], [t, h, d], paint),
        _wall("WallRight", [w / 2 - t / 2, h / 2, 0], [t, h, d], paint),
        _wall("WallBack", [0, h / 2, -d / 2 + t / 2], [w, h, t], paint),
        _wall("Roof", [0, h + 0.1, 0], [w + 0.3, 0.2, d + 0.3], DARK),
        _wall("Lintel", [0, h - 0.15, d / 2 - 0.1], [w, 0.3, 0.2], paint),
        door,
        # The garage's number on a plate standing on the front edge of the roof.
        obj("Number", position=[0, h + 0.5, d / 2 - 0.05], children=[
            obj("Plate", scale=[1.4, 0.9, 0.1], components=[mesh(primitive="Box", color="#23262B")]),
            obj("Digits", position=[0, 0, 0.07], components=[
                _lettering(f"{index + 1:02d}", 0.14, "#FFFFFF", "#909090", depth=0.04)])]),
        obj("Lamp", position=[0, h - 0.05, d / 2 + 0.25], scale=[1.2, 0.12, 0.2],
            components=[mesh(primitive="Box", color="#FFF2C0", emission="#FFE9A0", castShadows=False)]),
        obj("Inside", position=[0, 0, 0]),
        # The apron is walkable, so the dog and the people of a mission reach the door.
        obj("Forecourt", position=[0, L.KERB + 0.01, d / 2 + L.FORECOURT / 2], scale=[w + 6, 1, L.FORECOURT],
            layer="Road", components=[mesh(primitive="Plane", color="#6F6E6B", castShadows=False),
                                      comp("NavMeshSource", size=[1, 0, 1])]),
    ]
    return obj(f"Garage {index + 1:02d}", position=g["position"], rotation=[0, g["yaw"], 0], children=children)


def pawn_shop(shop):
    w, h, d = shop["size"]
    t = 0.3
    door_w = 2.4
    brick = "#7A4B6E"
    side = (w - door_w) / 2
    hinge = obj("Hinge", position=[-door_w / 2, 0, 0], children=[
        obj("Panel", position=[door_w / 2, 1.25, 0], scale=[door_w, 2.5, 0.08], layer="BigBuildings",
            components=[comp("BoxCollider", size=[1, 1, 1]), mesh(primitive="Box", color="#9FD0E8")])])
    door_components = [comp("Animator"),
                       comp("DoorMotion", parameter="door", moving="Hinge", openRotation=[0, 100, 0], duration=0.6),
                       comp("BoxCollider", size=[door_w + 2, 3, 7], center=[0, 1.5, 0], isTrigger=True)]
    extra = comp("PawanShopDoor")
    if extra:
        door_components.append(extra)
    truck_zone = [comp("BoxCollider", size=[7, 3, 10], center=[0, 1.5, 0], isTrigger=True)]
    park = obj("TruckPark", tag="PawanShop", active=False,
               position=_local(shop, shop["truck_park"]), components=truck_zone,
               children=[obj("Marker", position=[0, 0.03, 0], components=[mesh(model="ParkingSpot")])])
    children = [
        obj("Floor", position=[0, L.KERB + 0.012, 0], scale=[w, 1, d], layer="Road",
            components=[mesh(primitive="Plane", color="#8C6A4A", pattern="Checker", textureScale=[7, 6],
                             castShadows=False),
                        comp("NavMeshSource", center=[0, 0, 0], size=[1, 0, 1])]),
        _wall("WallBack", [0, h / 2, -d / 2 + t / 2], [w, h, t], brick, "Bricks", [8, 4]),
        _wall("WallLeft", [-w / 2 + t / 2, h / 2, 0], [t, h, d], brick, "Bricks", [8, 4]),
        _wall("WallRight", [w / 2 - t / 2, h / 2, 0], [t, h, d], brick, "Bricks", [8, 4]),
        _wall("FrontLeft", [-w / 2 + side / 2, h / 2, d / 2 - t / 2], [side, h, t], brick, "Bricks", [5, 4]),
        _wall("FrontRight", [w / 2 - side / 2, h / 2, d / 2 - t / 2], [side, h, t], brick, "Bricks", [5, 4]),
        _wall("OverDoor", [0, (h + 2.6) / 2, d / 2 - t / 2], [door_w, h - 2.6, t], brick, "Bricks", [2, 2]),
        _wall("Roof", [0, h + 0.15, 0], [w + 0.4, 0.3, d + 0.4], DARK),
        obj("Awning", position=[0, 3.2, d / 2 + 0.7], rotation=[0, 180, 0], scale=[w - 1, 0.4, 1.4],
            components=[mesh(primitive="Wedge", color="#C0392B")]),
        obj("Window", position=[-w / 2 + side / 2, 1.8, d / 2 + 0.02], scale=[side - 1.2, 1.8, 0.05],
            components=[mesh(primitive="Box", color="#9FD0E8", emission="#1A2A33")]),
        obj("Window 2", position=[w / 2 - side / 2, 1.8, d / 2 + 0.02], scale=[side - 1.2, 1.8, 0.05],
            components=[mesh(primitive="Box", color="#9FD0E8", emission="#1A2A33")]),
        obj("SignBoard", position=[0, h + 1.3, d / 2 - 0.3], scale=[w - 1.0, 1.9, 0.2],
            components=[mesh(primitive="Box", color="#2A1A30")]),
        obj("Sign", position=[0, h + 1.25, d / 2 - 0.15],
            components=[_lettering("PAWN SHOP", 0.3, "#FFD23C", "#B08A10", depth=0.12)]),
        obj("Door", position=[0, 0, d / 2 - t / 2], components=door_components, children=[hinge]),
        obj("Counter", position=_local(shop, shop["counter"]), layer="Default", scale=[6, 1.1, 1],
            components=[comp("BoxCollider", size=[1, 1, 1], center=[0, 0.5, 0]),
                        mesh(primitive="Box", color="#6B4226")]),
        # The paving between the sidewalk and the door is walkable, like the shop floor.
        obj("Entrance", position=_local(shop, shop["entrance"]),
            components=[comp("NavMeshSource", center=[0, L.KERB, 0], size=[w + 2, 0, 7])]),
        park,
    ]
    return obj("PawnShop", position=shop["position"], rotation=[0, shop["yaw"], 0], children=children)


def _local(place, world):
    """World point into the local frame of a place whose yaw is 0 or 180 degrees."""
    dx = world[0] - place["position"][0]
    dz = world[2] - place["position"][2]
    if place["yaw"] == 180.0:
        dx, dz = -dx, -dz
    return [dx, world[1], dz]


def parking_lot(ctx):
    spots = []
    for i, s in enumerate(ctx.parking_spots):
        spots.append(obj(f"Spot {i + 1}", position=s["position"], rotation=[0, s["yaw"], 0], children=[
            obj("LineLeft", position=[-2.6, 0.1, 0], scale=[0.15, 1, 5.5],
                components=[mesh(primitive="Plane", color="#F2F2F2", castShadows=False)]),
            obj("LineRight", position=[2.6, 0.1, 0], scale=[0.15, 1, 5.5],
                components=[mesh(primitive="Plane", color="#F2F2F2", castShadows=False)]),
            obj("Stop", position=[0, 0.1, 2.8], scale=[5.35, 1, 0.15],
                components=[mesh(primitive="Plane", color="#F2F2F2", castShadows=False)])]))
    return obj("ParkingLot", children=spots)


def house(ctx):
    hs = ctx.house
    hx, _, hz = L.block_centre(*hs["block"])
    fence_h = 1.8
    gate_w = 8.0
    fence = []
    e = L.LOT - 0.2
    seg = (2 * e - gate_w) / 2
    for name, c, s in [("FenceNorth", [hx, fence_h / 2, hz + e], [2 * e, fence_h, 0.2]),
                       ("FenceWest", [hx - e, fence_h / 2, hz], [0.2, fence_h, 2 * e]),
                       ("FenceEast", [hx + e, fence_h / 2, hz], [0.2, fence_h, 2 * e]),
                       ("FenceSouthWest", [hx - e + seg / 2, fence_h / 2, hz - e], [seg, fence_h, 0.2]),
                       ("FenceSouthEast", [hx + e - seg / 2, fence_h / 2, hz - e], [seg, fence_h, 0.2])]:
        fence.append(_wall(name, c, s, "#E6E2D6", "Stripes", [12, 1], layer="Default"))
    gate_components = [comp("Animator"),
                       comp("DoorMotion", parameter="PlayerHouseDoor", moving="Leaf",
                            openRotation=[0, 0, 0], openOffset=[gate_w - 0.5, 0, 0], duration=1.5),
                       comp("BoxCollider", size=[gate_w + 2, 4, 10], center=[0, 2, 0], isTrigger=True)]
    security = comp("Security")
    if security:
        gate_components.append(security)
    gate = obj("Gate", position=[hx, 0, hz - e], components=gate_components, children=[
        obj("Leaf", children=[
            obj("Bars", position=[0, 1.1, 0], scale=[gate_w, 2.2, 0.15], layer="Default",
                components=[comp("BoxCollider", size=[1, 1, 1]),
                            mesh(primitive="Box", color="#2E3440", pattern="Stripes", textureScale=[16, 1])])]),
        obj("PostLeft", position=[-gate_w / 2 - 0.3, 1.3, 0], scale=[0.5, 2.6, 0.5],
            components=[mesh(primitive="Box", color="#B0A898")]),
        obj("PostRight", position=[gate_w / 2 + 0.3, 1.3, 0], scale=[0.5, 2.6, 0.5],
            components=[mesh(primitive="Box", color="#B0A898")])])
    booth = _wall("GuardBooth", [hs["guard"][0] + 2.5, 1.3, hs["guard"][2] + 1.5], [2.2, 2.6, 2.2], "#D8D0BE",
                  layer="Default")
    children = [
        obj("Home", position=hs["position"], rotation=[0, hs["yaw"], 0], scale=[1.6, 1.6, 1.6], layer="BigBuildings",
            components=[comp("BoxCollider", size=[8, 6, 8], center=[0, 3, 0]), mesh(model="House", color="#E8D8B0")]),
        obj("Driveway", position=[hx, L.KERB + 0.01, hz - 8], scale=[32, 1, 16], layer="Road",
            components=[mesh(primitive="Plane", color="#77756F", castShadows=False)]),
        gate, booth, obj("GuardPost", position=hs["guard"]), obj("Yard", position=hs["yard"]),
    ] + fence
    # All behind the row of player vehicles: a trunk between a vehicle and its chase
    # camera would fill the view on boarding.
    for k, (ox, oz) in enumerate([(-13, 10), (13, 10), (-13, 14), (13, 14)]):
        children.append(obj(f"Tree {k}", position=[hx + ox, L.KERB, hz + oz], components=[mesh(model="Tree")]))
    return obj("House", children=children)


def park_and_lake(ctx, rng):
    lk = ctx.lake
    lx, _, lz = lk["position"]
    w, d = lk["size"]
    lo = L.street(4) + L.ROAD / 2
    hi = L.street(6) - L.ROAD / 2
    centre = (lo + hi) / 2
    size = hi - lo
    water_components = [comp("BoxCollider", size=[w, 2.5, d], center=[0, -0.25, 0], isTrigger=True)]
    wf = comp("waterFail", spawnPoint=ctx.paths["lake_shore_spawn"])
    if wf:
        water_components.append(wf)
    children = [
        obj("Lawn", position=[centre, L.KERB / 2, centre], scale=[size, L.KERB, size], layer="Terrian",
            components=[mesh(primitive="Box", color="#6FA552", castShadows=False),
                        comp("NavMeshSource", center=[0, 0.5, 0], size=[1, 0, 1])]),
        obj("Shore", position=[lx, L.KERB + 0.01, lz], scale=[w + 6, 1, d + 6], layer="Terrian",
            components=[mesh(primitive="Plane", color="#D8C98F", castShadows=False)]),
        obj("Water", position=[lx, L.KERB + 0.03, lz], layer="Water", components=water_components, children=[
            obj("Surface", scale=[w, 1, d], layer="Water",
                components=[mesh(primitive="Plane", color="#2F6FA8", emission="#0A1A2A", castShadows=False)])]),
        obj("ShoreSpawn", position=lk["shore"], rotation=[0, 180, 0]),
        obj("Pier", position=[lx, L.KERB + 0.25, lz - d / 2 + 4], scale=[3, 0.3, 10],
            components=[mesh(primitive="Box", color="#8B6B4A")]),
    ]
    n = 0
    for k in range(26):
        a = k / 26 * 6.283
        x = lx + math.cos(a) * (w / 2 + 6 + rng.uniform(0, 4))
        z = lz + math.sin(a) * (d / 2 + 6 + rng.uniform(0, 3))
        if abs(x - ctx.helicopter_spawn["position"][0]) < 12 and abs(z - ctx.helicopter_spawn["position"][2]) < 12:
            continue
        if z < lz - d / 2 - 3:  # the south lawn stays open for the parked vehicles
            continue
        children.append(obj(f"Tree {n}", position=[x, L.KERB, z], rotation=[0, rng.uniform(0, 360), 0],
                            components=[mesh(model=rng.choice(["Tree", "PineTree"]))]))
        n += 1
    for k, x in enumerate([lx - 20, lx + 20]):
        children.append(obj(f"Bench {k}", position=[x, L.KERB, lz - d / 2 - 4], rotation=[0, 180, 0],
                            components=[mesh(model="Bench")]))
    return obj("Park", children=children)


_KINDS = [("Building", [10, 24, 10]), ("Office", [14, 40, 14]), ("House", [8, 6, 8]), ("Building", [10, 24, 10])]
_PAINTS = ["#C9B79C", "#A7B8C4", "#D6C6A8", "#B48A78", "#9DA89A", "#C2A58A", "#8FA3B5", "#D9CFC0"]


def ordinary_block(bx, bz, rng, skip_quadrants=(), tree_in_gaps=False):
    """Four buildings of varied kind and height round the block's middle."""
    cx, _, cz = L.block_centre(bx, bz)
    parts = []
    for k, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        if (sx, sz) in skip_quadrants:
            if tree_in_gaps and rng.random() < 0.7:
                parts.append(obj(f"Tree {k}", position=[cx + sx * 12, L.KERB, cz + sz * 4],
                                 components=[mesh(model="Tree")]))
            continue
        kind, size = _KINDS[rng.randrange(len(_KINDS))]
        if rng.random() < 0.15:
            kind, size = "AuctionHall", [16, 7, 12]
        hs = rng.uniform(0.6, 1.25) if kind in ("Building", "Office") else 1.0
        fs = 1.0 if kind != "House" else 1.3
        # Fronts face one of the two streets nearest the quadrant.
        yaw = (180 if sz < 0 else 0) if rng.random() < 0.5 else (90 if sx > 0 else 270)
        pos = [cx + sx * 8.5, L.KERB, cz + sz * 8.5]
        sx_, sy_, sz_ = size
        parts.append(obj(f"{kind} {k}", position=pos, rotation=[0, yaw, 0], scale=[fs, hs * fs, fs],
                         layer="BigBuildings",
                         components=[comp("BoxCollider", size=[sx_, sy_, sz_], center=[0, sy_ / 2, 0]),
                                     mesh(model=kind, color=rng.choice(_PAINTS))]))
    for t in range(2):
        parts.append(obj(f"Street Tree {t}", position=[cx + rng.choice([-1, 1]) * (L.LOT + 1.5),
                                                       L.KERB, cz + rng.uniform(-10, 10)],
                         components=[mesh(model="Tree")]))
    return parts


def blocks(ctx, rng):
    """Every block's pavement and contents; the named places sit in theirs."""
    garage_quadrants = {}
    for g in ctx.garages:
        bx, bz = g["block"]
        cx, _, cz = L.block_centre(bx, bz)
        qx = 1 if g["position"][0] > cx else -1
        qz = 1 if g["position"][2] > cz else -1
        # A garage and its forecourt take the quadrant they stand in.
        garage_quadrants.setdefault((bx, bz), set()).add((qx, qz))
    out = []
    special = {ctx.pawn_shop["block"]: "shop", ctx.parking_lot["block"]: "parking", ctx.house["block"]: "house"}
    for bx in range(L.GRID):
        for bz in range(L.GRID):
            if (bx, bz) in ctx.park_blocks:
                continue
            kind = special.get((bx, bz))
            if kind == "parking":
                pave = block_pavement(bx, bz, "#45464B", walk_lot=True)
                contents = []
            elif kind == "house":
                pave = block_pavement(bx, bz, "#7BAA5C", walk_lot=True)
                contents = []
            elif kind == "shop":
                pave = block_pavement(bx, bz, "#8E8B85", "Checker")
                contents = ordinary_block(bx, bz, rng, skip_quadrants=((-1, -1), (1, -1)), tree_in_gaps=True)
            elif (bx, bz) in garage_quadrants:
                pave = block_pavement(bx, bz, "#8E8B85")
                skip = set(garage_quadrants[(bx, bz)])
                contents = ordinary_block(bx, bz, rng, skip_quadrants=skip)
            else:
                pave = block_pavement(bx, bz, "#6E9C55")
                contents = ordinary_block(bx, bz, rng)
            out.append(obj(f"Block {bx}-{bz}", children=[pave] + contents))
    return obj("Blocks", children=out)
