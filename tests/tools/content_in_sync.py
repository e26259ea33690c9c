"""Regenerates the gameplay scene and its templates into a scratch folder and compares
them with the committed content/: a module changed without regenerating, or a generated
file edited by hand, fails here with the files that differ.

    python3 tests/tools/content_in_sync.py
"""
import difflib
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def main():
    with tempfile.TemporaryDirectory(prefix="gaveltown-content-") as out:
        run = subprocess.run([sys.executable, "-B", os.path.join(ROOT, "tools", "content", "make_gameplay.py"),
                              "--out", out], capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return "the generator stopped"
        differ = []
        for folder, _, files in os.walk(out):
            for f in sorted(files):
                made = os.path.join(folder, f)
                rel = os.path.relpath(made, out)
                committed = os.path.join(ROOT, "content", rel)
                with open(made) as a:
                    fresh = a.readlines()
                old = []
                if os.path.exists(committed):
                    with open(committed) as b:
                        old = b.readlines()
                if fresh != old:
                    differ.append(rel)
                    diff = list(difflib.unified_diff(old, fresh, "content/" + rel, "regenerated", n=1))
                    print("".join(diff[:40]) + ("...\n" if len(diff) > 40 else ""))
        if differ:
            return ("content/ is not what tools/content/make_gameplay.py writes; run it and commit: "
                    + ", ".join(differ))
    print("content/ matches the generator")
    return 0


if __name__ == "__main__":
    sys.exit(main())
