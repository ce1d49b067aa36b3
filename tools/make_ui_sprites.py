#!/usr/bin/env python3
"""Draws the demo's UI sprites (panels, buttons, icons, the pointer, the camera dial) as PNGs.

Each sprite is drawn at the size its image has on the 1920x1080 reference canvas, so it is shown
one texel to a pixel there and needs no slicing. Run it again after changing a size here; a new
sprite also needs its row in content/demo/catalog.json ("Sprites/UI/<Name>").

    tools/make_ui_sprites.py [output folder]   (default: content/demo/sprites/UI)
"""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "demo", "sprites", "UI")


def png(path, width, height, pixels):
    """pixels: rows top first of (r, g, b, a) tuples."""
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def canvas(w, h):
    return [[(0, 0, 0, 0) for _ in range(w)] for _ in range(h)]


def over(dst, src):
    """src over dst, straight alpha."""
    sa = src[3] / 255.0
    da = dst[3] / 255.0
    a = sa + da * (1 - sa)
    if a <= 0:
        return (0, 0, 0, 0)
    c = [int(round((src[i] * sa + dst[i] * da * (1 - sa)) / a)) for i in range(3)]
    return (c[0], c[1], c[2], int(round(a * 255)))


def coverage_round_rect(x, y, w, h, r, inset):
    """How much of pixel (x, y) lies inside a rounded rectangle inset from the edges."""
    x0, y0, x1, y1 = inset, inset, w - inset, h - inset
    cx = min(max(x + 0.5, x0 + r), x1 - r)
    cy = min(max(y + 0.5, y0 + r), y1 - r)
    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r
    if x + 0.5 < x0 or x + 0.5 > x1 or y + 0.5 < y0 or y + 0.5 > y1:
        d = max(d, 0.5)
    return max(0.0, min(1.0, 0.5 - d))


def panel(w, h, fill, edge, radius, border=2):
    px = canvas(w, h)
    for y in range(h):
        for x in range(w):
            outer = coverage_round_rect(x, y, w, h, radius, 0)
            inner = coverage_round_rect(x, y, w, h, max(1, radius - border), border)
            if outer <= 0:
                continue
            c = edge if inner < 1 else fill
            if 0 < inner < 1:
                c = tuple(int(round(edge[i] * (1 - inner) + fill[i] * inner)) for i in range(4))
            px[y][x] = (c[0], c[1], c[2], int(round(c[3] * outer)))
    return px


def disc(px, cx, cy, r, color, ring=None):
    for y in range(len(px)):
        for x in range(len(px[0])):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if ring is None:
                k = max(0.0, min(1.0, r - d + 0.5))
            else:
                k = max(0.0, min(1.0, ring / 2 - abs(d - r) + 0.5))
            if k > 0:
                px[y][x] = over(px[y][x], (color[0], color[1], color[2], int(color[3] * k)))


def box(px, x0, y0, x1, y1, color):
    for y in range(max(0, y0), min(len(px), y1)):
        for x in range(max(0, x0), min(len(px[0]), x1)):
            px[y][x] = over(px[y][x], color)


DARK = (26, 26, 38, 190)
DARK_EDGE = (120, 120, 140, 220)
LIGHT = (232, 230, 222, 255)
LIGHT_EDGE = (90, 84, 72, 255)
INK = (40, 36, 32, 255)


def camera_glyph(px, cx, cy, s, color):
    box(px, cx - 2 * s, cy - s, cx + 2 * s, cy + int(1.6 * s), color)
    box(px, cx - s, cy - int(1.5 * s), cx + s // 2, cy - s, color)
    disc(px, cx, cy + s // 4, s * 0.9, (color[0] // 3, color[1] // 3, color[2] // 3, 255))
    disc(px, cx, cy + s // 4, s * 0.9, color, ring=s * 0.3)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    sprites = {}
    sprites["Panel"] = (960, 130, panel(960, 130, DARK, DARK_EDGE, 18))
    sprites["Button"] = (120, 100, panel(120, 100, LIGHT, LIGHT_EDGE, 14, 3))
    sprites["WideButton"] = (400, 100, panel(400, 100, LIGHT, LIGHT_EDGE, 16, 3))
    card = panel(880, 680, (244, 238, 222, 250), LIGHT_EDGE, 24, 4)
    sprites["Card"] = (880, 680, card)
    sprites["DialogPanel"] = (900, 360, panel(900, 360, (244, 238, 222, 255), LIGHT_EDGE, 24, 4))

    cam = panel(192, 130, DARK, DARK_EDGE, 18)
    camera_glyph(cam, 96, 52, 16, (235, 235, 235, 255))
    sprites["Camera"] = (192, 130, cam)
    photos = panel(192, 130, DARK, DARK_EDGE, 18)
    box(photos, 66, 24, 126, 76, (235, 235, 235, 255))
    box(photos, 71, 29, 121, 71, (90, 130, 170, 255))
    sprites["Photos"] = (192, 130, photos)

    items = panel(120, 100, LIGHT, LIGHT_EDGE, 14, 3)
    box(items, 48, 14, 72, 18, INK)        # the bag's handle
    box(items, 44, 18, 48, 30, INK)
    box(items, 72, 18, 76, 30, INK)
    box(items, 40, 26, 80, 34, INK)
    sprites["Items"] = (120, 100, items)
    menu = panel(120, 100, LIGHT, LIGHT_EDGE, 14, 3)
    for i in range(3):
        box(menu, 44, 12 + i * 8, 76, 16 + i * 8, INK)
    sprites["Menu"] = (120, 100, menu)

    back = canvas(96, 96)
    disc(back, 48, 48, 44, DARK)
    disc(back, 48, 48, 44, DARK_EDGE, ring=3)
    for t in range(-22, 23):   # an arrow pointing left
        for w in range(-3, 4):
            x, y = 48 + t, 48 + w
            box(back, x, y, x + 1, y + 1, (240, 240, 240, 255))
    for t in range(0, 18):
        box(back, 26 + t, 48 - t - 3, 26 + t + 5, 48 - t + 3, (240, 240, 240, 255))
        box(back, 26 + t, 48 + t - 3, 26 + t + 5, 48 + t + 3, (240, 240, 240, 255))
    sprites["Back"] = (96, 96, back)

    shutter = canvas(123, 138)
    disc(shutter, 61.5, 69, 56, (245, 245, 245, 255))
    disc(shutter, 61.5, 69, 46, (60, 60, 60, 255), ring=4)
    sprites["Shutter"] = (123, 138, shutter)
    sprites["ShutterPanel"] = (154, 173, panel(154, 173, (0, 0, 0, 140), (200, 200, 200, 160), 40))

    dot = canvas(32, 32)
    disc(dot, 16, 16, 14, (255, 255, 255, 255))
    sprites["Dot"] = (32, 32, dot)

    pointer = canvas(48, 48)
    for y in range(40):           # an arrow with a dark outline, its tip at the top left
        for x in range(0, y // 2 + 1 + y // 4):
            if x <= y * 0.62:
                pointer[y][x] = (20, 20, 20, 255)
    for y in range(3, 36):
        for x in range(2, int(y * 0.62) - 1):
            pointer[y][x] = (250, 250, 250, 255)
    sprites["Pointer"] = (48, 48, pointer)

    dial = canvas(256, 256)
    disc(dial, 128, 128, 120, (30, 30, 34, 230))
    disc(dial, 128, 128, 118, (200, 200, 205, 255), ring=4)
    for i in range(24):           # ticks round the rim, a long one every fourth
        a = 2 * math.pi * i / 24
        long = i % 4 == 0
        for t in range(96 if long else 104, 114):
            x, y = 128 + math.sin(a) * t, 128 - math.cos(a) * t
            box(dial, int(x) - 1, int(y) - 1, int(x) + 2, int(y) + 2, (230, 230, 230, 255))
    disc(dial, 128, 128, 20, (200, 200, 205, 255))
    sprites["Dial"] = (256, 256, dial)

    door = panel(600, 600, (92, 94, 102, 255), (40, 40, 46, 255), 20, 8)
    for x, y in ((40, 40), (560, 40), (40, 560), (560, 560)):  # rivets
        disc(door, x, y, 9, (150, 150, 158, 255))
    box(door, 520, 250, 540, 350, (170, 150, 90, 255))  # the handle
    sprites["SafeDoor"] = (600, 600, door)
    sprites["SafeOpen"] = (600, 600, panel(600, 600, (26, 24, 24, 255), (60, 58, 56, 255), 20, 12))
    brass = canvas(200, 200)
    disc(brass, 100, 100, 96, (176, 150, 72, 255))
    disc(brass, 100, 100, 80, (120, 98, 40, 255), ring=4)
    for i in range(12):
        a = 2 * math.pi * i / 12
        for t in range(66, 78):
            box(brass, int(100 + math.sin(a) * t) - 1, int(100 - math.cos(a) * t) - 1,
                int(100 + math.sin(a) * t) + 2, int(100 - math.cos(a) * t) + 2, (60, 48, 20, 255))
    disc(brass, 100, 100, 16, (90, 74, 30, 255))
    sprites["SafeDial"] = (200, 200, brass)

    frame = panel(700, 480, (250, 248, 242, 255), (120, 110, 96, 255), 8, 6)
    sprites["PhotoFrame"] = (700, 480, frame)

    for name, (w, h, px) in sorted(sprites.items()):
        png(os.path.join(out, name + ".png"), w, h, px)
        print("wrote", os.path.join(out, name + ".png"))

    # The key's backpack icon and its card picture, beside the UI folder in sprites/Items.
    items_out = os.path.join(out, "..", "Items")
    os.makedirs(items_out, exist_ok=True)
    for name, (w, h, px) in sorted(item_sprites().items()):
        png(os.path.join(items_out, name + ".png"), w, h, px)
        print("wrote", os.path.join(items_out, name + ".png"))


def key_glyph(px, x0, cy, length, s, color, shade):
    """A key lying along the x axis: its bow a ring of radius s at x0, the shaft reaching `length`
    to the right, two bits hanging below its tip; each part outlined in the shade."""
    cx, mid, width = x0 + s, s * 0.7, s * 0.55
    shaft = max(3, s // 2)
    tip = x0 + length
    parts = ((x0 + 2 * s - 2, cy - shaft // 2, tip, cy + shaft - shaft // 2),
             (tip - int(1.1 * s), cy, tip - int(0.55 * s), cy + s),
             (tip - int(0.45 * s), cy, tip, cy + int(0.75 * s)))
    disc(px, cx, cy, mid, shade, ring=width + 3)
    for a, b, c, d in parts:
        box(px, a - 1, b - 1, c + 1, d + 1, shade)
    disc(px, cx, cy, mid, color, ring=width)
    for a, b, c, d in parts:
        box(px, a, b, c, d, color)


def item_sprites():
    brass, shade = (218, 182, 78, 255), (120, 92, 30, 255)
    bag = canvas(64, 64)
    key_glyph(bag, 6, 30, 52, 11, brass, shade)
    detail = canvas(200, 100)
    key_glyph(detail, 16, 46, 168, 24, brass, shade)
    return {"Key_Bag": (64, 64, bag), "Key_Detail": (200, 100, detail)}


if __name__ == "__main__":
    main()
