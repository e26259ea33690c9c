"""Places with no look of their own that the game moves things to: spawn points, the
levels and their spawns, the completion places, respawn positions, and the boost zones
(which do show: a glowing strip on the road)."""
from gameplay.build import comp, mesh, obj


def _place(name, p, children=None):
    return obj(name, position=p["position"], rotation=[0, p["yaw"], 0], children=children)


def spawn_points(ctx):
    places = [_place("Player", ctx.player_spawn), _place("Truck", ctx.truck_spawn)]
    places += [_place(f"Vehicle {i + 1}", p) for i, p in enumerate(ctx.vehicle_spawns)]
    places += [_place(f"OpenWorld {i + 1}", p) for i, p in enumerate(ctx.open_world_spawns)]
    places += [_place("Helicopter", ctx.helicopter_spawn), _place("Motorbike", ctx.motorbike_spawn),
               _place("Hoverboard", ctx.hoverboard_spawn)]
    return obj("SpawnPoints", children=places)


def levels(ctx):
    # A level's own content hangs under its object; the controller keeps the current
    # level's object and destroys the others, so nothing shared may live here.
    return obj("Levels", children=[obj(f"Level {i + 1}", children=[_place("Spawn", lv["spawn"])])
                                   for i, lv in enumerate(ctx.levels)])


def completion_places(ctx):
    tps = [_place(f"Tps {i + 1}", c["tps"]) for i, c in enumerate(ctx.completion_places)]
    veh = [_place(f"Vehicle {i + 1}", c["vehicle"]) for i, c in enumerate(ctx.completion_places)]
    return obj("CompletionPlaces", children=tps + veh)


def respawn_positions(ctx):
    return obj("RespawnPositions", children=[_place(f"Respawn {i + 1}", p)
                                             for i, p in enumerate(ctx.respawn_positions)])


def boost_zones(ctx):
    zones = []
    for i, p in enumerate(ctx.boost_zones):
        components = [comp("BoxCollider", size=[4.5, 3, 14], center=[0, 1.5, 0], isTrigger=True)]
        boost = comp("AutoBoost", Boostime=3.0)
        if boost:
            components.append(boost)
        zones.append(obj(f"Boost {i + 1}", position=p["position"], rotation=[0, p["yaw"], 0], components=components,
                         children=[obj("Strip", position=[0, 0.03, 0], scale=[3.2, 1, 12],
                                       components=[mesh(primitive="Plane", color="#20C8FF", emission="#1090C0",
                                                        pattern="Arrows", textureScale=[1, 4],
                                                        castShadows=False)])]))
    return obj("BoostZones", children=zones)


def objects(ctx):
    return [spawn_points(ctx), levels(ctx), completion_places(ctx), respawn_positions(ctx), boost_zones(ctx)]
