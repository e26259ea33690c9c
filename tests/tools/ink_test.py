"""Button captions: light ink on the HUD's dark and mid-tone paints, dark ink where light
ink would not read (gold, yellow, white), the alpha of the paint ignored."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "content"))

from gameplay.build import DARK_INK, LIGHT_INK, ink_on  # noqa: E402


class CaptionInk(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("gold", "#F2C14E", DARK_INK),
            ("yellow", "#F5D020", DARK_INK),
            ("white", "#FFFFFF", DARK_INK),
            ("green, still light enough behind light ink", "#2E9E4A", LIGHT_INK),
            ("blue", "#2A6FD0", LIGHT_INK),
            ("red", "#C0392B", LIGHT_INK),
            ("grey", "#4A5360", LIGHT_INK),
            ("gold, translucent", "#F2C14E80", DARK_INK),
        ]
        for name, paint, ink in cases:
            with self.subTest(name):
                self.assertEqual(ink_on(paint), ink)


if __name__ == "__main__":
    unittest.main()
