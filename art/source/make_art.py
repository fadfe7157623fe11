"""Writes the scene files of the game's four animations into art/<name>/<name>.xml.

    python3 art/source/make_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import background  # noqa: E402
import band  # noqa: E402
import gameplay  # noqa: E402
import tutorial  # noqa: E402

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def target(name):
    folder = os.path.join(ART, name)
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, name + ".xml")


if __name__ == "__main__":
    band.make_band(target("marchingBand"))
    background.make_background(target("background"))
    gameplay.make_gameplay(target("gameplayScreen"))
    tutorial.make_tutorial(target("tutorial"))
