"""The player's vehicles, the free-roam vehicles, the traffic car templates and the walking
character with its camera.

Root objects this module writes (names are stable; the controller's fields point at them):

    PlayerVehicles       the selection list, in its order (the controller's `players`):
                         "Pickup Truck" (mission truck, entry 0), "Box Truck", "Heavy Truck",
                         "City Car", "Sports Car", "Muscle Car", "Tank", "Quad Bike"
    OpenWorldVehicles    "OpenWorld 1" .. "OpenWorld 5" (the controller's `playersOpenWorld`)
    Player               the walking character, tag "Player" (the controller's `TPSCharacter`)
    TpsCamera            its orbit camera (the controller's `TpsCam` and `TpsCamForHud`)

Every vehicle places one of the templates PlayerTruck, PlayerCar, PlayerTank, PlayerQuad
with its Car_Id and paint. Inside every vehicle (VehicleController, VehicleFuelTank,
BoxCollider and TruckStatsVehicle on the root):

    Body                 the model; its renderers are the material list, 1 = BrakeLights
    Body/BrakeLights
    EnterZone            boarding trigger, tag "PlayerVehicle" (`TPSEnterZone`)
    GetOutPos, GetOutPos1, GetOutPos2   where the character is put on leaving
    Driver               driver figure, hidden until driven
    EngineSound          engine loop, hidden until driven (`TruckSound`)
    RampSpawn            where the ramp boost appears
    Ahead                the trigger in front of the bumper that warns of what is ahead (DetectObjects)
    Cargo/Slot 1 .. 5    the trucks' cargo holder (`ItemsInTruck`) and its slots
    TrackL, TrackR       the tank's track meshes (`TankChain`)
    Turret               the tank's turret, turned after the driving camera

The vehicles start parked: on their wheels without control, the engine off and the
condition component disabled. The controller hands them over when the player gets in.

Traffic cars are the templates TrafficCar1 .. TrafficCar6 (NearMissZone, Body, Wreck as
children 0, 1, 2; TrafficCar and TrafficCarCrash on the root).

The character (ThirdPersonCharacter, CharacterInput, CharactorController,
AnimatorControllerSwitcher, AvatarMaskSwitcher) has a Figure and a CamTarget; its
camera carries Camera, CameraRotate and CameraCulling. The character's HUD buttons
belong to the HUD module, which sets them with
`wire_character(...)` from its own `finish`. The traffic spawner gets the car templates
and the camera through the town's hooks on the context.
"""
import json
import os
import sys

from gameplay import sounds
from gameplay.build import TRAFFIC_OBSTACLES, WHEELS_PASS, camera_collision, comp, mesh, obj

# (name, preset, model, colour, Car_Id): the selection list's order. Each Car_Id is also
# the entry's playerID on the selection screen, under which its unlock is stored, so the
# town knows which of them the player owns (the controller's `playerIDs`).
PLAYER_LIST = [
    ("Pickup Truck", "Truck", "PickupTruck", "#D04A2A", 0),
    ("Box Truck", "Truck", "Truck", "#2A6FD0", 1),
    ("Heavy Truck", "Truck", "Truck", "#3A3A3A", 2),
    ("City Car", "Car", "Car", "#E0C020", 3),
    ("Sports Car", "Car", "Car", "#C01818", 4),
    ("Muscle Car", "Car", "Car", "#1E7A3A", 5),
    ("Tank", "Tank", "Tank", "#5A6B3A", 15),
    ("Quad Bike", "QuadBike", "QuadBike", "#E08A20", 16),
]

# Free-roam cars: the other car ids, so the repair text names a car.
OPEN_WORLD = [("Car", "#7A3AB0", 6), ("Car", "#2AA0A0", 7), ("Car", "#B0B0B0", 8),
              ("Car", "#F07090", 9), ("Car", "#406030", 10)]

# Per preset: body box (the tuning's), height of the vehicle's origin above the ground
# when it stands on its wheels, and chase-camera distance, height and pitch. The chase
# camera looks at the road ahead (the HUD module's look-ahead point), so the pitch is only
# a little extra tilt; it stands high enough for the road to show over the roof.
SHAPES = {
    "Truck": {"box": [2.5, 2.6, 7.2], "ride": 1.82, "camera": (12.5, 5.0, 2.0)},
    "Car": {"box": [1.8, 1.2, 4.3], "ride": 0.89, "camera": (8.0, 3.0, 2.0)},
    "Tank": {"box": [3.4, 1.9, 6.6], "ride": 1.45, "camera": (12.0, 4.8, 2.0)},
    "QuadBike": {"box": [1.2, 0.8, 2.0], "ride": 0.73, "camera": (5.5, 2.3, 2.0)},
}

TRAFFIC_COLOURS = ["#D8D8D8", "#283C78", "#8C1C1C", "#2E2E2E", "#C8A040", "#3C6E46"]

CHARACTER_PATH = "/Player"
CAMERA_PATH = "/TpsCamera"


KIND_TEMPLATES = {"Truck": "PlayerTruck", "Car": "PlayerCar", "Tank": "PlayerTank", "QuadBike": "PlayerQuad"}
# The tank's turret is its own child (it turns after the camera), so its body is the hull.
KIND_MODELS = {"Truck": "Truck", "Car": "Car", "Tank": "TankHull", "QuadBike": "QuadBike"}


def _vehicle_template(preset):
    """One kind of player vehicle, placed once per entry of the lists with its id and paint."""
    shape = SHAPES[preset]
    w, h, l = shape["box"]
    ride = shape["ride"]
    ground = -ride + 0.05
    distance, height, pitch = shape["camera"]
    truck = preset == "Truck"

    body = obj("Body", position=[0, -ride, 0], components=[mesh(model=KIND_MODELS[preset])], children=[
        obj("BrakeLights", position=[0, 0.9 if preset != "QuadBike" else 0.7, -l / 2 - 0.02], scale=[w * 0.8, 0.15, 0.05],
            components=[mesh(primitive="Box", color="#801010", emission=[0.25, 0.25, 0.25, 0.5], castShadows=False)])])
    children = [
        body,
        # Ignore Raycast: wheels, feet and line casts look through the boarding zone. It
        # stays narrow enough not to reach the next vehicle in the yard's row (4.2 m
        # apart), and the exit points lie inside it, so a player who gets out can get
        # straight back in.
        obj("EnterZone", tag="PlayerVehicle", layer="Ignore Raycast",
            # Clear of the road, which it would otherwise touch all the time.
            components=[comp("BoxCollider", size=[w + 1.6, 3.0, l + 2.0], center=[0, ground + 1.8, 0], isTrigger=True)]),
        obj("GetOutPos", position=[-(w / 2 + 0.5), ground, l * 0.15]),
        obj("GetOutPos1", position=[w / 2 + 0.5, ground, l * 0.15]),
        obj("GetOutPos2", position=[0, ground, -(l / 2 + 0.7)], rotation=[0, 180, 0]),
        obj("Driver", active=False, position=[-w * 0.2, ground + (1.0 if preset != "QuadBike" else 0.5), l * 0.1],
            scale=[0.8, 0.6, 0.8], components=[mesh(model="Character")] + _rider_components(preset)),
        obj("EngineSound", active=False, components=sounds.engine_components(preset, 0.6)),
        obj("RampSpawn", position=[0, ground, l / 2 + 8.0]),
        # What is just ahead of the bumper: traffic, buildings and people in it bring up a
        # warning while the vehicle is driven. Ignore Raycast, like the boarding zone.
        obj("Ahead", layer="Ignore Raycast", position=[0, ground + 1.2, l / 2 + 3.5],
            components=[comp("BoxCollider", size=[w + 0.5, 2.0, 6.0], isTrigger=True), comp("DetectObjects")]),
    ]
    stats = {"myBody": "Body", "BrakLightIndex": 1, "getOutPos": "GetOutPos",
             "getOutPos1": "GetOutPos1", "getOutPos2": "GetOutPos2", "Distance": distance, "Height": height,
             "Pitch": pitch, "Player": "", "Fuel": "", "TruckSound": "EngineSound", "TPSEnterZone": "EnterZone",
             "RampSpawnPosition": "RampSpawn", "Driver": "Driver"}
    if truck:
        # On the load floor (1.15 m up: the pickup's open bed; a box truck's floor is a
        # little lower, out of sight), in rows inside the pickup's bed, so what is carried
        # stands in it.
        floor = 1.15 - ride - 0.2
        slots = [obj(f"Slot {i + 1}", position=[(-0.6 if i % 2 == 0 else 0.6), floor, -2.1 + 1.0 * (i // 2)])
                 for i in range(5)]
        # The loading place is what the character's drop ray looks for: on the player
        # vehicles' layer, a trigger box around the bed, a little wider than the body so
        # the ray meets it before the truck itself.
        children.append(obj("Cargo", position=[0, 0.2, -l * 0.1], layer="PlayerVehicle", children=slots,
                            components=[comp("BoxCollider", size=[w + 0.4, 2.2, l * 0.43],
                                             center=[0, -0.9, -l * 0.215], isTrigger=True)]))
        stats["ItemsInTruck"] = "Cargo"
    if preset == "Tank":
        children += [obj(side, position=[x, ground + 0.5, 0], scale=[0.82, 1.02, 6.82],
                         components=[mesh(primitive="Box", color="#2A2A2A", pattern="Stripes", textureScale=[1, 14])])
                     for side, x in (("TrackL", 1.3), ("TrackR", -1.3))]
        stats["TankChain"] = ["TrackL", "TrackR"]
        turret = comp("TankTopFollowCamera", rotationSpeed=5.0, yOffset=0.0)
        children.append(obj("Turret", position=[0, -ride + 1.4, -0.3], components=[mesh(model="TankTurret")]
                            + ([turret] if turret else [])))
    components = [
        # Enabled, so it stands on its wheels from the start; without control it stays put
        # until the player gets in.
        comp("VehicleController", preset=preset, canControl=False, engineRunningAtStart=False,
             passLayers=list(WHEELS_PASS)),
        comp("VehicleFuelTank", amount=100),
        # Its own box: the boarding zone below would otherwise stand in for the body.
        comp("BoxCollider", size=[w, h, l]),
        comp("MinimapItem", icon="vehicle", color="#40FF60"),
    ]
    condition = comp("TruckStatsVehicle", **stats)
    if condition:
        condition["enabled"] = False
        components.append(condition)
    return {"root": obj(KIND_TEMPLATES[preset], layer="PlayerVehicle", tag="PlayerVehicle",
                        components=components, children=children)}


def _rider_components(preset):
    """The quad's rider sits on it animated from the quad's speed and steering."""
    if preset != "QuadBike":
        return []
    rider = comp("QuadBikeDriver", player="", myBike="..", carController="..")
    if not rider:
        return []
    states = [{"name": "Reverse", "conditions": [{"parameter": "reversing", "test": "If"}]},
              {"name": "Airborne", "conditions": [{"parameter": "grounded", "test": "IfNot"}]},
              {"name": "Ride", "conditions": [{"parameter": "speed", "test": "Greater", "threshold": 1.0}]},
              {"name": "Sit"}]
    controller = {"name": "QuadRider",
                  "parameters": [{"name": "speed", "type": "Float"}, {"name": "right", "type": "Float"},
                                 {"name": "grounded", "type": "Bool", "defaultValue": 1},
                                 {"name": "reversing", "type": "Bool"}],
                  "states": states, "defaultState": "Sit"}
    return [comp("Animator", controller=controller), rider]


def _vehicle(name, preset, colour, car_id, spawn, model=None):
    pos = list(spawn["position"])
    pos[1] += SHAPES[preset]["ride"] + 0.05
    body = {"color": colour}
    if model and model != KIND_MODELS[preset]:
        body["model"] = model  # a kind's vehicle of another shape: the pickup among the trucks
    overrides = [{"path": "Body", "type": "MeshRenderer", "fields": body}]
    if preset == "Tank":
        overrides.append({"path": "Turret", "type": "MeshRenderer", "fields": {"color": colour}})
    if comp("TruckStatsVehicle"):
        overrides.append({"path": "", "type": "TruckStatsVehicle", "fields": {"Car_Id": car_id}})
    return {"template": KIND_TEMPLATES[preset], "name": name, "position": [round(v, 3) for v in pos],
            "rotation": [0, spawn["yaw"], 0], "overrides": overrides}


def player_vehicles(ctx):
    out = []
    for (name, preset, model, colour, car_id), spawn in zip(PLAYER_LIST, ctx.vehicle_spawns):
        out.append(_vehicle(name, preset, colour, car_id, spawn, model))
    return obj("PlayerVehicles", children=out)


def open_world_vehicles(ctx):
    out = []
    for i, ((preset, colour, car_id), spawn) in enumerate(zip(OPEN_WORLD, ctx.open_world_spawns)):
        out.append(_vehicle(f"OpenWorld {i + 1}", preset, colour, car_id, spawn))
    return obj("OpenWorldVehicles", children=out)


def _animation_set(name, prefix):
    """A walk/run/jump set; the carrying set holds the item in both hands."""
    return {"name": name,
            "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Grounded", "type": "Bool", "defaultValue": 1}],
            "states": [
                {"name": prefix + "Jump", "conditions": [{"parameter": "Grounded", "test": "IfNot"}]},
                {"name": prefix + "Run", "conditions": [{"parameter": "Speed", "test": "Greater", "threshold": 3.0}]},
                {"name": prefix + "Walk", "conditions": [{"parameter": "Speed", "test": "Greater", "threshold": 0.1}]},
                {"name": prefix + "Idle"}],
            "defaultState": prefix + "Idle"}


def character(ctx):
    spawn = ctx.player_spawn
    components = [
        comp("ThirdPersonCharacter", cameraObject=CAMERA_PATH),
        comp("Animator", controller=_animation_set("Walking", "")),
    ]
    for c in (comp("CharacterInput", runByDefault=True), comp("CharactorController"),
              comp("AnimatorControllerSwitcher", animator="", controller1=_animation_set("Walking", ""),
                      controller2=_animation_set("Carrying", "Carry")),
              comp("AvatarMaskSwitcher", animator="")):
        if c:
            components.append(c)
    components.append(comp("MinimapItem", icon="player", color="#40A0FF"))
    return obj("Player", tag="Player", layer="Player", position=spawn["position"], rotation=[0, spawn["yaw"], 0],
               components=components,
               children=[obj("Figure", components=[mesh(model="Character")]),
                         obj("CamTarget", position=[0, 1.6, 0])])


def camera(ctx):
    import math
    spawn = ctx.player_spawn
    yaw = spawn["yaw"]
    back = 5.0
    x, _, z = spawn["position"]
    pos = [x - math.sin(math.radians(yaw)) * back, 1.6 + back * math.sin(math.radians(15)),
           z - math.cos(math.radians(yaw)) * back]
    # A near plane close in: in a garage or the shop the camera stands a step behind the
    # character, and its sphere keeps the plane's corners out of the walls.
    components = [comp("Camera", fieldOfView=60, nearClip=0.15, farClip=600)]
    for c in (comp("CameraRotate", targetObject=CHARACTER_PATH + "/CamTarget", averageDistance=back,
                      maxDistance=12, minDistance=1.5, yMinLimit=-20, yMaxLimit=70,
                      collision=camera_collision(0.3, lift=0.7)),
              comp("CameraCulling")):
        if c:
            components.append(c)
    return obj("TpsCamera", position=pos, rotation=[15, yaw, 0], components=components)


def _traffic_car(colour):
    return {"root": obj(
        "TrafficCar", tag="Enemy", layer="TrafficVehicle",
        components=[comp("Rigidbody", mass=1200),
                    comp("BoxCollider", size=[1.8, 1.4, 4.3], center=[0, 0.7, 0]),
                    comp("TrafficCar", intactBody="Body", wreckedBody="Wreck",
                         obstacleLayers=list(TRAFFIC_OBSTACLES))]
        + [c for c in (comp("TrafficCarCrash"),) if c],
        children=[
            # Child order matters: 1 is the intact body and 2 the wreck.
            obj("NearMissZone", layer="TrafficVehicle",
                components=[comp("BoxCollider", size=[6.0, 1.4, 7.0], center=[0, 0.95, 0], isTrigger=True)]),
            obj("Body", components=[mesh(model="Car", color=colour)]),
            obj("Wreck", active=False, rotation=[0, 0, 4],
                components=[mesh(model="Car", color="#262320")]),
        ])}


def templates(ctx):
    out = {f"TrafficCar{i + 1}": _traffic_car(c) for i, c in enumerate(TRAFFIC_COLOURS)}
    out.update({name: _vehicle_template(kind) for kind, name in KIND_TEMPLATES.items()})
    return out


def objects(ctx):
    ctx.traffic_car_templates = list(getattr(ctx, "traffic_car_templates", [])) + \
        [f"TrafficCar{i + 1}" for i in range(len(TRAFFIC_COLOURS))]
    ctx.traffic_camera = getattr(ctx, "traffic_camera", None) or CAMERA_PATH
    ctx.vehicle_paths = {
        "players": [f"/PlayerVehicles/{p[0]}" for p in PLAYER_LIST],
        "player_ids": [p[4] for p in PLAYER_LIST],
        "players_open_world": [f"/OpenWorldVehicles/OpenWorld {i + 1}" for i in range(len(OPEN_WORLD))],
        "cargo_slots": [f"/PlayerVehicles/{p[0]}/Cargo/Slot {i + 1}" for p in PLAYER_LIST[:3] for i in range(5)],
        "character": CHARACTER_PATH,
        "tps_camera": CAMERA_PATH,
    }
    return [player_vehicles(ctx), open_world_vehicles(ctx), character(ctx), camera(ctx)]


def check_selection_list(content_dir):
    """Stops the generator unless the selection screen lists the same vehicles by the same
    ids in the same order: the town keeps entry n of its list for the choice stored as n."""
    path = os.path.join(content_dir, "scenes", "OV_PlayerSelection.json")
    with open(path) as f:
        scene = json.load(f)
    found = []

    def walk(o):
        for c in o.get("components", []):
            if c.get("type") == "OV_PlayerSelection":
                found.extend(p.get("playerID") for p in c.get("fields", {}).get("Players", []))
        for ch in o.get("children", []):
            walk(ch)
    for o in scene.get("objects", []):
        walk(o)
    ours = [p[4] for p in PLAYER_LIST]
    if found != ours:
        sys.exit(f"make_gameplay: the selection screen ({path}) lists players {found}, the town {ours}")


def wire_character(objects, **buttons):
    """Sets CharactorController fields (EnterBtn="/Hud/...", ...) on the written character."""
    for o in objects:
        if o.get("name") != "Player":
            continue
        for c in o.get("components", []):
            if c["type"] == "CharactorController":
                c.setdefault("fields", {}).update(buttons)
