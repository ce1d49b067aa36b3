#!/usr/bin/env python3
"""Draws the demo chapter's equirectangular panoramas (the Hall and the Study) as small PNGs.

Longitude runs left to right over the width (0 at the left edge), latitude from +90 at the top to
-90 at the bottom. Each room is a floor, walls and a ceiling, with a few landmarks at fixed
headings so a turn of the camera is easy to see in a snapshot.

    tools/make_panoramas.py [output folder]   (default: content/demo/panoramas)
"""
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 256, 128


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def room(wall, floor, ceiling, landmarks):
    rows = []
    for y in range(HEIGHT):
        lat = 90 - 180 * (y + 0.5) / HEIGHT
        row = []
        for x in range(WIDTH):
            lon = 360 * (x + 0.5) / WIDTH
            if lat > 35:
                c = ceiling
            elif lat < -25:
                shade = 0.7 + 0.3 * ((x // 16 + y // 8) % 2)  # floorboards
                c = tuple(int(v * shade) for v in floor)
            else:
                c = wall
                for lo, hi, bottom, top, colour in landmarks:
                    if lo <= lon < hi and bottom <= lat < top:
                        c = colour
            row.append(c)
        rows.append(row)
    return rows


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("content", "demo", "panoramas")
    os.makedirs(out, exist_ok=True)
    # The Hall: the door to the Study ahead (heading 0 sits at the image's centre, 180 degrees),
    # the desk to the right, a window to the left.
    hall = room((176, 140, 96), (110, 72, 40), (220, 210, 190),
                [(170, 190, -25, 20, (70, 40, 20)),      # the Study door
                 (250, 290, -25, -5, (120, 80, 50)),     # the desk
                 (70, 100, 0, 25, (150, 200, 235))])     # the window
    # The Study: bookshelves all round, the safe behind, the window NP ahead.
    study = room((70, 96, 80), (90, 60, 40), (200, 200, 205),
                 [(lo, lo + 20, -25, 30, (100, 60, 30)) for lo in range(0, 360, 60)] +
                 [(170, 190, 5, 30, (160, 210, 240)),    # the window
                  (350, 360, -25, -5, (60, 60, 70))])    # the safe
    png(os.path.join(out, "Hall.png"), hall)
    png(os.path.join(out, "Study.png"), study)


if __name__ == "__main__":
    main()
