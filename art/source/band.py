"""The marching band: the leader and marchers 1 to 8 in six band sizes."""
import math

from animals import (ANIMALS, COLOUR, HAS_TAIL, HEAD_W, HEAD_H, NECK, INSTRUMENTS, INSTRUMENT_W,
                     INSTRUMENT_H, GRIP, GOLD, UNIFORM, head, tail, arm, instrument)
from scene import Clip, Scene, Use
from shapes import INK, circle, ellipse, rect, path, line, eye, group

# Where the parts of a marcher sit, its feet at (0, 0).
HEAD_AT = (6, -150)
TAIL_AT = (-24, -88)
ARM1_AT = (-8, -138)
ARM2_AT = (10, -138)
INSTRUMENT_AT = (44, -104)


def add_parts(s):
    """Pictures and the picture-number clips head, tail, arm and instrument."""
    for a in ANIMALS:
        s.svg(f"head_{a}", HEAD_W, HEAD_H, head(a), *NECK)
        if a in HAS_TAIL:
            s.svg(f"tail_{a}", 100, 100, tail(a), 20, 20)
        s.svg(f"arm_{a}", 40, 90, arm(a), 20, 10)
    for i in INSTRUMENTS:
        s.svg(f"inst_{i}", INSTRUMENT_W, INSTRUMENT_H, instrument(i), *GRIP)

    def picture_clip(cid, pictures):
        c = Clip(cid, len(pictures))
        layer = c.layer()
        for f, pic in enumerate(pictures, 1):
            c.key(layer, f, [Use(pic)] if pic else [])
        return s.clip(c)

    picture_clip("headClip", [f"head_{a}" for a in ANIMALS])
    picture_clip("tailClip", [f"tail_{a}" if a in HAS_TAIL else None for a in ANIMALS])
    picture_clip("armClip", [f"arm_{a}" for a in ANIMALS])
    picture_clip("instrumentClip", [f"inst_{i}" for i in INSTRUMENTS])

    legs = {
        "stand": (0, 0), "left": (18, -14), "right": (-14, 18),
    }
    for name, (front, back) in legs.items():
        body = ""
        for angle, shade in ((back, "#dfe3ea"), (front, "#f4f6fa")):
            leg = rect(-9, 0, 18, 56, shade, 7) + path("M-12 50 h26 q8 0 8 8 v4 h-34 z", INK)
            body += group(leg, 40, 80, 1, angle)
        s.svg(f"legs_{name}", 80, 150, body, 40, 148)
    dangle = "".join(group(rect(-9, 0, 18, 50, "#f4f6fa", 7) + path("M-12 44 h26 q8 0 8 8 v4 h-34 z", INK),
                           40 + dx, 80, 1, ang) for dx, ang in ((-6, 10), (6, -8)))
    s.svg("legs_dangle", 80, 150, dangle, 40, 148)
    torso = (rect(12, 10, 56, 84, UNIFORM, 14) + path("M16 16 L64 86", "none", "#ffffff", 7) +
             path("M64 16 L16 86", "none", "#ffffff", 7) + rect(8, 6, 18, 10, GOLD, 4, INK, 2) +
             rect(54, 6, 18, 10, GOLD, 4, INK, 2) + rect(12, 78, 56, 10, INK, 3, None, 0) +
             circle(40, 83, 5, GOLD, INK, 2))
    s.svg("torso", 80, 100, torso, 40, 86)
    s.svg("shadow", 120, 30, ellipse(60, 15, 52, 11, "#000000", None, 0), 60, 15)


def inner_clip(s, cid, frames, pose):
    """A body timeline: `pose(frame)` gives (legs, dx, dy, body rotation, arm1 and arm2
    rotations, instrument lift); every part turns round the feet with the body."""
    c = Clip(cid, frames)
    layers = {k: c.layer() for k in ("shadow", "tail", "arm1", "legs", "torso", "head",
                                     "instrument", "arm2")}
    for f in range(1, frames + 1):
        legs, dx, dy, turn, a1, a2, lift = pose(f)
        r = math.radians(turn)

        def at(p, extra=0.0, rot=0.0):
            x, y = p
            return dict(x=dx + x * math.cos(r) - y * math.sin(r),
                        y=dy + x * math.sin(r) + y * math.cos(r) + extra, rotation=turn + rot)

        c.key(layers["shadow"], f, Use("shadow", alpha=0.25, x=0, y=0, scaleX=1 - abs(turn) / 200))
        c.key(layers["tail"], f, Use("tailClip", "tail", **at(TAIL_AT, 0, 10 * math.sin(f))))
        c.key(layers["arm1"], f, Use("armClip", "arm1", **at(ARM1_AT, 0, a1)))
        c.key(layers["legs"], f, Use(f"legs_{legs}", **at((0, 0))))
        c.key(layers["torso"], f, Use("torso", **at((0, -60))))
        c.key(layers["head"], f, Use("headClip", "head", **at(HEAD_AT)))
        c.key(layers["instrument"], f, Use("instrumentClip", "instrument", **at(INSTRUMENT_AT, lift)))
        c.key(layers["arm2"], f, Use("armClip", "arm2", **at(ARM2_AT, 0, a2)))
    return s.clip(c)


def add_marcher(s):
    def march(f):
        phase = (f - 1) / 12 * 2 * math.pi
        legs = "left" if f <= 3 or f == 12 else ("stand" if f in (4, 5, 10, 11) else "right")
        if 7 <= f <= 9:
            legs = "right"
        return legs, 0, -5 * abs(math.sin(phase)), 2 * math.sin(phase), 25 * math.sin(phase), -55, \
            -3 * abs(math.sin(phase))

    def fall(f):
        # Topples backwards onto the street, arms flung up, with a little bounce.
        t = min(1.0, (f - 1) / 9)
        e = t * t
        bounce = -6 if f == 11 else 0
        return "stand", -10 * e, 8 * e + bounce, -84 * e, -150 * e, -40 - 120 * e, 0

    def carried(f):
        phase = (f - 1) / 8 * 2 * math.pi
        return "dangle", 0, -4 * math.sin(phase), 6 * math.sin(phase), -150 + 10 * math.sin(phase), \
            -120, 0

    inner_clip(s, "innerMarch", 12, march)
    inner_clip(s, "innerFall", 14, fall)
    inner_clip(s, "innerCarried", 8, carried)
    c = Clip("marcher", 3)
    layer = c.layer()
    c.key(layer, 1, Use("innerMarch", "inner"))
    c.key(layer, 2, Use("innerFall", "inner"))
    c.key(layer, 3, Use("innerCarried", "inner"))
    return s.clip(c)


def leader_pictures(s):
    pink, dark = "#ff7eb6", "#d94f8c"
    body = ellipse(70, 130, 48, 34, pink) + path("M28 120 q-26 -6 -30 16 q18 -2 30 -4 z", dark)
    neck = path("M96 116 q20 -40 -6 -70", "none", INK, 17) + path("M96 116 q20 -40 -6 -70", "none", pink, 11)
    face = (circle(92, 40, 22, pink) + path("M108 40 q22 0 26 14 q-4 6 -10 2 q-6 -8 -16 -6 z", "#ffffff") +
            path("M124 48 q10 6 10 8 q-4 6 -10 2 z", INK) + eye(96, 34, 6))
    hat = rect(72, -4, 40, 30, INK, 10) + rect(70, 18, 44, 6, GOLD, 2, INK, 2) + \
        ellipse(92, -4, 8, 10, "#ffffff", INK, 2)
    jacket = rect(40, 104, 64, 44, "#d62839", 16) + path("M44 110 L100 144", "none", GOLD, 6)
    s.svg("leader_body", 150, 200, group(body + jacket + neck + face + hat, 0, 20), 70, 170)
    whistle = path("M124 58 h16 q8 0 8 8 q0 8 -8 8 h-16 z", "#c0c6cf") + \
        path("M150 52 l10 -8 M152 66 l14 0 M150 78 l10 8", "none", INK, 3)
    s.svg("leader_whistle", 170, 110, whistle, 70, 10)
    s.svg("leader_shock", 170, 60, path("M120 10 l6 -10 M134 16 l10 -6 M108 8 l0 -12", "none", INK, 4) +
          path("M60 40 q10 -20 20 0 q10 20 20 0", "none", "#3a86ff", 4), 70, 60)
    for side, shade in (("back", "#e56aa3"), ("front", "#ff7eb6")):
        leg = path("M0 0 v50 l-4 34 h16", "none", INK, 8) + path("M0 0 v50 l-4 34 h16", "none", shade, 4)
        s.svg(f"leader_leg_{side}", 30, 100, group(leg, 10, 6), 10, 6)
    baton = line(0, 0, 0, -110, "#ffffff", 7) + line(0, 0, 0, -110, INK, 1) + circle(0, -112, 9, GOLD) + \
        circle(0, 2, 6, GOLD)
    s.svg("baton", 30, 140, group(baton, 15, 125), 15, 125)


def add_leader(s):
    leader_pictures(s)

    def inner(cid, frames, pose, extra=None):
        c = Clip(cid, frames)
        lb, lf, bd, bt, ex = c.layer(), c.layer(), c.layer(), c.layer(), c.layer()
        for f in range(1, frames + 1):
            back, front, lift, baton, extra_at = pose(f)
            c.key(lb, f, Use("leader_leg_back", x=-6, y=-104 + lift, rotation=back))
            c.key(lf, f, Use("leader_leg_front", x=8, y=-104 + lift, rotation=front))
            c.key(bd, f, Use("leader_body", x=0, y=-96 + lift))
            c.key(bt, f, Use("baton", x=46, y=-150 + lift, rotation=baton))
            if extra:
                c.key(ex, f, Use(extra, x=0, y=-250 + lift, alpha=extra_at))
        return s.clip(c)

    def march(f):
        p = (f - 1) / 12 * 2 * math.pi
        return 25 * math.sin(p), -25 * math.sin(p), -5 * abs(math.sin(p)), 360 * (f - 1) / 12, 1

    def fail(f):
        t = min(1.0, (f - 1) / 8)
        return -10 * t, 10 * t, 6 * t, 150 * t, t

    def whistle(f):
        p = (f - 1) / 8 * 2 * math.pi
        return 0, 0, -3 * abs(math.sin(p)), -30, 0.6 + 0.4 * abs(math.sin(p))

    inner("leaderMarch", 12, march)
    inner("leaderFail", 12, fail, "leader_shock")
    inner("leaderWhistle", 8, whistle, "leader_whistle")
    c = Clip("leader", 3)
    layer = c.layer()
    c.key(layer, 1, Use("leaderMarch", "inner"))
    c.key(layer, 2, Use("leaderFail", "inner"))
    c.key(layer, 3, Use("leaderWhistle", "inner"))
    return s.clip(c)


def spacing(n):
    return {3: 150, 4: 150, 5: 145, 6: 132, 7: 120, 8: 112}[n]


def band_positions(n):
    """The leader's x and the marchers' x for a band of n, centred on the screen
    (the band is placed at x 490)."""
    s = spacing(n)
    lead = (-980 + 150 + (n - 1) * s) / 2
    first = lead - 150
    return lead, [first - k * s for k in range(n)]


def make_band(out):
    s = Scene("marchingBand")
    add_parts(s)
    add_marcher(s)
    add_leader(s)
    root = Clip("band", 6)
    lead_layer = root.layer()
    marcher_layers = [root.layer() for _ in range(8)]
    for f in range(1, 7):
        n = f + 2
        lead, xs = band_positions(n)
        root.key(lead_layer, f, Use("leader", "leader", x=lead))
        for k in range(8):
            if k < n:
                root.key(marcher_layers[k], f, Use("marcher", f"marcher{k + 1}", x=xs[k]))
            elif k == n:
                root.key(marcher_layers[k], f, [])
    # Drawing order: the band walks right, so marchers further left are drawn first.
    root.layers = [root.layers[0]] + list(reversed(root.layers[1:]))
    s.root = s.clip(root)
    s.write(out)
