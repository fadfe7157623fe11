"""The background animation: a parade street, with the crowd and the music
notes that tall screens show."""
import random

from scene import Clip, Scene, Use
from shapes import INK, circle, ellipse, rect, path, line, group, text

SKY = "#8fd3ff"


def house(x, w, h, colour, roof):
    body = rect(x, 300 - h, w, h, colour, 4)
    body += path(f"M{x - 8} {300 - h} l{w / 2 + 8} -46 l{w / 2 + 8} 46 z", roof)
    for wx in range(int(x + 16), int(x + w - 30), 44):
        for wy in range(300 - h + 24, 260, 58):
            body += rect(wx, wy, 26, 32, "#fff7cc", 4, INK, 2)
    body += rect(x + w / 2 - 16, 250, 32, 50, "#8d5524", 6, INK, 2)
    return body


def make_background(out):
    s = Scene("background")
    sky = (f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5ec2ff"/>'
           f'<stop offset="1" stop-color="#c9ecff"/></linearGradient></defs>'
           f'<rect width="1300" height="620" fill="url(#g)"/>' +
           ellipse(200, 120, 90, 34, "#ffffff", None, 0) + ellipse(260, 100, 60, 30, "#ffffff", None, 0) +
           ellipse(980, 170, 110, 36, "#ffffff", None, 0) + ellipse(1060, 150, 60, 28, "#ffffff", None, 0) +
           circle(1160, 70, 44, "#ffe66d", "#ffcf40", 8))
    s.svg("sky", 1300, 620, sky, 650, 620)
    houses = ""
    colours = [("#f6a6b2", "#c0392b"), ("#ffd59e", "#8e44ad"), ("#b8e994", "#d35400"),
               ("#f8c291", "#2c3e50"), ("#82ccdd", "#c0392b"), ("#f7d794", "#16a085")]
    x = -10
    i = 0
    while x < 1300:
        w = 150 + (i * 37) % 60
        h = 170 + (i * 53) % 90
        c, r = colours[i % len(colours)]
        houses += house(x, w, h, c, r)
        x += w + 18
        i += 1
    s.svg("houses", 1300, 310, houses, 650, 300)
    bunting = "".join(path(f"M{x} 10 l20 34 l20 -34 z", c) for x, c in
                      zip(range(0, 1300, 44), ["#e63946", "#ffd23f", "#3a86ff", "#4caf50"] * 40))
    s.svg("bunting", 1300, 60, path("M0 10 q650 40 1300 0", "none", INK, 3) + bunting, 650, 0)
    street = (rect(0, 0, 1300, 40, "#d9c7a3", 0, None, 0) + rect(0, 40, 1300, 200, "#8c8f96", 0, None, 0) +
              "".join(rect(x, 134, 70, 10, "#f4f4f4", 4, None, 0) for x in range(20, 1230, 140)) +
              rect(0, 240, 1300, 180, "#d9c7a3", 0, None, 0) +
              "".join(line(x, 240, x, 420, "#c4b08a", 3) for x in range(0, 1300, 90)))
    # Down to y 520, as far as the sky reaches up: the veils cover that much.
    s.svg("street", 1300, 420, street, 650, 40)
    barrier = "".join(rect(x, 10, 12, 40, "#ffffff", 2, INK, 2) for x in range(10, 1300, 80))
    barrier += rect(0, 14, 1300, 12, "#e63946", 0, INK, 2)
    s.svg("barrier", 1300, 60, barrier, 650, 50)
    rnd = random.Random(7)
    crowd = ""
    for x in range(-20, 1320, 46):
        colour = rnd.choice(["#e57373", "#64b5f6", "#81c784", "#ffd54f", "#ba68c8", "#4db6ac", "#ff8a65"])
        skin = rnd.choice(["#f1c27d", "#e0ac69", "#c68642", "#8d5524", "#ffdbac"])
        y = 40 + rnd.randint(0, 24)
        crowd += ellipse(x, y + 70, 30, 50, colour) + circle(x, y, 24, skin)
        if rnd.random() < 0.4:
            crowd += line(x + 18, y + 30, x + 34, y - 20, INK, 3) + path(
                f"M{x + 34} {y - 20} l26 -6 l-4 22 z", rnd.choice(["#e63946", "#ffd23f", "#3a86ff"]))
    s.svg("crowdArt", 1340, 160, crowd, 670, 0)
    notes = ""
    for i in range(14):
        x = 40 + i * 92 + rnd.randint(-20, 20)
        y = 30 + rnd.randint(0, 60)
        c = rnd.choice(["#ffffff", "#ffe66d", "#ff8ad8"])
        notes += group(circle(0, 30, 12, c) + line(10, 30, 10, -6, INK, 4) + path("M10 -6 q14 4 16 18", "none", INK, 4),
                       x, y, 1, rnd.randint(-20, 20))
    s.svg("notesArt", 1300, 130, notes, 650, 0)
    s.clip(Clip("crowdClip", 1).still([Use("crowdArt")]))
    s.clip(Clip("notesClip", 1).still([Use("notesArt")]))
    root = Clip("background", 1)
    for picture, y in (("sky", 100), ("houses", 100), ("bunting", -330), ("street", 140),
                       ("barrier", 120)):
        root.key(root.layer(), 1, Use(picture, y=y))
    root.key(root.layer(), 1, Use("crowdClip", "crowd", y=330))
    root.key(root.layer(), 1, Use("notesClip", "music", y=-470))
    s.root = s.clip(root)
    s.write(out)
