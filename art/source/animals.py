"""The ten animals and the band's eight instruments, as SVG pictures.

Heads are 130 x 130 pictures with the neck at (65, 120); the face looks right,
the way the band walks. Every head wears the band's shako.
"""
import math

from shapes import INK, circle, ellipse, rect, path, line, eye, group

ANIMALS = ["duck", "lion", "crocodile", "chameleon", "penguin", "panda", "fox", "parrot",
           "rhino", "elephant"]
NAMES = ["Duck", "Lion", "Crocodile", "Chameleon", "Penguin", "Panda", "Fox", "Parrot",
         "Rhino", "Elephant"]
INSTRUMENTS = ["trumpet", "tuba", "clarinet", "flute", "drum", "cymbals", "pompom", "flag"]
INSTRUMENT_NAMES = ["Trumpet", "Tuba", "Clarinet", "Flute", "Drum", "Cymbals", "Pompom", "Flag"]

# The colour that each animal shows, by the marcher table: duck and lion
# yellow, crocodile and chameleon green, penguin and panda black and white,
# fox and parrot red, rhino and elephant grey. The lion is the duck's yellow,
# its mane a deeper yellow: a golden or brown lion would not read as yellow.
LION_MANE = "#f2bf1d"
COLOUR = {
    "duck": "#ffd23f", "lion": "#ffd23f", "crocodile": "#4caf50", "chameleon": "#8bd346",
    "penguin": "#262a33", "panda": "#ffffff", "fox": "#e8552c", "parrot": "#e63946",
    "rhino": "#9aa3ad", "elephant": "#b4bcc6",
}
# The hand, paw or wing colour of the arms.
HAND = dict(COLOUR, penguin="#262a33", panda="#262a33")
HAS_TAIL = {"lion", "crocodile", "chameleon", "fox", "parrot", "rhino", "elephant"}

GOLD = "#ffc93c"
UNIFORM = "#2f5cb8"
HEAD_W, HEAD_H = 130, 130
NECK = (65, 120)


def shako(cx, top, scale=1.0, tilt=0):
    """The band hat, its brim centred at (cx, top + 34 * scale)."""
    s = scale
    body = (rect(-18, 8, 36, 26, "#d62839", 3) + rect(-20, 28, 40, 7, INK, 3, None, 0) +
            rect(-18, 14, 36, 5, GOLD, 0, None, 0) + circle(0, 8, 6, GOLD, INK, 2) +
            ellipse(0, -4, 5, 10, "#ffffff", INK, 2))
    return group(body, cx, top, s, tilt)


def head(animal):
    c = COLOUR[animal]
    if animal == "duck":
        return (circle(62, 72, 38, c) + path("M92 74 q26 -6 32 6 q-6 12 -32 6 z", "#ff9f1c") +
                line(96, 80, 122, 80, INK, 2) + eye(78, 60) + shako(58, 4, 1.0, -6))
    if animal == "lion":
        mane = "".join(circle(64 + 44 * math.cos(a / 9 * 6.283),
                              72 + 44 * math.sin(a / 9 * 6.283), 17, LION_MANE)
                       for a in range(9))
        return (mane + circle(64, 72, 36, c) + ellipse(88, 84, 14, 11, "#fff1c2") +
                path("M82 92 l4 6 l4 -6 l4 6 l4 -6", "#ffffff", INK, 2) +
                circle(96, 76, 5, INK, None, 0) + eye(76, 62) + shako(60, -2, 1.0, -4))
    if animal == "crocodile":
        return (path("M20 96 q-6 -44 30 -56 q30 -6 40 14 l34 6 q8 4 0 12 l-30 10 q-44 22 -74 14 z", c) +
                path("M88 86 l5 7 l5 -7 l5 7 l5 -7 l5 7", "#ffffff", INK, 2) +
                circle(48, 44, 12, c) + eye(50, 42, 7) + circle(116, 62, 3, INK, None, 0) +
                circle(34, 72, 4, "#2e7d32", None, 0) + circle(46, 80, 3, "#2e7d32", None, 0) +
                shako(40, 0, 0.9, -8))
    if animal == "chameleon":
        return (path("M26 92 q-4 -52 40 -60 q40 -4 54 34 q4 22 -18 32 q-40 16 -76 -6 z", c) +
                path("M40 40 q10 -26 34 -20 q-18 2 -22 22 z", "#5fa52a") +
                circle(80, 62, 15, c) + eye(82, 62, 9) +
                path("M84 92 q14 4 24 -6", "none", INK, 3) +
                circle(50, 80, 4, "#5fa52a", None, 0) + circle(62, 92, 3, "#5fa52a", None, 0) +
                shako(48, 0, 0.9, -10))
    if animal == "penguin":
        return (circle(62, 72, 38, c) + ellipse(74, 78, 24, 26, "#ffffff", None, 0) +
                path("M96 74 l20 6 l-20 6 z", "#ff9f1c") + eye(80, 64) + shako(58, 4, 1.0, -6))
    if animal == "panda":
        return (circle(34, 40, 14, INK) + circle(90, 40, 14, INK) + circle(62, 72, 38, c) +
                ellipse(80, 64, 11, 13, INK, None, 0, -20) + ellipse(50, 64, 10, 12, INK, None, 0, 20) +
                circle(82, 63, 4, "#ffffff", None, 0) + circle(52, 63, 4, "#ffffff", None, 0) +
                ellipse(72, 86, 8, 6, INK, None, 0) + path("M64 96 q8 6 16 0", "none", INK, 2) +
                shako(62, -2, 0.95, 0))
    if animal == "fox":
        return (path("M30 52 l6 -38 l24 26 z", c) + path("M66 40 l22 -26 l4 38 z", c) +
                path("M24 70 q0 -34 40 -34 q30 0 40 20 l24 14 q-6 12 -24 14 q-20 26 -52 22 q-28 -6 -28 -36 z", c) +
                path("M64 100 q28 4 40 -16 l20 -8 q-4 10 -20 14 q-20 22 -40 10 z", "#ffffff", None, 0) +
                circle(126, 70, 5, INK, None, 0) + path("M96 90 l4 6 l4 -6 l4 6", "#ffffff", INK, 2) +
                eye(80, 58) + shako(54, -4, 0.9, -6))
    if animal == "parrot":
        return (path("M40 40 q-10 -30 14 -34 q-4 16 8 24 z", "#ffd23f") +
                circle(62, 72, 38, c) + ellipse(86, 70, 14, 16, "#ffffff", None, 0) +
                path("M96 60 q30 -2 26 28 q-4 12 -14 4 q4 -10 -12 -14 z", "#ffd23f") +
                path("M100 80 q8 12 16 8", "none", INK, 2) + eye(84, 62) +
                circle(44, 84, 4, "#b71c1c", None, 0) + circle(54, 96, 3, "#b71c1c", None, 0) +
                shako(58, 2, 1.0, -6))
    if animal == "rhino":
        return (circle(40, 46, 10, c) + path("M24 78 q0 -40 40 -40 q30 0 44 26 q10 22 -6 34 q-30 18 -64 8 q-14 -8 -14 -28 z", c) +
                path("M96 58 q16 -30 22 -36 q0 24 -10 42 z", "#e9e3d5") +
                path("M82 52 q6 -12 10 -12 q0 10 -4 16 z", "#e9e3d5") +
                eye(70, 60, 6) + circle(104, 86, 3, INK, None, 0) +
                circle(44, 80, 3, "#7d8790", None, 0) + circle(56, 92, 3, "#7d8790", None, 0) +
                shako(50, -2, 0.9, -6))
    if animal == "elephant":
        return (ellipse(36, 66, 26, 34, "#9aa3ad") + circle(66, 64, 34, c) +
                path("M92 70 q22 6 24 30 q2 14 -8 16 q-4 -2 -2 -8 q2 -18 -18 -22 z", c) +
                ellipse(36, 66, 14, 20, "#e8aab4", None, 0) + eye(80, 56) +
                path("M88 96 q6 6 10 -2", "#ffffff", INK, 2) +
                circle(56, 84, 3, "#8a939c", None, 0) + shako(62, -6, 0.95, -4))
    raise KeyError(animal)


def tube(d, colour, width):
    """A stroked curve with the ink outline around it."""
    return path(d, "none", INK, width + 5) + path(d, "none", colour, width)


def tail(animal):
    """A tail picture, its root at (20, 20) of a 100 x 100 picture, hanging left."""
    c = COLOUR[animal]
    if animal == "lion":
        return tube("M20 20 q-10 30 -6 60", c, 6) + circle(14, 84, 10, LION_MANE)
    if animal == "crocodile":
        return path("M24 12 q-10 40 -20 80 q20 -30 30 -76 z", c)
    if animal == "chameleon":
        return tube("M22 14 q-18 30 0 48 q18 12 20 -6 q0 -14 -12 -10", c, 8)
    if animal == "fox":
        return path("M22 12 q-26 20 -18 62 q4 18 14 20 q10 -30 12 -80 z", c) + \
            path("M4 76 q4 18 14 20 q4 -10 6 -24 z", "#ffffff")
    if animal == "parrot":
        return (path("M24 12 l-16 80 l10 -2 z", "#e63946") + path("M26 12 l-4 84 l10 -4 z", "#3a86ff") +
                path("M28 12 l10 78 l8 -6 z", "#ffd23f"))
    if animal in ("rhino", "elephant"):
        return path("M20 16 q-6 24 -4 44", "none", INK, 5) + path("M16 58 l-6 12 l12 -2 l-2 12 l8 -14 z", INK)
    return ""


def arm(animal):
    """An arm: a uniform sleeve hanging from the shoulder at (20, 10) of a 40 x 90
    picture, ending in the animal's hand."""
    hand = HAND[animal]
    glove = circle(20, 70, 12, hand)
    if animal in ("duck", "parrot", "penguin"):
        glove = path("M10 60 q10 -6 20 0 q2 18 -10 26 q-12 -8 -10 -26 z", hand)
    return rect(10, 4, 20, 62, UNIFORM, 9) + rect(10, 50, 20, 8, GOLD, 2, INK, 2) + glove


INSTRUMENT_W, INSTRUMENT_H = 150, 170
GRIP = (30, 90)
POMPOM_CENTRE = (74, 18)
# What each instrument picture covers, outlines included, as (left, top,
# right, bottom) of the picture: the badges fit it to their frame.
INSTRUMENT_BOUNDS = {
    "trumpet": (8, 62, 138, 116), "tuba": (21, 51, 132, 149), "clarinet": (20, 78, 141, 128),
    "flute": (2, 82, 146, 94), "drum": (18, 46, 117, 148), "cymbals": (17, 54, 113, 119),
    "pompom": (26, 38, 105, 99), "flag": (23, 1, 107, 162),
}


def instrument(name):
    """Instrument pictures, their grip at GRIP of an INSTRUMENT_W x INSTRUMENT_H picture."""
    return group(_instrument(name), 0, 50)


def _instrument(name):
    if name == "trumpet":
        return (rect(10, 34, 90, 10, GOLD, 4) + path("M96 28 q30 -10 40 -14 l0 50 q-10 -4 -40 -14 z", GOLD) +
                rect(40, 24, 8, 14, "#e0a800", 2, INK, 2) + rect(54, 24, 8, 14, "#e0a800", 2, INK, 2) +
                rect(68, 24, 8, 14, "#e0a800", 2, INK, 2))
    if name == "tuba":
        return (circle(62, 58, 34, "none", GOLD, 14) + circle(62, 58, 34, "none", INK, 2) +
                path("M70 30 q10 -26 30 -26 l30 -2 l-4 30 q-20 -6 -30 10 z", GOLD) +
                rect(44, 44, 10, 22, "#e0a800", 2, INK, 2))
    if name == "clarinet":
        return (rect(22, 30, 110, 12, INK, 5, None, 0, (20, 30, 36)) + path("M122 58 l18 6 l-6 -20 z", INK) +
                circle(60, 44, 3, "#dddddd", None, 0) + circle(80, 52, 3, "#dddddd", None, 0) +
                circle(100, 58, 3, "#dddddd", None, 0))
    if name == "flute":
        return (rect(4, 34, 140, 8, "#d9dde3", 4) + circle(40, 38, 2.5, INK, None, 0) +
                circle(70, 38, 2.5, INK, None, 0) + circle(90, 38, 2.5, INK, None, 0) +
                circle(110, 38, 2.5, INK, None, 0))
    if name == "drum":
        return (rect(20, 40, 80, 56, "#e63946", 6) + ellipse(60, 40, 40, 10, "#f7f7f7") +
                path("M20 52 l20 36 l20 -36 l20 36 l20 -36", "none", GOLD, 4) +
                line(60, 30, 110, 2, "#8d5524", 5) + circle(110, 2, 5, "#f7f7f7", INK, 2))
    if name == "cymbals":
        return (ellipse(34, 44, 26, 10, GOLD, INK, 3, -60) + ellipse(96, 44, 26, 10, GOLD, INK, 3, 60) +
                circle(34, 44, 4, "#e0a800", INK, 2) + circle(96, 44, 4, "#e0a800", INK, 2) +
                path("M58 20 l6 -10 M66 24 l10 -6 M50 18 l0 -12", "none", GOLD, 3))
    if name == "pompom":
        # A short handle in the hand, the fluff up and ahead of it, where the
        # hand does not cover it.
        cx, cy = POMPOM_CENTRE
        fluff = "".join(circle(cx + 18 * math.cos(k * math.pi / 4), cy + 18 * math.sin(k * math.pi / 4), 11,
                               "#ff6fb5" if k % 2 else "#b388ff", INK, 2) for k in range(8))
        return line(30, 44, cx - 18, cy + 12, INK, 8) + line(30, 44, cx - 18, cy + 12, "#ffffff", 4) + \
            fluff + circle(cx, cy, 13, "#ff6fb5", INK, 2)
    if name == "flag":
        return (rect(26, -40, 7, 150, "#8d5524", 3) + circle(29.5, -42, 6, GOLD, INK, 2) +
                path("M33 -36 l70 10 l-12 18 l14 18 l-72 -6 z", "#ffd23f") +
                circle(62, -18, 7, "#e63946", None, 0))
    raise KeyError(name)
