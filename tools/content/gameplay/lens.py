"""Whether somebody stands at the lens of a camera: a figure a couple of metres in front
of a camera fills a third of the picture with a back or a shoulder, and a camera inside
a figure shows its insides. The auction's cameras glide from spot to spot, so the check
runs along every glide the auction makes as well as at the spots themselves.

Poses are (position, rotation) with the rotation [pitch, yaw, 0] in degrees, as the
scene writes it (yaw about +Y, then pitch about the turned +X, +Z forward). A figure is a standing person: a vertical
line from the ground to the top of the head at (x, z); a box is (centre, half sizes)."""
import math

# The game's perspective cameras: 60 degrees high, drawn on a 16:9 screen.
HALF_HEIGHT = math.tan(math.radians(30.0))
HALF_WIDTH = HALF_HEIGHT * 16.0 / 9.0
# Nearer than this and in the picture, a person or a vehicle stands at the lens; nearer
# than CLOSE in any direction, the camera is inside them.
AT_LENS = 2.3
CLOSE = 0.9
# A glide passes in a moment: only nearer than this does a body on the way count.
AT_LENS_GLIDING = 1.6
HEAD = 1.75
SHOULDERS = 0.25  # half the width of a person


def _quat(pitch, yaw):
    """fromEuler(pitch, yaw, 0): a turn about Y after one about X (q = qy * qx)."""
    p, y = math.radians(pitch) / 2, math.radians(yaw) / 2
    qx = (math.cos(p), math.sin(p), 0.0, 0.0)
    qy = (math.cos(y), 0.0, math.sin(y), 0.0)
    return _mul(qy, qx)


def _mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz, aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw)


def _rotate(q, v):
    w, x, y, z = q
    p = _mul(_mul(q, (0.0, v[0], v[1], v[2])), (w, -x, -y, -z))
    return p[1:]


def _slerp(a, b, t):
    d = sum(a[i] * b[i] for i in range(4))
    if d < 0:
        b, d = tuple(-c for c in b), -d
    if d > 0.9995:
        q = tuple(a[i] + (b[i] - a[i]) * t for i in range(4))
    else:
        th = math.acos(d)
        s = math.sin(th)
        q = tuple((math.sin((1 - t) * th) * a[i] + math.sin(t * th) * b[i]) / s for i in range(4))
    n = math.sqrt(sum(c * c for c in q))
    return tuple(c / n for c in q)


def _points(figures, boxes):
    """Sample points of every figure and box, each with the name it belongs to."""
    out = []
    for name, (x, z) in figures:
        out += [(name, (x + dx, y, z + dz)) for y in (0.2, 0.6, 1.0, 1.4, HEAD)
                for dx, dz in ((0, 0), (SHOULDERS, 0), (-SHOULDERS, 0), (0, SHOULDERS), (0, -SHOULDERS))]
    for name, (centre, half) in boxes:
        steps = [-1.0, -0.5, 0.0, 0.5, 1.0]
        out += [(name, (centre[0] + i * half[0], centre[1] + j * half[1], centre[2] + k * half[2]))
                for i in steps for j in steps for k in steps]
    return out


def _problems_at(position, q, points, ignore, at_lens=AT_LENS):
    forward, right, up = _rotate(q, (0, 0, 1)), _rotate(q, (1, 0, 0)), _rotate(q, (0, 1, 0))
    found = set()
    for name, p in points:
        if name in ignore:
            continue
        d = [p[i] - position[i] for i in range(3)]
        if math.sqrt(sum(c * c for c in d)) < CLOSE:
            found.add(name)
            continue
        z = sum(d[i] * forward[i] for i in range(3))
        if z <= 0.05 or z >= at_lens:
            continue
        x = sum(d[i] * right[i] for i in range(3))
        y = sum(d[i] * up[i] for i in range(3))
        if abs(x) <= z * HALF_WIDTH and abs(y) <= z * HALF_HEIGHT:
            found.add(name)
    return found


def problems(spots, glides, figures, boxes=()):
    """What stands at a lens: spots maps a name to (pose, names of the figures it frames,
    which may be as near as they like); glides lists (from, to) spot names. Returns sorted
    "camera: figure" lines, the glides as "from > to"."""
    points = _points(figures, boxes)
    out = set()
    for name, ((position, rotation), framed) in spots.items():
        for who in _problems_at(position, _quat(rotation[0], rotation[1]), points, set(framed)):
            out.add(f"{name}: {who}")
    for a, b in glides:
        (pa, ra), framed_a = spots[a]
        (pb, rb), framed_b = spots[b]
        qa, qb = _quat(ra[0], ra[1]), _quat(rb[0], rb[1])
        ignore = set(framed_a) | set(framed_b)
        for k in range(1, 20):
            t = k / 20.0
            position = [pa[i] + (pb[i] - pa[i]) * t for i in range(3)]
            for who in _problems_at(position, _slerp(qa, qb, t), points, ignore, AT_LENS_GLIDING):
                out.add(f"{a} > {b}: {who}")
    return sorted(out)
