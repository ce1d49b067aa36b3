#!/usr/bin/env python3
"""Draws the demo pack's opening cinema and encodes it as a small VP9 WebM clip.

The frames are painted here (a storm at sea: the lighthouse's beam turning, rain, the boat
drifting off into the dark; then the keeper's house with its lamp burning in the window) and piped
as raw RGB to the ffmpeg program (tools/install-deps.sh --tools), which encodes them on one thread
with bit-exact flags, so a run gives the same file each time. The subtitles of the cinema table
(settings/Branchs/Production/CinemaSetting.json) are timed to the scenes below.

It also draws the cinema's English title cards (its dynamic text, shown from 6 s): the chapter's
name appearing word by word, white on clear with a dark edge, in the pack's DejaVu Sans.

    tools/make_video.py             (writes content/demo/videos/Ch1_Open.webm and
                                     content/demo/sprites/Cinema/Ch1_Open_en_*.png)
"""
import math
import os
import random
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "demo")
W, H = 320, 180
FPS = 30
SECONDS = 10
HORIZON = 112

# Scene times (seconds): the sea until the cross-fade to the house, the fade to black at the end.
SEA_UNTIL, HOUSE_FROM = 4.0, 5.0
FADE_OUT_FROM = 9.0
LIGHTNING = (2.9, 3.15)


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


def mix(a, b, t):
    return tuple(clamp(x + (y - x) * t) for x, y in zip(a, b))


def put(buf, x, y, c):
    if 0 <= x < W and 0 <= y < H:
        i = (y * W + x) * 3
        buf[i:i + 3] = bytes(c)


def rect(buf, x0, y0, x1, y1, c):
    x0, x1 = max(0, x0), min(W, x1)
    row = bytes(c) * max(0, x1 - x0)
    for y in range(max(0, y0), min(H, y1)):
        i = (y * W + x0) * 3
        buf[i:i + len(row)] = row


def sea_background():
    buf = bytearray(W * H * 3)
    for y in range(H):
        if y < HORIZON:
            c = mix((14, 18, 34), (46, 56, 78), y / HORIZON)
        else:
            c = mix((20, 34, 48), (8, 14, 22), (y - HORIZON) / (H - HORIZON))
        rect(buf, 0, y, W, y + 1, c)
    # The cliff on the left and the lighthouse on it.
    for y in range(86, H):
        edge = 70 + int((y - 86) * 0.55)
        rect(buf, 0, y, edge, y + 1, (24, 22, 20))
    rect(buf, 36, 46, 48, 88, (196, 190, 178))
    for y in (56, 70):
        rect(buf, 36, y, 48, y + 4, (150, 40, 36))
    rect(buf, 34, 40, 50, 46, (60, 58, 56))
    rect(buf, 38, 34, 46, 40, (255, 232, 150))
    rect(buf, 36, 30, 48, 34, (60, 58, 56))
    return buf


def house_background():
    buf = bytearray(W * H * 3)
    for y in range(H):
        c = mix((12, 14, 26), (30, 34, 46), y / H) if y < 130 else mix((22, 26, 22), (10, 12, 10), (y - 130) / 50)
        rect(buf, 0, y, W, y + 1, c)
    # The keeper's house: walls, roof, door, chimney.
    rect(buf, 96, 78, 224, 150, (92, 84, 76))
    for y in range(40, 78):
        half = int((y - 40) * 1.8)
        rect(buf, 160 - half, y, 160 + half, y + 1, (54, 40, 38))
    rect(buf, 196, 44, 208, 64, (70, 60, 56))
    rect(buf, 176, 110, 198, 150, (50, 36, 28))
    rect(buf, 116, 96, 146, 122, (20, 20, 24))
    return buf


def beam(buf, angle, strength):
    """The lamp's beam: a wedge from the lamp, brightening the sky it sweeps."""
    lx, ly = 42, 37
    half = 0.09
    for y in range(0, HORIZON):
        dy = y - ly
        for x in range(0, W, 1):
            dx = x - lx
            if dx * dx + dy * dy < 16:
                continue
            d = math.atan2(dy, dx) - angle
            d = (d + math.pi) % (2 * math.pi) - math.pi
            if -half < d < half:
                t = strength * (1 - abs(d) / half) * max(0.0, 1 - math.hypot(dx, dy) / 320)
                i = (y * W + x) * 3
                buf[i] = clamp(buf[i] + 200 * t)
                buf[i + 1] = clamp(buf[i + 1] + 180 * t)
                buf[i + 2] = clamp(buf[i + 2] + 110 * t)


def waves(buf, t):
    for k in range(6):
        y0 = HORIZON + 6 + k * 11
        for x in range(W):
            y = y0 + int(2.5 * math.sin(x * 0.06 + t * (1.5 + k * 0.3) + k))
            put(buf, x, y, (70 + k * 8, 96 + k * 8, 116 + k * 6))


def boat(buf, t):
    if t > SEA_UNTIL:
        return
    x = int(250 + t * 80)  # off the picture by the first line, "The boat is gone."
    y = HORIZON + 16 + int(2 * math.sin(t * 3))
    rect(buf, x - 12, y, x + 12, y + 5, (60, 40, 30))
    rect(buf, x - 1, y - 16, x + 1, y, (80, 70, 60))
    for r in range(12):
        rect(buf, x + 1, y - 16 + r, x + 2 + r // 2, y - 15 + r, (200, 196, 180))


def rain(buf, rng, n):
    for _ in range(n):
        x, y = rng.randrange(W), rng.randrange(H)
        for k in range(5):
            put(buf, x - k // 2, y + k, (120, 130, 150))


def window_lamp(buf, t):
    glow = 0.8 + 0.2 * math.sin(t * 7.0) * math.sin(t * 3.1)
    rect(buf, 118, 98, 144, 120, mix((60, 40, 10), (255, 210, 120), glow))
    rect(buf, 130, 98, 132, 120, (40, 30, 20))
    rect(buf, 118, 108, 144, 110, (40, 30, 20))


def frame(i, sea, house, rng):
    t = i / FPS
    a = bytearray(sea)
    beam(a, -1.2 + t * 0.9, 0.55)
    waves(a, t)
    boat(a, t)
    rain(a, rng, 60)
    if t < SEA_UNTIL:
        out = a
    else:
        b = bytearray(house)
        window_lamp(b, t)
        rain(b, rng, 60)
        k = min(1.0, (t - SEA_UNTIL) / (HOUSE_FROM - SEA_UNTIL))
        out = a if k <= 0 else b if k >= 1 else bytearray(
            clamp(x + (y - x) * k) for x, y in zip(a, b))
    if LIGHTNING[0] <= t < LIGHTNING[1]:
        out = bytearray(clamp(v * 1.8 + 40) for v in out)
    if t >= FADE_OUT_FROM:
        k = max(0.0, 1 - (t - FADE_OUT_FROM) / (SECONDS - FADE_OUT_FROM))
        out = bytearray(int(v * k) for v in out)
    return out


TITLES = ["The Lighthouse", "The Lighthouse Keeper's", "The Lighthouse Keeper's House"]


def make_title_cards():
    font = os.path.join(ROOT, "..", "fonts", "DejaVuSans.ttf")
    for i, title in enumerate(TITLES):
        out = os.path.join(ROOT, "sprites", "Cinema", f"Ch1_Open_en_{i}.png")
        text = out + ".txt"
        with open(text, "w", encoding="utf-8") as f:
            f.write(title)
        draw = (f"drawtext=fontfile={font}:textfile={text}:fontsize=44:fontcolor=white:"
                "borderw=3:bordercolor=black@0.7:x=(w-text_w)/2:y=(h-text_h)/2")
        subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi",
                        "-i", "color=c=black@0.0:s=720x72,format=rgba", "-vf", draw, "-frames:v", "1",
                        "-fflags", "+bitexact", "-flags", "+bitexact", out], check=True)
        os.remove(text)
        print(f"{out}: {os.path.getsize(out)} bytes")


def main():
    out = os.path.join(ROOT, "videos", "Ch1_Open.webm")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    cmd = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
           "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{W}x{H}", "-r", str(FPS), "-i", "-",
           "-an", "-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "42", "-deadline", "good", "-cpu-used", "4",
           "-threads", "1", "-row-mt", "0", "-pix_fmt", "yuv420p", "-g", "60",
           "-fflags", "+bitexact", "-flags", "+bitexact", "-map_metadata", "-1", out]
    enc = subprocess.Popen(cmd, stdin=subprocess.PIPE)
    rng = random.Random(1)
    sea, house = sea_background(), house_background()
    for i in range(FPS * SECONDS):
        enc.stdin.write(frame(i, sea, house, rng))
    enc.stdin.close()
    if enc.wait() != 0:
        sys.exit("make_video: ffmpeg failed")
    print(f"{out}: {os.path.getsize(out)} bytes, {FPS * SECONDS} frames of {W}x{H}")
    make_title_cards()


if __name__ == "__main__":
    main()
