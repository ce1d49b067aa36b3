#!/usr/bin/env python3
"""Writes the demo pack's photo album sprites (tiny PNGs) without any imaging library."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "demo", "sprites", "Photo")


def write_png(path, width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def icon(fill):
    # A filled disc on a clear square.
    def pixel(x, y):
        dx, dy = x - 7.5, y - 7.5
        return fill if dx * dx + dy * dy <= 49 else (0, 0, 0, 0)
    return pixel


FRAME_W, FRAME_H = 880, 530  # the preview's photo is 800 x 450 inside it


def window(x, y):
    # The print of the study window's photo: a wooden edge, white photo paper, the dark pane
    # the photo lies on (the preview and the album set their photo over its middle).
    if x < 6 or y < 6 or x >= FRAME_W - 6 or y >= FRAME_H - 6:
        return (92, 64, 40, 255)
    if 40 <= x < FRAME_W - 40 and 40 <= y < FRAME_H - 40:
        return (20, 24, 32, 255)
    return (240, 236, 226, 255)


os.makedirs(OUT, exist_ok=True)
write_png(os.path.join(OUT, "Icon_Ch1_Current.png"), 16, 16, icon((240, 200, 90, 255)))
write_png(os.path.join(OUT, "Icon_Ch1_NotCurrent.png"), 16, 16, icon((120, 120, 120, 255)))
write_png(os.path.join(OUT, "Ch1_Window.png"), FRAME_W, FRAME_H, window)
