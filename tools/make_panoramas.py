#!/usr/bin/env python3
"""Draws the demo chapter's equirectangular panoramas (the Hall and the Study) as PNGs.

The sky sampler reads heading 0 (+z) at the image's centre, x to the right of it (east), and
latitude from +90 at the top to -90 at the bottom. Each room is a floor, walls and a ceiling with
labelled landmarks; every object of the room's scene file with a collider is drawn as a labelled
panel over the directions its box covers, so a tap on what a player sees lands on its collider.
Run it again after moving a point in a scene file.

    tools/make_panoramas.py [output folder]   (default: content/demo/panoramas)
"""
import json
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 2048, 1024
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


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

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


def room(wall, floor, ceiling):
    canvas = Canvas()
    for y in range(HEIGHT):
        lat = 90 - 180 * (y + 0.5) / HEIGHT
        r = canvas.rows[y]
        for x in range(WIDTH):
            if lat > 35:
                c = ceiling
            elif lat < -25:
                shade = 0.75 + 0.25 * ((x // 48) % 2)  # floorboards
                c = tuple(int(v * shade) for v in floor)
            else:
                c = wall
            r[3 * x:3 * x + 3] = bytes(c)
    return canvas


def colliders(scene_file):
    """(name, lon0, lon1, lat0, lat1) of every object with a collider, its box seen from the centre."""
    with open(scene_file) as f:
        scene = json.load(f)
    found = []

    def walk(obj, origin):
        t = obj.get("transform", {})
        p = [origin[i] + t.get("position", [0, 0, 0])[i] for i in range(3)]
        for comp in obj.get("components", []):
            kind = comp.get("$type", "")
            if kind.endswith("Collider"):
                size = comp.get("size", comp.get("m_Size", [1, 1, 1]))
                centre = comp.get("center", comp.get("m_Center", [0, 0, 0]))
                c = [p[i] + centre[i] for i in range(3)]
                corners = [direction(c[0] + sx * size[0] / 2, c[1] + sy * size[1] / 2, c[2] + sz * size[2] / 2)
                           for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
                middle = direction(*c)[0]
                lons = [((lon - middle + 180) % 360) - 180 + middle for lon, _ in corners]
                lats = [lat for _, lat in corners]
                found.append((obj.get("name", "?"), min(lons), max(lons), min(lats), max(lats)))
        for child in obj.get("children", []):
            walk(child, p)

    for root in scene.get("roots", []):
        walk(root, [0, 0, 0])
    return found


def points(canvas, scene_file, colour, edge):
    """The scene's collider boxes as labelled panels."""
    for name, lon0, lon1, lat0, lat1 in colliders(scene_file):
        canvas.fill(lon0, lon1, lat0, lat1, colour)
        canvas.frame(lon0, lon1, lat0, lat1, edge)
        canvas.label(name, (lon0 + lon1) / 2, (lat0 + lat1) / 2, (250, 245, 230), scale=5)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("content", "demo", "panoramas")
    os.makedirs(out, exist_ok=True)

    # The Hall: the keeper's letter on the wall ahead, the door to the Study behind, a window to
    # the left, and the desk (with its drawer) where the scene's collider puts it.
    hall = room((176, 140, 96), (110, 72, 40), (220, 210, 190))
    hall.fill(168, 192, 0, 14, (235, 228, 205))         # the letter, straight ahead
    hall.label("LETTER", 180, 7, (60, 40, 30), scale=3)
    hall.fill(350, 370, -25, 22, (70, 40, 20))          # the Study door, behind
    hall.label("STUDY", 0, 10, (235, 220, 190))
    hall.fill(80, 110, 0, 25, (150, 200, 235))          # a window, to the left
    hall.frame(80, 110, 0, 25, (90, 70, 50), 6)
    hall.label("WINDOW", 95, 12, (40, 60, 90))
    points(hall, os.path.join(SCENES, "Panorama_Ch1_Hall.json"), (120, 80, 50), (60, 35, 20))
    hall.label("DRAWER", 180 + math.degrees(math.atan2(1.5, 2.0)), -4, (250, 245, 230), scale=3)

    # The Study: bookshelves all round, the window ahead, the safe to the right.
    study = room((70, 96, 80), (90, 60, 40), (200, 200, 205))
    for lon in range(0, 360, 60):
        study.fill(lon, lon + 20, -25, 30, (100, 60, 30))
        study.label("BOOKS", lon + 10, 20, (200, 170, 120), scale=3)
    study.fill(170, 190, 5, 30, (160, 210, 240))        # the window
    study.frame(170, 190, 5, 30, (60, 45, 30), 6)
    study.label("WINDOW", 180, 17, (40, 60, 90))
    study.fill(255, 275, -25, -5, (60, 60, 70))         # the safe
    study.frame(255, 275, -25, -5, (150, 150, 160), 5)
    study.label("SAFE", 265, -15, (220, 220, 230))
    points(study, os.path.join(SCENES, "Panorama_Ch1_Study.json"), (70, 70, 80), (150, 150, 160))

    png(os.path.join(out, "Hall.png"), hall.rows)
    png(os.path.join(out, "Study.png"), study.rows)


if __name__ == "__main__":
    main()
