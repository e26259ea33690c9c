"""The gameplay HUD and the gameplay controller: the canvases of every body (on foot,
road vehicles, tank, quad bike, motorbike, helicopter, hoverboard), the level-cycle
panels, the auction-house and bidding panels, the cameras and minimap cameras the
controller switches between, and the `GameController` object whose `OV_GameController`
points at all of it and at the world objects other modules write.

Laid out for a 1280x720 canvas. World objects of other modules are found in the finished
scene (finish() runs after every module): a reference whose object is not in the scene is
left empty, so the scene loads whichever modules are there. Other modules may name the HUD
objects they need through PATHS (for example the character's enter buttons).
"""
import sys

from gameplay.build import camera_collision, comp, ink_on, obj

CANVAS = "GameplayCanvas"
GC = "/GameController"
MISSION = "/Mission"  # the missions module's OV_Mission
CAMERAS = "/Cameras"
MARKERS = "/HudMarkers"
C = "/" + CANVAS

# Paths other modules may wire to.
PATHS = {
    "canvas": C,
    "tps_canvas": C + "/TpsCanvas",
    "enter_btn": C + "/TpsCanvas/EnterBtn",
    "motorcycle_enter_btn": C + "/TpsCanvas/MoterCycleEnterBtn",
    "helicopter_enter_btn": C + "/TpsCanvas/HelicopterEnterBtn",
    "hoverboard_enter_btn": C + "/TpsCanvas/HoverdBoardEnterBtn",
    "change_pet_btn": C + "/TpsCanvas/ChangePetBtn",
    "tps_camera": CAMERAS + "/TpsCam",
    "vehicle_camera": CAMERAS + "/Rcc_cam",
    "bike_camera": CAMERAS + "/BikeFollowCamera",
    "helicopter_camera": CAMERAS + "/HelicopterCameraMain",
    "hoverboard_camera": CAMERAS + "/HoverdBoardCameraMain",
    "route": "/Route",
    "controller": GC,
}

# Colours of the HUD.
INK = "#F4F4F4"
DARK = "#10161FE0"
SHADE = "#000000B0"
GOLD = "#F2C14E"
GREEN = "#2E9E4A"
RED = "#C0392B"
BLUE = "#2A6FD0"
GREY = "#4A5360"


# ---------------------------------------------------------------- UI builders

def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(amin), anchorMax=list(amax), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def stretch():
    return rect((0, 0), (1, 1))


def at(anchor, pos, size):
    """A box of `size` whose centre sits `pos` pixels from the anchor point."""
    return rect(anchor, anchor, pos, size)


def ui(name, components, children=None, active=None):
    return obj(name, layer="UI", components=components, children=children, active=active)


def text_comp(text, size=24, colour=INK, align="MiddleCenter", bold=False):
    return comp("Text", text=text, fontSize=size, color=colour, alignment=align, bold=bold)


def label(name, text, anchor, pos, size, font=24, colour=INK, align="MiddleCenter", bold=False,
          active=None, extra=None):
    return ui(name, [at(anchor, pos, size), text_comp(text, font, colour, align, bold)] + (extra or []),
              active=active)


def call(method, target=GC, arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def gc(op, arg=None):
    return call("OV_GameController." + op, arg=arg)


def set_active(path, shown):
    return call("GameObject.SetActive", target=path, arg=shown)


def button(name, caption, anchor, pos, size, clicks, colour=BLUE, font=24, active=None, key=None, children=None):
    fields = {"onClick": clicks}
    if key:
        fields["keyHint"] = key
    caption_obj = ui("Caption", [stretch(), text_comp(caption, font, ink_on(colour), "MiddleCenter", True)])
    return ui(name, [at(anchor, pos, size), comp("Image", color=colour, sprite="Rounded"), comp("Button", **fields)],
              children=[caption_obj] + (children or []), active=active)


def panel(name, children, size=None, colour=SHADE, active=False, extra=None):
    r = stretch() if size is None else at((0.5, 0.5), (0, 0), size)
    return ui(name, [r, comp("Image", color=colour, sprite="Rounded" if size else "")] + (extra or []),
              children=children, active=active)


def group(name, children, active=None):
    """A full-screen container without a picture of its own (a canvas of one body)."""
    return ui(name, [stretch()], children=children, active=active)


def bar(name, anchor, pos, size, colour, fill=1.0):
    """A frame with a horizontally filled image child named Fill."""
    return ui(name, [at(anchor, pos, size), comp("Image", color="#202024", sprite="Rounded")], children=[
        ui("Fill", [rect((0, 0), (1, 1), (0, 0), (-6, -6)),
                    comp("Image", color=colour, fillMethod="Horizontal", fillAmount=fill)])])


# ---------------------------------------------------------------- the canvases

TOP_LEFT, TOP, TOP_RIGHT = (0, 1), (0.5, 1), (1, 1)

# The top banners own the strip above this line; the HUD's top bar runs just below it.
BANNER_STRIP = 56
BAR_Y = -BANNER_STRIP - 22  # centre of a top-bar item
LEFT, CENTRE, RIGHT = (0, 0.5), (0.5, 0.5), (1, 0.5)
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = (0, 0), (0.5, 0), (1, 0)

OBJECTIVE_W = 540
# The collect message, from the middle of the left edge: its top at y 480, its bottom
# above the minimap (y 540). The item's picture sits between it and the instruction card.
COLLECT_POPUP_POS, COLLECT_POPUP_SIZE = (190, -143), (340, 46)


def balance(name, pos, prefix_colour, cash, width=80):
    fields = {"cash": cash, "gems": not cash}
    fields["CashText" if cash else "GemsText"] = ""
    extra = [comp("OV_CashUpdate", **fields)]
    return label(name, "0", TOP_LEFT, pos, (width, 40), 22, prefix_colour, "MiddleLeft", True, extra=extra)


def currency_icon(name, cash, pos, side):
    """The coin of cash or the gem of gems, wherever an amount of either is shown. `pos` is
    from the left middle of its parent, which it follows wherever the parent moves."""
    return ui(name, [at(LEFT, pos, (side, side)), comp("Image", sprite="Coin" if cash else "Gem",
                                                       raycastTarget=False)])


def caption_with_icon(name, text, pos, size, font, colour, cash):
    """A currency's caption on the top bar with its icon just before it."""
    caption = label(name, text, TOP_LEFT, pos, size, font, colour, "MiddleRight", True)
    # The caption's text ends at its right edge: the icon sits left of the text itself.
    caption["children"] = [currency_icon("Icon", cash, (size[0] - text_width(text, font) - 14, 0), 22)]
    return caption


def text_width(text, font):
    """About how wide a bold caption is drawn (DejaVu Sans Bold, capitals and digits)."""
    return round(len(text) * font * 0.72)


def gift_coins():
    gift = label("GiftCoins", "+ CASH", CENTRE, (0, 210), (300, 48), 28, GOLD, bold=True, active=False)
    # Before the centred text.
    gift["children"] = [currency_icon("Icon", True, (150 - text_width("+ CASH", 28) / 2 - 22, 0), 32)]
    return gift


def shape(name, anchor, pos, size, colour, sprite="", children=None, extra=None):
    """A plain picture: the pieces the HUD's little icons are drawn from."""
    return ui(name, [at(anchor, pos, size), comp("Image", color=colour, sprite=sprite)] + (extra or []),
              children=children)


def speed_icon(y):
    """A dial, two thirds round."""
    return shape("Icon", LEFT, (24, y), (22, 22), "#3A4452", "Circle", children=[
        ui("Dial", [stretch(), comp("Image", color=INK, sprite="Circle", fillMethod="Radial360", fillAmount=0.66)]),
        shape("Hub", CENTRE, (0, 0), (10, 10), DARK[:7], "Circle")])


def health_icon(y):
    """A first-aid cross."""
    return shape("Icon", LEFT, (24, y), (22, 22), "#D0453A", "Rounded", children=[
        shape("Across", CENTRE, (0, 0), (14, 4), INK), shape("Down", CENTRE, (0, 0), (4, 14), INK)])


def fuel_icon(y):
    """A jerrycan: body, handle and spout."""
    return ui("Icon", [at(LEFT, (24, y), (22, 22))], children=[
        shape("Body", CENTRE, (-1, -2), (16, 18), "#F0A020", "Rounded"),
        shape("Handle", CENTRE, (-3, 8), (8, 3), "#F0A020"),
        shape("Spout", CENTRE, (7, 7), (4, 6), "#F0A020"),
        shape("Label", CENTRE, (-1, -3), (8, 6), DARK[:7])])


def gauge_row(icon, caption, bar_name, bar_colour, value_name, value_text, value_colour, y, fill=1.0):
    """One row of the vehicle gauges: icon, caption, bar and number."""
    picture = icon(y)
    picture["name"] = caption.title() + "Icon"
    return [picture,
            label(caption.title() + "Caption", caption, LEFT, (72, y), (64, 20), 13, "#B8C0CC", "MiddleLeft", True),
            bar(bar_name, LEFT, (163, y), (110, 18), bar_colour, fill),
            label(value_name, value_text, LEFT, (258, y), (76, 22), 15, value_colour, "MiddleRight", True)]


def speedometer():
    """The driven vehicle's gauges, in the left column above the minimap and clear of the
    caption band: speed with its number in km/h, health and fuel, each with an icon and
    its name."""
    rows = gauge_row(speed_icon, "SPEED", "TruckSpeedBar", "#FFFFFF", "TruckSpeedText", "0 km/h", INK, 46, 0.0) + \
        gauge_row(health_icon, "HEALTH", "HealthImage", "#3CB043", "HealthText", "100%", "#7CFC7C", 0) + \
        gauge_row(fuel_icon, "FUEL", "FuelImage", "#F0A020", "FuelText", "100%", "#F0A020", -46)
    return ui("SpeedoMeter", [at(BOTTOM_LEFT, (165, 266), (300, 150)), comp("Image", color=DARK, sprite="Rounded")],
              active=False, children=rows)


def minimap_frame():
    """Where the minimap is: the window draws the map in the bottom-left corner (x 19..178,
    y 540..698 at 1280x720) with its own frame, under the UI, so nothing of the HUD covers
    it and a panel over it covers all of it."""
    return ui("MiniMap", [at(BOTTOM_LEFT, (99, 99), (168, 168))])


def hud():
    """What is on screen in every body."""
    h = C + "/Hud"
    return group("Hud", [
        # The top bar sits right under the banner strip (y < 56), which belongs to the ads.
        ui("TopBar", [rect((0, 1), (1, 1), (0, -BANNER_STRIP), (0, 44), (0.5, 1)), comp("Image", color="#00000080")]),
        # The top bar, left to right; its middle is the mission module's auction clock.
        label("userName1", "PLAYER", TOP_LEFT, (110, BAR_Y), (180, 40), 22, INK, "MiddleLeft", True),
        label("AuctionCount", "00 / 100", TOP_LEFT, (390, BAR_Y), (120, 40), 22, GOLD, "MiddleCenter", True),
        # The clock is the device's own time of day; the sky does not follow it, so it says so.
        # Clock and date sit a little to the left, so the coin fits before the cash.
        ui("timeText", [at(TOP_LEFT, (862, BAR_Y), (116, 40)), text_comp("", 18, INK)], children=[
            ui("Caption", [rect((0.5, 0), (0.5, 0), (0, -13), (104, 20)), comp("Image", color=DARK, sprite="Rounded"),
                           text_comp("LOCAL TIME", 13, "#D8DEE6", bold=True)])]),
        label("dateText", "", TOP_LEFT, (970, BAR_Y), (100, 40), 18, INK),
        caption_with_icon("CashCaption", "$", (1050, BAR_Y), (20, 40), 22, GOLD, True),
        balance("Cash", (1100, BAR_Y), GOLD, True),
        caption_with_icon("GemsCaption", "GEMS", (1186, BAR_Y), (50, 40), 14, "#7FDBFF", False),
        # Narrower than the cash, to stay on screen after the gem: four digits fit.
        balance("Gems", (1246, BAR_Y), "#7FDBFF", False, width=64),
        # In the middle of the top bar, where the countdown to the next auction is while no
        # mission runs: the mission's clock takes its place and leaves the middle of the
        # screen to the world.
        ui("Timer", [at(TOP, (0, BAR_Y), (200, 40)), comp("Image", color=DARK, sprite="Rounded")], active=False,
           children=[ui("Timer_txt", [stretch(), text_comp("10:00", 28, INK, "MiddleCenter", True)])]),
        # Under the bar rather than in it: its key chip stands out above its top edge.
        button("PauseBtn", "PAUSE", TOP_LEFT, (60, -128), (100, 44), [gc("gamePause")], GREY, 18, key="Esc"),
        button("MobileBtn", "PHONE", TOP_RIGHT, (-80, -140), (130, 48), [gc("MobileOpenBtn")], GREY, 20, key="P"),
        button("AuctionBtn", "AUCTION", TOP_RIGHT, (-80, -200), (130, 48), [gc("AuctionHouseTrueBtn")], GOLD, 20,
               active=False, key="U"),
        # Between the instruction card on the left (which ends at x 360) and the buttons on
        # the right; the longest line ("GOOD JOB! PICK-UP ANOTHER OBJECT") fits.
        ui("ObjectiveParent", [at(TOP, (0, -210), (OBJECTIVE_W, 60)), comp("Image", color=DARK, sprite="Rounded")],
           active=False, children=[ui("ObjectiveText", [stretch(), text_comp("", 24, GOLD, "MiddleCenter", True)])]),
        ui("InstructionPanel", [at(LEFT, (190, 80), (340, 170)), comp("Image", color=DARK, sprite="Rounded")],
           active=False, children=[
               ui("InstructionText", [rect((0, 0.45), (1, 1), (0, 0), (-20, -10)),
                                      text_comp("", 20, INK, "MiddleCenter", True)]),
               *[ui(f"Image {i + 1}", [rect((0.5, 0), (0.5, 0), (0, 45), (80, 70)),
                                       comp("Image", color=c, sprite="Rounded")], active=False,
                    children=[ui("Step", [stretch(), text_comp(s, 16, INK, "MiddleCenter", True)])])
                 for i, (c, s) in enumerate([(BLUE, "DRIVE"), (GOLD, "LOAD"), (GREEN, "SELL"), (RED, "PARK")])],
           ]),
        ui("ShowMsgParent", [at(CENTRE, (0, 160), (560, 56)), comp("Image", color=DARK, sprite="Rounded")],
           active=False, children=[ui("ShowMsg", [stretch(), text_comp("", 22, INK, "MiddleCenter", True)])]),
        label("CarSpeedExit", "SLOW DOWN TO 10 KM/H TO GET OUT", CENTRE, (0, 100), (620, 48), 24, "#FF5050",
              bold=True, active=False),
        label("BikeSpeedExit", "SLOW DOWN TO GET OFF THE BIKE", CENTRE, (0, 100), (620, 48), 24, "#FF5050",
              bold=True, active=False),
        label("HeliExitWarning", "LAND THE HELICOPTER TO GET OUT", CENTRE, (0, 100), (620, 48), 24, "#FF5050",
              bold=True, active=False),
        # Only an auction refuses a bid for want of cash: its reason shows where the bid
        # screen's other warning does.
        bid_warning("LowCashText", "NOT ENOUGH CASH!"),
        gift_coins(),
        label("levelCompleteText", "LEVEL COMPLETE!", CENTRE, (0, 0), (800, 90), 56, GOLD, bold=True, active=False),
        label("levelFailedText", "MISSION FAILED!", CENTRE, (0, 0), (800, 90), 56, "#FF5050", bold=True,
              active=False),
        minimap_frame(),
        speedometer(),
        button("OnlineSellBtn", "SELL ONLINE", BOTTOM_RIGHT, (-120, 250), (200, 56), [], GREEN, 20, active=False,
               key="O"),
        label("SpinTimeTxt", "00:45:00", TOP_RIGHT, (-80, -250), (130, 36), 20, GOLD, bold=True),
        label("CoinsMinus", "- $100", TOP_RIGHT, (-230, -120), (140, 36), 24, "#FF5050", bold=True, active=False),
        # What was picked up, under the instruction card and the item's picture (the shop
        # canvas's ItemPictures) in the left column: the middle of the screen is the
        # character carrying it.
        ui("CollectPopup", [at(LEFT, COLLECT_POPUP_POS, COLLECT_POPUP_SIZE), comp("Image", color=DARK, sprite="Rounded")],
           active=False, children=[ui("Text", [stretch(), text_comp("", 22, INK, "MiddleCenter", True)])]),
    ])


def tps_canvas():
    t = C + "/TpsCanvas"
    return group("TpsCanvas", [
        button("EnterBtn", "DRIVE", BOTTOM_RIGHT, (-120, 160), (200, 70), [gc("EnterTruck")], GREEN, 28,
               active=False, key="E"),
        button("MoterCycleEnterBtn", "RIDE", BOTTOM_RIGHT, (-120, 160), (200, 70), [gc("EnterInMotorCycle")],
               GREEN, 28, active=False, key="E"),
        button("HelicopterEnterBtn", "FLY", BOTTOM_RIGHT, (-120, 160), (200, 70), [gc("EnterInHelicopter")], GREEN,
               28, active=False, key="E"),
        button("HoverdBoardEnterBtn", "BOARD", BOTTOM_RIGHT, (-120, 160), (200, 70), [gc("EnterInHoverdBoard")],
               GREEN, 28, active=False, key="E"),
        button("CollectBtn", "PICK UP", BOTTOM_RIGHT, (-330, 172), (180, 64), [], GOLD, 24, active=False, key="F"),
        button("DropBtn", "DROP", BOTTOM_RIGHT, (-330, 240), (180, 56), [], GREY, 22, active=False, key="G"),
        button("ChangePetBtn", "TAKE PET", BOTTOM_RIGHT, (-120, 240), (200, 60), [], GOLD, 24, active=False,
               key="T"),
    ])


def exit_button(op, name="ExitBtn", caption="GET OUT"):
    return button(name, caption, BOTTOM_RIGHT, (-110, 300), (170, 56), [gc(op)], RED, 22, key="E")


def boost(name, caption, op, value_name, pos, key):
    return button(name, caption, BOTTOM_RIGHT, pos, (120, 64), [gc(op)], BLUE, 18, key=key, children=[
        # Astride the top edge, clear of the caption and of the key chip on the left.
        ui(value_name, [rect((1, 1), (1, 1), (-4, 12), (40, 26), (1, 1)), comp("Image", color=GOLD, sprite="Rounded")],
           children=[ui("Count", [stretch(), text_comp("AD", 14, "#10161F", "MiddleCenter", True)])])])


def pedal(name, caption, anchor, pos, role, key, extra_down=(), extra_up=(), **fields):
    """A held pedal of the driving HUD: it feeds the vehicle while the pointer is down on it.
    It stands in for a key, so it steps aside while the keyboard or a pad drives."""
    me = C + "/RccCanvas/" + name
    down = [call("VehicleHudButton.OnPointerDown", me)] + [call(m, me) for m in extra_down]
    up = [call("VehicleHudButton.OnPointerUp", me)] + [call(m, me) for m in extra_up]
    return ui(name, [at(anchor, pos, (100, 140)), comp("Image", color=GREY, sprite="Rounded"),
                     comp("Button", onClick=[], onPointerDown=down, onPointerUp=up, keyHint=key),
                     comp("VehicleHudButton", role=role, **fields), comp("TouchOnly")],
              children=[ui("Caption", [stretch(), text_comp(caption, 18, INK, "MiddleCenter", True)])])


def pedals():
    # Brake beside the minimap, gas in the right-hand corner: both clear of the caption band.
    return [pedal("BrakePedal", "BRAKE", BOTTOM_LEFT, (250, 90), "Brake", "S", ["VehicleHudButton.ClickBrake"],
                  ["VehicleHudButton.ReleaseBrake"]),
            # The gas stays down while a nitro boost runs.
            pedal("GasPedal", "GAS", BOTTOM_RIGHT, (-70, 90), "Throttle", "W", RaceBtn=C + "/RccCanvas/NoseBtn",
                  NosButtn=C + "/RccCanvas/NoseBtn")]


def rcc_canvas():
    return group("RccCanvas", pedals() + [
        exit_button("ExitTruck", "TruckExitBtn"),
        button("TruckResetBtn", "RESET", BOTTOM_RIGHT, (-110, 370), (170, 48), [gc("ActiveTruckReset")], GREY, 20,
               active=False, key="R"),
        # A row above the gas pedal, clear of the caption band.
        boost("JumpBtn", "JUMP", "CarJump", "JUMPValue", (-80, 210), "J"),
        boost("RampBtn", "RAMP", "RamInstantiate", "rampText", (-210, 210), "K"),
        boost("NoseBtn", "NITRO", "ChangeNosValue", "NOSValue", (-340, 210), "N"),
    ], active=False)


def simple_canvas(name, op, caption="GET OUT", children=None):
    return group(name, [exit_button(op, caption=caption)] + (children or []), active=False)


def helicopter_canvas():
    # Down the left edge between the health and fuel read-outs (which end at y 220) and the
    # minimap (from y 540), its caption under it.
    slider = ui("HelicopterRaceValue", [at(LEFT, (80, -5), (40, 230)), comp("Image", color=DARK, sprite="Rounded"),
                                        comp("Slider", minValue=0, maxValue=1)],
                children=[label("Caption", "THROTTLE", BOTTOM, (0, -20), (160, 30), 16)])
    return group("HelicopterCanvas", [
        button("HelicopterExitBtn", "GET OUT", BOTTOM_RIGHT, (-110, 300), (170, 56), [gc("ExitFromHelicopter")], RED,
               22, key="E"),
        slider,
    ], active=False)


def hoverboard_canvas():
    return simple_canvas("HoverdBoardCanvas", "ExitFromHoverdBoard", children=[
        button("hoverdBoardJumpBtn", "JUMP", BOTTOM_RIGHT, (-80, 210), (120, 64), [gc("hoverdBoardJump")], BLUE, 20,
               key="J")])


# ---------------------------------------------------------------- panels

def dialog(name, title, children, size=(640, 400), colour=DARK, title_colour=GOLD):
    return ui(name, [stretch(), comp("Image", color=SHADE)], active=False, children=[
        ui("Box", [at(CENTRE, (0, 0), size), comp("Image", color=colour, sprite="Rounded")], children=[
            label("Title", title, TOP, (0, -40), (size[0] - 40, 60), 36, title_colour, bold=True)] + children)])


def level_complete():
    p = C + "/Panels/LevelComplete"
    return dialog("LevelComplete", "LEVEL COMPLETE", [
        ui("gameCompleteRewardCoinsObj", [at(CENTRE, (0, 60), (420, 50))], children=[
            currency_icon("Icon", True, (-26, 0), 40),
            label("Caption", "CASH", LEFT, (60, 0), (120, 40), 24, INK, "MiddleLeft", True),
            label("levelCompleteReward", "0", RIGHT, (-80, 0), (160, 40), 28, GOLD, "MiddleRight", True)]),
        ui("gameCompleteRewardGemsObj", [at(CENTRE, (0, 0), (420, 50))], children=[
            currency_icon("Icon", False, (-26, 0), 40),
            label("Caption", "GEMS", LEFT, (60, 0), (120, 40), 24, INK, "MiddleLeft", True),
            label("levelCompleteGem", "0", RIGHT, (-80, 0), (160, 40), 28, "#7FDBFF", "MiddleRight", True)]),
        button("doubleRewardBtn", "DOUBLE REWARD (AD)", BOTTOM, (0, 150), (320, 56), [gc("doubleRewardBtn")], GOLD, 22,
               key="D"),
        button("NoThanks", "CONTINUE", BOTTOM, (-200, 60), (180, 56),
               [gc("NoThanksBtn"), gc("HideMB"), set_active(p, False)],
               GREY, 22, key="Esc"),
        button("Ledger", "LEDGER", BOTTOM, (0, 60), (180, 56), [set_active(LEDGER, True)], BLUE, 22, key="L"),
        button("Next", "NEXT LEVEL", BOTTOM, (200, 60), (180, 56), [gc("NextBtn")], GREEN, 22, key="Enter"),
    ], size=(640, 440))


LEDGER = C + "/Panels/LedgerPanel"
# The ledger's table, one label per column: (name, heading, width, alignment).
LEDGER_COLUMNS = [("Number", "NO.", 32, "Right"), ("When", "WHEN", 92, "Left"), ("Layout", "LAYOUT", 88, "Left"),
                  ("Bid", "BID", 72, "Right"), ("Income", "INCOME", 76, "Right"), ("Profit", "PROFIT", 80, "Right"),
                  ("Time", "TIME", 48, "Right"), ("Ended", "ENDED", 100, "Left")]


def ledger_panel():
    """The ledger over the level-complete panel. Kept clear of the medium rectangles in the
    bottom corners, of the subtitle band and of the auction countdown at the top: the box
    spans x 315 to 965, y 105 to 585."""
    width, height, gap, font = 650, 480, 6, 15
    rows_top, rows_height = -98, 8 * round(font * 1.15) + 4
    headings, columns, fields = [], [], {}
    x = -(sum(c[2] for c in LEDGER_COLUMNS) + gap * (len(LEDGER_COLUMNS) - 1)) / 2
    for name, heading, w, align in LEDGER_COLUMNS:
        centre = x + w / 2
        headings.append(label(name + "Heading", heading, TOP, (centre, -84), (w, 22), font, GOLD, "Middle" + align,
                              True))
        columns.append(label(name + "Column", "", TOP, (centre, rows_top - rows_height / 2), (w, rows_height), font,
                             INK, "Upper" + align))
        fields[name + "Column"] = f"{LEDGER}/Box/Table/{name}Column"
        x += w + gap
    chart_top, chart_height = rows_top - rows_height - 10, 120
    fields.update(ProfitChart=LEDGER + "/Box/ProfitChart", BestItem=LEDGER + "/Box/BestItem",
                  Summary=LEDGER + "/Box/Summary", EmptyNote=LEDGER + "/Box/Table/EmptyNote")
    panel = ui("LedgerPanel", [stretch(), comp("Image", color=SHADE), comp("LedgerPanel", **fields)], active=False,
               children=[
        ui("Box", [at(CENTRE, (0, 15), (width, height)), comp("Image", color=DARK, sprite="Rounded")], children=[
            label("Title", "LEDGER", TOP, (0, -28), (width - 40, 40), 30, GOLD, bold=True),
            label("Summary", "", TOP, (0, -58), (width - 40, 24), 17, INK),
            ui("Table", [rect((0, 0), (1, 1))], children=headings + columns + [
                label("EmptyNote", "NO MISSION HAS ENDED YET.\nWIN A GARAGE AT AUCTION AND SELL WHAT IS INSIDE!",
                      TOP, (0, rows_top - rows_height / 2), (width - 60, rows_height), 18, INK, bold=True,
                      active=False)]),
            ui("ProfitChart", [at(TOP, (0, chart_top - chart_height / 2), (width - 50, chart_height)),
                               comp("Image", color="#00000050", sprite="Rounded"),
                               comp("Chart", positiveColor=GREEN, negativeColor=RED, lineColor=GOLD, padding=10)]),
            label("ChartKey", "PROFIT PER MISSION (BARS) AND RUNNING TOTAL (LINE)", TOP,
                  (0, chart_top - chart_height - 13), (width - 40, 20), 14, "#B8C0CC"),
            label("BestItem", "", BOTTOM, (0, 68), (width - 40, 24), 16, INK, bold=True),
            button("Close", "CLOSE", BOTTOM, (0, 26), (180, 40), [set_active(LEDGER, False)], GREY, 20, key="Esc"),
        ])])
    return panel


def level_failed():
    p = C + "/Panels/LevelFailed"
    return dialog("LevelFailed", "MISSION FAILED", [
        label("Reason", "TIME IS UP!", CENTRE, (0, 60), (500, 40), 26, INK, bold=True),
        button("Revive", "REVIVE (AD)", CENTRE, (0, -10), (300, 56), [gc("RevivalMission")], GOLD, 22, key="Enter"),
        button("Restart", "RESTART", BOTTOM, (-120, 60), (200, 56),
               [call("OV_Mission.RestartSameMission", target=MISSION), set_active(p, False)], BLUE, 22, key="R"),
        button("MainMenu", "MAIN MENU", BOTTOM, (120, 60), (200, 56), [gc("mainMenu")], GREY, 22, key="M"),
    ], title_colour="#FF5050")


SUBTITLES = C + "/Panels/Subtitles"


def pause_menu():
    return dialog("PauseMenu", "PAUSED", [
        button("Resume", "RESUME", CENTRE, (0, 85), (300, 56), [gc("resume")], GREEN, 24, key="Esc"),
        button("Restart", "RESTART", CENTRE, (0, 15), (300, 56), [call("OV_Mission.RestartSameMission", target=MISSION)],
               BLUE, 24, key="R"),
        button("MainMenu", "MAIN MENU", CENTRE, (0, -55), (300, 56), [gc("mainMenu")], GREY, 24, key="M"),
        # As in the main menu's settings: the button shown says the state, a press flips it.
        label("SubtitlesLabel", "SUBTITLES", CENTRE, (-80, -135), (180, 50), 22, INK, "MiddleLeft", True),
        button("SubtitlesOff", "ON", CENTRE, (90, -135), (140, 50), [call("OV_Subtitles.SubtitlesOff", SUBTITLES)],
               GREEN, 22, key="C"),
        button("SubtitlesOn", "OFF", CENTRE, (90, -135), (140, 50), [call("OV_Subtitles.SubtitlesOn", SUBTITLES)],
               GREY, 22, active=False, key="C"),
    ], size=(640, 470))


def rate_us():
    return dialog("RateUsPanel", "ENJOYING GAVEL TOWN?", [
        label("Ask", "RATE US FIVE STARS!", CENTRE, (0, 40), (500, 40), 26, INK, bold=True),
        button("Rate", "RATE NOW", BOTTOM, (-120, 60), (200, 56),
               [gc("openLink", "https://gaveltown.example/rate"), gc("RateUsPanelOff")], GOLD, 22, key="Enter"),
        button("Later", "LATER", BOTTOM, (120, 60), (200, 56), [gc("RateUsPanelOff")], GREY, 22, key="Esc"),
    ], size=(600, 320))


def objective_panel():
    p = C + "/Panels/objectivePanel"
    return dialog("objectivePanel", "OBJECTIVE", [
        label("objectiveText", "", CENTRE, (0, 10), (560, 120), 24, INK, bold=True),
        button("Ok", "OK", BOTTOM, (0, 50), (200, 56), [set_active(p, False), gc("HideMB")], GREEN, 24, key="Enter"),
    ], size=(620, 320))


def repair_panel():
    icons = [(n, c) for n, c in [("Truck", BLUE), ("Car", GOLD), ("Tank", GREEN), ("Bike", RED)]]
    return dialog("RepairPanel", "REPAIR", [
        *[ui(f"Icon {n}", [at(CENTRE, (0, 70), (90, 60)), comp("Image", color=c, sprite="Rounded")], active=False,
             children=[ui("Name", [stretch(), text_comp(n.upper(), 16, INK, "MiddleCenter", True)])])
          for n, c in icons],
        label("RepairPanelText", "YOUR TRUCK WILL BE\n<color=yellow>REPAIRED</color> BY WATCHING\n VIDEO!", CENTRE,
              (0, -20), (560, 110), 22, INK, bold=True),
        button("Repair", "REPAIR (AD)", BOTTOM, (0, 50), (260, 56), [gc("TrcukRepairOnAd")], GOLD, 22, key="Enter"),
    ], size=(620, 400))


def service_panel(name, title, text, op):
    return dialog(name, title, [
        label("Text", text, CENTRE, (0, 20), (540, 100), 22, INK, bold=True),
        button("Refill", "WATCH VIDEO", BOTTOM, (0, 50), (260, 56), [gc(op)], GOLD, 22, key="Enter"),
    ], size=(600, 320))


def auction_house():
    p = C + "/Panels/AuctionHouse"
    return dialog("AuctionHouse", "AUCTION HOUSE", [
        label("Offer", "A GARAGE IS UP FOR AUCTION!\nENTRY FEE: $100", CENTRE, (0, 40), (560, 100), 26, INK,
              bold=True),
        label("LowCashTextAuction", "NOT ENOUGH CASH!", CENTRE, (0, -30), (400, 40), 24, "#FF5050", bold=True,
              active=False),
        button("AuctionModeBtn", "START", BOTTOM, (120, 60), (200, 56),
               [call("OV_Mission.MissionsInstantiate", target=MISSION), set_active(p, False)], GREEN, 24),
        button("AuctionBackBtn", "BACK", BOTTOM, (-120, 60), (200, 56),
               [gc("BackFromAuctionBtn"), call("OV_Mission.BackFromAuction", target=MISSION), set_active(p, False)],
               GREY, 24),
    ], size=(640, 380))


# Where the bidding screen's parts sit, shared with the second auction's own controls
# (extras). The middle of the screen is the auction itself (the bidders, the auctioneer
# and the open garage the cameras frame), so the bidding HUD keeps to a column on the
# right: what has been bid at the top, the player's turn and controls at the bottom, all
# above the caption band's line and clear of the top bar. No medium rectangle is up
# while a bid can be made (the result panel that asks for them hides these parts).
BID_COLUMN_X = -150   # the column's middle, from the right edge
BID_COLUMN_W = 280
BID_BUBBLE = (TOP_RIGHT, (BID_COLUMN_X, -166), (BID_COLUMN_W, 60))
HIGHEST_BID_Y = -236  # from the top edge
BID_COUNTER_Y = -290
WARNING_Y = -344
TIMER_RING_Y = 292    # from the bottom edge, like the rows below
PROPOSAL_ROW_Y = 200  # the proposed bid between minus and plus
BID_ROW_Y = 120       # the Bid button
STEP_X = 108          # minus and plus either side of the proposed bid


def bid_timer():
    """The time left to bid: a ring that empties clockwise round the seconds, over the
    player's controls. The slider's fill is the ring; a hole in the middle makes it a ring."""
    ring = ui("SlidertimerBar", [stretch(), comp("Slider", minValue=0, maxValue=1, value=1)], children=[
        ui("Fill", [stretch(), comp("Image", color=GOLD, sprite="Circle", fillMethod="Radial360")]),
        shape("Hole", CENTRE, (0, 0), (74, 74), DARK[:7], "Circle")])
    return ui("timerContainer", [at(BOTTOM_RIGHT, (BID_COLUMN_X, TIMER_RING_Y), (96, 96)),
                                 comp("Image", color="#2A3340", sprite="Circle")],
              children=[ring, label("timerText", "", CENTRE, (0, 0), (70, 30), 18, INK, bold=True)], active=False)


def bid_bubble():
    """The latest bid: who made it on a tag astride the top edge, the amount below. The
    player's own bid names the player in its two lines, so it has no tag."""
    anchor, pos, size = BID_BUBBLE
    tag = ui("BidderName", [rect((0, 1), (0, 1), (78, -6), (132, 26)), comp("Image", color=GOLD, sprite="Rounded"),
                            text_comp("", 15, "#10161F", "MiddleCenter", True)], active=False)
    npc = [ui(f"npc{i + 1}BidText", [at(anchor, pos, size), text_comp("$0", 22, INK, "MiddleCenter", True)],
              children=[tag] if i == 0 else None, active=False) for i in range(3)]
    return [ui("npcBidTextBG", [at(anchor, pos, size), comp("Image", color=DARK, sprite="Rounded")], active=False)] + npc


def bid_counter():
    """Which bid this is: the number in a chip with its name beside it."""
    return ui("currentBidderIndex", [at(TOP_RIGHT, (BID_COLUMN_X + 40, BID_COUNTER_Y), (64, 40)),
                                     comp("Image", color=DARK, sprite="Rounded"),
                                     text_comp("", 26, GOLD, "MiddleCenter", True)], active=False, children=[
        label("Caption", "BID", LEFT, (-48, 0), (80, 30), 18, INK, "MiddleRight", True)])


def bid_controls(bid_clicks, decrease=None, increase=None):
    """Minus, the proposed bid's place and plus in one row, the Bid button under them."""
    return [button("Decrease", "-", BOTTOM_RIGHT, (BID_COLUMN_X - STEP_X, PROPOSAL_ROW_Y), (52, 48),
                   decrease or [gc("DecreaseBiddingPrice")], GREY, 30, key="-"),
            button("Increase", "+", BOTTOM_RIGHT, (BID_COLUMN_X + STEP_X, PROPOSAL_ROW_Y), (52, 48),
                   increase or [gc("IncreaseBiddingPrice")], GREY, 30, key="+"),
            button("Bid", "BID", BOTTOM_RIGHT, (BID_COLUMN_X, BID_ROW_Y), (BID_COLUMN_W - 20, 60), bid_clicks, GREEN,
                   28, key="B")]


def proposal_label():
    return ui("bidInfoText", [at(BOTTOM_RIGHT, (BID_COLUMN_X, PROPOSAL_ROW_Y), (150, 44)),
                              comp("Image", color=DARK, sprite="Rounded"),
                              text_comp("$0", 24, GOLD, "MiddleCenter", True)], active=False, children=[
        label("Caption", "YOUR BID", TOP, (0, 10), (150, 18), 13, "#B8C0CC", bold=True)])


def bid_warning(name, text):
    """A refused bid's reason, in the column between what has been bid and the controls."""
    return label(name, text, TOP_RIGHT, (BID_COLUMN_X, WARNING_Y), (BID_COLUMN_W, 56), 20, "#FF5050", bold=True,
                 active=False)


def bidding_panel():
    """The bidding screen: the auction manager shows and hides each of its parts, and
    the bid controls live in `UserBid`, so they are up exactly while a bid can be made."""
    return ui("Bidding", [stretch()], children=[
        *bid_bubble(),
        ui("highestBidTextParent", [at(TOP_RIGHT, (BID_COLUMN_X, HIGHEST_BID_Y), (BID_COLUMN_W, 52)),
                                    comp("Image", color=DARK, sprite="Rounded")],
           children=[ui("highestBidText", [stretch(), text_comp("$0", 22, GOLD, "MiddleCenter", True)])],
           active=False),
        bid_counter(),
        label("resultText", "", CENTRE, (0, 60), (700, 60), 36, GOLD, bold=True),
        bid_timer(),
        ui("UserBid", [stretch(), text_comp("", 30, INK, "MiddleCenter", True)], active=False,
           children=bid_controls([gc("BiddingByUserTps")])),
        proposal_label(),
        bid_warning("LowBidPrice", "BID HIGHER THAN THE HIGHEST BID!"),
    ])


def figure_icon(name, anchor, pos, colour):
    """A bidder on a result panel: a head over shoulders."""
    return ui(name, [at(anchor, pos, (28, 30))], children=[
        shape("Head", TOP, (0, -6), (12, 12), colour, "Circle"),
        shape("Body", BOTTOM, (0, 6), (26, 14), colour, "Rounded")])


def result_row(name, y, font, colour, icon_colour):
    """One bidder's final bid on a result panel: the figure, the amount beside it."""
    row = label(name, "$0", CENTRE, (14, y), (260, font + 12), font, colour, "MiddleLeft", True)
    row["children"] = [figure_icon("Figure", LEFT, (-24, 0), icon_colour)]
    return row


# The figures of the result panels: the player's own in gold, the others by voice.
PLAYER_FIGURE, BIDDER_FIGURE, FEMALE_FIGURE = GOLD, "#8A96A6", "#D889B4"


def win_panel():
    # Closing it ends the medium-rectangle layout its opening asked for.
    return dialog("PlayerWinPanel", "YOU WON THE AUCTION!", [
        result_row("bidInfoTextWin", 70, 32, GOLD, PLAYER_FIGURE),
        result_row("bidInfoTextLossOther1", 18, 22, INK, BIDDER_FIGURE),
        result_row("bidInfoTextLossOther2", -22, 22, INK, BIDDER_FIGURE),
        button("Close", "COLLECT", BOTTOM, (0, 50), (220, 56),
               [gc("PickUpItem"), gc("HideMB"), set_active(C + "/Panels/PlayerWinPanel", False)], GREEN, 24,
               key="Enter"),
    ], size=(600, 380))


def loss_panel():
    p = C + "/Panels/PlayerLossPanel"
    rows = [("bidInfoTextLossFemale", 50, FEMALE_FIGURE), ("bidInfoTextLoss", 8, BIDDER_FIGURE),
            ("PlayerbidInfoTextLoss", -34, PLAYER_FIGURE)]
    return dialog("PlayerLossPanel", "YOU LOST THE AUCTION", [
        *[result_row(n, y, 22, INK, c) for n, y, c in rows],
        button("Close", "CLOSE", BOTTOM, (0, 50), (200, 50), [gc("HideMB"), set_active(p, False)], GREY, 22,
               key="Enter"),
    ], size=(600, 380), title_colour="#FF5050")


# Who speaks in the captions, by the ids the game's lines carry; bidders and the player
# speak under their own names in the view's name colour.
SPEAKERS = [{"id": "auctioneer", "name": "AUCTIONEER", "color": GOLD},
            {"id": "guide", "name": "GUIDE", "color": "#7FDBFF"}]


def subtitles():
    """The caption band of the screen contract (x 330..950, y 590..660 at 1280x720):
    nothing else of the HUD is placed there. Above the panels, which may be up while a
    line is spoken (the result of an auction), below the loading screen."""
    extra = [comp("OV_Subtitles", speakers=SPEAKERS, subtitlesOnBtn=C + "/Panels/PauseMenu/Box/SubtitlesOn",
                  subtitlesOffBtn=C + "/Panels/PauseMenu/Box/SubtitlesOff")]
    return ui("Subtitles", [at(BOTTOM, (0, 95), (620, 70)),
                            comp("CaptionView", label=SUBTITLES + "/Lines", background=SUBTITLES + "/Backdrop",
                                 nameColor="#A8E06A")] + extra, children=[
        ui("Backdrop", [stretch(), comp("Image", color="#000000A8", sprite="Rounded")], active=False),
        ui("Lines", [rect((0, 0), (1, 1), (0, 0), (-20, -6)), text_comp("", 20, INK, "MiddleCenter", True)]),
    ])


def loading_screen():
    p = C + "/Panels/LoadingScreen"
    extra = [comp("LoadScene", FillImage=p + "/Bar/Fill", ProgressText=p + "/Percent")]
    return ui("LoadingScreen", [stretch(), comp("Image", color="#14202E")] + extra, active=False, children=[
        label("Title", "GAVEL TOWN", CENTRE, (0, 100), (900, 110), 80, GOLD, bold=True),
        label("Subtitle", "LOADING", CENTRE, (0, 10), (600, 50), 30, INK, bold=True),
        bar("Bar", CENTRE, (0, -60), (740, 30), GOLD, 0.0),
        label("Percent", "0%", CENTRE, (0, -110), (200, 40), 24, INK, bold=True),
    ])


def panels(own_auction=True):
    return group("Panels", [
        level_complete(), level_failed(), pause_menu(), rate_us(), objective_panel(), repair_panel(),
        service_panel("FuelPanel", "OUT OF FUEL", "WATCH A VIDEO TO FILL THE TANK!", "TrcukRefillOnAd"),
        service_panel("HeliFuelPanel", "HELICOPTER FUEL", "WATCH A VIDEO TO REFUEL THE HELICOPTER!",
                      "HeliRefilOnAdd"),
        service_panel("HeliRepairPanel", "HELICOPTER REPAIR", "WATCH A VIDEO TO REPAIR THE HELICOPTER!",
                      "HeliRepairOnAdd"),
        *([auction_house()] if own_auction else []), bidding_panel(), win_panel(), loss_panel(),
        ui("TransitionPanel", [stretch(), comp("Image", color="#000000")], active=False),
        button("SkipCutSceneBtn", "SKIP", TOP_RIGHT, (-90, -140), (140, 50), [gc("SkipCutScene")], GREY, 22,
               active=False, key="Space"),
        ledger_panel(),
        subtitles(),
        loading_screen(),
    ])


def canvas(own_auction=True):
    return ui(CANVAS, [comp("Canvas", referenceResolution=[1280, 720], sortingOrder=10), stretch()], children=[
        hud(), tps_canvas(), rcc_canvas(),
        simple_canvas("TankCanvas", "ExitTruck"),
        simple_canvas("QuadBikeCanvas", "ExitTruck"),
        simple_canvas("BikeCanvas", "ExitFromMotorCycle", "GET OFF"),
        helicopter_canvas(), hoverboard_canvas(),
        panels(own_auction),
    ])


# ---------------------------------------------------------------- cameras and markers

# The chase camera looks at a point this far ahead of the vehicle, this high above its
# origin, and keeps its view clear to a point this high above the origin.
CHASE_LOOK_AHEAD = 20.0
CHASE_LOOK_HEIGHT = 0.0
CHASE_PIVOT_HEIGHT = 1.0


def cameras(ctx):
    # The town's ground is 420 m across: a view much wider than the on-foot one leaves
    # the map of the town a small picture in a corner of its frame.
    minimaps = [obj(n, position=[0, 120, 0], components=[comp("MinimapCamera", height=120.0, fieldOfView=f,
                                                                 rotateWithTarget=True)])
                for n, f in [("TpsMinimap", 60.0), ("TruckMiniMap", 100.0), ("BikeMiniMap", 90.0),
                             ("HeliMinimap", 70.0), ("HoverdBoardMinimap", 80.0)]]
    start = ctx.player_spawn["position"]
    # Near enough for a camera pulled in close to its body, whose sphere keeps the near
    # plane's corners out of the walls.
    cam = lambda name, extra=(), active=False, children=None: obj(  # noqa: E731
        name, position=[start[0], start[1] + 2.0, start[2] - 4.0], active=active,
        components=[comp("Camera", fieldOfView=60.0, nearClip=0.2, farClip=600.0)] + list(extra), children=children)
    bike_extra = [comp("BikeCamera", collision=camera_collision(0.35))]
    own_tps = [] if getattr(ctx, "vehicle_paths", {}).get("tps_camera") else \
        [cam("TpsCam", [comp("ThirdPersonCamera", collision=camera_collision())], active=True)]
    # The driving view: the vehicle's own distance, height and pitch come with it when the
    # player gets in (its condition component's); it looks at the road ahead over the
    # vehicle and keeps clear of walls and roofs between it and a point over the vehicle.
    chase = comp("VehicleCamera", distance=8.0, height=2.5, pitch=7.0, lookAhead=CHASE_LOOK_AHEAD,
                 lookHeight=CHASE_LOOK_HEIGHT, pivotHeight=CHASE_PIVOT_HEIGHT, collision=camera_collision(0.35))
    return obj("Cameras", children=own_tps + [
        cam("Rcc_cam", [chase]),
        cam("BikeFollowCamera", bike_extra, children=[obj("BikeCamMini")]),
        cam("HelicopterCameraMain"),
        cam("HoverdBoardCameraMain"),
        obj("CutScene", position=[start[0] + 12.0, 8.0, start[2] - 20.0], rotation=[15, -30, 0], active=False,
            components=[comp("Camera", fieldOfView=50.0, depth=5.0)]),
        obj("Minimap", children=minimaps + [
            obj("FieldOfView", components=[comp("MinimapItem", icon="cone", color="#FFFFFF60")])]),
    ])


def markers(ctx):
    shop = ctx.pawn_shop
    entrance = list(shop["entrance"])
    return obj("HudMarkers", children=[
        obj("StorEnterPartical", position=entrance, active=False,
            components=[comp("MeshRenderer", primitive="Cylinder", color="#40FF6080"),
                        comp("NavigationMarker", icon="shop", color="#40FF60")]),
        obj("FootPathPawanShop", position=entrance, active=False,
            components=[comp("MinimapItem", icon="shop", color="#40FF60")]),
    ])


# ---------------------------------------------------------------- the controller

def controller_fields(ctx):
    hud_ = C + "/Hud"
    p = C + "/Panels"
    mm = CAMERAS + "/Minimap"
    f = {
        "MainMenu": "OV_MainMenu",
        "playableLevels": len(ctx.levels),
        "levels": ctx.level_records(),
        "Game_Elements": {
            "levelCompleteText": hud_ + "/levelCompleteText",
            "LevelComplete": p + "/LevelComplete",
            "levelFailedText": hud_ + "/levelFailedText",
            "LevelFailed": p + "/LevelFailed",
            "RateUsPanel": p + "/RateUsPanel",
            "levelCompleteGem": p + "/LevelComplete/Box/gameCompleteRewardGemsObj/levelCompleteGem",
            "levelCompleteReward": p + "/LevelComplete/Box/gameCompleteRewardCoinsObj/levelCompleteReward",
            "gameCompleteRewardCoinsObj": p + "/LevelComplete/Box/gameCompleteRewardCoinsObj",
            "gameCompleteRewardGemsObj": p + "/LevelComplete/Box/gameCompleteRewardGemsObj",
            "doubleRewardBtn": p + "/LevelComplete/Box/doubleRewardBtn",
            "PauseMenu": p + "/PauseMenu",
            "LoadingScreen": p + "/LoadingScreen",
            "Timer": hud_ + "/Timer",
            "Timer_txt": hud_ + "/Timer/Timer_txt",
            "objectivePanel": p + "/objectivePanel",
            "objectiveText": p + "/objectivePanel/Box/objectiveText",
            "RepairPanel": p + "/RepairPanel",
            "FuelPanel": p + "/FuelPanel",
            "RepairPanelText": p + "/RepairPanel/Box/RepairPanelText",
            "RepairVehicleIcon": [p + f"/RepairPanel/Box/Icon {n}" for n in ("Truck", "Car", "Tank", "Bike")],
        },
        "isTimerEnabled": False,
        "CutScneParent": CAMERAS + "/CutScene",
        "SkipCutSceneBtn": p + "/SkipCutSceneBtn",
        "ThingsFalseForCutScene": [hud_, C + "/TpsCanvas"],
        "RccCanvas": C + "/RccCanvas",
        "TankCanvas": C + "/TankCanvas",
        "QuadBikeCanvas": C + "/QuadBikeCanvas",
        "HoverdBoardCanvas": C + "/HoverdBoardCanvas",
        "Rcc_cam": CAMERAS + "/Rcc_cam",
        "TpsCam": CAMERAS + "/TpsCam",
        "TpsCanvas": C + "/TpsCanvas",
        "Rcc_Camera": CAMERAS + "/Rcc_cam",
        "TruckCam": CAMERAS + "/Rcc_cam",
        "TpsCamForHud": CAMERAS + "/TpsCam",
        "HudNaviSystem": MARKERS,
        "CarSpeedExit": hud_ + "/CarSpeedExit",
        "TruckExitBtn": C + "/RccCanvas/TruckExitBtn",
        "MiniMap": hud_ + "/MiniMap",
        "TpsMinimap": mm + "/TpsMinimap",
        "TruckMiniMap": mm + "/TruckMiniMap",
        "BikeMiniMap": mm + "/BikeMiniMap",
        "Route": "/Route",
        "TransitionPanel": p + "/TransitionPanel",
        "AuctionHouse": p + "/AuctionHouse",
        "PlayerWinPanel": p + "/PlayerWinPanel",
        "PlayerLossPanel": p + "/PlayerLossPanel",
        "HealthImage": hud_ + "/SpeedoMeter/HealthImage/Fill",
        "HealthText": hud_ + "/SpeedoMeter/HealthText",
        "FuelImage": hud_ + "/SpeedoMeter/FuelImage/Fill",
        "FuelText": hud_ + "/SpeedoMeter/FuelText",
        "AllVehicleFuelText": [hud_ + "/SpeedoMeter/FuelText"],
        "AllVehicleFuelImage": [hud_ + "/SpeedoMeter/FuelImage/Fill"],
        "SpeedoMeter": hud_ + "/SpeedoMeter",
        "AuctionBtn": hud_ + "/AuctionBtn",
        "dateText": hud_ + "/dateText",
        "timeText": hud_ + "/timeText",
        "StorEnterPartical": MARKERS + "/StorEnterPartical",
        "TruckResetBtn": C + "/RccCanvas/TruckResetBtn",
        "ObjectiveParent": hud_ + "/ObjectiveParent",
        "ObjectiveText": hud_ + "/ObjectiveParent/ObjectiveText",
        "InstructionText": hud_ + "/InstructionPanel/InstructionText",
        "InstructionPanel": hud_ + "/InstructionPanel",
        "InstructionImages": [hud_ + f"/InstructionPanel/Image {i + 1}" for i in range(4)],
        "TruckSpeedBar": hud_ + "/SpeedoMeter/TruckSpeedBar/Fill",
        "TruckSpeedText": hud_ + "/SpeedoMeter/TruckSpeedText",
        "AuctionBackBtn": p + "/AuctionHouse/Box/AuctionBackBtn",
        "FootPathPawanShop": MARKERS + "/FootPathPawanShop",
        "AuctionCount": hud_ + "/AuctionCount",
        "AuctionCountInt": 0,
        "MobileBtn": hud_ + "/MobileBtn",
        "GiftCoins": hud_ + "/GiftCoins",
        "FieldOfViewTrans": mm + "/FieldOfView",
        "ShowMsg": hud_ + "/ShowMsgParent/ShowMsg",
        "ShowMsgParent": hud_ + "/ShowMsgParent",
        "userName1": hud_ + "/userName1",
        "OnlineSellBtn": hud_ + "/OnlineSellBtn",
        "LowCashText": hud_ + "/LowCashText",
        "LowCashTextAuction": p + "/AuctionHouse/Box/LowCashTextAuction",
        "JumpBtn": C + "/RccCanvas/JumpBtn",
        "hoverdBoardJumpBtn": C + "/HoverdBoardCanvas/hoverdBoardJumpBtn",
        "JUMPValue": C + "/RccCanvas/JumpBtn/JUMPValue/Count",
        "rampText": C + "/RccCanvas/RampBtn/rampText/Count",
        "NOSValue": C + "/RccCanvas/NoseBtn/NOSValue/Count",
        "RampBtn": C + "/RccCanvas/RampBtn",
        "NoseBtn": C + "/RccCanvas/NoseBtn",
        "BikeCam": CAMERAS + "/BikeFollowCamera",
        "BikeFollowCamera": CAMERAS + "/BikeFollowCamera",
        "BikeCanvas": C + "/BikeCanvas",
        "BikeCamMini": CAMERAS + "/BikeFollowCamera/BikeCamMini",
        "BikeSpeedExit": hud_ + "/BikeSpeedExit",
        "HelicopterCanvas": C + "/HelicopterCanvas",
        "HelicopterRaceValue": C + "/HelicopterCanvas/HelicopterRaceValue",
        "HelicopterCameraMain": CAMERAS + "/HelicopterCameraMain",
        "HoverdBoardCameraMain": CAMERAS + "/HoverdBoardCameraMain",
        "HelicopterCamera": CAMERAS + "/HelicopterCameraMain",
        "HoverdBoardCamera": CAMERAS + "/HoverdBoardCameraMain",
        "HelicopterExitBtn": C + "/HelicopterCanvas/HelicopterExitBtn",
        "HeliMinimap": mm + "/HeliMinimap",
        "HoverdBoardMinimap": mm + "/HoverdBoardMinimap",
        "HeliExitWarning": hud_ + "/HeliExitWarning",
        "HeliFuelPanel": p + "/HeliFuelPanel",
        "HeliRepairPanel": p + "/HeliRepairPanel",
    }
    # Bidding labels.
    b = p + "/Bidding"
    for name in ("resultText", "bidInfoText", "UserBid", "currentBidderIndex", "LowBidPrice"):
        f[name] = f"{b}/{name}"
    for i in range(3):
        f[f"npc{i + 1}BidText"] = f"{b}/npc{i + 1}BidText"
    f.update({"highestBidText": b + "/highestBidTextParent/highestBidText",
              "highestBidTextParent": b + "/highestBidTextParent", "npcBidTextBG": b + "/npcBidTextBG",
              "npcBidderName": b + "/npc1BidText/BidderName",
              "timerContainer": b + "/timerContainer", "SlidertimerBar": b + "/timerContainer/SlidertimerBar",
              "timerText": b + "/timerContainer/timerText",
              "bidInfoTextWin": p + "/PlayerWinPanel/Box/bidInfoTextWin"})
    # The win panel lists the other bidders' final bids under the player's; the loss
    # panel each bidder's, the winner's row among them.
    for name in ("bidInfoTextLossOther1", "bidInfoTextLossOther2"):
        f[name] = p + "/PlayerWinPanel/Box/" + name
    for name in ("bidInfoTextLoss", "bidInfoTextLossFemale", "PlayerbidInfoTextLoss"):
        f[name] = p + "/PlayerLossPanel/Box/" + name
    return f


def objects(ctx):
    hud_ = C + "/Hud"
    # The missions module brings its own offer panel, countdown and fee indicator when it
    # comes first; the HUD's are the stand-ins without it.
    own_auction = not ctx.paths.get("auction_house")
    if own_auction:
        ctx.paths.update({
            "auction_house": C + "/Panels/AuctionHouse",
            "auction_back_btn": C + "/Panels/AuctionHouse/Box/AuctionBackBtn",
            "low_cash_text_auction": C + "/Panels/AuctionHouse/Box/LowCashTextAuction",
            "coins_minus": hud_ + "/CoinsMinus",
            "spin_time_text": hud_ + "/SpinTimeTxt",
            "auction_mode_btn": C + "/Panels/AuctionHouse/Box/AuctionModeBtn",
        })
    ctx.paths.update({
        "collect_btn": C + "/TpsCanvas/CollectBtn",
        "drop_btn": C + "/TpsCanvas/DropBtn",
        "collect_popup_text": hud_ + "/CollectPopup/Text",
        "collect_popup_bg": hud_ + "/CollectPopup",
    })
    if not getattr(ctx, "traffic_camera", None):
        ctx.traffic_camera = PATHS["tps_camera"]
    route = obj("Route", components=[comp("MinimapRoute")])
    fields = controller_fields(ctx)
    fields["AuctionHouse"] = ctx.paths["auction_house"]
    fields["AuctionBackBtn"] = ctx.paths["auction_back_btn"]
    fields["LowCashTextAuction"] = ctx.paths["low_cash_text_auction"]
    # The countdown to the next offer is no part of the intro either.
    if ctx.paths.get("spin_timer"):
        fields["ThingsFalseForCutScene"] = fields["ThingsFalseForCutScene"] + [ctx.paths["spin_timer"]]
    hud_root = canvas(own_auction)
    if not own_auction:
        for child in hud_root["children"]:
            if child["name"] == "Hud":
                child["children"] = [c for c in child["children"] if c["name"] not in ("SpinTimeTxt", "CoinsMinus")]
    # The level starts once the controller has: LevelStart comes after it on its object.
    controller = obj("GameController", components=[comp("OV_GameController", **fields), comp("LevelStart")])
    return [hud_root, cameras(ctx), markers(ctx), route, controller]


# ---------------------------------------------------------------- wiring into the world

def _index(objects):
    """Every object of the scene by absolute path, with its component types, in order."""
    found = []

    def walk(o, parent):
        name = o.get("name") or o.get("template")
        if not name:
            return
        path = parent + "/" + name
        found.append((path, o))
        for c in o.get("children", []):
            walk(c, path)
    for o in objects:
        walk(o, "")
    return found


def _types(o):
    return [c.get("type") for c in o.get("components", [])]


def _first_with(index, type_name):
    return next((p for p, o in index if type_name in _types(o)), None)


def _all_with(index, type_name):
    return [p for p, o in index if type_name in _types(o)]


def finish(ctx, objects):
    index = _index(objects)
    paths = {p for p, _ in index}
    gc_obj = next(o for o in objects if o.get("name") == "GameController")
    fields = gc_obj["components"][0]["fields"]

    placements = {p for p, o in index if "template" in o}

    def exists(path):
        if not isinstance(path, str) or not path.startswith("/"):
            return False
        if path in paths:
            return True
        # Inside a template's copy: the template's own children are not in this file, so
        # a path below a placement is taken as its module published it (the generator's
        # reference check looks into the templates).
        parts = path.split("/")
        return any("/".join(parts[:i]) in placements for i in range(2, len(parts)))

    def need(path, what):
        """`path`, which the controller's `what` is to point at; one that names nothing
        stops the generator, as the module that published it has moved or renamed it."""
        if not exists(path):
            sys.exit(f"make_gameplay: the controller's {what} would point at {path!r}, which is not in the scene")
        return path

    # Players in the selection list's order, as the vehicles module publishes them.
    vp = ctx.vehicle_paths
    fields["players"] = [need(p, "players") for p in vp["players"]]
    fields["playerIDs"] = list(vp["player_ids"])
    fields["playersOpenWorld"] = [need(p, "playersOpenWorld") for p in vp["players_open_world"]]
    holders = []
    for slot in vp["cargo_slots"]:
        holder = need(slot.rsplit("/", 1)[0], "objectsInTruck")
        if holder not in holders:
            holders.append(holder)
    fields["objectsInTruck"] = holders

    tps = need(vp["tps_camera"], "TpsCam")
    fields["TpsCam"] = fields["TpsCamForHud"] = tps
    character = need(vp["character"], "TPSCharacter")
    fields["TPSCharacter"] = character
    fields["AimToObjects"] = need(ctx.aim_path, "AimToObjects")

    heli = need(ctx.helicopter_path, "HelicopterModel")
    fields["HelicopterModel"] = heli
    rotors = [p for p in _all_with(index, "HelicopterRotor") if p.startswith(heli + "/")]
    if len(rotors) != 2:
        sys.exit(f"make_gameplay: the helicopter {heli} has {len(rotors)} rotors, the controller turns two")
    fields["HelicopterRotorFan"], fields["HelicopterRotorFanBack"] = rotors
    fields["HeliMobileController"] = need(_first_with(index, "HelicopterInput"), "HeliMobileController")
    fields["HelicopterStartPosition"] = need(ctx.paths["spawn_helicopter"], "HelicopterStartPosition")

    for name, key in (("Environment", "environment"), ("TrafficSpawner", "traffic")):
        fields[name] = need(ctx.paths[key], name)
    for name, key in (("BidPointDoors", "garage_doors"), ("RespawnPositions", "respawn_positions"),
                      ("MissionCompleteTpsTrans", "completion_tps"),
                      ("MissionCompleteVehicleTrans", "completion_vehicle")):
        fields[name] = [need(p, name) for p in ctx.paths[key]]

    for record in fields["levels"]:
        for key in ("LevelObject", "SpawnPoint"):
            need(record[key], "levels' " + key)

    for name, key in (("ItemStorePanel", "item_store_panel"), ("ItemStorePanelOnline", "item_store_panel_online")):
        fields["Game_Elements"][name] = need(ctx.paths[key], name)
    # The shop module's own button and marker replace the HUD's stand-ins.
    for name, key in (("OnlineSellBtn", "online_sell_btn"), ("StorEnterPartical", "stor_enter_partical")):
        fields[name] = need(ctx.paths[key], name)

    # The character's enter buttons are the HUD's.
    buttons = {"EnterBtn": PATHS["enter_btn"], "MoterCycleEnterBtn": PATHS["motorcycle_enter_btn"],
               "HelicopterEnterBtn": PATHS["helicopter_enter_btn"], "HoverdBoardEnterBtn": PATHS["hoverboard_enter_btn"],
               "ChangePetBtn": PATHS["change_pet_btn"]}
    from gameplay import vehicles
    vehicles.wire_character(objects, **buttons)
    need(MISSION, "mission restart")

    # Each minimap camera centres on its body; the road vehicles' one rides with the chase
    # camera, which is always behind whichever vehicle is driven.
    follow = {"TpsMinimap": character, "TruckMiniMap": PATHS["vehicle_camera"],
              "BikeMiniMap": need("/Motorbike", "BikeMiniMap"), "HeliMinimap": heli,
              "HoverdBoardMinimap": need("/Hoverboard", "HoverdBoardMinimap")}
    for p, o in index:
        name = p.rsplit("/", 1)[-1]
        if p.startswith(CAMERAS + "/Minimap/") and follow.get(name):
            o["components"][0]["fields"]["followTarget"] = follow[name]

    # The route runs over the town's roads.
    for o in objects:
        if o.get("name") == "Route":
            o["components"][0].setdefault("fields", {})["network"] = need(ctx.paths["roads"], "Route's network")
