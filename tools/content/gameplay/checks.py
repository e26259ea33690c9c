"""Sanity checks on the finished scene document, run by the generator before it writes:
a spawn or completion place inside a wall or a building would drop the player into a
collider at run time, which no scenario notices until someone happens to play there.

Only yaw rotations in steps of 90 degrees are understood (all the town uses); an object
turned otherwise is skipped with its subtree, so the check errs towards silence."""
import math

# Footprints (width across, length along the heading) that must be free of solids.
CHARACTER = (0.8, 0.8)
VEHICLE = (2.8, 6.5)
HELICOPTER = (6.0, 10.0)

# Place groups under /Environment: (parent path, footprint for each child, or a function
# of the child's name).
_PLACES = [
    ("SpawnPoints", lambda n: CHARACTER if n in ("Player", "Motorbike", "Hoverboard")
     else HELICOPTER if n == "Helicopter" else VEHICLE),
    ("CompletionPlaces", lambda n: CHARACTER if n.startswith("Tps") else VEHICLE),
    ("RespawnPositions", lambda n: VEHICLE),
]


class Frame:
    """An object's world placement as origin + matrix (rotation times scale)."""

    def __init__(self, position=(0.0, 0.0, 0.0), matrix=((1, 0, 0), (0, 1, 0), (0, 0, 1))):
        self.position = position
        self.matrix = matrix

    def vector(self, v):
        return tuple(sum(self.matrix[r][c] * v[c] for c in range(3)) for r in range(3))

    def point(self, local):
        d = self.vector(local)
        return tuple(self.position[i] + d[i] for i in range(3))

    def extent(self, half):
        return tuple(sum(abs(self.matrix[r][c]) * half[c] for c in range(3)) for r in range(3))

    def child(self, o):
        rot = o.get("rotation", [0, 0, 0])
        if rot[0] or rot[2] or (rot[1] % 90):
            return None
        a = math.radians(rot[1])
        c, s_ = round(math.cos(a)), round(math.sin(a))
        # Yaw +90 takes +Z to +X.
        turn = ((c, 0, s_), (0, 1, 0), (-s_, 0, c))
        sc = o.get("scale", [1, 1, 1])
        local = tuple(tuple(turn[r][k] * sc[k] for k in range(3)) for r in range(3))
        m = tuple(tuple(sum(self.matrix[r][j] * local[j][k] for j in range(3)) for k in range(3)) for r in range(3))
        return Frame(self.point(o.get("position", [0, 0, 0])), m)


# What makes an object a vehicle: it is meant to be parked on a spawn place, so its own
# body there is no obstacle (a vehicle parked on another's place still is).
VEHICLE_TAGS = {"PlayerVehicle", "Helicopter", "MotorCycle", "HoverdBoard"}
VEHICLE_TYPES = {"VehicleController", "MotorbikeController", "HelicopterController", "HoverController"}


def _is_vehicle(o):
    return o.get("tag") in VEHICLE_TAGS and any(c.get("type") in VEHICLE_TYPES for c in o.get("components", []))


def solids(objects, templates=None):
    """World boxes (path, min, max, vehicle origin or None) of every shown, solid box
    collider except the ground. Placed templates are looked into when `templates` (name ->
    document) is given; the last entry is the world origin of the vehicle the box belongs to."""
    out = []

    def walk(o, frame, path, vehicle):
        if o.get("active") is False:
            return
        if "template" in o:
            root = (templates or {}).get(o["template"], {}).get("root")
            if root is None:
                return
            o = dict(root, name=o.get("name", root.get("name")))
        if vehicle is None and _is_vehicle(o):
            vehicle = frame.position
        for c in o.get("components", []):
            f = c.get("fields", {})
            if c["type"] != "BoxCollider" or f.get("isTrigger") or o.get("tag") == "Ground":
                continue
            size = f.get("size", [1, 1, 1])
            centre = frame.point(f.get("center", [0, 0, 0]))
            half = frame.extent([v / 2 for v in size])
            out.append((path, [centre[i] - half[i] for i in range(3)], [centre[i] + half[i] for i in range(3)],
                        vehicle))
        for ch in o.get("children", []):
            sub = frame.child(ch)
            if sub is not None:
                walk(ch, sub, path + "/" + (ch.get("name") or ch.get("template", "?")), vehicle)

    for o in objects:
        if "template" in o and templates is None:
            continue
        frame = Frame().child(o)
        if frame is not None:
            walk(o, frame, "/" + (o.get("name") or o.get("template", "?")), None)
    return out


def _find(objects, path):
    parts = path.strip("/").split("/")
    level = objects
    found = None
    for p in parts:
        found = next((o for o in level if o.get("name") == p), None)
        if found is None:
            return None
        level = found.get("children", [])
    return found


def blocked_places(objects, templates=None):
    """[(place path, solid path)] for every place whose footprint overlaps a solid. A
    vehicle standing on the place (its origin inside the footprint) is what the place is
    for and does not count."""
    boxes = solids(objects, templates)
    env = _find(objects, "/Environment")
    if env is None:
        return []
    groups = [(g, fp) for g, fp in _PLACES]
    levels = _find(objects, "/Environment/Levels")
    problems = []

    def test(path, place, footprint):
        x, _, z = place.get("position", [0, 0, 0])
        yaw = place.get("rotation", [0, 0, 0])[1]
        w, l = footprint
        # Footprint of the heading, as an axis-aligned box (headings off the axes get the
        # box that holds the turned footprint).
        a = math.radians(yaw)
        hx = abs(math.cos(a)) * w / 2 + abs(math.sin(a)) * l / 2
        hz = abs(math.sin(a)) * w / 2 + abs(math.cos(a)) * l / 2
        for solid_path, lo, hi, vehicle in boxes:
            if hi[1] < 0.3 or lo[1] > 2.0:  # kerbs and roofs do not block
                continue
            if vehicle is not None and abs(vehicle[0] - x) <= hx and abs(vehicle[2] - z) <= hz:
                continue
            if x + hx > lo[0] and x - hx < hi[0] and z + hz > lo[2] and z - hz < hi[2]:
                problems.append((path, solid_path))

    for group, footprint in groups:
        parent = _find(objects, "/Environment/" + group)
        for ch in (parent or {}).get("children", []):
            test(f"/Environment/{group}/{ch['name']}", ch, footprint(ch["name"]))
    for lv in (levels or {}).get("children", []):
        for ch in lv.get("children", []):
            if ch["name"] == "Spawn":
                test(f"/Environment/Levels/{lv['name']}/Spawn", ch, VEHICLE)
    return problems
