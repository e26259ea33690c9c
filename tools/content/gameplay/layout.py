"""Where things are in the town. Every module reads its places from here so the garages,
the pawn shop, the parking spots and the spawn places agree across the scene and the
mission templates. The town module owns these numbers; others only read them.
Positions are [x, y, z] metres, +Y up, +Z north; yaw in degrees."""


class Layout:
    def __init__(self):
        # Filled in by the town's owner; the defaults keep every module runnable.
        self.block = 40.0
        self.garages = [{"position": [-80.0 + 40.0 * (i % 5), 0.0, -60.0 + 60.0 * (i // 5)], "yaw": 0.0}
                        for i in range(15)]
        self.pawn_shop = {"position": [60.0, 0.0, 60.0], "yaw": 180.0}
        self.parking_spots = [{"position": [100.0, 0.0, -100.0 + 20.0 * i], "yaw": 90.0} for i in range(5)]
        self.player_spawn = {"position": [0.0, 0.0, -20.0], "yaw": 0.0}
        self.house = {"position": [-100.0, 0.0, 100.0], "yaw": 0.0}
        self.lake = {"position": [100.0, 0.0, 100.0], "size": [60.0, 40.0]}
