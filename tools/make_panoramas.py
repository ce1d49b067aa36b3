#!/usr/bin/env python3
"""Draws the demo chapters' equirectangular panoramas (the Hall and the Study, the lamp room and
the stair) as PNGs.

The sky sampler reads heading 0 (+z) at the image's centre, x to the right of it (east), and
latitude from +90 at the top to -90 at the bottom. Each room is a floor, walls and a ceiling, lit
by night, with its furniture; every object of the room's scene file with a collider is painted as
what it stands for (the desk, its drawer, the logbook, the safe, the window, the clock, the desk box) over the
directions its box covers as seen from the room's centre (where the panorama camera and the
close-up cameras stand), so a tap on what a player sees lands on its collider. Objects without a
collider that the story names (the letter, the portrait) are painted where their scene puts them.
Run it again after moving a point in a scene file; `--check` draws them again and fails, naming
the picture, when a committed one is not what the scene files now make (a test runs it).

It also draws the keeper's mouth shapes (content/demo/sprites/Portrait): small sprites, at rest and
for the five vowels, that the Hall's "Portrait/Mouth" shows over his painted face as the letter's
voice speaks.

    tools/make_panoramas.py [output folder]   (default: content/demo/panoramas)
    tools/make_panoramas.py --check [folder]
"""
import json
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 4096, 2048
SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "demo", "scenes")

# A 5x7 capital font for the labels: seven rows of five bits per glyph.
FONT = {
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    " ": "00000 00000 00000 00000 00000 00000 00000",
}


def raw_rows(pixels):
    return b"".join(b"\x00" + bytes(row) for row in pixels)


def committed_rows(path):
    """The unfiltered rows of a PNG this tool wrote (8-bit RGB, no filters), or None."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    at, idat, size = 8, b"", None
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            size = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if size != (WIDTH, HEIGHT):
        return None
    try:
        return zlib.decompress(idat)
    except zlib.error:
        return None


def png(path, pixels):
    raw = raw_rows(pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def column(lon):
    """Image column of a longitude (degrees, 180 = heading 0)."""
    return int(round(lon / 360 * WIDTH)) % WIDTH


def row(lat):
    return max(0, min(HEIGHT - 1, int(round((90 - lat) / 180 * HEIGHT))))


def direction(x, y, z):
    """Longitude and latitude (degrees) of a direction seen from the room's centre."""
    lon = 180 + math.degrees(math.atan2(x, z))
    lat = math.degrees(math.atan2(y, math.hypot(x, z)))
    return lon, lat


class Canvas:
    def __init__(self):
        self.rows = [bytearray(WIDTH * 3) for _ in range(HEIGHT)]

    def put(self, x, y, c):
        if 0 <= y < HEIGHT:
            x %= WIDTH
            self.rows[y][3 * x:3 * x + 3] = bytes(c)

    def fill(self, lon0, lon1, lat0, lat1, c):
        """A panel between two longitudes (lon0 to lon1 eastward, wrapping) and two latitudes."""
        x0, x1 = column(lon0), column(lon1)
        if x1 <= x0:
            x1 += WIDTH
        for y in range(row(lat1), row(lat0) + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, lon0, lon1, lat0, lat1, c, thick=4):
        x0, x1 = column(lon0), column(lon1)
        if x1 <= x0:
            x1 += WIDTH
        y0, y1 = row(lat1), row(lat0)
        for t in range(thick):
            for x in range(x0, x1 + 1):
                self.put(x, y0 + t, c)
                self.put(x, y1 - t, c)
            for y in range(y0, y1 + 1):
                self.put(x0 + t, y, c)
                self.put(x1 - t, y, c)

    def label(self, text, lon, lat, c, scale=4):
        """Text centred on a direction."""
        text = text.upper()
        w = (6 * len(text) - 1) * scale
        x0, y0 = column(lon) - w // 2, row(lat) - 7 * scale // 2
        for i, ch in enumerate(text):
            glyph = FONT.get(ch, FONT[" "]).split()
            for gy, bits in enumerate(glyph):
                for gx, bit in enumerate(bits):
                    if bit == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                self.put(x0 + (6 * i + gx) * scale + sx, y0 + gy * scale + sy, c)



def fill_rows(canvas, x0, x1, y0, y1, c):
    """Pixels x0..x1 (may pass the right edge, wrapping) of rows y0..y1, fast."""
    line = bytes(c) * (x1 - x0 + 1)
    for y in range(max(0, y0), min(HEIGHT - 1, y1) + 1):
        r = canvas.rows[y]
        if x1 < WIDTH:
            r[3 * x0:3 * x1 + 3] = line
        else:
            first = WIDTH - x0
            r[3 * x0:] = line[:3 * first]
            r[:3 * (x1 - WIDTH + 1)] = line[3 * first:]


def room(wall, floor, ceiling):
    canvas = Canvas()
    board = bytearray()
    for x in range(WIDTH):
        shade = 0.8 + 0.2 * ((x // 96) % 2)  # floorboards
        board += bytes(int(v * shade) for v in floor)
    for y in range(HEIGHT):
        lat = 90 - 180 * (y + 0.5) / HEIGHT
        if lat > 35:
            canvas.rows[y][:] = bytes(ceiling) * WIDTH
        elif lat < -25:
            canvas.rows[y][:] = board
        else:
            canvas.rows[y][:] = bytes(wall) * WIDTH
    # A skirting board and a cornice.
    canvas.fill(0, 359.99, -25, -23, tuple(int(v * 0.6) for v in wall))
    canvas.fill(0, 359.99, 33, 35, tuple(int(v * 0.7) for v in wall))
    return canvas


def fill(canvas, lon0, lon1, lat0, lat1, c):
    x0, x1 = column(lon0), column(lon1)
    if x1 <= x0:
        x1 += WIDTH
    fill_rows(canvas, x0, x1, row(lat1), row(lat0), c)


Canvas.fill = fill


def disc(canvas, lon, lat, radius, c):
    """A round patch (radius in degrees of latitude, widened by the latitude's stretch)."""
    stretch = 1 / max(0.2, math.cos(math.radians(lat)))
    for y in range(row(lat + radius), row(lat - radius) + 1):
        dy = (90 - 180 * (y + 0.5) / HEIGHT) - lat
        if abs(dy) > radius:
            continue
        half = math.sqrt(radius * radius - dy * dy) * stretch
        x0, x1 = column(lon - half), column(lon + half)
        if x1 < x0:
            x1 += WIDTH
        fill_rows(canvas, x0, x1, y, y, c)


def line(canvas, lon0, lat0, lon1, lat1, c, thick=2):
    steps = int(max(abs(lon1 - lon0), abs(lat1 - lat0)) / 180 * HEIGHT) + 1
    for i in range(steps + 1):
        t = i / steps
        x = column(lon0 + (lon1 - lon0) * t)
        y = row(lat0 + (lat1 - lat0) * t)
        fill_rows(canvas, x - thick // 2, x + thick // 2, y - thick // 2, y + thick // 2, c)


def rotate(v, euler):
    """A local offset turned by a scene transform's Euler angles (z, then x, then y, in degrees)."""
    x, y, z = v
    rx, ry, rz = (math.radians(a) for a in euler)
    x, y = x * math.cos(rz) - y * math.sin(rz), x * math.sin(rz) + y * math.cos(rz)
    y, z = y * math.cos(rx) - z * math.sin(rx), y * math.sin(rx) + z * math.cos(rx)
    x, z = x * math.cos(ry) + z * math.sin(ry), -x * math.sin(ry) + z * math.cos(ry)
    return x, y, z


def objects(scene_file):
    """name -> (world position, rotation, collider box as (lon0, lon1, lat0, lat1) or None)."""
    with open(scene_file) as f:
        scene = json.load(f)
    found = {}

    def walk(obj, origin, prefix):
        t = obj.get("transform", {})
        if "$template" in obj and obj["$template"].endswith("Drawer"):
            with open(os.path.join(SCENES, "..", "templates", "Drawer.json")) as f:
                obj = dict(json.load(f), name=obj.get("name", "Drawer"))
            t = obj.get("transform", {})
        elif "$template" in obj and obj["$template"].endswith("Letter"):
            with open(os.path.join(SCENES, "..", "templates", "NPs", "Letter.json")) as f:
                obj = dict(json.load(f), name=obj.get("name", "Letter"))
            t = obj.get("transform", {})
        p = [origin[i] + t.get("position", [0, 0, 0])[i] for i in range(3)]
        rot = t.get("rotation", [0, 0, 0])
        box = None
        for comp in obj.get("components", []):
            if comp.get("$type", "").endswith("Collider"):
                size = comp.get("size", [1, 1, 1])
                centre = comp.get("center", [0, 0, 0])
                corners = []
                for sx in (-1, 1):
                    for sy in (-1, 1):
                        for sz in (-1, 1):
                            o = rotate((centre[0] + sx * size[0] / 2, centre[1] + sy * size[1] / 2,
                                        centre[2] + sz * size[2] / 2), rot)
                            corners.append(direction(p[0] + o[0], p[1] + o[1], p[2] + o[2]))
                middle = direction(*p)[0]
                lons = [((lon - middle + 180) % 360) - 180 + middle for lon, _ in corners]
                lats = [lat for _, lat in corners]
                box = (min(lons), max(lons), min(lats), max(lats))
        name = obj.get("name", "?")
        found[name] = (p, rot, box)
        for child in obj.get("children", []):
            walk(child, p, name + "/")

    for root in scene.get("roots", []):
        walk(root, [0, 0, 0], "")
    return found


def at(point):
    return direction(*point)


def shade(c, k):
    return tuple(max(0, min(255, int(v * k))) for v in c)


# -- the Hall's furniture -------------------------------------------------------------------

def paint_desk(canvas, box):
    lon0, lon1, lat0, lat1 = box
    wood = (104, 64, 34)
    canvas.fill(lon0, lon1, lat0, lat1, shade(wood, 0.75))              # the body
    top = lat1 - (lat1 - lat0) * 0.14
    canvas.fill(lon0, lon1, top, lat1, (140, 92, 52))                    # the top, lit by the lamp
    canvas.fill(lon0, lon1, top - 0.6, top, shade(wood, 0.5))
    legs = (lon1 - lon0) * 0.08
    canvas.fill(lon0, lon0 + legs, lat0, top, shade(wood, 0.55))         # the legs
    canvas.fill(lon1 - legs, lon1, lat0, top, shade(wood, 0.55))
    canvas.frame(lon0, lon1, lat0, lat1, shade(wood, 0.4), 6)


def paint_drawer(canvas, box):
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0, lon1, lat0, lat1, (128, 82, 44))
    canvas.frame(lon0, lon1, lat0, lat1, (60, 36, 18), 6)
    mid_lon, mid_lat = (lon0 + lon1) / 2, (lat0 + lat1) / 2
    disc(canvas, mid_lon, mid_lat, (lat1 - lat0) * 0.18, (214, 176, 80))  # the brass knob
    canvas.label("DRAWER", mid_lon, lat0 + (lat1 - lat0) * 0.22, (240, 220, 180), scale=2)


def paint_lantern(canvas, box):
    """The lantern on its wall bracket, burning, over the whole of its collider's box."""
    lon0, lon1, lat0, lat1 = box
    mid = (lon0 + lon1) / 2
    disc(canvas, mid, (lat0 + lat1) / 2, (lat1 - lat0) * 0.75, (110, 84, 44))  # its glow on the wall
    canvas.fill(lon0, lon1, lat0, lat1, (40, 34, 28))                            # the iron frame
    w = (lon1 - lon0) * 0.14
    canvas.fill(lon0 + w, lon1 - w, lat0 + w, lat1 - w * 1.6, (255, 214, 120))  # the glass, lit
    disc(canvas, mid, (lat0 + lat1) / 2 - w * 0.3, (lat1 - lat0) * 0.16, (255, 248, 215))  # the flame
    canvas.fill(lon0 - w, lon1 + w, lat1 - w, lat1, (40, 34, 28))                # the cap
    canvas.fill(mid - w * 0.3, mid + w * 0.3, lat1, lat1 + 2.5, (40, 34, 28))     # the bracket


def paint_letter(canvas, p):
    lon, lat = at(p)
    canvas.fill(lon - 3.6, lon + 3.6, lat - 5, lat + 4.5, (226, 214, 186))
    canvas.frame(lon - 3.6, lon + 3.6, lat - 5, lat + 4.5, (150, 130, 100), 3)
    disc(canvas, lon, lat + 4.1, 0.5, (170, 40, 30))                     # the pin
    for i in range(7):
        y = lat + 2.8 - i * 1.05
        canvas.fill(lon - 2.8, lon + (2.8 if i < 6 else 0.5), y - 0.15, y + 0.15, (70, 60, 80))


def paint_portrait(canvas, p):
    lon, lat = at(p)
    canvas.fill(lon - 5, lon + 5, lat - 5, lat + 9, (176, 140, 60))      # the gilt frame
    canvas.fill(lon - 4, lon + 4, lat - 4, lat + 8, (40, 44, 56))
    canvas.fill(lon - 3.2, lon + 3.2, lat - 4, lat - 0.5, (30, 30, 36))  # his coat
    disc(canvas, lon, lat + 3.2, 2.3, (214, 178, 148))                   # his face
    canvas.fill(lon - 2.0, lon + 2.0, lat + 4.8, lat + 5.6, (90, 70, 50))  # his hair
    disc(canvas, lon - 0.8, lat + 3.6, 0.25, (30, 30, 30))               # eyes, turned to the door
    disc(canvas, lon + 0.5, lat + 3.6, 0.25, (30, 30, 30))
    canvas.label("THE KEEPER", lon, lat - 6.5, (200, 180, 140), scale=2)


def paint_door(canvas, lon, name, colour=(66, 40, 22)):
    canvas.fill(lon - 11, lon + 11, -25, 22, shade(colour, 0.6))        # the frame
    canvas.fill(lon - 9.5, lon + 9.5, -25, 20.5, colour)
    for top, bottom in ((4, 18), (-22, 1)):
        canvas.frame(lon - 7, lon + 7, bottom, top, shade(colour, 0.7), 4)
    disc(canvas, lon + 6.5, -2, 0.8, (200, 170, 90))                    # the handle
    if name:
        canvas.fill(lon - 5, lon + 5, 11, 15, (190, 170, 120))
        canvas.label(name, lon, 13, (60, 40, 20), scale=3)


def paint_window(canvas, lon0, lon1, lat0, lat1, lighthouse):
    """A night window: the sky, the black lake, and maybe the lighthouse on its rock."""
    canvas.fill(lon0, lon1, lat0, lat1, (56, 44, 30))
    w = (lon1 - lon0) * 0.06
    g0, g1, b0, b1 = lon0 + w, lon1 - w, lat0 + w, lat1 - w
    horizon = b0 + (b1 - b0) * 0.38
    canvas.fill(g0, g1, horizon, b1, (24, 34, 62))                       # the stormy sky
    canvas.fill(g0, g1, b0, horizon, (8, 10, 16))                        # the lake
    for i in range(6):                                                   # rain
        x = g0 + (g1 - g0) * (i + 0.5) / 6
        line(canvas, x, b1 - 1, x - 1.2, horizon + 1, (70, 84, 120), 2)
    if lighthouse:
        mid = (g0 + g1) / 2
        tower_w, base, top = (g1 - g0) * 0.07, horizon - 0.6, horizon + (b1 - horizon) * 0.62
        canvas.fill(mid - tower_w * 2.2, mid + tower_w * 2.2, horizon - 1.0, horizon + 0.4, (30, 30, 34))  # rock
        canvas.fill(mid - tower_w, mid + tower_w, base, top, (214, 208, 196))   # the tower
        for k in (0.3, 0.6):
            y = base + (top - base) * k
            canvas.fill(mid - tower_w, mid + tower_w, y, y + (top - base) * 0.12, (170, 40, 34))
        canvas.fill(mid - tower_w * 0.8, mid + tower_w * 0.8, top, top + 1.6, (255, 236, 150))  # the lamp
        canvas.fill(mid - tower_w * 1.1, mid + tower_w * 1.1, top + 1.6, top + 2.2, (40, 40, 44))
        line(canvas, mid + tower_w, top + 0.8, g1 - 0.3, top + 2.2, (250, 232, 160), 3)  # its beam
        line(canvas, mid - tower_w, top + 0.8, g0 + 0.3, top + 0.2, (180, 168, 120), 2)
        canvas.fill(mid - tower_w * 0.4, mid + tower_w * 0.4, b0 + 0.5, horizon - 1.2, (120, 110, 70))  # its light on the water
    if not lighthouse:  # the Hall's window has bars; the Study's is one pane on the lake
        canvas.fill((g0 + g1) / 2 - 0.25, (g0 + g1) / 2 + 0.25, b0, b1, (56, 44, 30))
        canvas.fill(g0, g1, (b0 + b1) / 2 + (b1 - b0) * 0.1, (b0 + b1) / 2 + (b1 - b0) * 0.1 + 0.35, (56, 44, 30))
    canvas.fill(lon0 - 1, lon1 + 1, lat0 - 1.2, lat0, (84, 66, 44))      # the sill


# -- the Study's furniture ------------------------------------------------------------------

def paint_safe(canvas, box):
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0, lon1, lat0, lat1, (58, 62, 70))
    canvas.frame(lon0, lon1, lat0, lat1, (130, 134, 146), 6)
    inset = (lon1 - lon0) * 0.1
    canvas.frame(lon0 + inset, lon1 - inset, lat0 + inset, lat1 - inset, (90, 94, 104), 3)
    mid_lon, mid_lat = (lon0 + lon1) / 2, (lat0 + lat1) / 2
    disc(canvas, mid_lon, mid_lat, (lat1 - lat0) * 0.16, (190, 190, 200))   # the keyhole plate
    canvas.fill(mid_lon - 0.3, mid_lon + 0.3, mid_lat - 1.2, mid_lat + 0.2, (20, 20, 24))
    disc(canvas, mid_lon, mid_lat + 0.4, 0.5, (20, 20, 24))                # the keyhole
    canvas.fill(lon1 - inset * 2.2, lon1 - inset * 1.6, mid_lat - 2.5, mid_lat + 2.5, (170, 170, 180))  # handle
    canvas.label("SAFE", mid_lon, lat1 - (lat1 - lat0) * 0.2, (200, 200, 210), scale=3)


def paint_deskbox(canvas, box):
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0 - 3, lon1 + 3, -25, lat0, (76, 48, 26))              # the little table under it
    canvas.fill(lon0 - 3.5, lon1 + 3.5, lat0 - 0.8, lat0, (100, 66, 36))
    canvas.fill(lon0, lon1, lat0, lat1, (122, 78, 120))
    canvas.frame(lon0, lon1, lat0, lat1, (60, 34, 60), 4)
    mid_lat = (lat0 + lat1) / 2
    for i in range(3):                                                    # its three keys
        x = lon0 + (lon1 - lon0) * (i + 1) / 4
        disc(canvas, x, mid_lat, (lat1 - lat0) * 0.16, (230, 210, 150))


def paint_starbox(canvas, box):
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0 - 3, lon1 + 3, lat0 - 1.2, lat0, (96, 64, 36))     # the wall shelf it stands on
    canvas.fill(lon0 - 2, lon0 - 1.2, lat0 - 4, lat0 - 1.2, (70, 46, 26))  # and its two brackets
    canvas.fill(lon1 + 1.2, lon1 + 2, lat0 - 4, lat0 - 1.2, (70, 46, 26))
    canvas.fill(lon0, lon1, lat0, lat1, (88, 56, 30))
    canvas.frame(lon0, lon1, lat0, lat1, (46, 28, 14), 4)
    cell_lon, cell_lat = (lon1 - lon0) / 4, (lat1 - lat0) / 4
    pattern = ((3, 1, 0), (1, 2, 3), (0, 2, 1))                          # its nine cells, row 0 on top
    colours = {0: (52, 34, 20), 1: (236, 200, 80), 2: (150, 36, 40), 3: (118, 118, 126)}
    for y, cells in enumerate(pattern):
        for x, cell in enumerate(cells):
            mid_lon = lon0 + cell_lon * (x + 0.5) + cell_lon * 0.5
            mid_lat = lat1 - cell_lat * (y + 0.5) - cell_lat * 0.5
            canvas.fill(mid_lon - cell_lon * 0.4, mid_lon + cell_lon * 0.4, mid_lat - cell_lat * 0.4,
                        mid_lat + cell_lat * 0.4, colours[cell])


def paint_radio(canvas, box):
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0 - 2.5, lon1 + 2.5, -25, lat0, (72, 50, 32))              # the stool it stands on
    canvas.fill(lon0 - 3, lon1 + 3, lat0 - 0.8, lat0, (98, 70, 44))
    canvas.fill(lon0, lon1, lat0, lat1, (110, 82, 52))                      # the storm radio's case
    canvas.frame(lon0, lon1, lat0, lat1, (52, 36, 22), 3)
    h = lat1 - lat0
    canvas.fill(lon0 + 0.6, lon1 - 0.6, lat1 - h * 0.35, lat1 - h * 0.12, (226, 214, 178))  # its dial
    canvas.fill(lon0 + (lon1 - lon0) * 0.45, lon0 + (lon1 - lon0) * 0.48, lat1 - h * 0.35,
                lat1 - h * 0.12, (190, 30, 30))                             # and the red cursor
    disc(canvas, lon0 + (lon1 - lon0) * 0.25, lat0 + h * 0.32, h * 0.16, (40, 32, 26))  # the two knobs
    disc(canvas, lon0 + (lon1 - lon0) * 0.75, lat0 + h * 0.32, h * 0.16, (40, 32, 26))


def paint_sketchbook(canvas, box):
    """The niche in the bookshelf where the keeper's sketchbook stands open; the book itself is
    drawn over it by the scene, from its render textures."""
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0 - 1.2, lon1 + 1.2, lat0 - 1.5, lat1 + 1.2, (52, 34, 20))   # the emptied shelf
    canvas.fill(lon0 - 1.6, lon1 + 1.6, lat0 - 2.2, lat0 - 0.9, (110, 76, 44))  # the ledge it leans on
    canvas.fill(lon0 - 1.6, lon1 + 1.6, lat0 - 2.4, lat0 - 2.2, (60, 40, 24))


def paint_logbook(canvas, box):
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0 - 4, lon1 + 4, -25, lat0, (70, 46, 28))              # the side table under it
    canvas.fill(lon0 - 4.5, lon1 + 4.5, lat0 - 0.8, lat0, (96, 64, 38))
    canvas.fill(lon0, lon1, lat0, lat1, (104, 44, 30))                    # the logbook's cover
    canvas.frame(lon0, lon1, lat0, lat1, (60, 24, 16), 3)
    mid = (lon0 + lon1) / 2
    canvas.fill(mid - 0.25, mid + 0.25, lat0, lat1, (70, 28, 20))         # its spine
    canvas.label("LOG", mid, (lat0 + lat1) / 2, (220, 190, 120), scale=2)


def paint_clock(canvas, p, box):
    lon0, lon1, lat0, lat1 = box
    lon, lat = at(p)
    r = (lat1 - lat0) / 2
    disc(canvas, lon, lat, r, (96, 62, 30))
    disc(canvas, lon, lat, r * 0.82, (232, 224, 200))
    stretch = 1 / math.cos(math.radians(lat))
    for h in range(12):                                                   # the hour marks
        a = math.radians(h * 30)
        disc(canvas, lon + math.sin(a) * r * 0.7 * stretch, lat + math.cos(a) * r * 0.7, r * 0.05, (40, 30, 20))
    for turn, length, thick in ((75, 0.45, 5), (180, 0.7, 3)):           # 2:30: the hour and the minute
        a = math.radians(turn)
        line(canvas, lon, lat, lon + math.sin(a) * r * length * stretch, lat + math.cos(a) * r * length,
             (30, 24, 20), thick)
    disc(canvas, lon, lat, r * 0.06, (30, 24, 20))


def paint_shelf(canvas, lon0, lon1):
    canvas.fill(lon0, lon1, -25, 30, (70, 44, 24))
    for k in range(5):
        lat = -22 + k * 10.5
        canvas.fill(lon0 + 0.8, lon1 - 0.8, lat, lat + 8.5, (40, 26, 16))
        x = lon0 + 1
        i = 0
        while x < lon1 - 2:                                               # spines of books
            w = 0.7 + ((k * 7 + i * 3) % 5) * 0.25
            h = 6 + ((k + i) % 3)
            c = [(120, 40, 36), (40, 70, 110), (60, 100, 60), (150, 120, 60), (90, 60, 100)][(k + i * 2) % 5]
            canvas.fill(x, x + w, lat, lat + h, c)
            x += w + 0.15
            i += 1


# -- the lighthouse: the lamp room and the stair ----------------------------------------------

def lamp_room():
    """A round room of glass panes on the night, iron mullions between them, an iron floor."""
    canvas = room((20, 30, 52), (54, 54, 58), (30, 32, 40))
    for k in range(12):                                                   # the mullions
        lon = k * 30
        canvas.fill(lon - 0.6, lon + 0.6, -25, 35, (26, 26, 30))
    canvas.fill(0, 359.99, -10, -8.5, (26, 26, 30))                       # the glass's lower rail
    for k in range(40):                                                   # stars over the lake
        lon, lat = (k * 47.3) % 360, 8 + (k * 13.7) % 24
        disc(canvas, lon, lat, 0.18, (190, 196, 220))
    return canvas


def paint_lamp(canvas, box):
    lon0, lon1, lat0, lat1 = box
    mid = (lon0 + lon1) / 2
    canvas.fill(lon0 - 2, lon1 + 2, -25, lat0, (70, 60, 40))              # its pedestal
    canvas.fill(lon0, lon1, lat0, lat1, (150, 116, 54))                   # the brass case
    canvas.frame(lon0, lon1, lat0, lat1, (90, 66, 28), 5)
    h, w = lat1 - lat0, lon1 - lon0
    canvas.fill(lon0 + w * 0.12, lon1 - w * 0.12, lat0 + h * 0.3, lat1 - h * 0.08, (52, 62, 74))  # the lens
    for k in range(1, 4):                                                 # its rings
        y = lat0 + h * 0.3 + (h * 0.62) * k / 4
        canvas.fill(lon0 + w * 0.12, lon1 - w * 0.12, y - 0.2, y + 0.2, (86, 100, 118))
    canvas.fill(mid - w * 0.1, mid + w * 0.1, lat0 + h * 0.06, lat0 + h * 0.2, (200, 170, 90))  # the lock
    canvas.fill(mid - 0.2, mid + 0.2, lat0 + h * 0.09, lat0 + h * 0.17, (20, 16, 12))
    canvas.label("LAMP", mid, lat1 + 2, (220, 196, 120), scale=3)


def paint_keeper_frame(canvas, box, mouth):
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0, lon1, lat0, lat1, (176, 140, 60))                   # the frame
    inset = (lon1 - lon0) * 0.1
    canvas.fill(lon0 + inset, lon1 - inset, lat0 + inset, lat1 - inset, (40, 44, 56))
    lon, lat = at(mouth)
    disc(canvas, lon, lat + 1.0, 1.9, (214, 178, 148))                    # his face round the mouth
    canvas.fill(lon - 1.6, lon + 1.6, lat + 2.6, lat + 3.2, (200, 200, 200))  # white hair
    disc(canvas, lon - 0.7, lat + 1.6, 0.22, (30, 30, 30))                # his eyes
    disc(canvas, lon + 0.7, lat + 1.6, 0.22, (30, 30, 30))
    canvas.fill(lon0 + inset, lon1 - inset, lat0 + inset, lat - 1.0, (30, 30, 36))  # his coat


def paint_coat(canvas, box):
    lon0, lon1, lat0, lat1 = box
    mid = (lon0 + lon1) / 2
    canvas.fill(mid - 0.4, mid + 0.4, lat1, lat1 + 1.2, (40, 40, 44))     # the hook
    canvas.fill(lon0, lon1, lat0, lat1, (98, 76, 54))                     # the keeper's brown coat
    canvas.fill(mid - 0.3, mid + 0.3, lat0, lat1 - 2, (72, 56, 40))       # its opening
    for k in range(4):                                                    # brass buttons
        disc(canvas, mid + 0.9, lat1 - 3 - k * (lat1 - lat0 - 5) / 4, 0.35, (210, 176, 80))
    canvas.frame(lon0, lon1, lat0, lat1, (60, 46, 32), 3)


def paint_necklace(canvas, box):
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0 - 6, lon1 + 6, -25, lat0, (76, 52, 30))              # the chart table under it
    canvas.fill(lon0 - 6.5, lon1 + 6.5, lat0 - 0.8, lat0, (104, 72, 40))
    canvas.fill(lon0, lon1, lat0, lat1, (70, 48, 30))
    mid_lon, mid_lat = (lon0 + lon1) / 2, (lat0 + lat1) / 2
    for k in range(10):                                                   # the silver chain
        a = math.radians(k * 36)
        disc(canvas, mid_lon + math.cos(a) * (lon1 - lon0) * 0.35, mid_lat + math.sin(a) * (lat1 - lat0) * 0.3,
             0.3, (200, 200, 210))
    disc(canvas, mid_lon, mid_lat - (lat1 - lat0) * 0.3, 0.7, (120, 170, 200))  # its pendant


def stair_room():
    """The stair's stone shaft, the steps winding down along its wall."""
    canvas = room((84, 80, 74), (60, 56, 52), (44, 42, 40))
    for k in range(24):                                                   # the steps along the wall
        lon = k * 15
        lat = -24 + (k % 12) * 2
        canvas.fill(lon, lon + 14, lat - 1.5, lat, (110, 104, 96))
        canvas.fill(lon, lon + 14, lat - 2.2, lat - 1.5, (50, 46, 42))
    for k in range(8):                                                    # courses of stone
        canvas.fill(0, 359.99, -18 + k * 6.5, -17.6 + k * 6.5, (66, 62, 58))
    return canvas


def paint_stair_clock(canvas, p, box):
    lon0, lon1, lat0, lat1 = box
    lon, lat = at(p)
    r = (lat1 - lat0) / 2
    disc(canvas, lon, lat, r, (96, 62, 30))
    disc(canvas, lon, lat, r * 0.82, (232, 224, 200))
    stretch = 1 / math.cos(math.radians(lat))
    for h in range(12):
        a = math.radians(h * 30)
        disc(canvas, lon + math.sin(a) * r * 0.7 * stretch, lat + math.cos(a) * r * 0.7, r * 0.05, (40, 30, 20))
    a = math.radians(75)                                                  # only the hour hand
    line(canvas, lon, lat, lon + math.sin(a) * r * 0.45 * stretch, lat + math.cos(a) * r * 0.45, (30, 24, 20), 5)
    disc(canvas, lon, lat, r * 0.06, (30, 24, 20))


def paint_map(canvas, box):
    lon0, lon1, lat0, lat1 = box
    canvas.fill(lon0, lon1, lat0, lat1, (214, 198, 150))                  # the map pinned to the wall
    canvas.frame(lon0, lon1, lat0, lat1, (130, 110, 70), 3)
    mid_lon, mid_lat = (lon0 + lon1) / 2, (lat0 + lat1) / 2
    canvas.fill(lon0 + 1, mid_lon, lat0 + 0.3, lat1 - 0.3, (120, 150, 170))  # the lake
    line(canvas, mid_lon + 1, mid_lat - 0.3, mid_lon + 2, mid_lat + 0.3, (170, 30, 30), 3)  # the cross
    line(canvas, mid_lon + 1, mid_lat + 0.3, mid_lon + 2, mid_lat - 0.3, (170, 30, 30), 3)
    for lon in (lon0 + 0.6, lon1 - 0.6):                                  # its pins
        for lat in (lat0 + 0.6, lat1 - 0.6):
            disc(canvas, lon, lat, 0.3, (180, 40, 40))


# The keeper's mouth: (outer lips, inner opening) half-widths and half-heights in texels of a 16x8
# sprite; the rest is closed lips.
MOUTHS = {
    "Rest": ((5.0, 0.9), None),
    "A": ((4.0, 3.3), (3.0, 2.4)),
    "I": ((6.2, 1.7), (5.0, 0.8)),
    "U": ((2.5, 2.3), (1.4, 1.3)),
    "E": ((5.5, 2.3), (4.4, 1.4)),
    "O": ((3.3, 3.1), (2.2, 2.0)),
}
LIPS, INSIDE = (150, 84, 74), (58, 18, 22)


def write_mouths(folder):
    """One RGBA PNG per shape, the ellipses anti-aliased by 4x4 samples a texel."""
    os.makedirs(folder, exist_ok=True)
    w, h = 16, 8
    for name, (outer, inner) in MOUTHS.items():
        raw = b""
        for y in range(h):
            raw += b"\x00"
            for x in range(w):
                lips = hole = 0
                for sy in range(4):
                    for sx in range(4):
                        dx, dy = x + (sx + 0.5) / 4 - w / 2, y + (sy + 0.5) / 4 - h / 2
                        if (dx / outer[0]) ** 2 + (dy / outer[1]) ** 2 <= 1:
                            if inner and (dx / inner[0]) ** 2 + (dy / inner[1]) ** 2 <= 1:
                                hole += 1
                            else:
                                lips += 1
                a = (lips + hole) / 16
                c = [((LIPS[i] * lips + INSIDE[i] * hole) / (lips + hole)) if a else 0 for i in range(3)]
                raw += struct.pack("BBBB", *[int(round(v)) for v in c], int(round(a * 255)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
        with open(os.path.join(folder, "Mouth_%s.png" % name), "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                    chunk(b"IEND", b""))


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "demo", "panoramas")
    out = args[0] if args else (default if check else os.path.join("content", "demo", "panoramas"))
    if not check:
        os.makedirs(out, exist_ok=True)

    # The lantern of the main scene hangs straight ahead in both rooms.
    lantern = objects(os.path.join(SCENES, "Main.json"))["Lantern"][2]

    # The Hall, by the lantern's light: the letter pinned on the wall ahead, the lantern burning
    # beside it, the desk with its drawer to the right, the keeper's portrait further right, three
    # doors (the Study behind, the front door and the cellar) and a window on the storm.
    hall_scene = objects(os.path.join(SCENES, "Panorama_Ch1_Hall.json"))
    hall = room((92, 66, 46), (70, 46, 28), (60, 48, 38))
    paint_door(hall, 0, "STUDY")
    paint_door(hall, 45, "", (58, 46, 36))            # the front door, the way in
    paint_door(hall, 252, "", (54, 40, 30))           # the cellar
    paint_window(hall, 86, 106, 2, 26, lighthouse=False)
    paint_letter(hall, hall_scene["Letter"][0])
    paint_portrait(hall, hall_scene["Portrait"][0])
    paint_desk(hall, hall_scene["Desk"][2])
    paint_drawer(hall, hall_scene["Drawer"][2])
    paint_logbook(hall, hall_scene["Logbook"][2])
    paint_lantern(hall, lantern)

    # The Study: bookshelves, the wall clock stopped at half past two, the safe on the floor, the
    # window on the lake with the lighthouse in it, the desk box on its little table, the star box
    # on its wall shelf, the storm radio on a stool below the clock, the sketchbook open in a niche of
    # the bookshelf left of the clock.
    study_scene = objects(os.path.join(SCENES, "Panorama_Ch1_Study.json"))
    study = room((44, 62, 52), (62, 42, 28), (48, 52, 50))
    for lon0, lon1 in ((8, 40), (44, 68), (192, 222), (226, 256), (300, 340)):
        paint_shelf(study, lon0, lon1)
    paint_lantern(study, lantern)
    paint_door(study, 0, "HALL")
    window = study_scene["Window"][2]
    paint_window(study, window[0], window[1], window[2], window[3], lighthouse=True)
    paint_safe(study, study_scene["Safe"][2])
    paint_deskbox(study, study_scene["DeskBox"][2])
    paint_starbox(study, study_scene["StarBox"][2])
    paint_clock(study, study_scene["Clock"][0], study_scene["Clock"][2])
    paint_radio(study, study_scene["Radio"][2])
    paint_sketchbook(study, study_scene["Sketchbook"][2])

    # The lamp room at the top of the lighthouse: the great lamp ahead, the keeper's framed picture
    # to its right (his mouth the scene's sprite), his coat on a hook to the left and a necklace
    # on the chart table. The stair below: a clock without its minute hand and the keeper's map
    # pinned beside it.
    lamp_scene = objects(os.path.join(SCENES, "Panorama_Ch2_Lamp.json"))
    lamp = lamp_room()
    paint_lamp(lamp, lamp_scene["Lamp"][2])
    paint_keeper_frame(lamp, lamp_scene["Keeper"][2], lamp_scene["Mouth"][0])
    paint_coat(lamp, lamp_scene["Coat"][2])
    paint_necklace(lamp, lamp_scene["Necklace"][2])
    stair_scene = objects(os.path.join(SCENES, "Panorama_Ch2_Stair.json"))
    stair = stair_room()
    paint_stair_clock(stair, stair_scene["Clock"][0], stair_scene["Clock"][2])
    paint_map(stair, stair_scene["Map"][2])

    pictures = {"Hall.png": hall.rows, "Study.png": study.rows, "Lamp.png": lamp.rows, "Stair.png": stair.rows}
    if check:
        stale = [name for name, rows in pictures.items()
                 if committed_rows(os.path.join(out, name)) != raw_rows(rows)]
        for name in stale:
            print(f"{os.path.join(out, name)} is not what the scene files draw: run tools/make_panoramas.py")
        return 1 if stale else 0
    for name, rows in pictures.items():
        png(os.path.join(out, name), rows)
    write_mouths(os.path.join(out, "..", "sprites", "Portrait"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
