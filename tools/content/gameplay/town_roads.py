"""The ground, the street grid with its road graph, the sidewalks that carry the
pedestrians' navigation mesh, the crossings, and the street furniture along them."""
import random

from gameplay.build import comp, mesh, obj
from gameplay import layout as L

ASPHALT = "#34353A"
JUNCTION = "#3A3B40"
PAVEMENT = "#A9A59C"
GRASS = "#5E8F48"


def _removed_edges():
    """Road pieces inside the lake park, as pairs of grid indices ((i, j), (i2, j2))."""
    # Street x = 100 (i = 5) between z = 50 and 150 (j = 4..6), avenue z = 100 (j = 5)
    # between x = 50 and 150 (i = 4..6).
    return {((5, 4), (5, 5)), ((5, 5), (5, 6)), ((4, 5), (5, 5)), ((5, 5), (6, 5))}


def _removed_nodes():
    return {(5, 5)}


def _nodes():
    n = L.GRID + 1
    return [(i, j) for j in range(n) for i in range(n) if (i, j) not in _removed_nodes()]


def _edges(index):
    n = L.GRID + 1
    out = []
    removed = _removed_edges()
    for j in range(n):
        for i in range(n):
            for di, dj in ((1, 0), (0, 1)):
                a, b = (i, j), (i + di, j + dj)
                if b[0] >= n or b[1] >= n or a not in index or b not in index:
                    continue
                if (a, b) in removed:
                    continue
                out.append((a, b))
    return out


def road_graph():
    """(nodes as grid indices, {grid index: node number}, edges as index pairs)."""
    nodes = _nodes()
    index = {k: n for n, k in enumerate(nodes)}
    return nodes, index, _edges(index)


def ground():
    size = 2 * L.HALF + 120
    return obj("Ground", layer="Terrian", tag="Ground",
               components=[comp("BoxCollider", size=[size, 1, size], center=[0, -0.5, 0])],
               children=[obj("Surface", scale=[size, 1, size], layer="Terrian",
                             components=[mesh(primitive="Plane", color=GRASS, castShadows=False)])])


def roads():
    nodes, index, edges = road_graph()
    children = []
    for (i, j) in nodes:
        x, z = L.street(i), L.street(j)
        children.append(obj(f"Junction {i}-{j}", position=[x, 0.01, z], scale=[L.ROAD, 1, L.ROAD], layer="Road",
                            components=[mesh(primitive="Plane", color=JUNCTION, castShadows=False)]))
    length = L.BLOCK - L.ROAD
    for (a, b) in edges:
        (i, j), (i2, j2) = a, b
        x = (L.street(i) + L.street(i2)) / 2
        z = (L.street(j) + L.street(j2)) / 2
        yaw = 90 if j == j2 else 0
        name = f"Avenue {j} {i}-{i2}" if j == j2 else f"Street {i} {j}-{j2}"
        children.append(obj(name, position=[x, 0.012, z], rotation=[0, yaw, 0], scale=[L.ROAD, 1, length],
                            layer="Road",
                            components=[mesh(primitive="Plane", color=ASPHALT, pattern="RoadLines",
                                             textureScale=[1, 4], castShadows=False)]))
    graph_nodes = [[L.street(i), 0, L.street(j)] for (i, j) in nodes]
    graph_edges = [{"from": index[a], "to": index[b], "width": L.ROAD} for (a, b) in edges]
    _add_house_driveway(graph_nodes, graph_edges)
    graph = comp("RoadNetwork", nodes=graph_nodes, edges=graph_edges)
    return obj("Roads", layer="Road", components=[graph], children=children + crossings(index, edges))


def _add_house_driveway(nodes, edges):
    """The fenced house yard joins the road graph through its gate: a node in the yard
    and one on the avenue in front of the gate, which splits the avenue's edge there.
    Without it a route from the yard starts at the nearest junction, straight through
    the fence."""
    gate = L.Layout().house["gate"]
    yard = L.Layout().house["yard"]
    avenue = [gate[0], 0, L.street(round((gate[2] + L.HALF) / L.BLOCK))]
    for n, e in enumerate(edges):
        a, b = nodes[e["from"]], nodes[e["to"]]
        if a[2] == b[2] == avenue[2] and min(a[0], b[0]) < avenue[0] < max(a[0], b[0]):
            on_avenue = len(nodes)
            nodes.append(avenue)
            edges[n] = {"from": e["from"], "to": on_avenue, "width": L.ROAD}
            edges.append({"from": on_avenue, "to": e["to"], "width": L.ROAD})
            nodes.append([yard[0], 0, yard[2]])
            # One way out: traffic never turns in to the yard.
            edges.append({"from": len(nodes) - 1, "to": on_avenue, "width": L.ROAD, "bidirectional": False})
            return


def crossings(index, edges):
    """Zebra crossings on two sides of every junction, walkable for pedestrians."""
    out = []
    present = set(edges)
    for (i, j) in index:
        x, z = L.street(i), L.street(j)
        off = L.ROAD / 2 + 1.6
        if ((i, j), (i + 1, j)) in present:  # crossing the avenue's east arm
            out.append(_crossing(f"Crossing {i}-{j} E", [x + off, z], 0))
        if ((i, j), (i, j + 1)) in present:  # crossing the street's north arm
            out.append(_crossing(f"Crossing {i}-{j} N", [x, z + off], 90))
    return out


def _crossing(name, xz, yaw):
    return obj(name, position=[xz[0], 0.02, xz[1]], rotation=[0, yaw, 0], layer="Road",
               components=[comp("NavMeshSource", center=[0, 0, 0], size=[2.4, 0, L.ROAD + 0.5])],
               children=[obj("Stripes", scale=[2.4, 1, L.ROAD], layer="Road",
                             components=[mesh(primitive="Plane", color="#E8E8E0", pattern="Stripes",
                                              textureScale=[5, 1], castShadows=False)])])


def block_pavement(bx, bz, lot_color, lot_pattern=None, walk_lot=False):
    """The raised pavement of one block: its sidewalk ring (walkable) and the lot inside."""
    cx, _, cz = L.block_centre(bx, bz)
    outer = 2 * (L.LOT + L.SIDEWALK)
    ring = L.LOT + L.SIDEWALK / 2
    sources = [comp("NavMeshSource", center=[0, L.KERB / 2, ring], size=[outer, 0, L.SIDEWALK]),
               comp("NavMeshSource", center=[0, L.KERB / 2, -ring], size=[outer, 0, L.SIDEWALK]),
               comp("NavMeshSource", center=[ring, L.KERB / 2, 0], size=[L.SIDEWALK, 0, outer - 2 * L.SIDEWALK]),
               comp("NavMeshSource", center=[-ring, L.KERB / 2, 0], size=[L.SIDEWALK, 0, outer - 2 * L.SIDEWALK])]
    if walk_lot:
        sources.append(comp("NavMeshSource", center=[0, L.KERB / 2, 0], size=[2 * L.LOT, 0, 2 * L.LOT]))
    lot_mesh = dict(primitive="Plane", color=lot_color, castShadows=False)
    if lot_pattern:
        lot_mesh.update(pattern=lot_pattern, textureScale=[8, 8])
    return obj("Pavement", position=[cx, 0, cz], layer="Road", components=sources, children=[
        obj("Sidewalk", position=[0, L.KERB / 2, 0], scale=[outer, L.KERB, outer], layer="Road",
            components=[mesh(primitive="Box", color=PAVEMENT, pattern="Checker", textureScale=[20, 20],
                             castShadows=False)]),
        obj("Lot", position=[0, L.KERB + 0.005, 0], scale=[2 * L.LOT, 1, 2 * L.LOT], layer="Road",
            components=[mesh(**lot_mesh)]),
    ])


def street_furniture(rng):
    """Lamps along every block's kerb, traffic lights at the junctions, a few hydrants."""
    out = []
    edge = L.LOT + L.SIDEWALK - 0.6
    park_blocks = L.Layout().park_blocks
    for bx in range(L.GRID):
        for bz in range(L.GRID):
            cx, _, cz = L.block_centre(bx, bz)
            if (bx, bz) in park_blocks:
                continue
            for k, (ox, oz, yaw) in enumerate([(-8, -edge, 180), (8, edge, 0), (edge, -8, 90), (-edge, 8, 270)]):
                out.append(obj(f"Lamp {bx}-{bz}-{k}", position=[cx + ox, L.KERB, cz + oz], rotation=[0, yaw, 0],
                               components=[mesh(model="LampPost")]))
            if rng.random() < 0.5:
                out.append(obj(f"Hydrant {bx}-{bz}", position=[cx + edge - 0.2, L.KERB, cz - edge + 3],
                               components=[mesh(model="FireHydrant")]))
    nodes, _, _ = road_graph()
    corner = L.ROAD / 2 + 0.8
    park = L.Layout().lake["position"]
    for (i, j) in nodes:
        if i in (0, L.GRID) or j in (0, L.GRID):
            continue
        for suffix, sx, sz, yaw in (("", 1, -1, 180), (" b", -1, 1, 0)):
            x, z = L.street(i) + sx * corner, L.street(j) + sz * corner
            if abs(x - park[0]) < L.BLOCK and abs(z - park[2]) < L.BLOCK:
                continue  # the park has no corners to stand on
            out.append(obj(f"TrafficLight {i}-{j}{suffix}", position=[x, L.KERB, z], rotation=[0, yaw, 0],
                           components=[mesh(model="TrafficLight")]))
    return obj("Props", children=out)


def outskirts(rng):
    """A belt of trees round the town so the far edge is not a cliff of grass."""
    out = []
    r = L.HALF + 12
    n = 0
    for side in range(4):
        for k in range(16):
            t = -L.HALF + k * (2 * L.HALF / 15) + rng.uniform(-4, 4)
            d = r + rng.uniform(0, 16)
            x, z = [(t, -d), (d, t), (t, d), (-d, t)][side]
            out.append(obj(f"Tree {n}", position=[x, 0, z], rotation=[0, rng.uniform(0, 360), 0],
                           scale=[s := rng.uniform(0.9, 1.5), s, s],
                           components=[mesh(model=rng.choice(["Tree", "PineTree", "PineTree"]))]))
            n += 1
    return obj("Outskirts", children=out)


def objects(rng=None):
    rng = rng or random.Random(11)
    return [ground(), roads(), street_furniture(rng), outskirts(rng)]
