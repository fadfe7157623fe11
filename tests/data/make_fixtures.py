#!/usr/bin/env python3
"""Writes the small image and atlas fixtures of the tests (run from this folder)."""
import os
import struct
import zlib


def png(width, height, pixel):
    """A PNG file of RGBA pixels, pixel(x, y) giving (r, g, b, a)."""
    rows = b"".join(
        b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height)
    )

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)


def atlas_xml(image, subtextures):
    lines = [f'<TextureAtlas imagePath="{image}">']
    lines += [f'  <SubTexture name="{n}" x="{x}" y="{y}" width="{w}" height="{h}"/>'
              for n, x, y, w, h in subtextures]
    return "\n".join(lines + ["</TextureAtlas>", ""])


RED, BLUE, GREEN = (255, 0, 0, 255), (0, 0, 255, 255), (0, 255, 0, 255)

# Two 4x4 quads side by side: red i0, blue i1.
write("assets/png/quads/quads.png", png(8, 4, lambda x, y: RED if x < 4 else BLUE))
write("assets/xml/quads/quads.xml",
      atlas_xml("quads.png", [("i1", 4, 0, 4, 4), ("i0", 0, 0, 4, 4), ("flag", 0, 0, 8, 4)]))

# Size suffixes: a half-size and a plain texture of one descriptor.
write("assets/xml/sized/sized.xml", atlas_xml("sized.png", [("i0", 0, 0, 4, 4)]))
write("assets/png/sized/sizedHALF.png", png(2, 2, lambda x, y: GREEN))
write("assets/png/sized/sized.png", png(4, 4, lambda x, y: RED))

# Numbered descriptors whose textures exist only at half size.
write("assets/xml/numbered/numbered0.xml", atlas_xml("numbered0.png", [("i0", 0, 0, 4, 4)]))
write("assets/xml/numbered/numbered1.xml",
      atlas_xml("numbered1.png", [("i1", 0, 0, 4, 4), ("icon", 0, 0, 2, 2)]))
write("assets/png/numbered/numbered0HALF.png", png(2, 2, lambda x, y: RED))
write("assets/png/numbered/numbered1HALF.png", png(2, 2, lambda x, y: BLUE))

# An atlas whose textures are ATF only, one with an ATF and a PNG texture (the
# ATF file is probed first and passed over), one with no texture, one with a
# damaged PNG.
write("assets/xml/atfonly/atfonly.xml", atlas_xml("atfonly.atf", [("i0", 0, 0, 4, 4)]))
write("assets/atfonly/atfonlyFULL.atf", b"ATF\0not decodable here")
write("assets/atfonly/atfonly.atf", b"ATF\0not decodable here")
write("assets/xml/atfpng/atfpng.xml", atlas_xml("atfpng.png", [("i0", 0, 0, 4, 4)]))
write("assets/atfpng/atfpngFULL.atf", b"ATF\0not decodable here")
write("assets/png/atfpng/atfpng.png", png(4, 4, lambda x, y: RED))
write("assets/xml/notexture/notexture.xml", atlas_xml("notexture.png", [("i0", 0, 0, 4, 4)]))
write("assets/xml/broken/broken.xml", atlas_xml("broken.png", [("i0", 0, 0, 4, 4)]))
write("assets/png/broken/broken.png", b"\x89PNG\r\n\x1a\nthis is not a PNG body")

# Animation images with a gap in their numbers, and a trimmed frame.
write("assets/xml/gappy/gappy.xml",
      '<TextureAtlas imagePath="gappy.png">\n'
      '  <SubTexture name="i0" x="0" y="0" width="2" height="2"/>\n'
      '  <SubTexture name="i2" x="2" y="0" width="2" height="2" frameX="-1" frameY="-1"'
      ' frameWidth="4" frameHeight="4"/>\n'
      '</TextureAtlas>\n')
write("assets/png/gappy/gappy.png", png(4, 2, lambda x, y: GREEN))
