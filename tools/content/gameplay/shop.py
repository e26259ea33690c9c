"""The pawn shop's selling side: the counter zone with the shopkeeper, the counter panel
(one entry per item id), the online-selling panel (one timed-sale entry per item id),
the item pictures shown on collecting, the coin bursts, the persistent list of items on
timed sale, and the pricing manager that shows and prices the entries as items load.

Every list of StoreItemManager is indexed by item id, so entry i belongs to the item
with id i. Ids and names come from the missions module (ctx.mission_items): mission m
holds ids 5m .. 5m + 4. Only one mission's five items are shown at a time: a panel's
rows stack from its top (a layout group), so a sold row leaves no gap. The two panels are
up one at a time: the buttons that open them are away while either is up.

Paths handed to the HUD and the controller through ctx.paths:
    item_store_panel, item_store_panel_online   the two selling panels
    online_sell_btn                             opens the online panel (hidden until priced)
    stor_enter_partical                         the marker at the shop's entrance
    shop_sell_btn                               the counter's Sell button (StoreEnterZone)

Read back in finish(), from the HUD module: its Collect and Drop buttons and collect
message (ctx.paths collect_btn, drop_btn, collect_popup_text, collect_popup_bg), and
where the controller and the walking HUD are. The walking character (written by the
vehicles module) gets its Item_Collector there too.
"""
import sys

from gameplay.build import comp, mesh, obj

ROOT = "ShopCanvas"
COUNTER_PANEL = "ItemStorePanel"
ONLINE_PANEL = "ItemStorePanelOnline"
OPENERS = "Openers"  # the buttons that open the two panels
ROWS = 5
# The five rows end above the caption band of the screen (y 590 at 1280x720, 885 here).
ROW_HEIGHT, ROW_GAP = 105, 18
ROWS_TOP = 255.5  # the top edge of the first row, above the panel's centre
# A panel's title, below the HUD's top bar (the mission clock sits in its middle), which
# sits below the banner strip.
TITLE_Y = 349
# The back button on the title's line, right of the HUD's pause button (which ends at
# x 165 on this 1920x1080 canvas) so that the two do not stand on each other.
BACK_X = -560
SOLD_EFFECT = "ShopSoldEffect"


def _rect(x, y, w, h, ax=0.5, ay=0.5):
    return comp("RectTransform", anchorMin=[ax, ay], anchorMax=[ax, ay], anchoredPosition=[x, y], sizeDelta=[w, h])


def _full():
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], anchoredPosition=[0, 0], sizeDelta=[0, 0])


def _label(name, x, y, w, h, text="", size=30, colour="#FFFFFF", bold=False):
    return obj(name, components=[_rect(x, y, w, h),
                                 comp("Text", text=text, fontSize=size, alignment=4, color=colour, bold=bold)])


def _button(name, x, y, w, h, caption, colour, on_click=None, active=None, hint=None):
    fields = {}
    if on_click:
        fields["onClick"] = on_click
    if hint:
        fields["keyHint"] = hint
    return obj(name, active=active, components=[_rect(x, y, w, h), comp("Image", color=colour, sprite="Rounded"),
                                                comp("Button", **fields)],
               children=[_label("Caption", 0, 0, w, h, caption, 28, "#FFFFFF", True)])


def _bind(target, method, arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def _entry_path(panel, item_id):
    return f"/{ROOT}/{panel}/Rows/Entry {item_id:02d}"


def _row_rect(item):
    # Pinned to the top of the panel's rows, in the place its slot has with all five shown;
    # the rows' layout group closes up the ones below a sold row.
    y = -(item["id"] % ROWS) * (ROW_HEIGHT + ROW_GAP) - ROW_HEIGHT / 2
    return _rect(0, y, 1500, ROW_HEIGHT, ay=1)


def _counter_entry(item):
    path = _entry_path(COUNTER_PANEL, item["id"])
    fields = {"ItemID": item["id"], "ItemName": item["name"], "ItemType": "Rare" if item["rare"] else "Common",
              "MarketPrice": "Market", "SellingPrice": "Selling", "Profit": "Profit"}
    return obj(f"Entry {item['id']:02d}", active=False,
               components=[_row_rect(item), comp("Image", color="#24364A", sprite="Rounded"),
                           comp("MyStoreItem", **fields)],
               children=[
                   obj("Picture", components=[_rect(-660, 0, 100, 100), comp("Image", sprite=item["name"])]),
                   _label("Name", -430, 0, 320, 60, item["name"].upper(), 32, "#F2C14E", True),
                   _label("Market", -150, 0, 200, 60, "$0"),
                   _label("Profit", 80, 0, 200, 60, "$0", colour="#7CD992"),
                   _label("Selling", 310, 0, 200, 60, "$0", bold=True),
                   _button("Sell", 590, 0, 220, 80, "SELL", "#2E9E4F", [_bind(path, "MyStoreItem.SellTheItem")]),
               ])


def _online_entry(item):
    fields = {"ItemId": item["id"], "ItemName": item["name"], "itemNameText": "Name", "itemSellValueText": "Ask",
              "itemCostText": "Cost", "increaseButton": "Up", "decreaseButton": "Down", "sellButton": "Sell",
              "fillImage": "Progress/Fill", "itemVisual": "Picture", "instantSellAdButton": "Instant",
              "canvasGroup": "", "sellEffectTemplate": SOLD_EFFECT}
    return obj(f"Entry {item['id']:02d}", active=False,
               components=[_row_rect(item), comp("Image", color="#24364A", sprite="Rounded"),
                           comp("CanvasGroup"), comp("Store_Item", **fields)],
               children=[
                   obj("Picture", components=[_rect(-660, 0, 100, 100), comp("Image", sprite=item["name"])]),
                   _label("Name", -450, 0, 280, 60, item["name"], 30, "#F2C14E", True),
                   _label("Cost", -230, 0, 140, 60, "0"),
                   _button("Down", -100, 0, 80, 80, "-", "#5A6B7A"),
                   _label("Ask", 10, 0, 130, 60, "0", bold=True),
                   _button("Up", 120, 0, 80, 80, "+", "#5A6B7A"),
                   obj("Progress", components=[_rect(300, 0, 220, 26), comp("Image", color="#101820")],
                       children=[obj("Fill", components=[_full(), comp("Image", color="#F2C14E",
                                                                           fillMethod="Horizontal")])]),
                   _button("Sell", 560, 0, 200, 80, "SELL", "#2E9E4F"),
                   _button("Instant", 560, 0, 200, 80, "SELL NOW (AD)", "#C0392B", active=False),
               ])


# Columns of amounts of cash carry the coin before their heading.
MONEY_COLUMNS = {"PAID", "PROFIT", "PRICE", "ASKING"}


def _heading(i, x, text):
    heading = _label(f"Column {i + 1}", x, 285, 220, 40, text, 26, "#B0C4D8", True)
    if text in MONEY_COLUMNS:
        # About how wide the bold capitals are drawn, so the coin sits just before them.
        half = len(text) * 26 * 0.72 / 2
        heading["children"] = [obj("Coin", components=[_rect(-round(half) - 22, 0, 32, 32),
                                                       comp("Image", sprite="Coin", raycastTarget=False)])]
    return heading


def _panel(name, title, columns, entries, back):
    header = [_heading(i, x, text) for i, (x, text) in enumerate(columns)]
    return obj(name, active=False,
               components=[_full(), comp("Image", color="#000000C8")],
               children=[_label("Title", 0, TITLE_Y, 1200, 68, title, 60, "#F2C14E", True)] + header
               + [_rows(entries), back])


def _rows(entries):
    height = ROWS * ROW_HEIGHT + (ROWS - 1) * ROW_GAP
    layout = comp("VerticalLayoutGroup", spacing=ROW_GAP)
    return obj("Rows", components=[_rect(0, ROWS_TOP - height / 2, 1500, height)] + ([layout] if layout else []),
               children=entries)


# The picture of a collected item, shown with the collect message: a card resting just
# above that message (the HUD's CollectPopup, in the left column from y 480 of its
# 1280x720 canvas), below the instruction card (which ends at y 365), clear of the
# character in the middle of the screen. This canvas is laid out at 1920x1080: its lengths
# are the HUD's times 1.5, from its middle: the card's centre at x 190, y 424.
PICTURE_CENTRE_X = -675
PICTURE_CENTRE_Y = -96
PICTURE_SIDE = 150


def _pictures(items):
    # Shown with the collect message, indexed by item id like every shop list.
    return obj("ItemPictures", children=[
        obj(f"Picture {it['id']:02d}", active=False,
            components=[_rect(PICTURE_CENTRE_X, PICTURE_CENTRE_Y, PICTURE_SIDE, PICTURE_SIDE),
                        comp("Image", color="#10161FE0", sprite="Rounded", raycastTarget=False)],
            children=[obj("Model", components=[_rect(0, 0, PICTURE_SIDE - 16, PICTURE_SIDE - 16),
                                               comp("Image", sprite=it["name"], raycastTarget=False)])])
        for it in items])


def _item_sprites(items):
    """Every picture above is the item's own model, rendered by name: one catalogue entry
    per distinct item name."""
    models = {}
    for it in items:
        models.setdefault(it["name"], it["model"])
    missing = sorted(n for n, m in models.items() if not m)
    assert not missing, "items without a model have no picture: " + ", ".join(missing)
    return obj("ItemSprites", components=[comp("SpriteCatalog", models=[
        {"sprite": name, "model": model} for name, model in sorted(models.items())])])


def _coin_burst(name):
    return obj(name, active=False,
               components=[_rect(0, 0, 400, 400),
                           comp("ParticleSystem", duration=1.5, loop=False, playOnAwake=False,
                                startLifetime=1.0, useUnscaledTime=True)])


def _canvas(ctx, items):
    counter = [_counter_entry(it) for it in items]
    online = [_online_entry(it) for it in items]
    zone = "/PawnShopCounter"
    counter_back = _button("Back", BACK_X, TITLE_Y, 160, 80, "BACK", "#5A6B7A",
                           [_bind(f"/{ROOT}/{COUNTER_PANEL}", "GameObject.SetActive", False),
                            _bind(zone, "StoreEnterZone.BackFromStore")])
    online_back = _button("Back", BACK_X, TITLE_Y, 160, 80, "BACK", "#5A6B7A",
                          [_bind(f"/{ROOT}/{ONLINE_PANEL}", "GameObject.SetActive", False)])
    counter_panel, online_panel, openers = f"/{ROOT}/{COUNTER_PANEL}", f"/{ROOT}/{ONLINE_PANEL}", f"/{ROOT}/{OPENERS}"
    # One panel at a time: while either is up, the buttons that open them are away.
    modal = comp("ModalPanels", panels=[counter_panel, online_panel], openers=openers)
    hide_openers = [_bind(openers, "GameObject.SetActive", False)] if modal else []
    sell_btn = _button("SellBtn", 700, -300, 260, 110, "SELL ITEMS", "#2E9E4F",
                       [_bind(counter_panel, "GameObject.SetActive", True)] + hide_openers, active=False, hint="E")
    online_btn = _button("OnlineSellBtn", 700, -430, 260, 90, "SELL ONLINE", "#2E6F9E",
                         [_bind(online_panel, "GameObject.SetActive", True)] + hide_openers, active=False,
                         hint="O")
    # Above the walking HUD (10), so an open counter covers its top bar and buttons;
    # below the mission canvas (20), whose clock stays readable over the title.
    return obj(ROOT, components=[comp("Canvas", sortingOrder=15, referenceResolution=[1920, 1080])]
               + ([modal] if modal else []),
               children=[
                   _panel(COUNTER_PANEL, "PAWN SHOP",
                          [(-430, "ITEM"), (-150, "PAID"), (80, "PROFIT"), (310, "PRICE")], counter, counter_back),
                   _panel(ONLINE_PANEL, "SELL ONLINE",
                          [(-450, "ITEM"), (-230, "PAID"), (10, "ASKING"), (300, "SELLING")], online, online_back),
                   obj(OPENERS, components=[_full()], children=[sell_btn, online_btn]),
                   _pictures(items),
                   _coin_burst("CoinBurst"), _coin_burst("CoinBurst 2"),
               ])


def _counter_zone(ctx):
    shop = ctx.pawn_shop
    cx, _, cz = shop["counter"]
    # The shop faces south: the player walks up from the door side (smaller z) and the
    # shopkeeper stands behind the counter.
    keeper = obj("ShopKeper", tag="Store", position=[0, 0, 1.3], rotation=[0, 180, 0],
                 components=[comp("BoxCollider", size=[0.7, 1.8, 0.5], center=[0, 0.9, 0]),
                             comp("Outline", enabled=False, color=[0.2, 0.9, 0.3, 1.0]),
                             mesh(model="Pedestrian")])
    zone = comp("StoreEnterZone", ShopKeper="ShopKeper", SellBtn=f"/{ROOT}/{OPENERS}/SellBtn")
    components = [comp("BoxCollider", size=[6.0, 3.0, 3.0], center=[0, 1.5, -2.0], isTrigger=True)]
    if zone:
        components.append(zone)
    return obj("PawnShopCounter", position=[cx, 0, cz], components=components, children=[keeper])


def _entrance_marker(ctx):
    ex, _, ez = ctx.pawn_shop["entrance"]
    return obj("PawnShopMarker", active=False, position=[ex, 0, ez],
               components=[comp("ParticleSystem", duration=2.0, loop=True, playOnAwake=True),
                           comp("MinimapItem", icon="shop", color="#F2C14E")],
               children=[obj("Ring", position=[0, 0.05, 0], scale=[3, 0.05, 3],
                             components=[mesh(primitive="Cylinder", color="#F2C14E", emission="#806010",
                                              castShadows=False)])])


def _manager(items):
    ids = range(len(items))
    fields = {
        "AllItemsScript": [_entry_path(COUNTER_PANEL, i) for i in ids],
        "AllItemsImages": [f"/{ROOT}/ItemPictures/Picture {i:02d}" for i in ids],
        "Particle": f"/{ROOT}/CoinBurst",
        "Particle2": f"/{ROOT}/CoinBurst 2",
        "SellButtons": [_entry_path(COUNTER_PANEL, i) + "/Sell" for i in ids],
        "ItemsScriptOnline": [_entry_path(ONLINE_PANEL, i) for i in ids],
        "SellButtonsOnline": [_entry_path(ONLINE_PANEL, i) + "/Sell" for i in ids],
    }
    return obj("StoreItemManager", components=[comp("StoreItemManager", **fields)])


def _catalogue(ctx):
    items = sorted(getattr(ctx, "mission_items", None) or [], key=lambda it: it["id"])
    # The lists are indexed by id, so the ids must run 0 .. n-1 without a gap.
    assert [it["id"] for it in items] == list(range(len(items))), "item ids must run 0 .. n-1"
    return items


def templates(ctx):
    return {SOLD_EFFECT: {"root": obj(SOLD_EFFECT, components=[
        comp("ParticleSystem", duration=1.2, loop=False, playOnAwake=True, startLifetime=0.8)])}}


def objects(ctx):
    items = _catalogue(ctx)
    ctx.paths["item_store_panel"] = f"/{ROOT}/{COUNTER_PANEL}"
    ctx.paths["item_store_panel_online"] = f"/{ROOT}/{ONLINE_PANEL}"
    ctx.paths["online_sell_btn"] = f"/{ROOT}/{OPENERS}/OnlineSellBtn"
    ctx.paths["shop_sell_btn"] = f"/{ROOT}/{OPENERS}/SellBtn"
    ctx.paths["stor_enter_partical"] = "/PawnShopMarker"
    return [
        obj("ItemSellManager", components=[comp("ItemSellManager")]),
        obj("ItemPricingManager", components=[comp("ItemPricingManager")]),
        _counter_zone(ctx),
        _entrance_marker(ctx),
        _manager(items),
        _item_sprites(items),
        _canvas(ctx, items),
    ]


# Item_Collector belongs on the walking character, which the vehicles module writes; it
# is added here, once the character exists, so the character's file need not know it.
def _collector_fields(ctx):
    # Mission items sit on the default layer (or "Pickables"); a truck is found by its
    # body on the player-vehicle layer and loads into its cargo holder. The counter's
    # Sell button belongs to the counter zone, so the collector gets none of its own.
    return {"rayOrigin": "Eyes", "handSlot": "Hand", "detectionRange": 4.0,
            "pickableLayer": (1 << 0) | (1 << 15), "dropLayer": 1 << 13}


def finish(ctx, objects):
    character = next((o for o in objects if o.get("name") == "Player" and o.get("tag") == "Player"), None)
    if character is None:
        sys.exit("make_gameplay: the shop's item collector needs the walking character /Player, which is not there")
    fields = _collector_fields(ctx)
    for key, field in (("collect_btn", "collectButton"), ("drop_btn", "dropButton"),
                       ("collect_popup_text", "collectPopupText"), ("collect_popup_bg", "collectPopupTextBG")):
        if ctx.paths.get(key):
            fields[field] = ctx.paths[key]
    character.setdefault("components", []).append(comp("Item_Collector", **fields))
    # The collect message fades in, and out again when the collector plays its outro.
    background = _find(objects, ctx.paths["collect_popup_bg"])
    background.setdefault("components", []).append(comp("UiAnimation", effect="Fade", playIntroOnEnable=True))
    _wire_controller(ctx, objects)
    # The look-ahead ray starts at eye height and looks down at the ground ahead: a level
    # ray passes over every item, which stand lower than a person's eyes.
    character.setdefault("children", []).extend([obj("Eyes", position=[0, 1.2, 0.2], rotation=[30, 0, 0]),
                                                 obj("Hand", position=[0.0, 1.0, 0.45]), _aim_marker()])
    ctx.aim_path = "/Player/AimToObjects"


def _find(objects, path):
    """The object at absolute `path` among the scene's objects."""
    level, found = objects, None
    for name in path.strip("/").split("/"):
        found = next((o for o in level if o.get("name") == name), None)
        if found is None:
            sys.exit(f"make_gameplay: the shop wires into {path}, which is not in the scene")
        level = found.get("children", [])
    return found


def _aim_marker():
    """The on-foot pointer (the controller's `AimToObjects`): a small glowing disc where the
    look-ahead ray comes down, 2.08 m ahead of the eyes (1.2 m up, 30 degrees down), so
    the player sees what Collect would take. It floats a little, so a sidewalk's kerb
    height does not swallow it."""
    return obj("AimToObjects", position=[0, 0.2, 2.28], scale=[0.45, 0.02, 0.45], layer="Ignore Raycast",
               components=[mesh(primitive="Cylinder", color="#F2C14E", emission=[0.6, 0.45, 0.1, 1.0],
                                castShadows=False)])


def _wire_controller(ctx, objects):
    """Opening the counter panel also hides the walking HUD and reports the button, once
    the HUD module has published where the controller and that HUD are."""
    from gameplay import hud
    controller, tps = hud.PATHS["controller"], hud.PATHS["tps_canvas"]
    canvas = next(o for o in objects if o.get("name") == ROOT)
    openers = next(ch for ch in canvas["children"] if ch["name"] == OPENERS)
    sell = next(ch for ch in openers["children"] if ch["name"] == "SellBtn")
    clicks = sell["components"][2]["fields"]["onClick"]
    clicks.append(_bind(controller, "OV_GameController.SellStoreOpenBtn"))
    if tps:
        clicks.append(_bind(tps, "GameObject.SetActive", False))
