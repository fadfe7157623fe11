"""The tutorial animation: three steps over the game page."""
from animals import GOLD
from band import leader_pictures
from scene import Clip, Scene, Use
from shapes import path
from ui import BLUE, BROWN, GREEN, ORANGE, button, label, panel, plain, veil, veil_quality


def make_tutorial(out):
    s = Scene("tutorial")
    # Each shade ends where the art does, at y -520 and 520: a tall window shows the
    # bare stage beyond, which a veil would tint.
    shades = {"Below": (-90, 610), "Top": (-520, 390), "Bottom": (215, 305), "Whole": (-520, 1040)}
    below, top, bottom, whole = (veil(s, y, h, "#101522a0", f"instanceVeil{name}")
                                 for name, (y, h) in shades.items())
    s.options += [veil_quality(f"instanceVeil{name}") for name in shades]
    leader_pictures(s)
    hand = s.svg("hand", 70, 90, path("M24 80 q-16 -20 -14 -40 q6 -6 12 2 v-30 q0 -8 8 -8 q8 0 8 8 v22 "
                                     "q10 -4 14 4 q10 -2 12 6 q8 0 8 10 q0 20 -10 26 z", "#ffffff"), 30, 10)
    arrows = s.svg("swapArrows", 200, 60, path("M10 30 l30 -24 v14 h120 v-14 l30 24 l-30 24 v-14 h-120 v14 z",
                                              GOLD), 100, 30)
    point = Clip("pointAnim", 40)
    layer = point.layer()
    point.key(layer, 1, Use(hand, x=-110, y=0), tween=True, ease=0.5)
    point.key(layer, 20, Use(hand, x=110, y=0), tween=True, ease=0.5)
    point.key(layer, 40, Use(hand, x=-110, y=0))
    s.clip(point)
    bob = Clip("bobArrow", 20)
    layer = bob.layer()
    down = s.svg("downArrow", 60, 70, path("M20 4 h20 v34 h16 l-26 28 l-26 -28 h16 z", GOLD), 30, 66)
    bob.key(layer, 1, Use(down, y=-14), tween=True, ease=0.5)
    bob.key(layer, 10, Use(down, y=0), tween=True, ease=-0.5)
    bob.key(layer, 20, Use(down, y=-14))
    s.clip(bob)
    up = Clip("bobUp", 20)
    layer = up.layer()
    up.key(layer, 1, Use(down, rotation=180, y=14), tween=True, ease=0.5)
    up.key(layer, 10, Use(down, rotation=180, y=0), tween=True, ease=-0.5)
    up.key(layer, 20, Use(down, rotation=180, y=14))
    s.clip(up)
    for name, words, colour in (("tutNext1Btn", "NEXT", BLUE), ("tutNext2Btn", "NEXT", BLUE),
                                ("tutPlayBtn", "LET'S MARCH!", GREEN)):
        button(s, name, 300 if name == "tutPlayBtn" else 200, 84, colour,
               [Use(label(s, f"{name}Text", words, 36))])
    steps = [
        ("WELCOME TO THE PARADE!", "Each day the animals post clues about where|they want to march. "
         "Read them all up there!"),
        ("DRAG TO SWAP", "Drag a marcher left or right to swap|places with its neighbours."),
        ("READY? MARCH!", "When every clue is kept, press MARCH!|Solve a day in few moves to win a whistle."),
    ]
    root = Clip("tutorial", 3)
    shade, box_layer, title, body, extra, btn = (root.layer() for _ in range(6))
    root.key(shade, 1, below)
    root.key(shade, 2, top + bottom)
    root.key(shade, 3, whole)
    places = [(0, 90), (0, -250), (0, -40)]
    for f, ((t, b), (x, y)) in enumerate(zip(steps, places), 1):
        root.key(box_layer, f, Use(panel(s, "tutPanel", 900, 230), x=x, y=y))
        root.key(title, f, Use(label(s, f"tutTitle{f}", t, 44, ORANGE), x=x, y=y - 60))
        root.key(body, f, Use(plain(s, f"tutBody{f}", b, 28, BROWN), x=x, y=y + 30))
    root.key(extra, 1, [Use("bobUp", x=0, y=-60), Use("leader_body", x=-520, y=160, scale=0.9)])
    root.key(extra, 2, [Use("pointAnim", x=0, y=60), Use(arrows, x=0, y=150)])
    root.key(extra, 3, [Use("bobArrow", x=465, y=200)])
    root.key(btn, 1, Use("tutNext1Btn", "tutNext1Btn", x=480, y=300))
    root.key(btn, 2, Use("tutNext2Btn", "tutNext2Btn", x=480, y=300))
    root.key(btn, 3, Use("tutPlayBtn", "tutPlayBtn", x=0, y=120))
    s.root = s.clip(root)
    s.write(out)
