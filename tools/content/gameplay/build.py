"""Small builders for scene-document objects shared by every gameplay module."""
from gameplay import registered


def obj(name, position=None, rotation=None, scale=None, components=None, children=None,
        layer=None, tag=None, active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        o["rotation"] = [round(v, 2) for v in rotation]
    if scale is not None:
        o["scale"] = [round(v, 3) for v in scale]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    """A component of a registered type; an unknown type stops the generator."""
    registered.require(type_name)
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def mesh(**fields):
    return comp("MeshRenderer", **fields)


# What the follow cameras keep out of: the town's walls, roofs and ground and the
# parked vehicles. People, traffic and carried items only pass by, and pulling in for
# each of them would make the view jump.
CAMERA_SOLIDS = ["Default", "Road", "Terrian", "BigBuildings", "PlayerVehicle"]


def camera_collision(radius=0.3, return_rate=2.5, lift=0.0):
    """A follow camera's wall avoidance (the engine's CameraCollision record); `lift`
    raises a camera pulled in close so it looks over its body rather than into it."""
    fields = {"radius": radius, "returnRate": return_rate, "solidLayers": list(CAMERA_SOLIDS)}
    if lift:
        fields["lift"] = lift
    return fields


LIGHT_INK = "#F4F4F4"
DARK_INK = "#10161F"


def ink_on(colour):
    """The caption colour that reads on a picture of `colour` ("#RRGGBB[AA]"): light ink,
    unless the paint is so light that light ink falls below a 3:1 contrast (gold, yellow),
    then dark ink."""
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(int(colour[i:i + 2], 16)) for i in (1, 3, 5))
    luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b
    return DARK_INK if (1.05 / (luminance + 0.05)) < 3.0 else LIGHT_INK
