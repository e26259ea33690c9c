"""The generator stops on what the game would refuse or leave empty at load: a component
type the game does not register, a placed template that is not there, a path that names
no object; and on a module of the scene that is missing."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "content"))

import make_gameplay  # noqa: E402
from gameplay import references, registered  # noqa: E402

CONTENT = os.path.join(HERE, "..", "..", "content")

# A template with a child and a reference to it, placed in the scene below.
CRATE = {"root": {"name": "Crate", "components": [{"type": "TruckStatsVehicle", "fields": {"myBody": "#/Lid"}}],
                  "children": [{"name": "Lid"}]}}


def scene(*components, others=()):
    return [{"name": "Yard", "children": [{"template": "Crate", "name": "Box"}, {"name": "Gate"}]},
            {"name": "Holder", "components": list(components)}] + list(others)


def button(target):
    return {"type": "Button", "fields": {"onClick": [{"target": target, "method": "OV_GameController.NextBtn"}]}}


class References(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("a path to a scene object", scene(button("/Yard/Gate")), {}, []),
            ("a path into a placed template's copy", scene(button("/Yard/Box/Lid")), {}, []),
            ("a file-relative path of the scene", scene(button("#/Yard/Gate")), {}, []),
            ("a colour is no path", scene({"type": "Image", "fields": {"color": "#F2C14E"}}), {}, []),
            ("a path to nothing", scene(button("/Yard/Shed")), {},
             ["OV_Gameplay /Holder: Button.onClick[0].target names no object: '/Yard/Shed'"]),
            ("an unknown component type", scene({"type": "Wheelbarrow"}), {},
             ["OV_Gameplay /Holder: unknown component type 'Wheelbarrow'"]),
            ("a placed template that is not there", scene(others=[{"template": "Nowhere", "name": "Lost"}]), {},
             ["OV_Gameplay /Lost: no template 'Nowhere'"]),
            ("a template's path to its own child", scene(), {"Crate2": CRATE}, []),
            ("a template's path to a child it does not have", scene(),
             {"Crate2": {"root": dict(CRATE["root"], children=[])}},
             ["template Crate2: /Crate: TruckStatsVehicle.myBody names no object: '#/Lid'"]),
        ]
        for what, objects, generated, expected in cases:
            with self.subTest(what):
                templates = dict({"Crate": CRATE}, **generated)
                found = references.problems(objects, templates, CONTENT)
                # The placed Crate is checked as a generated template too; only the case's own faults count.
                self.assertEqual([f for f in found if "template Crate:" not in f], expected)


class Stops(unittest.TestCase):
    def test_an_unknown_component_type_stops_the_generator(self):
        with self.assertRaises(SystemExit) as stop:
            registered.require("Wheelbarrow")
        self.assertIn("unknown component type 'Wheelbarrow'", str(stop.exception))

    def test_a_missing_module_stops_the_generator(self):
        with self.assertRaises(SystemExit) as stop:
            make_gameplay.load_modules(["town", "greenhouse"])
        self.assertIn("gameplay/greenhouse.py", str(stop.exception))


if __name__ == "__main__":
    unittest.main()
