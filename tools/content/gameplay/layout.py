"""Where things are in the town. Every module reads its places from here so the garages,
the pawn shop, the parking spots and the spawn places agree across the scene and the
mission templates. The town module owns these numbers; others only read them.
Positions are [x, y, z] metres, +Y up, +Z north, +X east; yaw in degrees about +Y
(yaw 0 faces north, 90 east, 180 south, 270 west).

The town is a grid of streets 50 m apart, from -150 to 150 on both axes: streets run
north-south at x = -150, -100, ... 150, avenues run east-west at z = -150 ... 150. A
block is the 50 m square between four of them; its lot (inside the sidewalks) is the
34 m square around the block's centre. The lake fills the four north-east blocks, whose
inner roads are left out.

Root objects the town module writes (names are stable; other modules may refer to them
with absolute paths such as "/Environment/Garages/Garage 03/Door"):

    Environment        the whole static town (the controller's `Environment`); its
                       NavMeshSurface builds the pedestrians' mesh from the walkable
                       sidewalks, crossings, lots, shop floor and park lawn
      Ground, Roads (RoadNetwork, junctions, crossings), Props (lamps, lights, hydrants),
      Outskirts (trees), Blocks/Block X-Z (Pavement and buildings), Park (lawn, trees)
      Garages/Garage 01 .. Garage 15   each with Door (Animator + DoorMotion "OpenOne"),
                                       Forecourt (the place in front of the door)
      PawnShop         building with Door, Counter, Entrance, TruckPark (hidden zone tagged
                       "PawanShop")
      ParkingLot       Spot 1 .. Spot 5
      House            the player's house, Gate (Animator + DoorMotion "PlayerHouseDoor")
      Lake             Water (trigger volume on the "Water" layer, with waterFail), Shore,
                       Pier, ShoreSpawn
      BoostZones       Boost 1 .. Boost n (trigger strips on the road, with AutoBoost)
      RespawnPositions Respawn 1 .. Respawn n
      CompletionPlaces Tps 1 .. Tps 6, Vehicle 1 .. Vehicle 6 (index-paired)
      SpawnPoints      Player (on foot), Truck, Vehicle 1 .. 8 (player list order), OpenWorld 1 .. 5,
                       Helicopter, Motorbike, Hoverboard
      Levels           Level 1 .. Level 6 (each level's LevelObject) with Spawn inside
    Sky                RenderEnvironment (fog and ambient light)
    Sun                the directional light
    Traffic            TrafficSpawner (the controller's `TrafficSpawner`)

`paths` below gives the absolute path of each of these for other modules, and
`level_records()` the controller's `levels` list ready to write into the scene.

What later modules hand back to the town through ctx (read in town.finish, after every
module has run):
    ctx.traffic_car_templates  template names of the traffic cars (intact body child 1,
                               wreck child 2) for the spawner's `carTemplates`
    ctx.traffic_camera         path of the camera the traffic gathers round at start
                               (the on-foot camera the HUD starts with)
    ctx.defeat_panel           path of the panel the lake's water shows (`Defeat_panel`)
"""

BLOCK = 50.0          # street centre to street centre
GRID = 6              # blocks along each side
HALF = BLOCK * GRID / 2  # 150: outermost street
ROAD = 10.0           # carriageway width (two lanes)
SIDEWALK = 3.0
LOT = BLOCK / 2 - ROAD / 2 - SIDEWALK  # 17: half side of a block's lot
KERB = 0.15           # sidewalk height


def street(i):
    """Centre coordinate of street (or avenue) i, 0 .. GRID."""
    return -HALF + i * BLOCK


def block_centre(bx, bz):
    return [-HALF + (bx + 0.5) * BLOCK, 0.0, -HALF + (bz + 0.5) * BLOCK]


# Which side of its block a garage's door faces, as the yaw of the garage.
_SIDE_YAW = {"S": 180.0, "N": 0.0, "E": 90.0, "W": 270.0}
_SIDE_DIR = {"S": (0.0, -1.0), "N": (0.0, 1.0), "E": (1.0, 0.0), "W": (-1.0, 0.0)}

# Fifteen garages, one per block, spread over the town so missions send the player to
# different streets: (block x, block z, side facing the street, quadrant offset along the
# street: -1 or +1).
_GARAGE_BLOCKS = [
    (0, 0, "S", -1), (2, 0, "S", 1), (4, 0, "S", -1), (5, 1, "E", 1), (1, 1, "N", 1),
    (3, 1, "W", -1), (0, 2, "W", 1), (2, 2, "E", -1), (5, 3, "E", -1), (1, 3, "S", 1),
    (3, 4, "W", 1), (0, 3, "N", -1), (2, 4, "N", 1), (1, 5, "N", -1), (3, 5, "E", 1),
]

GARAGE_SIZE = [6.0, 3.6, 8.0]   # width, height, depth
FORECOURT = 9.0                 # apron between the lot edge and the door


def _garage(bx, bz, side, along):
    cx, _, cz = block_centre(bx, bz)
    dx, dz = _SIDE_DIR[side]
    depth_centre = LOT - FORECOURT - GARAGE_SIZE[2] / 2  # from the block centre to the garage centre
    door = LOT - FORECOURT
    offset = along * LOT / 2
    if dx == 0.0:
        pos = [cx + offset, 0.0, cz + dz * depth_centre]
        door_pos = [cx + offset, 0.0, cz + dz * door]
        fore = [cx + offset, 0.0, cz + dz * (LOT - FORECOURT / 2)]
        road = [cx + offset, 0.0, cz + dz * (BLOCK / 2 - ROAD / 4)]
    else:
        pos = [cx + dx * depth_centre, 0.0, cz + offset]
        door_pos = [cx + dx * door, 0.0, cz + offset]
        fore = [cx + dx * (LOT - FORECOURT / 2), 0.0, cz + offset]
        road = [cx + dx * (BLOCK / 2 - ROAD / 4), 0.0, cz + offset]
    return {"block": (bx, bz), "side": side, "position": pos, "yaw": _SIDE_YAW[side],
            "door": door_pos, "forecourt": fore, "road": road}


class Layout:
    def __init__(self):
        self.block = BLOCK
        self.grid = GRID
        self.half = HALF
        self.road_width = ROAD

        # Garages: "position" is the centre of the floor, "yaw" the way the door faces,
        # "door" the middle of the doorway on the ground, "forecourt" the middle of the
        # apron in front of it (where a truck stops for an auction), "road" the near lane
        # of the street in front.
        self.garages = [_garage(*g) for g in _GARAGE_BLOCKS]

        # Pawn shop in block (3, 2), its door facing south onto the avenue at z = -50; "counter" is where the shopkeeper stands inside, "entrance"
        # the sidewalk in front of the door, "truck_park" where the truck stops.
        sx, _, sz = block_centre(3, 2)
        self.pawn_shop = {"position": [sx, 0.0, sz - 4.0], "yaw": 180.0, "size": [14.0, 5.0, 12.0],
                          "door": [sx, 0.0, sz - 10.0], "counter": [sx, 0.0, sz - 1.0],
                          "entrance": [sx, 0.0, sz - 13.5], "truck_park": [sx + 9.0, 0.0, sz - 13.0],
                          "block": (3, 2)}

        # A parking lot in block (4, 2) for the vehicle missions: five bays side by side,
        # noses to the north, entered from the avenue at z = -50.
        px, _, pz = block_centre(4, 2)
        self.parking_lot = {"position": [px, 0.0, pz], "size": [30.0, 30.0], "block": (4, 2)}
        self.parking_spots = [{"position": [px - 12.0 + 6.0 * i, 0.0, pz + 6.0], "yaw": 0.0} for i in range(5)]

        # The player's house in the north-west block; its guarded gate opens onto the
        # avenue at z = 100.
        hx, _, hz = block_centre(0, 5)
        self.house = {"position": [hx, 0.0, hz + 6.0], "yaw": 180.0, "gate": [hx, 0.0, hz - LOT],
                      "guard": [hx + 4.0, 0.0, hz - LOT + 1.5], "yard": [hx, 0.0, hz - 6.0], "block": (0, 5)}

        # The lake in the park of the four north-east blocks.
        self.lake = {"position": [100.0, 0.0, 100.0], "size": [64.0, 48.0], "depth": 3.0,
                     "shore": [100.0, 0.0, 67.0]}
        self.park_blocks = [(4, 4), (5, 4), (4, 5), (5, 5)]

        # Where the player starts: on foot on the sidewalk outside the house gate, looking
        # east along it (the follow camera stays on the sidewalk behind). The player
        # vehicles (the selection list's order) stand in a row in the house yard, noses to
        # the gate; the mission truck (entry 0), which a mission starts in wherever it
        # is, waits across the avenue from the player in the eastbound lane, facing east
        # with the open road ahead, so the first press of the throttle drives off.
        walk = 100.0 + ROAD / 2 + SIDEWALK / 2
        self.player_spawn = {"position": [hx - 7.0, 0.0, walk], "yaw": 90.0}
        self.truck_spawn = {"position": [hx - 9.0, 0.0, 100.0 - ROAD / 4], "yaw": 90.0}
        self.vehicle_spawns = [self.truck_spawn] + [
            {"position": [hx - 14.5 + 4.2 * i, 0.0, hz - 6.0], "yaw": 180.0} for i in range(1, 8)]
        # Free-roam vehicles wait on the park's south lawn.
        self.open_world_spawns = [{"position": [62.0 + 12.0 * i, 0.0, 66.0], "yaw": 180.0} for i in range(5)]
        self.helicopter_spawn = {"position": [128.0, 0.0, 64.0], "yaw": 270.0}
        self.motorbike_spawn = {"position": [hx + 14.0, 0.0, walk], "yaw": 90.0}
        self.hoverboard_spawn = {"position": [hx + 9.0, 0.0, walk], "yaw": 90.0}

        # Six index-paired places a completed level puts the character and the truck at:
        # in front of the pawn shop and at the house, the truck on the road beside the
        # character.
        tps = [[sx - 5.0, 0.0, sz - 14.0], [sx + 5.0, 0.0, sz - 14.0], [hx - 6.0, 0.0, hz - LOT - 1.5],
               [hx + 6.0, 0.0, hz - LOT - 1.5], [-25.0, 0.0, -6.5], [25.0, 0.0, 43.5]]
        veh = [[sx - 5.0, 0.0, sz - 22.5], [sx + 5.0, 0.0, sz - 22.5], [hx - 6.0, 0.0, 100.0 - ROAD / 4],
               [hx + 6.0, 0.0, 100.0 - ROAD / 4], [-25.0, 0.0, -ROAD / 4], [25.0, 0.0, 50.0 - ROAD / 4]]
        yaws = [270.0, 270.0, 90.0, 90.0, 90.0, 90.0]  # keeping to the right-hand lane
        self.completion_places = [{"tps": {"position": t, "yaw": y}, "vehicle": {"position": v, "yaw": y}}
                                  for t, v, y in zip(tps, veh, yaws)]

        # Places a vehicle that fell in the water comes back to: the lake shore roads
        # and a few street corners.
        self.respawn_positions = [
            {"position": [75.0, 0.0, 50.0 - ROAD / 4], "yaw": 90.0},
            {"position": [125.0, 0.0, 50.0 - ROAD / 4], "yaw": 90.0},
            {"position": [50.0 + ROAD / 4, 0.0, 125.0], "yaw": 0.0},
            {"position": [150.0 - ROAD / 4, 0.0, 75.0], "yaw": 180.0},
            {"position": [0.0 + ROAD / 4, 0.0, 25.0], "yaw": 0.0},
            {"position": [-75.0, 0.0, -50.0 + ROAD / 4], "yaw": 270.0},
        ]

        # Boost zones: long straights where a 3 s boost is safe.
        self.boost_zones = [
            {"position": [-125.0, 0.0, -150.0 + ROAD / 4], "yaw": 90.0},
            {"position": [0.0 + ROAD / 4, 0.0, -75.0], "yaw": 0.0},
            {"position": [75.0, 0.0, 0.0 - ROAD / 4], "yaw": 270.0},
            {"position": [150.0 - ROAD / 4, 0.0, -25.0], "yaw": 180.0},
        ]

        # Six levels: each one's spawn point (where the chosen player vehicle starts, with
        # room ahead to drive off), objective, countdown and reward. The first is the
        # mission truck's own place in the avenue (a vehicle chosen instead trades places
        # with it); the second is west of the pawn shop's door, clear of the completion
        # places there.
        spawns = [
            self.truck_spawn,
            {"position": [sx - 13.0, 0.0, sz - 14.0], "yaw": 90.0},
            {"position": [px - 8.0, 0.0, pz - 8.0], "yaw": 270.0},
            {"position": [px + 8.0, 0.0, pz - 8.0], "yaw": 270.0},
            {"position": [100.0, 0.0, 70.5], "yaw": 90.0},
            {"position": [139.0, 0.0, 100.0], "yaw": 0.0},
        ]
        texts = [
            ("WELCOME TO GAVEL TOWN! WAIT FOR THE AUCTION HOUSE TO CALL.", False, 10, 0, 500, 5),
            ("THE PAWN SHOP PAYS CASH. WIN AN AUCTION AND SELL EVERY ITEM!", True, 10, 0, 800, 8),
            ("", True, 9, 0, 1000, 10),
            ("BID WISELY: THE BEST GARAGES GO FAST.", True, 8, 30, 1200, 12),
            ("", True, 8, 0, 1500, 15),
            ("THE LAST GARAGE OF THE DAY. MAKE IT COUNT!", True, 7, 0, 2000, 20),
        ]
        self.levels = [{"spawn": sp, "objective": t, "timed": timed, "minutes": m, "seconds": s_,
                        "rewarded": True, "coins": c, "gems": g}
                       for sp, (t, timed, m, s_, c, g) in zip(spawns, texts)]

        env = "/Environment"
        self.paths = {
            "environment": env,
            "roads": env + "/Roads",
            "garages": [f"{env}/Garages/Garage {i + 1:02d}" for i in range(15)],
            "garage_doors": [f"{env}/Garages/Garage {i + 1:02d}/Door" for i in range(15)],
            "pawn_shop": env + "/PawnShop",
            "pawn_shop_door": env + "/PawnShop/Door",
            "pawn_shop_counter": env + "/PawnShop/Counter",
            "pawn_shop_entrance": env + "/PawnShop/Entrance",
            "pawn_shop_truck_park": env + "/PawnShop/TruckPark",
            "parking_spots": [f"{env}/ParkingLot/Spot {i + 1}" for i in range(5)],
            "house": env + "/House",
            "house_gate": env + "/House/Gate",
            "lake": env + "/Lake",
            "lake_water": env + "/Lake/Water",
            "lake_shore_spawn": env + "/Lake/ShoreSpawn",
            "boost_zones": [f"{env}/BoostZones/Boost {i + 1}" for i in range(len(self.boost_zones))],
            "respawn_positions": [f"{env}/RespawnPositions/Respawn {i + 1}" for i in range(len(self.respawn_positions))],
            "completion_tps": [f"{env}/CompletionPlaces/Tps {i + 1}" for i in range(6)],
            "completion_vehicle": [f"{env}/CompletionPlaces/Vehicle {i + 1}" for i in range(6)],
            "spawn_player": env + "/SpawnPoints/Player",
            "spawn_truck": env + "/SpawnPoints/Truck",
            "spawn_vehicles": [f"{env}/SpawnPoints/Vehicle {i + 1}" for i in range(len(self.vehicle_spawns))],
            "spawn_open_world": [f"{env}/SpawnPoints/OpenWorld {i + 1}" for i in range(len(self.open_world_spawns))],
            "spawn_helicopter": env + "/SpawnPoints/Helicopter",
            "spawn_motorbike": env + "/SpawnPoints/Motorbike",
            "spawn_hoverboard": env + "/SpawnPoints/Hoverboard",
            "levels": [f"{env}/Levels/Level {i + 1}" for i in range(len(self.levels))],
            "level_spawns": [f"{env}/Levels/Level {i + 1}/Spawn" for i in range(len(self.levels))],
            "traffic": "/Traffic",
            "sun": "/Sun",
        }

    def level_records(self):
        """The controller's `levels` list as scene values (Level_Data records)."""
        return [{"LevelObject": self.paths["levels"][i], "SpawnPoint": self.paths["level_spawns"][i],
                 "Objectives": lv["objective"], "isTimeBased": lv["timed"], "Minutes": lv["minutes"],
                 "Seconds": lv["seconds"], "isRewardBase": lv["rewarded"], "coinReward": lv["coins"],
                 "gemReward": lv["gems"]}
                for i, lv in enumerate(self.levels)]
