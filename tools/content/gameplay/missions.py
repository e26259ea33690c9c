"""The fifteen mission layouts (templates MissionLayout00 to MissionLayout14) and the
mission state object of the gameplay scene.

A layout is placed under /Missions at its garage with the garage's own pose, so every
position below is in the garage's frame: door towards +Z, the forecourt in front of it.
Its children, in order:
  0 BidEnterPoint     the auction place on the forecourt: the route's destination and the
                      entry zone met by truck (shown while driving)
  1 BidEnterPointTps  the entry zone met on foot at the door (shown while walking)
  2 Places            where the truck and the character are put on arrival, the garage camera
  3 Auction           switched on by the entry zone; its BiddingsManager runs the auction
  4 Items             the garage contents, in the garage from the start (the auction
                      shows them again for a win and hides them on a loss): five
                      collectable items, or a vehicle in a vehicle mission
  5 Parking           vehicle missions only: the parking destination with its zone
    ExitHint          last: the street zone (tag "BidEnterPoint") that tells the driver to
                      get out and walk to the bidding point

Staging (garage frame, door plane at D = GARAGE_SIZE[2] / 2): the garage's contents
stand inside from the start, on view once the door is up. The truck is parked beside
the forecourt, nose to the street, so no camera of the auction has it between itself
and the garage; the bidders stand in a shallow arc facing the door with a gap in the
middle (the player's own figure at its right end), the audience behind them, so every
auction camera sees the open garage through the middle of the crowd.

Layouts 0 to 9 are item missions, 10 to 14 vehicle missions. The bidders' limits differ
per layout so the auctions run differently; the player (bidder 3) has no limit of their
own and wins by outbidding in a bid window or the final countdown with enough cash.
"""
import math

from gameplay import layout as L
from gameplay.build import comp, mesh, obj

ITEM_MISSIONS = 10
VEHICLE_MISSIONS = 5
LAYOUTS = ITEM_MISSIONS + VEHICLE_MISSIONS
ITEMS_PER_MISSION = 5

# The collectable items of the item missions: id (the index of its shop entry), name,
# rarity and look. Mission m holds ids 5m to 5m + 4; the pawn shop's lists are indexed by
# these ids, so they are published on ctx.mission_items for the shop module.
_LOOKS = [
    ("Old Sofa", False, "Sofa", None), ("Retro TV", True, "Television", None),
    ("Fridge", False, "Fridge", None), ("Tool Crate", False, "Crate", None),
    ("Oil Barrel", False, "Barrel", None), ("Park Bench", False, "Bench", None),
    ("Signed Ball", True, "Ball", None), ("Vintage Phone", True, "Telephone", None),
    ("Steel Safe", True, "Safe", None), ("Golden Vase", True, "Vase", None),
    ("Record Player", False, "RecordPlayer", None),
    ("Traffic Cone", False, "TrafficCone", None),
]


def item_catalogue():
    items = []
    for m in range(ITEM_MISSIONS):
        for k in range(ITEMS_PER_MISSION):
            name, rare, model, prim = _LOOKS[(3 * m + k) % len(_LOOKS)]
            items.append({"id": m * ITEMS_PER_MISSION + k, "name": name, "rare": rare,
                          "model": model, "primitive": prim, "mission": m})
    return items


# The garage vehicles of the vehicle missions: (name, preset, model, colour, Car_Id).
_VEHICLES = [
    ("Sports Car", "Car", "Car", "#C01818", 4),
    ("Muscle Car", "Car", "Car", "#1E7A3A", 5),
    ("Tank", "Tank", "Tank", "#5A6B3A", 15),
    ("Quad Bike", "Quad", "QuadBike", "#E08A20", 16),
    ("City Car", "Car", "Car", "#E0C020", 3),
]

_BIDDERS = [("Rosa", True, "PedestrianFemale"), ("Frank", False, "Pedestrian"),
            ("Nadia", True, "PedestrianFemale"), ("Player", False, "Character")]


def limits(index):
    """Limits of bidders 0 to 2 (0 also opens). A bidder at or below the opening bid never
    bids, so some layouts have one rival, some two, and in one nobody outbids the opening."""
    vehicle = index >= ITEM_MISSIONS
    opening = (900.0 if vehicle else 150.0) + 55.0 * (index % ITEM_MISSIONS)
    patterns = [(1.0, 1.4, 1.8), (1.0, 1.6, 0.9), (1.0, 0.8, 1.5), (1.0, 1.3, 1.3), (1.0, 0.9, 0.95)]
    a, b, c = patterns[index % len(patterns)]
    return [round(opening * a), round(opening * b), round(opening * c)]


def _controller(name, states, params):
    return {"name": name,
            "parameters": [{"name": p, "type": "Bool"} for p in params],
            "states": [{"name": s, "conditions": [{"parameter": p, "test": "If"}]} for s, p in states]
            + [{"name": "Idle"}]}


BIDDER_ANIMATION = _controller("Bidder", [("Winner", "winner"), ("Defeat", "defeat"), ("Bid", "bid")],
                               ["bid", "defeat", "winner"])
AUCTIONEER_ANIMATION = _controller("Auctioneer", [("Pointing", "winningPointing")], ["winningPointing"])
AUDIENCE_ANIMATION = _controller("Audience", [("Clapping", "claps")], ["claps"])

_EMOJI_COLOURS = ["#E04040", "#E08030", "#9050D0", "#4060E0",   # defeat
                  "#40C040", "#F0D020", "#30C0C0", "#F060B0"]   # win


def _to_local(garage, world):
    """A world position in the frame of a garage turned by its yaw (multiples of 90)."""
    a = math.radians(garage["yaw"])
    dx = world[0] - garage["position"][0]
    dz = world[2] - garage["position"][2]
    c, s = math.cos(a), math.sin(a)
    return [round(dx * c - dz * s, 3), world[1] - garage["position"][1], round(dx * s + dz * c, 3)]


def _forecourt_z():
    return L.GARAGE_SIZE[2] / 2 + L.FORECOURT / 2


def _entry_zone(name, index, position, size):
    fields = dict(Camera="#/Places/GarageCamera", BiddingCamera="#/Auction/BiddingCamera",
                  BiddingManager="#/Auction", BiddingObject="Marker", ThisBiddingObject="Marker",
                  doorNumberForOpen=index, TPSTransform="#/Places/TPSTransform",
                  TruckTransform="#/Places/TruckTransform", OtherParticle="Particle")
    components = [comp("BoxCollider", size=size, center=[0, size[1] / 2, 0], isTrigger=True)]
    entry = comp("EnterForBidding", **fields)
    if entry:
        components.append(entry)
    marker = obj("Marker", position=[0, 0.05, 0], scale=[3.0, 0.1, 3.0],
                 components=[mesh(primitive="Cylinder", color="#30C060", emission="#20A040", castShadows=False),
                             comp("MinimapItem", color="#30FF60", highlighted=False)])
    particle = obj("Particle", position=[0, 1.0, 0],
                   components=[comp("ParticleSystem", loop=True, playOnAwake=True)])
    # Untagged on purpose: a vehicle switches off any "BidEnterPoint" zone it meets.
    return obj(name, position=position, components=components, children=[marker, particle])


def _exit_hint(garage):
    """The zone on the street in front of the garage that tells the driver to get out and
    walk to the bidding point; the truck switches it off after the first pass."""
    local = _to_local(garage, garage["road"])
    return obj("ExitHint", position=local, tag="BidEnterPoint",
               components=[comp("BoxCollider", size=[8.0, 4.0, 4.0], center=[0, 2.0, 0], isTrigger=True)])


def _figure(name, model, position, yaw, animation, icons=False):
    children = []
    if icons:
        children.append(obj("Emoji", position=[0, 2.3, 0],
                            components=[comp("Emoji", EmojiGestures=[f"Icon{k}" for k in range(8)])],
                            children=[obj(f"Icon{k}", active=False, scale=[0.3, 0.3, 0.3],
                                          components=[mesh(primitive="Sphere", color=col, emission=col,
                                                           castShadows=False)])
                                      for k, col in enumerate(_EMOJI_COLOURS)]))
    return obj(name, position=position, rotation=[0, yaw, 0],
               components=[comp("Animator", controller=animation), mesh(model=model)], children=children)


def _door():
    return L.GARAGE_SIZE[2] / 2


def _facing(frm, to):
    """Yaw in degrees that turns something at `frm` to face `to` (x, z pairs)."""
    return round(math.degrees(math.atan2(to[0] - frm[0], to[1] - frm[1])) % 360, 2)


def _view(position, look_at):
    """A camera pose at `position` looking at the point `look_at`: (position, [pitch, yaw, 0])."""
    dx, dy, dz = (look_at[i] - position[i] for i in range(3))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return position, [round(pitch, 2), _facing((position[0], position[2]), (look_at[0], look_at[2])), 0]


def _camera(name, position, look_at, **kw):
    pos, rot = _view(position, look_at)
    return obj(name, position=pos, rotation=rot, **kw)


# Where the people of an auction stand, in the garage frame (x, z from the door plane).
# The bidders leave the middle open so the cameras see into the garage between them.
BIDDER_SPOTS = [(-3.6, 4.6), (-1.5, 4.4), (1.5, 4.4), (3.6, 4.6)]
AUCTIONEER_SPOT = (-2.4, 1.2)
FAN_SPOTS = [(-5.2, 7.6), (-3.4, 8.2), (3.0, 8.2), (4.4, 7.4)]
WAITING_SPOTS = [(-4.8, 2.6), (-6.0, 3.2)]
# The truck stands beside the forecourt, nose to the street, its tail by the door.
TRUCK_SPOT = (7.0, 5.0)
TRUCK_HALF = (1.25, 1.5, 3.25)  # half its width, height and length, about
# What the auction's cameras look at: the middle of the open doorway, a little inside.
GARAGE_VIEW = (0.0, 1.0, -2.0)
# Where the camera stands to show a bidder bidding: over the bidder's right shoulder,
# metres behind them, to their right and above the ground, looking past them at the
# open doorway, at the last figure's metres across it. The bidder stands in the left half of the
# picture, what is bid for in the middle and the others around it, and the right-hand
# column, where the bidding HUD is, shows the forecourt. Each keeps its neighbours, the
# people waiting and the truck out of the near part of the picture, on the spot and on
# the glides to and from it (checked by `sight_problems`), and the truck out of the way
# to the garage.
BIDDER_CAMERAS = [(2.0, 1.2, 2.4, 1.5), (2.0, 2.4, 3.2, 1.5), (1.5, 1.2, 2.4, 1.5), (2.5, 2.4, 3.6, 0.75)]
# The auctioneer seen from in front and a little above, from the forecourt before the
# bidders' left-hand gap, the camera turned so the open doorway at the auctioneer's right
# shows beside them in the left half of the picture; the auctioneer stands right of the
# middle, clear of the bidding HUD's column. The last figure: metres across from the
# auctioneer to the point looked at.
AUCTIONEER_CAMERA = (-1.0, 2.8, 3.5)
AUCTIONEER_LOOK_ACROSS = 1.0
# Where the character stands once the auction is over (hidden until then): on the
# forecourt right of the middle, between the truck and the door, facing the garage, so
# the camera behind the character shows the open garage beside it.
RESULT_PLACE = (2.4, 2.2)


def _bidder_camera(index):
    """The pose of the camera that shows bidder `index`, in the garage frame."""
    x, z = BIDDER_SPOTS[index]
    d = _door()
    back, right, up, across = BIDDER_CAMERAS[index]
    yaw = math.radians(_facing((x, d + z), (0.0, d)))
    position = [round(x - math.sin(yaw) * back + math.cos(yaw) * right, 3), up,
                round(d + z - math.cos(yaw) * back - math.sin(yaw) * right, 3)]
    return _view(position, [across, GARAGE_VIEW[1], d - 1.0])


def _auction_views():
    """Every camera pose of the auction, in the garage frame, by object name."""
    d = _door()
    ax, az = AUCTIONEER_SPOT
    cx, cy, cz = AUCTIONEER_CAMERA
    return {
        # The opening shot, high on the far side from the truck, the whole forecourt in view.
        "AnimatedCamera": _view([-7.0, 5.0, d + 11.0], [0.0, 1.0, d + 1.0]),
        # Over the crowd, the open garage through the gap in the middle, turned a little
        # to its right (away from the truck) so the bidder on that side stands clear of
        # the bidding HUD's column. The plainer auction keeps this one view throughout.
        "BiddingCamera": _view([0.0, 3.3, d + 9.5], [GARAGE_VIEW[0] - 1.8, GARAGE_VIEW[1], d + GARAGE_VIEW[2]]),
        "AuctioneerView": _view([cx, cy, d + cz], [ax + AUCTIONEER_LOOK_ACROSS, 1.5, d + az]),
        "Overview 1": _view([-5.0, 5.5, d + 11.0], [0.0, 0.8, d + 1.0]),
        "Overview 2": _view([2.0, 6.0, d + 12.5], [0.0, 0.8, d + 1.0]),
        **{f"CameraSpots/{name}": _bidder_camera(i) for i, (name, _, _) in enumerate(_BIDDERS)},
    }


def sight_problems():
    """Who stands at the lens of an auction camera, on its spot or gliding between the
    spots the auction glides between (the lens module): the bidding camera from its
    start to the opening bidder, each computer bidder to and from the overviews, to the
    auctioneer before the final countdown, from there to the player, and from the player
    to the overviews at the end."""
    from gameplay import lens
    d = _door()
    views = _auction_views()
    names = [n for n, _, _ in _BIDDERS]
    spots = {"BiddingCamera": (views["BiddingCamera"], []),
             "AuctioneerView": (views["AuctioneerView"], ["Auctioneer"]),
             "Overview 1": (views["Overview 1"], []), "Overview 2": (views["Overview 2"], [])}
    spots.update({n: (views[f"CameraSpots/{n}"], [n]) for n in names})
    overviews = ["Overview 1", "Overview 2"]
    rivals, player = names[:3], names[3]
    glides = [("BiddingCamera", names[0])]
    glides += [(a, b) for n in rivals for o in overviews for a, b in ((n, o), (o, n))]
    glides += [(n, "AuctioneerView") for n in rivals + overviews]
    glides += [("AuctioneerView", player)] + [(player, o) for o in overviews]
    people = [(n, (x, d + z)) for n, (x, z) in zip(names, BIDDER_SPOTS)]
    people += [("Auctioneer", (AUCTIONEER_SPOT[0], d + AUCTIONEER_SPOT[1]))]
    people += [(f"Fan {k + 1}", (x, d + z)) for k, (x, z) in enumerate(FAN_SPOTS)]
    truck = ("Truck", ([TRUCK_SPOT[0], TRUCK_HALF[1], d + TRUCK_SPOT[1]], list(TRUCK_HALF)))
    return lens.problems(spots, glides, people, [truck])


def _auction(index):
    d = _door()
    door_centre = (0.0, d)
    figures = []
    for (name, female, model), (x, z) in zip(_BIDDERS, BIDDER_SPOTS):
        figures.append(_figure(name, model, [x, 0, d + z], _facing((x, d + z), door_centre), BIDDER_ANIMATION,
                               icons=True))
    audience = [_figure(f"Fan {k + 1}", "Pedestrian" if k % 2 else "PedestrianFemale",
                        [x, 0, d + z], _facing((x, d + z), door_centre), AUDIENCE_ANIMATION)
                for k, (x, z) in enumerate(FAN_SPOTS)]
    waiting = [_figure(f"Waiting {k + 1}", "Pedestrian", [x, 0, d + z], 90, AUDIENCE_ANIMATION)
               for k, (x, z) in enumerate(WAITING_SPOTS)]
    bidder_records = []
    lims = limits(index) + [0]
    for i, ((name, female, _), limit) in enumerate(zip(_BIDDERS, lims)):
        bidder_records.append({"Name": name, "IsPlayer": i == 3, "MaxBidLimit": limit,
                               "animator": f"#/Auction/Bidders/{name}", "IsFemale": female,
                               "CameraTransform": f"#/Auction/CameraSpots/{name}",
                               "Emojies": f"#/Auction/Bidders/{name}/Emoji"})
    manager = comp("BiddingsManager",
                   bidders=bidder_records,
                   bidTimerDuration=8.0,
                   BidderPeople=["#/Auction/Bidders", "#/Auction/Waiting"],
                   ItemsForPickUp="#/Items",
                   AnimatedCamera="#/Auction/AnimatedCamera",
                   BiddingCamera="#/Auction/BiddingCamera",
                   BiddingCameraTarget="#/Auction/AuctioneerView",
                   EnterForBidding="#/BidEnterPoint",
                   EnterForBiddingTps="#/BidEnterPointTps",
                   IdleAndClaps=[f"#/Auction/Audience/Fan {k + 1}" for k in range(4)],
                   HeadOfBidding="#/Auction/Auctioneer",
                   UpperCameraTarget=["#/Auction/Overview 1", "#/Auction/Overview 2"],
                   CurrentVehicle="#/Items/Vehicle" if index >= ITEM_MISSIONS else None,
                   TankParkingTransform="#/Parking" if index >= ITEM_MISSIONS else None)
    ax, az = AUCTIONEER_SPOT
    views = _auction_views()

    def camera(name, **kw):
        position, rotation = views[name]
        return obj(name, position=position, rotation=rotation, **kw)

    children = [
        camera("AnimatedCamera", components=[comp("Camera")]),
        camera("BiddingCamera", active=False, components=[comp("Camera"), comp("CameraFollowLerp", duration=3.0)]),
        camera("AuctioneerView"),
        camera("Overview 1"),
        camera("Overview 2"),
        obj("CameraSpots", children=[
            obj(name, position=views[f"CameraSpots/{name}"][0], rotation=views[f"CameraSpots/{name}"][1])
            for name, _, _ in _BIDDERS]),
        _figure("Auctioneer", "Auctioneer", [ax, 0, d + az], _facing((ax, d + az), (0.0, d + 6.0)),
                AUCTIONEER_ANIMATION),
        obj("Bidders", active=False, children=figures),
        obj("Audience", children=audience),
        obj("Waiting", children=waiting),
    ]
    return obj("Auction", active=False, components=[manager], children=children)


def _item(item, slot):
    # Five spots on the garage floor, away from the walls and the door.
    spots = [[-1.6, 0, -2.5], [0.0, 0, -2.8], [1.6, 0, -2.5], [-1.2, 0, -0.6], [1.2, 0, -0.6]]
    x, y, z = spots[slot]
    components = []
    if item["model"]:
        components.append(mesh(model=item["model"]))
        size = [1.0, 1.0, 1.0]
    else:
        prim, colour, size = item["primitive"]
        components.append(mesh(primitive=prim, color=colour))
    components.append(comp("BoxCollider", size=[1, 1, 1] if not item["model"] else [1.0, 1.0, 1.0],
                           center=[0, 0.5, 0] if item["model"] else [0, 0, 0]))
    pick = comp("PickableItem", id=item["id"], predefinedPosition=[0.0, -0.1, 0.35],
                              predefinedRotationEuler=[0.0, 90.0 if slot % 2 else 0.0, 0.0], Rare=item["rare"])
    if pick:
        components.append(pick)
    # Switched on by the collector only while the item is targeted.
    components.append({"type": "Outline", "enabled": False})
    lift = 0.0 if item["model"] else size[1] / 2
    return obj(item["name"], position=[x, y + lift, z], scale=None if item["model"] else size,
               tag="Pickables", layer="Pickables", components=components)


def _vehicle(index):
    name, preset, model, colour, car_id = _VEHICLES[index - ITEM_MISSIONS]
    from gameplay import vehicles
    if preset in vehicles.KIND_TEMPLATES:
        # The same vehicle the player owns: parked, with its boarding zone and exits.
        overrides = [{"path": "Body", "type": "MeshRenderer", "fields": {"color": colour}},
                     {"path": "", "type": "TruckStatsVehicle", "fields": {"Car_Id": car_id}}]
        ride = vehicles.SHAPES[preset]["ride"] + 0.05
        return {"template": vehicles.KIND_TEMPLATES[preset], "name": "Vehicle",
                "position": [0.0, round(ride, 3), -0.2], "rotation": [0, 0, 0], "overrides": overrides}
    components = [comp("VehicleController", preset=preset, usePlayerInput=False),
                  comp("VehicleFuelTank", amount=100),
                  mesh(model=model, color=colour),
                  comp("MinimapItem", color="#40A0FF")]
    stats = comp("TruckStatsVehicle", Car_Id=car_id, Player="", Fuel="",
                               TPSEnterZone="EnterZone", getOutPos="GetOut")
    if stats:
        components.append(stats)
    children = [
        obj("EnterZone", position=[-2.0, 0, 0], tag="PlayerVehicle", layer="PlayerVehicle",
            components=[comp("BoxCollider", size=[2.0, 2.5, 4.0], center=[0, 1.25, 0], isTrigger=True)]),
        obj("GetOut", position=[-2.2, 0, 0.5]),
    ]
    # The vehicle waits inside, nose to the door, a little above the floor so it settles.
    return obj("Vehicle", position=[0, 1.0, -0.5], tag="PlayerVehicle", layer="PlayerVehicle",
               components=components, children=children)


def _parking(ctx, index, garage):
    spot = ctx.parking_spots[(index - ITEM_MISSIONS) % len(ctx.parking_spots)]
    local = _to_local(garage, spot["position"])
    yaw = (spot["yaw"] - garage["yaw"]) % 360
    return obj("Parking", position=local, rotation=[0, yaw, 0], active=False, tag="VehicleParking",
               components=[comp("BoxCollider", size=[4.0, 3.0, 6.0], center=[0, 1.5, 0], isTrigger=True)],
               children=[obj("Bay", position=[0, 0.03, 0], scale=[3.6, 1, 5.6],
                             components=[mesh(primitive="Plane", color="#2F8FFF", emission="#1F5FBF",
                                              castShadows=False)])])


def _truck_ride():
    """Height of the mission truck's origin over the ground when it stands on its wheels."""
    from gameplay import vehicles
    return vehicles.SHAPES["Truck"]["ride"]


def layout_template(ctx, index):
    garage = ctx.garages[index]
    z = _forecourt_z()
    door = _door()
    tx, tz = TRUCK_SPOT
    places = obj("Places", children=[
        # Held still on its wheels (the arrival makes it kinematic), clear of every camera
        # of the auction, its tail to the door for the loading.
        obj("TruckTransform", position=[tx, L.KERB + _truck_ride() + 0.03, door + tz], rotation=[0, 0, 0]),
        obj("TPSTransform", position=[RESULT_PLACE[0], 0, door + RESULT_PLACE[1]], rotation=[0, 180, 0]),
        # The door rolling up and the contents behind it, from the middle of the forecourt.
        _camera("GarageCamera", [0.8, 2.3, door + 6.5], [0.0, 0.8, door - 2.0], active=False,
                components=[comp("Camera")]),
    ])
    if index < ITEM_MISSIONS:
        mine = [it for it in item_catalogue() if it["mission"] == index]
        contents = [_item(it, slot) for slot, it in enumerate(mine)]
    else:
        contents = [_vehicle(index)]
    children = [
        _entry_zone("BidEnterPoint", index, [0, 0, z], [7.0, 4.0, 7.0]),
        _entry_zone("BidEnterPointTps", index, [0, 0, door + 2.0], [4.0, 3.0, 3.0]),
        places,
        _auction(index),
        # In the closed garage from the start; the auction shows it again for a win.
        obj("Items", children=contents),
    ]
    if index >= ITEM_MISSIONS:
        children.append(_parking(ctx, index, garage))
    children.append(_exit_hint(garage))
    root = obj(template_name(index), position=garage["position"], rotation=[0, garage["yaw"], 0],
               children=children)
    return {"root": root}


def template_name(index):
    return f"MissionLayout{index:02d}"


def templates(ctx):
    blocked = sight_problems()
    assert not blocked, "somebody stands at the lens of an auction camera: " + "; ".join(blocked)
    return {template_name(i): layout_template(ctx, i) for i in range(LAYOUTS)}


def _rect(position=None, size=None, fill=False):
    if fill:
        return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    fields = {}
    if position is not None:
        fields["anchoredPosition"] = position
    if size is not None:
        fields["sizeDelta"] = size
    return comp("RectTransform", **fields)


def _label(name, text, position, size, font=40, colour="#FFFFFF", active=None, bold=False):
    fields = dict(text=text, color=colour, fontSize=font, alignment="MiddleCenter")
    if bold:
        fields["bold"] = True
    return obj(name, active=active, components=[_rect(position, size), comp("Text", **fields)])


def _button(name, caption, position, size, colour, on_click, key):
    return obj(name, components=[_rect(position, size), comp("Image", color=colour),
                                 comp("Button", onClick=on_click, keyHint=key)],
               children=[obj("Caption", components=[_rect(fill=True),
                                                    comp("Text", text=caption, color="#FFFFFF", fontSize=44,
                                                         alignment="MiddleCenter", bold=True)])])


def auction_house_canvas():
    """The auction-house offer and the countdown to it. The offer opens paused; start pays
    100 cash (the mission hides the panel 2.5 s later), back declines it and runs the
    countdown again in career."""
    panel = "/MissionCanvas/AuctionHouse"
    start = [{"target": "/Mission", "method": "OV_Mission.MissionsInstantiate"},
             {"target": "/GameController", "method": "OV_GameController.AuctionPanelOff"}]
    back = [{"target": "/Mission", "method": "OV_Mission.BackFromAuction"},
            {"target": "/GameController", "method": "OV_GameController.BackFromAuctionBtn"},
            {"target": panel, "method": "GameObject.SetActive", "arg": False}]
    house = obj("AuctionHouse", active=False,
                components=[_rect(fill=True), comp("Image", color=[0, 0, 0, 0.8])],
                children=[
                    _label("Title", "AUCTION HOUSE", [0, 260], [1200, 110], font=72, bold=True),
                    _label("Offer", "A storage garage goes under the hammer.\nEntry fee: $100", [0, 120],
                           [1200, 160], font=42),
                    _button("StartBtn", "START MISSION  $100", [0, -40], [620, 120], "#2E7D32", start, "Enter"),
                    _button("AuctionBackBtn", "BACK", [0, -190], [360, 100], "#555555", back, "Esc"),
                    _label("LowCashTextAuction", "NOT ENOUGH CASH!", [0, -300], [900, 80], font=44,
                           colour="#FF5050", active=False, bold=True),
                ])
    # The countdown to the next offer, named as such, in the middle of the HUD's top bar
    # and clear of the banner strip above it. The mission hides the panel while a mission
    # runs (its own timer is the one that counts then), the intro hides the root.
    timer = obj("AuctionTimer", components=[comp("RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1],
                                                 anchoredPosition=[0, -117], sizeDelta=[500, 62])],
                children=[obj("Panel", components=[_rect(fill=True), comp("Image", color="#10161FE0",
                                                                           sprite="Rounded")],
                              children=[_label("Caption", "NEXT AUCTION", [-115, 0], [230, 50], font=26,
                                               colour="#F2C14E", bold=True),
                                        _label("SpinTimeTxt", "00:45:00", [118, 0], [230, 60], font=44, bold=True)])])
    coins = _label("CoinsMinus", "-$100", [0, 160], [400, 90], font=60, colour="#FF5050", active=False, bold=True)
    return obj("MissionCanvas", components=[comp("Canvas", sortingOrder=20)], children=[timer, coins, house])


# Where the HUD module finds the mission's panel pieces, for the controller's fields.
_OWN_PATHS = {
    "auction_house": "/MissionCanvas/AuctionHouse",
    "auction_back_btn": "/MissionCanvas/AuctionHouse/AuctionBackBtn",
    "low_cash_text_auction": "/MissionCanvas/AuctionHouse/LowCashTextAuction",
    "coins_minus": "/MissionCanvas/CoinsMinus",
    "spin_time_text": "/MissionCanvas/AuctionTimer/Panel/SpinTimeTxt",
    "spin_timer_panel": "/MissionCanvas/AuctionTimer/Panel",
    "spin_timer": "/MissionCanvas/AuctionTimer",
    "auction_mode_btn": "/MissionCanvas/AuctionHouse/StartBtn",
}


def objects(ctx):
    ctx.mission_items = item_catalogue()
    ctx.mission_templates = [template_name(i) for i in range(LAYOUTS)]
    ctx.paths["missions"] = "/Missions"
    ctx.paths["mission"] = "/Mission"
    roots = []
    # The HUD module may bring its own offer panel; until it publishes one, this is it.
    if not ctx.paths.get("auction_house"):
        ctx.paths.update(_OWN_PATHS)
        roots.append(auction_house_canvas())
    mission = comp("OV_Mission",
                   MissionsTemplate=ctx.mission_templates,
                   MissionParents="/Missions",
                   CoinsMinus=ctx.paths.get("coins_minus"),
                   SpinTimerIsRuning=True,
                   SpinTimeRemaining=45.0,
                   SpinTimeTxt=ctx.paths.get("spin_time_text"),
                   SpinTimerPanel=ctx.paths.get("spin_timer_panel"),
                   AuctionModeBtn=ctx.paths.get("auction_mode_btn"),
                   TruckParkForPawanShop=ctx.paths.get("pawn_shop_truck_park"))
    return [obj("Mission", components=[mission]), obj("Missions")] + roots
