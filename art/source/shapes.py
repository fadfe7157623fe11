"""SVG snippets for flat cartoon pictures: every shape gets the same dark outline."""

INK = "#2b2118"
LINE = 3


def _style(fill, stroke=INK, width=LINE, extra=""):
    s = f'fill="{fill}"'
    if stroke and width:
        s += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra


def circle(cx, cy, r, fill, stroke=INK, width=LINE):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {_style(fill, stroke, width)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=LINE, rotate=0):
    t = f' transform="rotate({rotate} {cx} {cy})"' if rotate else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {_style(fill, stroke, width)}{t}/>'


def rect(x, y, w, h, fill, r=0, stroke=INK, width=LINE, rotate=None):
    t = f' transform="rotate({rotate[0]} {rotate[1]} {rotate[2]})"' if rotate else ""
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" '
            f'{_style(fill, stroke, width)}{t}/>')


def path(d, fill, stroke=INK, width=LINE):
    return f'<path d="{d}" {_style(fill, stroke, width)}/>'


def line(x1, y1, x2, y2, stroke=INK, width=LINE):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


def eye(cx, cy, r=7):
    return circle(cx, cy, r, "#ffffff", INK, 2) + circle(cx + r * 0.3, cy, r * 0.55, INK, None, 0) + \
        circle(cx + r * 0.45, cy - r * 0.3, r * 0.2, "#ffffff", None, 0)


def text(x, y, s, size, fill="#ffffff", anchor="middle", weight="bold", stroke=None, width=0):
    st = ""
    if stroke:
        st = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" paint-order="stroke"'
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{size}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}"{st}>{s}</text>')


def group(body, dx=0, dy=0, scale=1, rotate=0):
    t = f"translate({dx} {dy})"
    if rotate:
        t += f" rotate({rotate})"
    if scale != 1:
        t += f" scale({scale})"
    return f'<g transform="{t}">{body}</g>'
