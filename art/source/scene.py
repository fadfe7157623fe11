"""Small helpers that write scene files for tools/kine-export.

A scene holds symbols (inline SVG pictures, texts, shapes, clips) and the
export options. Listing order of a clip's layers is drawing order, the first
layer at the bottom.
"""
from xml.sax.saxutils import quoteattr


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.3f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


class Use:
    def __init__(self, symbol, name="", x=0, y=0, scale=None, scaleX=None, scaleY=None,
                 rotation=0, alpha=None, tint=None, tintAmount=None, glow=None):
        self.symbol, self.name = symbol, name
        self.attrs = dict(x=x, y=y, scale=scale, scaleX=scaleX, scaleY=scaleY,
                          rotation=rotation, alpha=alpha, tint=tint, tintAmount=tintAmount)
        self.glow = glow

    def xml(self):
        a = f'<use symbol={quoteattr(self.symbol)}'
        if self.name:
            a += f' name={quoteattr(self.name)}'
        for k, v in self.attrs.items():
            if v is None or (k in ("x", "y", "rotation") and v == 0):
                continue
            a += f' {k}="{fmt(v)}"'
        if self.glow:
            color, blur = self.glow
            return a + f'><glow color="{color}" blurX="{fmt(blur)}"/></use>'
        return a + "/>"


class Clip:
    """A timeline clip: layers of keyframes. key(layer, frame, uses, tween)."""

    def __init__(self, cid, frames=1):
        self.id, self.frames = cid, frames
        self.layers = []
        self.labels = {}

    def layer(self):
        self.layers.append([])
        return len(self.layers) - 1

    def key(self, layer, frame, uses=(), tween=False, ease=0):
        if isinstance(uses, Use):
            uses = [uses]
        keys = self.layers[layer]
        assert not keys or keys[-1][0] < frame, (self.id, frame)
        keys.append((frame, list(uses), tween, ease))
        return self

    def still(self, uses):
        """A one-layer, one-key clip holding `uses`."""
        self.key(self.layer(), 1, uses)
        return self

    def xml(self):
        out = [f'<clip id={quoteattr(self.id)} frames="{self.frames}">']
        for frame, name in sorted(self.labels.items()):
            out.append(f'  <label frame="{frame}" name={quoteattr(name)}/>')
        for keys in self.layers:
            out.append("  <layer>")
            for frame, uses, tween, ease in keys:
                t = ' tween="1"' if tween else ""
                if ease:
                    t += f' ease="{fmt(ease)}"'
                body = "".join(u.xml() for u in uses)
                out.append(f'    <key frame="{frame}"{t}>{body}</key>')
            out.append("  </layer>")
        out.append("</clip>")
        return "\n".join(out)


class Scene:
    def __init__(self, name):
        self.name = name
        self.items = []
        self.ids = set()
        self.options = []
        self.option_attrs = 'scale="1" quality="1" pngEdge="2"'
        self.textures = []
        self.root = None

    def _add(self, sid, text):
        assert sid not in self.ids, sid
        self.ids.add(sid)
        self.items.append(text)
        return sid

    def svg(self, sid, w, h, body, rx=0, ry=0):
        """An inline SVG picture of w x h units whose point (rx, ry) is the origin."""
        return self._add(sid, f'<svg id={quoteattr(sid)} x="{fmt(rx)}" y="{fmt(ry)}"><svg '
                         f'xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}">'
                         f'{body}</svg></svg>')

    def text(self, sid, text, size=32, fill="#ffffff", stroke=None, width=0, align="middle",
             weight="bold", x=0, y=0):
        a = (f'<text id={quoteattr(sid)} text={quoteattr(text)} size="{fmt(size)}" '
             f'fill="{fill}" align="{align}" weight="{weight}"')
        if stroke and width:
            a += f' stroke="{stroke}" strokeWidth="{fmt(width)}"'
        if x or y:
            a += f' x="{fmt(x)}" y="{fmt(y)}"'
        return self._add(sid, a + "/>")

    def shape(self, sid, kind, x, y, w, h, fill="#ffffff", stroke=None, width=0, radius=0):
        a = (f'<shape id={quoteattr(sid)} kind="{kind}" x="{fmt(x)}" y="{fmt(y)}" '
             f'width="{fmt(w)}" height="{fmt(h)}" fill="{fill}" radius="{fmt(radius)}"')
        if stroke and width:
            a += f' stroke="{stroke}" strokeWidth="{fmt(width)}"'
        return self._add(sid, a + "/>")

    def clip(self, clip):
        self._add(clip.id, clip.xml())
        return clip.id

    def has(self, sid):
        return sid in self.ids

    def write(self, path):
        out = [f'<?xml version="1.0" encoding="utf-8"?>',
               f'<!-- Written by art/source/make_art.py; edit that, not this. -->',
               f'<scene name="{self.name}">', f'<options {self.option_attrs}>']
        out += ["  " + o for o in self.options]
        out.append("</options>")
        for name, symbol, quality, (w, h) in self.textures:
            out.append(f'<texture name="{name}" symbol="{symbol}" quality="{fmt(quality)}" '
                       f'width="{fmt(w)}" height="{fmt(h)}"/>')
        out += self.items
        out.append(f'<root symbol="{self.root}"/>')
        out.append("</scene>")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")
