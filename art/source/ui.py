"""Buttons, panels, digit displays and texts shared by the game's pages."""
from scene import Clip, Use
from shapes import INK

CREAM = "#fff6e3"
BROWN = "#5a3b22"
GREEN = "#3cb44b"
RED = "#e6553a"
BLUE = "#3a7bd5"
ORANGE = "#f39c12"
GREY = "#9aa0a6"
PURPLE = "#8e5bd6"


def darker(colour, f=0.72):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def label(s, sid, text, size=36, fill="#ffffff", outline=INK, width=None, align="middle"):
    """A text with a dark outline, readable over anything."""
    if not s.has(sid):
        s.text(sid, text, size, fill, outline, width if width is not None else max(3, size / 9),
               align)
    return sid


def plain(s, sid, text, size=26, fill=BROWN, align="middle"):
    if not s.has(sid):
        s.text(sid, text, size, fill, None, 0, align)
    return sid


def box(s, sid, w, h, fill, stroke=INK, width=4, radius=18, x=None, y=None):
    if not s.has(sid):
        s.shape(sid, "rect", -w / 2 if x is None else x, -h / 2 if y is None else y, w, h,
                fill, stroke, width, radius)
    return sid


def button(s, cid, w, h, colour, content, frames=2, disabled=None, radius=20):
    """A button clip: frame 1 at rest, 2 pressed (pushed 5 down), further frames
    at rest, and `disabled` (a list of uses) on the last frame when given.
    `content` is a list of uses drawn on the face."""
    face = box(s, f"{cid}_face", w, h, colour, INK, 4, radius)
    lip = box(s, f"{cid}_lip", w, h, darker(colour), INK, 4, radius)
    c = Clip(cid, frames)
    under, top, body = c.layer(), c.layer(), c.layer()
    c.key(under, 1, Use(lip, y=7))
    c.key(top, 1, Use(face))
    c.key(body, 1, [Use(u.symbol, u.name, **u.attrs) for u in content])
    pressed = []
    for u in content:
        a = dict(u.attrs)
        a["y"] = (a.get("y") or 0) + 5
        pressed.append(Use(u.symbol, u.name, **a))
    c.key(top, 2, Use(face, y=5))
    c.key(body, 2, pressed)
    if frames > 2:
        c.key(top, 3, Use(face))
        c.key(body, 3, [Use(u.symbol, u.name, **u.attrs) for u in content])
    if disabled is not None:
        grey = box(s, f"{cid}_off", w, h, "#c9ccd1", INK, 4, radius)
        c.key(top, frames, Use(grey))
        c.key(body, frames, disabled)
    return s.clip(c)


def panel(s, sid, w, h, fill=CREAM):
    return box(s, sid, w, h, fill, BROWN, 6, 26)


VEIL_WIDTH = 1400
# A veil is flat colour, so half the resolution loses nothing and keeps it small
# in the atlas; the scenes set it on every veil's path.
VEIL_QUALITY = 0.5


def veil(s, top, height, colour="#101522b0", name="instanceVeil"):
    """The use of a dark veil 1400 wide and `height` high from y `top` down,
    named `name`. It is one picture: pictures that meet show a seam where
    they meet once the screen is scaled."""
    picture = f"veil{colour[1:]}x{height}"
    if not s.has(picture):
        s.shape(picture, "rect", 0, 0, VEIL_WIDTH, height, colour)
    return [Use(picture, name, x=-VEIL_WIDTH / 2, y=top)]


def veil_quality(path):
    """The export option that draws the veil at `path` at the veil's resolution."""
    return f'<quality path="{path}" value="{VEIL_QUALITY}"/>'


def dim(s):
    """A dark veil over the whole (tallest) screen, under an overlay."""
    return veil(s, -520, 1040)


# A bold digit's width with its outline, for a size.
DIGIT_WIDTH = 0.7


def digits(s, style, size, fill="#ffffff", outline=INK, decor=(), fit=None, lead=()):
    """A digit display `style`Number: frames 1 to 4 show 1 to 4 digit places,
    children units, tens, hundreds, thousands with frames 1 to 10 for 0 to 9.
    With `fit`, a frame whose digits would be wider than `fit` shows them
    smaller, so every number keeps to that width around the origin. The uses
    of `lead` follow the digits' left edge, their x counted from it."""
    cid = f"{style}Number"
    if s.has(cid):
        return cid
    glyphs = [label(s, f"{style}Glyph{d}", str(d), size, fill, outline) for d in range(10)]
    digit = Clip(f"{style}Digit", 10)
    layer = digit.layer()
    for d in range(10):
        digit.key(layer, d + 1, Use(glyphs[d]))
    s.clip(digit)
    number = Clip(cid, 4)
    if decor:
        number.key(number.layer(), 1, list(decor))
    places = ["units", "tens", "hundreds", "thousands"]
    layers = [number.layer() for _ in places]
    leading = number.layer() if lead else None
    step = size * 0.66
    for k in range(1, 5):
        wide = (k - 1) * step + size * DIGIT_WIDTH
        scale = min(1, fit / wide) if fit else 1
        if lead:
            number.key(leading, k, [Use(u.symbol, u.name, **dict(u.attrs, x=u.attrs["x"] - wide * scale / 2))
                                    for u in lead])
        for i in range(4):
            if i < k:
                number.key(layers[i], k, Use(digit.id, places[i], x=((k - 1) * step / 2 - i * step) * scale,
                                             scale=None if scale == 1 else scale))
            elif i == k:
                number.key(layers[i], k, [])
    return s.clip(number)


def frames_clip(s, cid, pictures, named=None):
    """A clip whose frame f shows the uses pictures[f - 1] (a use or a list)."""
    c = Clip(cid, len(pictures))
    layer = c.layer()
    for f, uses in enumerate(pictures, 1):
        if isinstance(uses, Use):
            uses = [uses]
        c.key(layer, f, uses)
    return s.clip(c)
