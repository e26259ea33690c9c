"""Companions, pedestrians and the view-distance tiers of the gameplay scene.

Root objects this module writes:

    Pets             the companion pets, in the character's pet order: Dog (index 0,
                     shown at start) and Penguin (index 1, hidden); each follows the
                     character and fetches the DogBall
    WanderingPets    StrayDog (hidden while the dog is the companion) and StrayPenguin,
                     strolling round the park's south lawn; walking into one offers
                     the character's TAKE PET button
    Pedestrians      the spawner (CreateAI) in the middle of the town
    ViewDistance     GraphsControl with the five far distances, every perspective camera
                     of the scene and the sun

Templates: DogBall (the thrown ball) is a hand-written template in content/templates;
Pedestrian 1 .. 3 are written here, and so is the layout of mission 4 (MissionLayout04):
the missions module's layout with the plainer auction (BiddingManager) in place of the
full one, and that auction's own Bid, plus and minus controls, since the HUD's controls
address the full auction only. This module runs after the missions module, so its copy
of the layout is the one written.

In finish(), the pets' throw buttons and name banner go onto the HUD's on-foot canvas,
the character's pet lists are wired, and the HUD's TAKE PET button adopts the wandering
pet in reach. The house gate's guard (Security) is on the gate the town writes.
"""
import sys

from gameplay.build import comp, ink_on, mesh, obj


CHARACTER = "/Player"
PET_NAMES = ["BUDDY", "PINGU"]
PET_MODELS = ["Dog", "Penguin"]
PEDESTRIANS = [("Pedestrian 1", "Pedestrian", "#5A6E8C"), ("Pedestrian 2", "PedestrianFemale", "#FFFFFF"),
               ("Pedestrian 3", "Pedestrian", "#8C5A3C")]
# Far distances per memory tier, smallest devices first; the town is 300 m across.
CAM_FAR = [150.0, 250.0, 350.0, 500.0, 800.0]


def _companion(name, model, index, spawn):
    x, y, z = spawn["position"]
    fields = {"player": CHARACTER, "playerAnim": CHARACTER, "dogAnimator": f"/Pets/{name}",
              "ballTemplate": "DogBall", "upwardDistance": 0.0, "distanceFromPlayer": 1.2,
              "forwardDistance": -1.0 if index == 0 else 1.0, "dogSound": f"/Pets/{name}/Bark"}
    components = [comp("Animator")]
    dog = comp("dogController", **fields)
    if dog:
        components.append(dog)
    return obj(name, tag="Pet", position=[x + 1.5, y, z + 1.0], active=index == 0, components=components,
               children=[obj("Figure", components=[mesh(model=model)]),
                         obj("Bark", components=[comp("AudioSource", playOnAwake=False)])])


def _stray(name, model, index, centre, shown):
    """A wandering pet and, beside it, the loop of places it strolls round."""
    cx, _, cz = centre
    points = [[cx - 6.0, 0.0, cz - 3.0], [cx + 6.0, 0.0, cz - 3.0], [cx + 6.0, 0.0, cz + 3.0],
              [cx - 6.0, 0.0, cz + 3.0]]
    route_name = name + "Route"
    components = [comp("Animator"), comp("SphereCollider", radius=2.5, isTrigger=True)]
    for c in (comp("DogId", ID=index), comp("RotateItself", player=CHARACTER, updateInterval=2.0),
              comp("PetPath", waypoints=[f"/WanderingPets/{route_name}/Point {i + 1}" for i in range(4)],
                      speed=1.2, animator=f"/WanderingPets/{name}")):
        if c:
            components.append(c)
    pet = obj(name, tag="Pet", position=points[0], active=shown, components=components,
              children=[obj("Figure", components=[mesh(model=model)])])
    route = obj(route_name, children=[obj(f"Point {i + 1}", position=p) for i, p in enumerate(points)])
    return [pet, route]


def _pedestrian_template(name, model, colour):
    components = [comp("NavMeshAgent", speed=1.4, angularSpeed=240.0, acceleration=4.0)]
    for c in (comp("PedestrianCleanup", clearDistance=50.0, myRoot="#", myBody="#/Body"),
              comp("PedestrianWalker", range=40.0, pause=1.5)):
        if c:
            components.append(c)
    body = mesh(model=model, color=colour) if colour != "#FFFFFF" else mesh(model=model)
    return {"root": obj(name, tag="Human", layer="Human", components=components, children=[
        obj("Body", layer="Human", components=[body, comp("Animator")]),
        obj("Bump", layer="Human", components=[comp("CapsuleCollider", radius=0.35, height=1.8, center=[0, 0.9, 0],
                                                    isTrigger=True)])])}


SECOND_AUCTION_LAYOUT = 4
# What the plainer auction takes over from the full auction's scene values.
_SECOND_AUCTION_FIELDS = ["bidders", "BidderPeople", "ItemsForPickUp", "BiddingCamera", "EnterForBidding",
                          "EnterForBiddingTps", "totalNumberofItem", "IdleAndClaps"]


def _pointing_hand():
    """The hand that points at the Bid button whenever the bid controls come up
    (OnEnableBtn on their parent shows it): on the button's left, since the button ends
    at the right edge of the screen, below its key chip and right of the caption band
    (which ends at x 950)."""
    from gameplay import hud
    x = hud.BID_COLUMN_X - (hud.BID_COLUMN_W - 20) // 2 - 27
    return hud.ui("Hand", [hud.at(hud.BOTTOM_RIGHT, (x, hud.BID_ROW_Y - 8), (44, 44)),
                           comp("Image", color=hud.GOLD, sprite="Rounded")],
                  children=[hud.ui("Glyph", [hud.stretch(), hud.text_comp("\u21e8", 30, ink_on(hud.GOLD), "MiddleCenter",
                                                                           True)])])


def _with_pointing_hand(controls, path):
    """Adds the hand and its OnEnableBtn to bid controls whose Bid button is `path`/Bid."""
    controls.setdefault("children", []).append(_pointing_hand())
    controls.setdefault("components", []).append(comp("OnEnableBtn", BidByUserBtn=path + "/Bid", Hand=path + "/Hand"))
    return controls


def _second_auction_controls():
    from gameplay import hud
    target = "#/Auction"
    controls = obj("BidControls", layer="UI", active=False,
                   components=[comp("Canvas", referenceResolution=[1280, 720], sortingOrder=20), hud.stretch()],
                   # Where the full auction's controls are, above the caption band.
                   children=hud.bid_controls([hud.call("BiddingManager.BiddingByUser", target=target)],
                                             decrease=[hud.call("BiddingManager.DecreaseBid", target=target)],
                                             increase=[hud.call("BiddingManager.IncreaseBid", target=target)]))
    return _with_pointing_hand(controls, "#/Auction/BidControls")


def _second_auction_layout(ctx):
    from gameplay import missions
    document = missions.layout_template(ctx, SECOND_AUCTION_LAYOUT)
    auction = next(c for c in document["root"]["children"] if c["name"] == "Auction")
    full = next(c for c in auction["components"] if c["type"] == "BiddingsManager")
    fields = {k: full["fields"][k] for k in _SECOND_AUCTION_FIELDS if k in full.get("fields", {})}
    fields.update(bidTimerDuration=5.0, BidControls="#/Auction/BidControls")
    auction["components"] = [comp("BiddingManager", **fields)]
    auction["children"].append(_second_auction_controls())
    return document


def templates(ctx):
    out = {name: _pedestrian_template(name, model, colour) for name, model, colour in PEDESTRIANS}
    out[f"MissionLayout{SECOND_AUCTION_LAYOUT:02d}"] = _second_auction_layout(ctx)
    return out


def objects(ctx):
    spawn = ctx.player_spawn
    lawn = [ctx.open_world_spawns[0]["position"][0] + 8.0, 0.0, ctx.open_world_spawns[0]["position"][2] - 8.0]
    out = [obj("Pets", children=[_companion("Dog", "Dog", 0, spawn), _companion("Penguin", "Penguin", 1, spawn)]),
           obj("WanderingPets", children=_stray("StrayDog", "Dog", 0, [lawn[0] - 14.0, 0.0, lawn[2]], False)
               + _stray("StrayPenguin", "Penguin", 1, lawn, True))]
    spawner = comp("CreateAI", maxHumans=8, humanTemplates=[p[0] for p in PEDESTRIANS], player=CHARACTER)
    out.append(obj("Pedestrians", position=[0.0, 0.0, 0.0], components=[spawner]))
    out.append(obj("ViewDistance", components=[comp("GraphsControl", Cam_Far=CAM_FAR, cam=[], Light=["/Sun"])]))
    return out


def _walk(objects, prefix=""):
    for o in objects:
        path = prefix + "/" + o.get("name", "")
        yield path, o
        yield from _walk(o.get("children", []), path)


def _perspective_cameras(objects):
    out = []
    for path, o in _walk(objects):
        types = [c.get("type") for c in o.get("components", [])]
        if "Camera" not in types or "MinimapCamera" in types:
            continue
        cam = next(c for c in o["components"] if c.get("type") == "Camera")
        if cam.get("fields", {}).get("orthographic"):
            continue
        out.append(path)
    return out


def _pet_controls():
    from gameplay import hud
    buttons = []
    for i, name in enumerate(PET_NAMES):
        # The throws left sit in a badge astride the button's top edge, as the driving
        # HUD's boost counts do.
        badge = hud.rect((1, 1), (1, 1), (-4, 14), (46, 28), (1, 1))
        buttons.append(hud.button(f"ThrowBall {i + 1}", "THROW", hud.BOTTOM_RIGHT, (-330, 320), (150, 56),
                                  [hud.call("dogController.ballThrowing", target=f"/Pets/{PET_MODELS[i]}")],
                                  hud.BLUE, 22, active=i == 0, key="B", children=[
                                      hud.ui("Badge", [badge, comp("Image", color=hud.GOLD, sprite="Rounded")]),
                                      hud.ui("Count", [badge, hud.text_comp("02", 16, ink_on(hud.GOLD),
                                                                            "MiddleCenter", True)]),
                                      hud.ui("Wait", [hud.stretch(), comp("Image", color="#000000A0")], active=False)]))
    banner = hud.ui("PetName", [hud.at(hud.TOP, (0, -150), (420, 70)), comp("Image", color=hud.DARK, sprite="Rounded")],
                    children=[hud.label("Name", "", hud.CENTRE, (0, 0), (400, 60), 34, hud.GOLD, bold=True)],
                    active=False)
    return hud.group("PetControls", buttons + [banner])


def finish(ctx, objects):
    from gameplay import hud, vehicles
    index = dict(_walk(objects))

    def need(path):
        if path not in index:
            sys.exit(f"make_gameplay: extras wires into {path}, which is not in the scene")
        return index[path]

    need("/ViewDistance")["components"][0]["fields"]["cam"] = _perspective_cameras(objects)
    # The gameplay HUD's bid controls point at their Bid button as the second auction's do.
    user_bid = hud.C + "/Panels/Bidding/UserBid"
    _with_pointing_hand(need(user_bid), user_bid)
    tps = need(hud.PATHS["tps_canvas"])
    tps.setdefault("children", []).append(_pet_controls())
    controls = hud.PATHS["tps_canvas"] + "/PetControls"
    pets = {
        "BallThroughText": [f"{controls}/ThrowBall {i + 1}/Count" for i in range(len(PET_NAMES))],
        "Pets": [f"/Pets/{m}" for m in PET_MODELS],
        "DemoPets": ["/WanderingPets/StrayDog", "/WanderingPets/StrayPenguin"],
        "Pets_btn": [f"{controls}/ThrowBall {i + 1}" for i in range(len(PET_NAMES))],
        "Pets_Wait_Image": [f"{controls}/ThrowBall {i + 1}/Wait" for i in range(len(PET_NAMES))],
        "PetName": f"{controls}/PetName",
        "_Name": f"{controls}/PetName/Name",
        "PetsNames": PET_NAMES,
    }
    vehicles.wire_character(objects, **pets)
    take = need(hud.PATHS["change_pet_btn"])
    for c in take.get("components", []):
        if c.get("type") == "Button":
            c.setdefault("fields", {})["onClick"] = [hud.call("dogController.ChangePet", target="/Pets/Dog")]
