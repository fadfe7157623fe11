"""Icon pictures of the game pages, as SVG bodies. Each returns (w, h, body)."""
from animals import GOLD, UNIFORM, COLOUR, head, tail, instrument, INSTRUMENT_BOUNDS
from shapes import INK, circle, ellipse, rect, path, line, eye, group, text

WHITE = "#ffffff"


def trophy():
    return 64, 64, (path("M18 8 h28 v14 q0 16 -14 18 q-14 -2 -14 -18 z", GOLD) +
                    path("M18 12 q-12 0 -10 10 q2 8 12 8", "none", INK, 3) +
                    path("M46 12 q12 0 10 10 q-2 8 -12 8", "none", INK, 3) +
                    rect(27, 40, 10, 10, GOLD, 2) + rect(18, 50, 28, 8, GOLD, 3))


def podium():
    return 64, 64, (rect(6, 30, 16, 26, "#c0c6cf", 2) + rect(24, 14, 16, 42, GOLD, 2) +
                    rect(42, 38, 16, 18, "#e39b5b", 2) +
                    text(32, 36, "1", 14, INK) + text(14, 48, "2", 12, INK) + text(50, 52, "3", 11, INK))


def speaker(on):
    body = path("M8 24 h10 l14 -12 v40 l-14 -12 h-10 z", WHITE)
    if on:
        body += path("M40 22 q6 10 0 20", "none", WHITE, 4) + path("M46 16 q12 16 0 32", "none", WHITE, 4)
    else:
        body += line(40, 22, 56, 42, "#ff5252", 6) + line(56, 22, 40, 42, "#ff5252", 6)
    return 64, 64, body


def info():
    return 64, 64, circle(32, 32, 26, WHITE) + text(32, 46, "i", 38, UNIFORM, weight="bold")


def home():
    return 64, 64, (path("M8 32 l24 -22 l24 22 h-8 v22 h-32 v-22 z", WHITE) +
                    rect(26, 38, 12, 16, "#e6553a", 2, INK, 2))


def menu_lines():
    return 64, 64, "".join(rect(10, y, 44, 8, WHITE, 4, INK, 3) for y in (14, 28, 42))


def lock():
    return 50, 56, (path("M14 26 v-8 q0 -12 11 -12 q11 0 11 12 v8", "none", INK, 6) +
                    rect(8, 24, 34, 28, GOLD, 5) + circle(25, 37, 4, INK, None, 0))


def whistle(colour=GOLD):
    return 100, 70, (path("M14 22 h50 q22 0 22 22 q0 20 -22 20 q-22 0 -24 -18 h-26 z", colour) +
                     circle(64, 43, 8, "#fff3c4" if colour == GOLD else "#e0e0e0", INK, 2) +
                     rect(6, 18, 12, 14, colour, 3) + path("M70 20 q10 -14 20 -10", "none", INK, 3))


def thumb(up):
    colour = "#43a047" if up else "#e53935"
    body = group(path("M6 24 h10 v26 h-10 z", colour) +
                 path("M18 26 l10 -16 q4 -6 8 0 q2 6 -2 12 h14 q6 2 4 8 l-4 16 q-2 6 -8 6 h-22 z", colour),
                 0, 0)
    if not up:
        body = f'<g transform="rotate(180 28 30)">{body}</g>'
    return 56, 60, body


def tick():
    return 70, 70, circle(35, 35, 30, "#43a047") + path("M18 36 l12 12 l22 -24", "none", WHITE, 8)


def cross():
    return 70, 70, circle(35, 35, 30, "#e53935") + line(22, 22, 48, 48, WHITE, 8) + line(48, 22, 22, 48, WHITE, 8)


def clock():
    return 50, 50, circle(25, 25, 20, WHITE) + line(25, 25, 25, 12, INK, 3) + line(25, 25, 34, 28, INK, 3)


def arrow(right):
    d = "M10 30 l30 -24 v14 h24 v20 h-24 v14 z"
    body = path(d, WHITE)
    if right:
        body = f'<g transform="translate(74 0) scale(-1 1)">{body}</g>'
    return 74, 60, body


STICKERS = [
    ("star", lambda: path("M20 2 l5 12 l13 1 l-10 8 l4 13 l-12 -7 l-12 7 l4 -13 l-10 -8 l13 -1 z", GOLD)),
    ("heart", lambda: path("M20 36 q-18 -12 -16 -24 q4 -10 16 -2 q12 -8 16 2 q2 12 -16 24 z", "#ff5c8a")),
    ("note", lambda: path("M14 30 v-24 l18 -4 v24", "none", INK, 4) + circle(10, 30, 6, INK) + circle(28, 26, 6, INK)),
    ("sun", lambda: circle(20, 20, 10, GOLD) + "".join(
        line(20 + 13 * c, 20 + 13 * s, 20 + 18 * c, 20 + 18 * s, "#f39c12", 3)
        for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (.7, .7), (-.7, .7), (.7, -.7), (-.7, -.7)))),
    ("smile", lambda: circle(20, 20, 16, "#ffd23f") + circle(14, 16, 2.5, INK, None, 0) +
     circle(26, 16, 2.5, INK, None, 0) + path("M12 24 q8 8 16 0", "none", INK, 3)),
    ("sparkle", lambda: path("M20 2 q3 15 18 18 q-15 3 -18 18 q-3 -15 -18 -18 q15 -3 18 -18 z", "#7fdbff")),
    ("flower", lambda: "".join(circle(20 + 9 * c, 20 + 9 * s, 7, "#ff8ad8") for c, s in
                               ((1, 0), (-1, 0), (0, 1), (0, -1))) + circle(20, 20, 6, GOLD)),
    ("clover", lambda: "".join(circle(20 + 7 * c, 18 + 7 * s, 7, "#4caf50") for c, s in
                               ((1, 0), (-1, 0), (0, 1), (0, -1))) + line(20, 24, 24, 38, "#2e7d32", 3)),
    ("drumstick", lambda: line(6, 34, 32, 8, "#8d5524", 5) + circle(33, 7, 5, "#f7f7f7")),
    ("balloon", lambda: ellipse(20, 16, 12, 14, "#3a86ff") + path("M20 30 q-4 6 2 10", "none", INK, 2)),
]


def sticker(i):
    return 40, 40, STICKERS[i][1]()


SITES = [("Chirper", "#1da1f2"), ("Snapgram", "#e1306c"), ("Hoofbook", "#3b5998"),
         ("Paradit", "#ff6314"), ("BandTube", "#d62828")]


def swatch(colours):
    if len(colours) == 2:
        body = path("M10 44 q-6 -30 22 -36 q28 -4 30 22 q2 24 -26 26 q-16 0 -26 -12 z", colours[0])
        body += path("M32 8 q28 -4 30 22 q2 24 -26 26 z", colours[1], None, 0)
        body += path("M10 44 q-6 -30 22 -36 q28 -4 30 22 q2 24 -26 26 q-16 0 -26 -12 z", "none", INK, 3)
        return 70, 70, group(body, 2, 6)
    return 70, 70, group(path("M10 44 q-6 -30 22 -36 q28 -4 30 22 q2 24 -26 26 q-16 0 -26 -12 z",
                              colours[0]), 2, 6)


def fur():
    return 70, 70, "".join(path(f"M{x} 58 q-6 -24 4 -44 q4 20 8 44 z", "#c98b4b") for x in (10, 24, 38, 52))


def feather():
    return 70, 70, (path("M14 60 q4 -40 44 -52 q-6 40 -44 52 z", "#4fc3f7") +
                    path("M14 60 q18 -24 40 -48", "none", INK, 2))


def scales():
    return 70, 70, "".join(path(f"M{x} {y} q8 -12 16 0 q-8 10 -16 0 z", "#6ab04c") for x, y in
                           ((8, 24), (26, 24), (44, 24), (17, 40), (35, 40), (8, 56), (26, 56), (44, 56)))


def teeth():
    return 70, 70, (path("M6 20 h58 v30 h-58 z", "#e53935") +
                    path("M6 20 l7 14 l7 -14 l7 14 l8 -14 l7 14 l7 -14 l7 14 l2 -14", "#ffffff", INK, 2))


def beak():
    return 70, 70, path("M6 20 q40 -8 58 16 q-28 18 -58 8 z", "#ff9f1c") + line(6, 34, 50, 36, INK, 2)


def tail_icon(with_tail):
    body = tail("fox") if with_tail else tail("lion")
    if with_tail:
        return 70, 70, group(body, 20, 0, 0.7)
    return 70, 70, group(body, 20, 0, 0.7) + line(8, 8, 62, 62, "#e53935", 7) + line(62, 8, 8, 62, "#e53935", 7)


def calendar():
    return 86, 86, (rect(4, 10, 78, 72, "#ffffff", 10) + rect(4, 10, 78, 24, "#e6553a", 10) +
                    rect(4, 26, 78, 8, "#e6553a", 0, None, 0) +
                    circle(22, 10, 4, INK, None, 0) + circle(64, 10, 4, INK, None, 0))


def animal_badge(animal):
    """An animal head in a round avatar."""
    return 110, 110, circle(55, 55, 50, "#eef4ff", INK, 3) + group(head(animal), 6, 2, 0.75)


# Where an instrument badge's picture fits, clear of the words under it.
BADGE_FIT = (8, 6, 102, 94)


def instrument_badge(name):
    """The instrument, as large as fits the badge's frame, centred in it."""
    left, top, right, bottom = INSTRUMENT_BOUNDS[name]
    fl, ft, fr, fb = BADGE_FIT
    scale = min(0.85, (fr - fl) / (right - left), (fb - ft) / (bottom - top))
    dx = (fl + fr) / 2 - scale * (left + right) / 2
    dy = (ft + fb) / 2 - scale * (top + bottom) / 2
    return 110, 110, group(instrument(name), dx, dy, scale)


def flag_banner():
    """The title flag, 700 x 100: the game's name on a banner fixed at the right."""
    # The stripes stop under the border's middle, so their corners stay
    # inside its rounded outer edge.
    inset = 4
    stripes = "".join(rect(inset, max(y, inset), 700 - 2 * inset, min(y + 10, 100 - inset) - max(y, inset),
                           "#1f4aa8" if (y // 10) % 2 else "#2f5cb8", 0, None, 0)
                      for y in range(0, 100, 10))
    return 700, 100, (stripes + rect(3, 3, 694, 94, "none", 8, GOLD, 6) +
                      text(350, 68, "MARCHING ORDERS", 58, "#ffffff", stroke=INK, width=8) +
                      "".join(circle(30 + 64 * i, 96, 5, GOLD, None, 0) for i in range(11)))
