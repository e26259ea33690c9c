"""Sign lettering made of boxes: the renderer draws no text in the world, so shop signs
spell their names in a 3×5 block font."""
from gameplay.build import mesh, obj

_GLYPHS = {
    "A": ["###", "#.#", "###", "#.#", "#.#"],
    "G": ["###", "#..", "#.#", "#.#", "###"],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "N": ["##.", "#.#", "#.#", "#.#", "#.#"],
    "O": ["###", "#.#", "#.#", "#.#", "###"],
    "P": ["###", "#.#", "###", "#..", "#.."],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "S": ["###", "#..", "###", "..#", "###"],
    "W": ["#.#", "#.#", "#.#", "###", "#.#"],
    "E": ["###", "#..", "##.", "#..", "###"],
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", "..#", "..#", "..#"],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
}


def sign(name, text, cell, colour, glow, depth=0.12):
    """An object whose children spell `text`, centred on it, read from its +Z side; `cell`
    is the size of one block of a letter in metres."""
    pieces = []
    width = len(text) * 4 - 1
    for k, ch in enumerate(text):
        rows = _GLYPHS.get(ch)
        if rows is None:
            continue
        for r, row in enumerate(rows):
            run_start = None
            # One box per horizontal run of filled cells keeps the object count low.
            for c in range(4):
                filled = c < 3 and row[c] == "#"
                if filled and run_start is None:
                    run_start = c
                if not filled and run_start is not None:
                    n = c - run_start
                    # Seen from +Z the reader's right is -X.
                    x = -(k * 4 + run_start + n / 2 - width / 2) * cell
                    y = (2 - r) * cell
                    pieces.append(obj(f"{ch}{k}-{r}-{run_start}", position=[x, y, 0], scale=[n * cell, cell, depth],
                                      components=[mesh(primitive="Box", color=colour, emission=glow,
                                                       castShadows=False)]))
                    run_start = None
    return obj(name, children=pieces)
