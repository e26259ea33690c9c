"""The town of the gameplay scene: everything static under "Environment", plus the sky,
the sun and the traffic. Root names and the places inside are listed in layout.py."""
import random

from gameplay import town_markers, town_places, town_roads
from gameplay.build import TRAFFIC_BLOCKERS, TRAFFIC_OBSTACLES, comp, obj

TRAFFIC_CARS = 18


def environment(ctx):
    rng = random.Random(23)  # the same town on every run of the generator
    nav = comp("NavMeshSurface", cellSize=0.4, cellHeight=0.2, agentRadius=0.4, tileSize=96, buildOnStart=True)
    children = town_roads.objects(rng)
    children.append(town_places.blocks(ctx, rng))
    children.append(obj("Garages", children=[town_places.garage(i, g) for i, g in enumerate(ctx.garages)]))
    children.append(town_places.pawn_shop(ctx.pawn_shop))
    children.append(town_places.parking_lot(ctx))
    children.append(town_places.house(ctx))
    park = town_places.park_and_lake(ctx, rng)
    # The lake is its own named place (the water volume and the shore spawn); the park
    # around it keeps the lawn and trees.
    lake_parts = [c for c in park["children"] if c["name"] in ("Water", "ShoreSpawn", "Shore", "Pier")]
    park["children"] = [c for c in park["children"] if c not in lake_parts]
    children.append(park)
    children.append(obj("Lake", children=lake_parts))
    children += town_markers.objects(ctx)
    # One navigation surface over the whole town: its sources are the sidewalks, the
    # crossings, the lots people may cross, the shop floor and the park lawn.
    return obj("Environment", components=[nav], children=children)


def sky():
    return obj("Sky", components=[comp("RenderEnvironment", settings={
        "fog": True, "fogStartDistance": 120, "fogEndDistance": 420, "fogColor": "#B8CAD8",
        "ambientSkyColor": "#8C99AA", "ambientGroundColor": "#4A4638"})])


def sun():
    return obj("Sun", rotation=[50, -35, 0], components=[comp("Light", shadows="Soft", intensity=1.1)])


def traffic(ctx):
    return obj("Traffic", components=[comp("TrafficSpawner", roadNetwork=ctx.paths["roads"], maxCars=TRAFFIC_CARS,
                                           spawnRadius=130, despawnRadius=170, minSpawnDistance=35,
                                           carLayer="TrafficVehicle", blockingLayers=list(TRAFFIC_BLOCKERS),
                                           obstacleLayers=list(TRAFFIC_OBSTACLES), plainCarModel="Car")])


def objects(ctx):
    # Modules that come later hand the town their traffic car templates and the camera
    # the traffic gathers round through these two (see finish()).
    ctx.traffic_car_templates = getattr(ctx, "traffic_car_templates", [])
    ctx.traffic_camera = getattr(ctx, "traffic_camera", None)
    ctx.defeat_panel = getattr(ctx, "defeat_panel", None)
    return [environment(ctx), sky(), sun(), traffic(ctx)]


def finish(ctx, objects):
    """Runs after every module: wires what the later modules provided into the town."""
    for o in objects:
        if o.get("name") == "Traffic":
            fields = o["components"][0]["fields"]
            if ctx.traffic_car_templates:
                fields["carTemplates"] = list(ctx.traffic_car_templates)
            if ctx.traffic_camera:
                fields["mainCamera"] = ctx.traffic_camera
        if o.get("name") == "Environment" and getattr(ctx, "defeat_panel", None):
            lake = next(c for c in o["children"] if c["name"] == "Lake")
            water = next(c for c in lake["children"] if c["name"] == "Water")
            for c in water["components"]:
                if c["type"] == "waterFail":
                    c["fields"]["Defeat_panel"] = ctx.defeat_panel
