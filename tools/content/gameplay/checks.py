"""Sanity checks on the finished scene document, run by the generator before it writes:
a spawn or completion place inside a wall or a building would drop the player into a
collider at run time, which no scenario notices until someone happens to play there;
and a vehicle put down with a wall just ahead of its nose hits it on the first press of
the throttle.

Only yaw rotations in steps of 90 degrees are understood (all the town uses); an object
turned otherwise is skipped with its subtree, so the check errs towards silence."""
import math

# Footprints (width across, length along the heading) that must be free of solids.
CHARACTER = (0.8, 0.8)
VEHICLE = (2.8, 6.5)
HELICOPTER = (6.0, 10.0)

# Metres in front of a vehicle's nose that must be free where it is put down to be driven
# off: the truck is past the speed at which a knock costs health after about 5 m at full
# throttle, and this leaves the player a moment to steer.
ROOM_AHEAD = 14.0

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


def _drive_off(group, name):
    """Whether a vehicle is put down on this place to be driven straight off. The yard's
    row of player vehicles (SpawnPoints Vehicle 2 ..) is a parking row behind the house
    gate, left out: its way out is through the gate."""
    if group == "SpawnPoints":
        return name in ("Truck", "Vehicle 1") or name.startswith("OpenWorld")
    if group == "CompletionPlaces":
        return name.startswith("Vehicle")
    return group in ("RespawnPositions", "Levels")


def _places(objects):
    """(path, place, footprint, group) of every checked place."""
    env = _find(objects, "/Environment")
    if env is None:
        return
    for group, footprint in _PLACES:
        parent = _find(objects, "/Environment/" + group)
        for ch in (parent or {}).get("children", []):
            yield f"/Environment/{group}/{ch['name']}", ch, footprint(ch["name"]), group
    levels = _find(objects, "/Environment/Levels")
    for lv in (levels or {}).get("children", []):
        for ch in lv.get("children", []):
            if ch["name"] == "Spawn":
                yield f"/Environment/Levels/{lv['name']}/Spawn", ch, VEHICLE, "Levels"


def _overlaps(boxes, centre, half, standing):
    """Solid paths whose box meets the axis-aligned rectangle (centre x, z; half sizes)
    between kerb and roof height; a vehicle whose origin is in `standing` (x, z, half
    sizes) is the place's own and does not count."""
    x, z = centre
    hx, hz = half
    sx, sz, shx, shz = standing
    out = []
    for solid_path, lo, hi, vehicle in boxes:
        if hi[1] < 0.3 or lo[1] > 2.0:  # kerbs and roofs do not block
            continue
        if vehicle is not None and abs(vehicle[0] - sx) <= shx and abs(vehicle[2] - sz) <= shz:
            continue
        if x + hx > lo[0] and x - hx < hi[0] and z + hz > lo[2] and z - hz < hi[2]:
            out.append(solid_path)
    return out


def _footprint(place, footprint):
    """Centre (x, z), half sizes of the footprint's box and the heading's unit vector."""
    x, _, z = place.get("position", [0, 0, 0])
    a = math.radians(place.get("rotation", [0, 0, 0])[1])
    w, l = footprint
    # Footprint of the heading, as an axis-aligned box (headings off the axes get the box
    # that holds the turned footprint).
    hx = abs(math.cos(a)) * w / 2 + abs(math.sin(a)) * l / 2
    hz = abs(math.sin(a)) * w / 2 + abs(math.cos(a)) * l / 2
    return (x, z), (hx, hz), (math.sin(a), math.cos(a))


def no_room_ahead(objects, templates=None):
    """[(place path, solid path)] for every place a vehicle is driven off from whose
    ROOM_AHEAD metres in front of the nose, as wide as the vehicle, hold a solid."""
    boxes = solids(objects, templates)
    problems = []
    for path, place, footprint, group in _places(objects):
        if footprint != VEHICLE or not _drive_off(group, place["name"]):
            continue
        (x, z), (hx, hz), (fx, fz) = _footprint(place, footprint)
        w, l = footprint
        reach = l / 2 + ROOM_AHEAD / 2
        centre = (x + fx * reach, z + fz * reach)
        half = (abs(fz) * w / 2 + abs(fx) * ROOM_AHEAD / 2, abs(fx) * w / 2 + abs(fz) * ROOM_AHEAD / 2)
        for solid in _overlaps(boxes, centre, half, (x, z, hx, hz)):
            problems.append((path, solid))
    return problems


def blocked_places(objects, templates=None):
    """[(place path, solid path)] for every place whose footprint overlaps a solid. A
    vehicle standing on the place (its origin inside the footprint) is what the place is
    for and does not count."""
    boxes = solids(objects, templates)
    problems = []
    for path, place, footprint, _ in _places(objects):
        (x, z), half, _ = _footprint(place, footprint)
        for solid in _overlaps(boxes, (x, z), half, (x, z) + half):
            problems.append((path, solid))
    return problems
