"""The helicopter, the motorbike and the hoverboard with their boarding zones, exit points
and HUD pieces; the ramp boost's template; fuel cans; the phone with its vehicle and pet
screens and its summonable vehicle templates; the lake's defeat panel; and the route laid
on the ground.

Root objects this module writes (names are stable):

    Helicopter      tag "Helicopter": HelicopterController, HelicopterFuel, HelicopterStats,
                    HelicopterInput (the controller's `HeliMobileController`), Rotor and
                    TailRotor (HelicopterRotor), BlueEnterZone, GetOutPosition
    Motorbike       tag "MotorCycle": MotorbikeController, bikeHandler, EnterZone, Rider
                    (with Pelvis), BikeSound, Components, FollowTarget, GetOutPosition
    Hoverboard      tag "HoverdBoard": HoverController, HoverBoardStats, EnterZone,
                    GetOutPosition, Driver, EngineSound
    FuelCans        FuelPickup triggers for the helicopter and the road vehicles
    RidesCanvas     the phone (PhoneController on RidesCanvas/Phone) and the lake's
                    Defeat_panel (handed to the town through ctx.defeat_panel)

Templates: "Ramp" (the ramp boost, the controller's `RampTemplate`), "PhoneTruck",
"PhoneCar1".."PhoneCar4", "PhoneQuad1".."PhoneQuad4" (the phone's `products`, placements of
the vehicles module's templates with their own ids and paint).

finish() puts what the controller's HUD module leaves to this one into its objects: the
motorbike and helicopter read-outs inside its BikeCanvas and HelicopterCanvas, the
follow behaviour of its helicopter and hoverboard cameras, the motorbike view's fields,
the nitro button's HUD behaviour, the phone opening from its phone button, the route
arrows on its route, the ramp template, and the summoning point in front of the
character.
"""
import sys

from gameplay.build import camera_collision, comp, ink_on, mesh, obj

RIDES = "RidesCanvas"
PHONE = "/" + RIDES + "/Phone"
DEFEAT = "/" + RIDES + "/Defeat_panel"

PAPER = "#F4F4F4"
NIGHT = "#10161FE8"
GOLD = "#F2C14E"
BLUE = "#2A6FD0"
RED = "#C0392B"
GREY = "#4A5360"

# The phone's products by index: (template, base template, Car_Id, paint, caption).
PRODUCTS = [
    ("PhoneTruck", "PlayerTruck", 1, "#2A6FD0", "TRUCK"),
    ("PhoneCar1", "PlayerCar", 3, "#E0C020", "CITY CAR"),
    ("PhoneCar2", "PlayerCar", 4, "#C01818", "SPORTS CAR"),
    ("PhoneCar3", "PlayerCar", 5, "#1E7A3A", "MUSCLE CAR"),
    ("PhoneCar4", "PlayerCar", 6, "#7A3AB0", "COUPE"),
    ("PhoneQuad1", "PlayerQuad", 16, "#E08A20", "QUAD"),
    ("PhoneQuad2", "PlayerQuad", 17, "#2AA0A0", "QUAD BLUE"),
    ("PhoneQuad3", "PlayerQuad", 18, "#B0B0B0", "QUAD SILVER"),
    ("PhoneQuad4", "PlayerQuad", 16, "#F07090", "QUAD PINK"),
]


def c_if(type_name, enabled=None, **fields):
    c = comp(type_name, **fields)
    if c is not None and enabled is not None:
        c["enabled"] = enabled
    return c


def comps(*items):
    return [c for c in items if c]


# ---------------------------------------------------------------- UI builders

def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(amin), anchorMax=list(amax), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def at(anchor, pos, size):
    return rect(anchor, anchor, pos, size)


def ui(name, components, children=None, active=None):
    return obj(name, layer="UI", components=components, children=children, active=active)


def text(name, value, anchor, pos, size, font=22, colour=PAPER, bold=True, active=None):
    return ui(name, [at(anchor, pos, size), comp("Text", text=value, fontSize=font, color=colour,
                                                 alignment="MiddleCenter", bold=bold)], active=active)


def call(target, method, arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def show(path, shown):
    return call(path, "GameObject.SetActive", shown)


def button(name, caption, anchor, pos, size, clicks, colour=BLUE, font=20, key=None):
    fields = {"onClick": clicks}
    if key:
        fields["keyHint"] = key
    return ui(name, [at(anchor, pos, size), comp("Image", color=colour, sprite="Rounded"), comp("Button", **fields)],
              children=[ui("Caption", [rect((0, 0), (1, 1)), comp("Text", text=caption, fontSize=font,
                                                                  color=ink_on(colour), alignment="MiddleCenter",
                                                                  bold=True)])])


def bar(name, anchor, pos, size, colour):
    return ui(name, [at(anchor, pos, size), comp("Image", color="#202024", sprite="Rounded")], children=[
        ui("Fill", [rect((0, 0), (1, 1), (0, 0), (-6, -6)),
                    comp("Image", color=colour, fillMethod="Horizontal", fillAmount=1.0)])])


def dialog(name, title, body, clicks, caption="WATCH VIDEO"):
    return ui(name, [rect((0, 0), (1, 1)), comp("Image", color="#000000B0")], active=False, children=[
        ui("Box", [at((0.5, 0.5), (0, 0), (600, 320)), comp("Image", color=NIGHT, sprite="Rounded")], children=[
            text("Title", title, (0.5, 1), (0, -40), (560, 60), 34, GOLD),
            text("Text", body, (0.5, 0.5), (0, 20), (540, 100), 22),
            button("Button", caption, (0.5, 0), (0, 50), (260, 56), clicks, GOLD, 22)])])


# ---------------------------------------------------------------- the machines

def _rotor_blur(scale, rotation=None):
    # Clear until the rotor turns; HelicopterRotor gives it its opacity.
    return obj("Blur", rotation=rotation, scale=scale,
               components=[mesh(primitive="Cylinder", color="#2A2D3300", castShadows=False)])


def helicopter(ctx):
    spawn = ctx.helicopter_spawn
    heli_hud = "/GameplayCanvas/HelicopterCanvas/HeliHud"
    return obj("Helicopter", tag="Helicopter", position=[spawn["position"][0], 1.2, spawn["position"][2]],
               rotation=[0, spawn["yaw"], 0], components=comps(
                   comp("Rigidbody", mass=1500.0, isKinematic=True, angularDrag=2.0),
                   # A fuselage-shaped body; it stands on its own start place.
                   comp("CapsuleCollider", radius=1.2, height=9.0, direction=2),
                   {"type": "HelicopterController", "enabled": False, "fields": {"heightOffset": 1.1}},
                   {"type": "HelicopterInput", "enabled": False,
                    "fields": {"throttleSlider": "/GameplayCanvas/HelicopterCanvas/HelicopterRaceValue"}},
                   c_if("HelicopterFuel", False, FuelSound="FuelSound", LowFuelClip="beep",
                        FuelSlider=heli_hud + "/FuelSlider", FuelText=heli_hud + "/FuelText",
                        FuelImage=heli_hud + "/FuelBar/Fill"),
                   c_if("HelicopterStats", False, BlueEnterZone="BlueEnterZone", GetOutPosition="GetOutPosition",
                        HeliTrans="", HeliHealth=heli_hud + "/HealthBar/Fill",
                        HeliHealthPer=heli_hud + "/HealthText", HeliCurrentHealth=100.0),
                   comp("MinimapItem", icon="helicopter", color="#FFD040")),
               children=[
                   obj("Body", position=[0, -1.1, 0], components=[mesh(model="Helicopter")]),
                   # On top of the body's mast and beside its tail fin; at speed each shows a
                   # translucent disc where its blades sweep.
                   obj("Rotor", position=[0, 1.66, 0.4], components=[
                       mesh(model="HelicopterRotor"),
                       {"type": "HelicopterRotor", "enabled": False,
                        "fields": {"controller": "/Helicopter", "blur": "Blur"}}],
                       children=[_rotor_blur([8.0, 0.01, 8.0])]),
                   obj("TailRotor", position=[0.25, 1.1, -4.85], components=[
                       mesh(model="HelicopterTailRotor"),
                       {"type": "HelicopterRotor", "enabled": False,
                        "fields": {"controller": "/Helicopter", "axis": [1, 0, 0], "blur": "Blur"}}],
                       children=[_rotor_blur([1.2, 0.01, 1.2], rotation=[0, 0, 90])]),
                   obj("BlueEnterZone", tag="Helicopter", layer="Ignore Raycast", components=[
                       comp("BoxCollider", size=[8, 3, 12], center=[0, 0.4, 0], isTrigger=True),
                       mesh(primitive="Cylinder", color="#3070FF50", castShadows=False)], scale=[1, 1, 1]),
                   obj("GetOutPosition", position=[-3.2, -1.1, 0], rotation=[0, 270, 0]),
                   obj("FuelSound", components=[comp("AudioSource", playOnAwake=False)]),
               ])


def motorbike(ctx):
    spawn = ctx.motorbike_spawn
    return obj("Motorbike", tag="MotorCycle", position=[spawn["position"][0], 0.7, spawn["position"][2]],
               rotation=[0, spawn["yaw"], 0], components=comps(
                   comp("MotorbikeController", canControl=False),
                   c_if("bikeHandler", Drivers=["Rider"], Pelvis=["Rider/Pelvis"], EnterZone="EnterZone",
                        BikeSound="BikeSound", Components="Components", BikeFollowTarget="FollowTarget",
                        GetOutPosition="GetOutPosition", bikeHealth=100),
                   comp("MinimapItem", icon="bike", color="#FF8040")),
               children=[
                   obj("Body", position=[0, -0.7, 0], components=[mesh(model="Motorbike")]),
                   obj("EnterZone", tag="MotorCycle", layer="Ignore Raycast", components=[
                       comp("BoxCollider", size=[3.5, 2.5, 4.0], center=[0, 0.5, 0], isTrigger=True)]),
                   obj("Rider", active=False, position=[0, 0.1, -0.1], scale=[0.8, 0.8, 0.8],
                       components=[mesh(model="Character")], children=[obj("Pelvis", position=[0, 0.9, 0])]),
                   obj("BikeSound", active=False, components=[comp("AudioSource", loop=True, volume=0.6)]),
                   obj("Components", active=False, children=[
                       obj("HeadLight", position=[0, 0.4, 1.0], scale=[0.2, 0.2, 0.05],
                           components=[mesh(primitive="Box", color="#FFFFFF", emission=[1, 1, 0.8, 1])])]),
                   obj("FollowTarget", position=[0, 1.0, 0]),
                   obj("GetOutPosition", position=[-1.4, -0.7, 0], rotation=[0, 270, 0]),
               ])


def hoverboard(ctx):
    spawn = ctx.hoverboard_spawn
    return obj("Hoverboard", tag="HoverdBoard", position=[spawn["position"][0], 0.7, spawn["position"][2]],
               rotation=[0, spawn["yaw"], 0], components=comps(
                   comp("Rigidbody", mass=60.0, isKinematic=True, angularDrag=3.0),
                   comp("CapsuleCollider", radius=0.15, height=1.6, direction=2),
                   {"type": "HoverController", "enabled": False, "fields": {"maxSpeed": 40.0}},
                   c_if("HoverBoardStats", False, Car_Id=19, GetOutPosition="GetOutPosition",
                        getOutPos1="GetOutPosition", getOutPos2="GetOutPosition", TruckSound="EngineSound",
                        TPSEnterZone="EnterZone", Driver="Driver", RampSpawnPosition="GetOutPosition"),
                   comp("MinimapItem", icon="board", color="#40E0FF")),
               children=[
                   obj("Deck", components=[mesh(model="Hoverboard")]),
                   obj("EnterZone", tag="HoverdBoard", layer="Ignore Raycast", components=[
                       comp("BoxCollider", size=[3, 2.5, 3.5], center=[0, 0.6, 0], isTrigger=True)]),
                   obj("GetOutPosition", position=[-1.2, -0.6, 0], rotation=[0, 270, 0]),
                   obj("Driver", active=False, position=[0, 0.15, 0], scale=[0.8, 0.8, 0.8],
                       components=[mesh(model="Character")]),
                   obj("EngineSound", active=False, components=[comp("AudioSource", loop=True, volume=0.4)]),
               ])


def fuel_cans(ctx):
    hx, _, hz = ctx.helicopter_spawn["position"]
    places = [
        ("Heli 1", [hx - 40.0, 30.0, hz + 60.0], 60.0),  # in the air over the lake, for flying through
        ("Heli 2", [hx - 120.0, 40.0, hz - 120.0], 60.0),
        ("Road 1", [25.0 + 2.5, 1.0, -100.0], 45.0),
        ("Road 2", [-100.0, 1.0, 25.0 - 2.5], 45.0),
    ]
    return obj("FuelCans", children=[
        obj(name, position=p, components=[comp("BoxCollider", size=[4, 4, 4], isTrigger=True),
                                          comp("FuelPickup", amount=35.0, respawnDelay=delay)],
            children=[obj("Can", scale=[1.2, 1.6, 0.8], components=[
                mesh(primitive="Box", color="#D02020", emission=[0.4, 0.05, 0.05, 1])])])
        for name, p, delay in places])


# ---------------------------------------------------------------- the phone

# The models of the vehicle kinds the phone calls, by their template.
_PRODUCT_MODELS = {"PlayerTruck": "Truck", "PlayerCar": "Car", "PlayerQuad": "QuadBike"}


def product_sprites():
    """Each product's picture, named after its template: its kind's model in its paint."""
    return comp("SpriteCatalog", models=[{"sprite": name, "model": _PRODUCT_MODELS[base], "color": paint}
                                         for name, base, _, paint, _ in PRODUCTS])


def _product_button(name, index, row):
    template, _, _, _, caption = PRODUCTS[index]
    b = button(name, caption, (0.5, 1), (0, -110 - 62 * row), (300, 52),
               [call(PHONE, "PhoneController.CarClicked", index)], BLUE, 18)
    # On the left end, clear of the centred caption.
    b["children"].append(ui("Picture", [at((0, 0.5), (34, 0), (56, 48)),
                                        comp("Image", sprite=template, raycastTarget=False)]))
    return b


def phone():
    cars = [_product_button(f"Vehicle {i}", i, i) for i in range(5)]
    quads = [_product_button(f"Quad {i}", i, i - 5) for i in range(5, len(PRODUCTS))]
    home = PHONE + "/MainScreen/Home"

    def screen(name, title, children):
        return ui(name, [rect((0, 0), (1, 1), (0, 0), (-24, -80)), comp("Image", color="#1C2A3A")], active=False,
                  children=[text("Title", title, (0.5, 1), (0, -50), (320, 44), 26, GOLD)] + children + [
                      button("Back", "BACK", (0.5, 0), (0, 40), (200, 48),
                             [show(PHONE + "/MainScreen/" + name, False), show(home, True)], GREY, 18)])

    fields = {
        "mainScreen": "MainScreen", "MainMenuPhone": "MainScreen/Home", "CarPanel": "MainScreen/CarPanel",
        "PetPanel": "MainScreen/PetPanel", "QuadBikePanel": "MainScreen/QuadBikePanel",
        "ChangePostion": "MainScreen/ChangePostion", "ChanPosInOffPan": "MainScreen/ChanPosInOffPan",
        "MsgForMode2": "MainScreen/MsgForMode2", "products": [p[0] for p in PRODUCTS],
        "transformToInstantiateProduct": "", "realPlayer": "",
    }
    # Below the HUD's top bar with the clock in its middle and the local time's tag under
    # it (which ends at y 120): the phone's top at y 124, its bottom 36 above the screen's.
    body = ui("MainScreen", [at((0.5, 0.5), (0, -44), (380, 560)), comp("Image", color="#0A0A0A", sprite="Rounded")],
              active=False, children=[
                  ui("Home", [rect((0, 0), (1, 1), (0, 0), (-24, -80)), comp("Image", color="#1C2A3A")], children=[
                      text("Clock", "GAVEL PHONE", (0.5, 1), (0, -50), (320, 44), 26, GOLD),
                      button("Cars", "VEHICLES", (0.5, 0.5), (0, 120), (260, 70),
                             [show(PHONE + "/MainScreen/CarPanel", True), show(home, False)], BLUE, 22),
                      button("Quads", "QUAD BIKES", (0.5, 0.5), (0, 30), (260, 70),
                             [show(PHONE + "/MainScreen/QuadBikePanel", True), show(home, False)], BLUE, 22),
                      button("Pets", "PETS", (0.5, 0.5), (0, -60), (260, 70),
                             [show(PHONE + "/MainScreen/PetPanel", True), show(home, False)], BLUE, 22),
                      button("Close", "CLOSE", (0.5, 0), (0, 40), (200, 48),
                             [call(PHONE, "PhoneController.DisableWannaWatch"),
                              call("/GameController", "OV_GameController.MobileBackBtn")], RED, 18, key="Escape"),
                  ]),
                  screen("CarPanel", "CALL A VEHICLE", cars),
                  screen("QuadBikePanel", "CALL A QUAD BIKE", quads),
                  screen("PetPanel", "PETS", [text("Hint", "PICK YOUR PET AT HOME", (0.5, 0.5), (0, 0), (320, 60), 20)]),
                  text("ChangePostion", "MOVE TO A CLEAR SPOT TO\nCALL A VEHICLE!", (0.5, 0.5), (0, 0), (340, 90), 22,
                       "#FF6060", active=False),
                  text("ChanPosInOffPan", "NOT ENOUGH ROOM HERE", (0.5, 0), (0, 110), (340, 40), 18, "#FF6060",
                       active=False),
                  text("MsgForMode2", "THIS VEHICLE IS NOT\nAVAILABLE IN THIS MODE!", (0.5, 0.5), (0, 0), (340, 90), 22,
                       "#FF6060", active=False),
              ])
    return ui("Phone", comps(rect((0, 0), (1, 1)), c_if("PhoneController", **fields)), children=[body])


def rides_canvas():
    defeat = ui("Defeat_panel", [rect((0, 0), (1, 1)), comp("Image", color="#40000090")], active=False, children=[
        text("Title", "WASTED!", (0.5, 0.5), (0, 40), (600, 90), 64, "#FF4040"),
        text("Text", "YOU FELL INTO THE LAKE", (0.5, 0.5), (0, -30), (600, 50), 26)])
    return ui(RIDES, [comp("Canvas", referenceResolution=[1280, 720], sortingOrder=20), rect((0, 0), (1, 1)),
                      product_sprites()],
              children=[phone(), defeat])


# ---------------------------------------------------------------- templates

def ramp():
    # A wedge rising towards +Z, 1.2 m over 6 m; a thin tilted slab is what the wheels ride.
    return {"root": obj("Ramp", children=[
        obj("Slope", position=[0, 0.6, 0], scale=[4, 1.2, 6],
            components=[mesh(primitive="Wedge", color="#E0A030", pattern="Stripes", textureScale=[1, 4])]),
        obj("Surface", position=[0, 0.55, 0], rotation=[-11.31, 0, 0],
            components=[comp("BoxCollider", size=[4, 0.2, 6.12])]),
    ])}


def phone_template(name, base, car_id, paint):
    overrides = [{"path": "Body", "type": "MeshRenderer", "fields": {"color": paint}},
                 {"path": "", "type": "TruckStatsVehicle", "fields": {"Car_Id": car_id}}]
    return {"root": {"template": base, "name": name, "overrides": overrides}}


def templates(ctx):
    out = {"Ramp": ramp()}
    for name, base, car_id, paint, _ in PRODUCTS:
        out[name] = phone_template(name, base, car_id, paint)
    return out


def objects(ctx):
    ctx.defeat_panel = DEFEAT
    ctx.helicopter_path = "/Helicopter"
    return [helicopter(ctx), motorbike(ctx), hoverboard(ctx), fuel_cans(ctx), rides_canvas()]


# ---------------------------------------------------------------- wiring into the HUD

def _find(objects, path):
    """The object at `path`; one that is not there stops the generator, as the HUD module
    has moved or renamed what this one wires into."""
    parts = [p for p in path.split("/") if p]
    level = objects
    found = None
    for part in parts:
        found = next((o for o in level if (o.get("name") or o.get("template")) == part), None)
        if found is None:
            sys.exit(f"make_gameplay: rides wires into {path}, which is not in the scene")
        level = found.get("children", [])
    return found


def _component(o, type_name):
    return next((c for c in o.get("components", []) if c.get("type") == type_name), None) if o else None


def _add(o, component):
    if o is not None and component is not None and not _component(o, component["type"]):
        o.setdefault("components", []).append(component)


def stats_backing():
    # The health and fuel rows sit over the town: a plate keeps them readable over sky
    # and pale walls alike.
    return ui("StatsBacking", [at((0, 1), (250, -187), (440, 64)), comp("Image", color="#0A0F14A0", sprite="Rounded")])


def bike_hud():
    return ui("BikeHud", [rect((0, 0), (1, 1))], children=[
        stats_backing(),
        text("HealthLabel", "HEALTH", (0, 1), (90, -170), (140, 30), 18),
        bar("HealthBar", (0, 1), (250, -170), (200, 24), "#40C060"),
        text("HealthText", "100", (0, 1), (390, -170), (80, 30), 18),
        text("FuelLabel", "FUEL", (0, 1), (90, -205), (140, 30), 18),
        bar("FuelBar", (0, 1), (250, -205), (200, 24), GOLD),
        text("FuelText", "100%", (0, 1), (390, -205), (80, 30), 18),
        button("BikeResetBtn", "RESET", (1, 0), (-110, 370), (170, 48),
               [call("/Cameras/BikeFollowCamera", "BikeCamera.BikeReset")], GREY, 20, key="R"),
        dialog("RefuelPanel", "OUT OF FUEL", "WATCH A VIDEO TO REFUEL THE BIKE!",
               [call("/GameController", "OV_GameController.BikeRefuelAfterAds")]),
        dialog("HealthPanel", "BIKE WRECKED", "WATCH A VIDEO TO REPAIR THE BIKE!",
               [call("/GameController", "OV_GameController.BikeHealthAfterAds")]),
    ])


def heli_hud():
    return ui("HeliHud", [rect((0, 0), (1, 1))], children=[
        stats_backing(),
        text("HealthLabel", "HEALTH", (0, 1), (90, -170), (140, 30), 18),
        bar("HealthBar", (0, 1), (250, -170), (200, 24), "#40C060"),
        text("HealthText", "100%", (0, 1), (390, -170), (80, 30), 18),
        text("FuelLabel", "FUEL", (0, 1), (90, -205), (140, 30), 18),
        bar("FuelBar", (0, 1), (250, -205), (200, 24), GOLD),
        text("FuelText", "100%", (0, 1), (390, -205), (80, 30), 18),
        ui("FuelSlider", [at((0, 1), (250, -232), (200, 10)), comp("Slider", minValue=0, maxValue=100, value=100)],
           active=False),
    ])


def _path_of(objects, type_name):
    """Absolute path of the first object carrying a component of that type."""
    def walk(level, parent):
        for o in level:
            name = o.get("name") or o.get("template")
            if not name:
                continue
            path = parent + "/" + name
            if _component(o, type_name):
                return path
            found = walk(o.get("children", []), path)
            if found:
                return found
        return None
    return walk(objects, "")


def finish(ctx, objects):
    canvas = "/GameplayCanvas"

    # The pet list hands over to the pet choice of the dog's module.
    dog = _path_of(objects, "dogController")
    if not dog:
        sys.exit("make_gameplay: the phone's pet list has no pet to hand over to: no dogController in the scene")
    pets = _find(objects, PHONE + "/MainScreen/PetPanel")
    if pets is not None:
        pets["children"] = [c for c in pets.get("children", []) if c.get("name") != "Hint"]
        pets["children"][1:1] = [
            button(f"Pet {k}", name, (0.5, 0.5), (0, 80 - 90 * k), (260, 70),
                   [call(dog, "dogController.ChangePetMobile", k)], BLUE, 22)
            for k, name in enumerate(("DOG", "PENGUIN"))]
    bike_canvas = _find(objects, canvas + "/BikeCanvas")
    if bike_canvas is not None:
        bike_canvas.setdefault("children", []).append(bike_hud())
        cam = _component(_find(objects, "/Cameras/BikeFollowCamera"), "BikeCamera")
        if cam is not None:
            b = canvas + "/BikeCanvas/BikeHud"
            cam.setdefault("fields", {}).update({
                "target": "/Motorbike/FollowTarget", "HealthBar": b + "/HealthBar/Fill", "FuelBar": b + "/FuelBar/Fill",
                "HealthText": b + "/HealthText", "FuelText": b + "/FuelText", "RefuelPanel": b + "/RefuelPanel",
                "HealthPanel": b + "/HealthPanel", "BikeResetBtn": b + "/BikeResetBtn"})
    heli_canvas = _find(objects, canvas + "/HelicopterCanvas")
    if heli_canvas is not None:
        heli_canvas.setdefault("children", []).append(heli_hud())
    _add(_find(objects, "/Cameras/HelicopterCameraMain"),
         c_if("HeliFollowCamera", target="/Helicopter", distance=18.0, height=7.0, lookAhead=12.0,
              collision=camera_collision(0.4)))
    board_cam = _find(objects, "/Cameras/HoverdBoardCameraMain")
    _add(board_cam, c_if("CustomCamera", playerCar="/Hoverboard", collision=camera_collision(0.3)))
    _add(board_cam, c_if("CameraDragInput"))

    # The boost zones' arrows flow along the strip.
    for i in range(len(ctx.boost_zones)):
        strip = _find(objects, f"/Environment/BoostZones/Boost {i + 1}/Strip")
        _add(strip, c_if("Arrow", ArrowTextures=[[0, 0], [0, 0.25], [0, 0.5], [0, 0.75]], TextureChangeSpeed=0.12))

    # The nitro is clicked once per charge and then holds itself: the HUD's button becomes the NOS button.
    nos = _find(objects, canvas + "/RccCanvas/NoseBtn")
    if nos is not None:
        for c in nos.get("components", []):
            if c.get("type") == "Button":
                c.setdefault("fields", {})["onClick"] = [
                    call(canvas + "/RccCanvas/NoseBtn", "VehicleHudButton.ClickNosOneTime")]
        # The boost gauge runs along the button's foot: it empties while a boost runs, and
        # the button comes back once it is low.
        nos.setdefault("children", []).append(
            ui("NosGauge", [rect((0, 0), (1, 0), (0, 5), (-16, 6)), comp("Image", color="#202024")], children=[
                ui("Fill", [rect((0, 0), (1, 1)), comp("Image", color=GOLD, fillMethod="Horizontal", fillAmount=1.0)])]))
        _add(nos, comp("VehicleHudButton", role="Boost", NosBtn=True, NosButtn=canvas + "/RccCanvas/NoseBtn",
                       NosFill=canvas + "/RccCanvas/NoseBtn/NosGauge/Fill"))

    # The phone's button opens the phone as well as pausing.
    mobile = _find(objects, canvas + "/Hud/MobileBtn")
    for c in (mobile or {}).get("components", []):
        if c.get("type") == "Button":
            clicks = c.setdefault("fields", {}).setdefault("onClick", [])
            clicks += [show(PHONE + "/MainScreen", True), show(PHONE + "/MainScreen/Home", True)]

    route = _find(objects, "/Route")
    # The strip starts a little beyond the front of the truck (4.5 m from its middle).
    _add(route, c_if("RouteWorldArrows", arrowMaterial="#FFC81CE6", lineWidth=1.2, leadDistance=4.5))

    gc = _component(_find(objects, "/GameController"), "OV_GameController")
    if gc is not None:
        gc.setdefault("fields", {}).setdefault("RampTemplate", "Ramp")

    # The summoning point rides in front of the character.
    character = _find(objects, "/Player")
    phone_comp = _component(_find(objects, PHONE), "PhoneController")
    if character is not None and phone_comp is not None:
        character.setdefault("children", []).append(obj("SummonPoint", position=[0, 1.2, 4.5]))
        phone_comp["fields"]["transformToInstantiateProduct"] = "/Player/SummonPoint"
        phone_comp["fields"]["realPlayer"] = "/Player"

    # The parking bays' markings, one row so each shows its own frame of the arrows.
    lot = _find(objects, "/Environment/ParkingLot")
    if lot is not None:
        frames = [[0.0, round(0.2 * i, 2)] for i in range(len(ctx.parking_spots))]
        marks = [obj(f"Marking {i + 1}", position=[s["position"][0], 0.08, s["position"][2]],
                     rotation=[0, s["yaw"], 0], scale=[3.8, 1, 4.8],
                     components=[mesh(primitive="Plane", color="#F2C14E", emission=[0.3, 0.25, 0.05, 1],
                                      pattern="Arrows", textureScale=[1, 2], castShadows=False),
                                 comp("ParkingSpot", textures=frames, speed=1.0)])
                 for i, s in enumerate(ctx.parking_spots)]
        lot.setdefault("children", []).append(obj("Markings", children=marks))
