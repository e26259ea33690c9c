"""The generator's place checks: walls and buildings on a place are reported, a vehicle
parked on the place meant for it is not, and one parked half across a place still is;
a place a vehicle is driven off from needs room in front of its nose."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "content"))

from gameplay import checks  # noqa: E402


def box(size, center=(0, 0, 0), trigger=False):
    return {"type": "BoxCollider", "fields": {"size": list(size), "center": list(center), "isTrigger": trigger}}


CAR = {"root": {"name": "Car", "tag": "PlayerVehicle",
                "components": [{"type": "VehicleController"}, box((2.0, 1.2, 4.3))],
                "children": [{"name": "EnterZone", "components": [box((4, 3, 6), trigger=True)]}]}}
# A prop that rolls about but is no vehicle: still in the way.
CRATE = {"root": {"name": "Crate", "components": [{"type": "Rigidbody"}, box((1.5, 1.5, 1.5))]}}


def scene(places, *others):
    spawns = [{"name": n, "position": [x, 0, z], "rotation": [0, yaw, 0]} for n, x, z, *turn in places
              for yaw in [turn[0] if turn else 0]]
    return [{"name": "Environment", "children": [{"name": "SpawnPoints", "children": spawns}]}] + list(others)


class BlockedPlaces(unittest.TestCase):
    def test_cases(self):
        templates = {"Car": CAR, "Crate": CRATE}
        wall = {"name": "Wall", "position": [0, 1, 20], "components": [box((10, 2, 1))]}
        cases = [
            ("a vehicle on its own place", [{"template": "Car", "name": "Mine", "position": [0, 0.9, 0]}], []),
            ("a vehicle parked half across the place",
             [{"template": "Car", "name": "Astray", "position": [2.0, 0.9, 0]}], [("Vehicle 1", "/Astray")]),
            ("a crate dropped on the place", [{"template": "Crate", "name": "Box", "position": [0, 0.5, 0]}],
             [("Vehicle 1", "/Box")]),
            ("a vehicle as a plain object", [dict(CAR["root"], name="Plain", position=[0, 0.9, 0])], []),
            ("a wall on the place", [dict(wall, position=[0, 1, 0])], [("Vehicle 1", "/Wall")]),
            ("a wall elsewhere", [wall], []),
        ]
        for name, others, expected in cases:
            with self.subTest(name):
                found = checks.blocked_places(scene([("Vehicle 1", 0, 0), ("Vehicle 2", 20, 0)], *others), templates)
                got = [(p.rsplit("/", 1)[1], s) for p, s in found]
                self.assertEqual(got, expected)

    def test_without_templates_placed_copies_are_not_looked_into(self):
        found = checks.blocked_places(scene([("Vehicle 1", 0, 0)],
                                            {"template": "Crate", "name": "Box", "position": [0, 0.5, 0]}))
        self.assertEqual(found, [])


class RoomAhead(unittest.TestCase):
    def test_cases(self):
        templates = {"Car": CAR}
        nose = checks.VEHICLE[1] / 2

        def wall(x, z, size=(6, 2, 0.5)):
            return {"name": "Wall", "position": [x, 1, z], "components": [box(size)]}

        cases = [
            ("open road", ("Truck", 0, 0), [], []),
            ("a wall just ahead", ("Truck", 0, 0), [wall(0, nose + 5)], ["/Wall"]),
            ("a wall past the room", ("Truck", 0, 0), [wall(0, nose + checks.ROOM_AHEAD + 1)], []),
            ("a wall behind", ("Truck", 0, 0), [wall(0, -nose - 3)], []),
            ("a wall off to the side", ("Truck", 0, 0), [wall(8, nose + 5)], []),
            ("a car parked ahead", ("Truck", 0, 0),
             [{"template": "Car", "name": "Parked", "position": [0, 0.9, nose + 6]}], ["/Parked"]),
            ("its own vehicle on the place", ("Truck", 0, 0),
             [{"template": "Car", "name": "Own", "position": [0, 0.9, 0]}], []),
            ("turned east, a wall to the east", ("Truck", 0, 0, 90), [wall(nose + 5, 0, (0.5, 2, 6))], ["/Wall"]),
            ("turned east, a wall to the north", ("Truck", 0, 0, 90), [wall(0, nose + 5)], []),
            ("a parking row is not driven straight off", ("Vehicle 2", 0, 0), [wall(0, nose + 5)], []),
        ]
        for name, place, others, expected in cases:
            with self.subTest(name):
                found = checks.no_room_ahead(scene([place], *others), templates)
                self.assertEqual([s for _, s in found], expected)


if __name__ == "__main__":
    unittest.main()
