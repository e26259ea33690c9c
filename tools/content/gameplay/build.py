"""Small builders for scene-document objects shared by every gameplay module."""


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
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def mesh(**fields):
    return comp("MeshRenderer", **fields)
