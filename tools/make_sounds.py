#!/usr/bin/env python3
"""Synthesises the demo pack's sounds: short mono WAV clips for the sound keys and Ogg Vorbis
music (written as WAV, then encoded by sox), with the catalog rows that address them.

Every clip is made from a small recipe (a pitched click, a knock, noise bursts, a chord), so the
output is the same on every run. Needs sox for the Ogg files (tools/install-deps.sh --tools).

The voice lines are spoken by espeak-ng in English, Japanese and Mandarin (mono WAV, one folder per
voice group), each with its baked mouth: a `.lipsync` file of 30 frames a second derived from the
clip's amplitude envelope (loudness) and zero-crossing rate (how bright, so which vowel shape).

    tools/make_sounds.py            (writes content/demo/sounds and updates content/demo/catalog.json)
"""
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "demo")
RATE = 22050
MUSIC_RATE = 22050


def envelope(i, n, attack, release):
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freq, seconds, level=0.5, decay=8.0, harmonics=(1.0, 0.3, 0.1), sweep=0.0):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + sweep * t / seconds)
        phase += 2 * math.pi * f / RATE
        s = sum(h * math.sin(phase * (k + 1)) for k, h in enumerate(harmonics))
        out.append(level * s * math.exp(-decay * t) * envelope(i, n, 0.003, 0.01))
    return out


def noise(seconds, level=0.4, decay=20.0, seed=1, smooth=0.0):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        v = rng.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * v
        out.append(level * last * math.exp(-decay * i / RATE) * envelope(i, n, 0.002, 0.01))
    return out


def mix(*parts, offsets=None):
    offsets = offsets or [0] * len(parts)
    n = max(int(o * RATE) + len(p) for p, o in zip(parts, offsets))
    out = [0.0] * n
    for p, o in zip(parts, offsets):
        start = int(o * RATE)
        for i, v in enumerate(p):
            out[start + i] += v
    return out


def rain(seconds, seed):
    # Soft noise with a few drops; the ends meet so the clip loops without a seam.
    base = noise(seconds, level=0.12, decay=0.0, seed=seed, smooth=0.6)
    rng = random.Random(seed + 7)
    for _ in range(int(seconds * 14)):
        at = rng.uniform(0.0, seconds - 0.05)
        drop = noise(0.03, level=rng.uniform(0.05, 0.15), decay=90, seed=rng.randint(0, 1 << 20), smooth=0.2)
        start = int(at * RATE)
        for i, v in enumerate(drop):
            base[start + i] += v
    fade = int(0.05 * RATE)
    for i in range(fade):
        w = i / fade
        base[i] = base[i] * w + base[-fade + i] * (1 - w)
    return base[: len(base) - fade]


def creak(seed):
    rng = random.Random(seed)
    f = rng.uniform(140, 220)
    return [v * (0.6 + 0.4 * math.sin(i / 40.0)) for i, v in
            enumerate(tone(f, 0.45, level=0.3, decay=3, harmonics=(1, 0.6, 0.4, 0.3), sweep=rng.uniform(-0.3, 0.3)))]


def chord(freqs, seconds, level=0.2):
    return mix(*[tone(f, seconds, level=level, decay=1.5) for f in freqs])


def music(bars, seed):
    # A few bars of plucked chords over a bass line, 90 beats a minute, four beats a bar.
    beat = 60.0 / 90
    rng = random.Random(seed)
    progressions = [[220, 277, 330], [196, 247, 294], [175, 220, 262], [196, 247, 311]]
    parts, offsets = [], []
    for b in range(bars):
        chord_freqs = progressions[(b + seed) % len(progressions)]
        for k in range(4):
            f = chord_freqs[rng.randrange(3)] * (2 if k % 2 else 1)
            parts.append(tone(f, beat, level=0.15, decay=4))
            offsets.append((b * 4 + k) * beat)
        parts.append(tone(chord_freqs[0] / 2, beat * 4, level=0.2, decay=1.0))
        offsets.append(b * 4 * beat)
    return mix(*parts, offsets=offsets)[: int(bars * 4 * beat * RATE)]


def layer(bars, seed):
    # The Study's layer of the Hall's piece: the same chords and bars with a high pad over them,
    # so a switch between the two keeps the music going.
    beat = 60.0 / 90
    progressions = [[220, 277, 330], [196, 247, 294], [175, 220, 262], [196, 247, 311]]
    pads, offsets = [], []
    for b in range(bars):
        for f in progressions[(b + seed) % len(progressions)]:
            pads.append(tone(f * 2, beat * 4, level=0.06, decay=0.6, harmonics=(1.0, 0.2)))
            offsets.append(b * 4 * beat)
    n = int(bars * 4 * beat * RATE)
    return fit(mix(music(bars, seed), *pads, offsets=[0] + offsets), n / RATE)


def stinger():
    # A rising arpeggio that rings out: the lock gives.
    notes = [440, 554, 659, 880]
    return fit(mix(*[tone(f, 1.2, 0.25, 3) for f in notes], offsets=[0, 0.09, 0.18, 0.27]), 1.6)


def fit(samples, seconds):
    n = int(seconds * RATE)
    return (samples + [0.0] * n)[:n]


SOUNDS = {
    # key: list of clips (one recipe each)
    "SFX/Ch1/KeyGet": [mix(tone(880, 0.25, 0.3), tone(1320, 0.3, 0.25), offsets=[0, 0.08])],
    "SFX/Common/Walk": [mix(noise(0.08, 0.3, 40, 3, 0.7), noise(0.08, 0.25, 40, 4, 0.7), offsets=[0, 0.3])],
    "SFX/Ch1/CinemaWaves": [[v * math.sin(math.pi * i / (3 * RATE)) for i, v in enumerate(noise(3.0, 0.3, 0, 5, 0.9))]],
    "SFX/Items/Pickup": [tone(660, 0.15, 0.3, 20, sweep=0.5)],
    "SFX/Items/Putback": [tone(520, 0.15, 0.3, 20, sweep=-0.4)],
    "SFX/Items/Click": [noise(0.03, 0.5, 120, 6, 0.1)],
    "SFX/UI/Switch": [mix(noise(0.02, 0.4, 150, 7, 0.2), tone(1500, 0.05, 0.1, 60))],
    "SFX/Ch1/SafeUnlock": [mix(noise(0.05, 0.5, 60, 8, 0.3), tone(300, 0.4, 0.3, 6, (1, 0.5, 0.3)), offsets=[0, 0.1])],
    "SFX/Ch1/DeskBoxKeyDown": [tone(900 + 60 * k, 0.08, 0.3, 40) for k in range(4)],
    "SFX/Ch1/DeskBoxKeyUp": [tone(700 + 60 * k, 0.06, 0.2, 50) for k in range(4)],
    "SFX/Ch1/DeskBoxUnlock": [mix(tone(400, 0.3, 0.3, 8), tone(600, 0.3, 0.25, 8), offsets=[0, 0.12])],
    "SFX/Ch1/DrawerClose": [mix(noise(0.25, 0.25, 8, 9, 0.85), noise(0.06, 0.5, 50, 10, 0.5), offsets=[0, 0.22])],
    "SFX/Ch1/DrawerOpen": [noise(0.35, 0.3, 5, 11, 0.85)],
    "SFX/Ch1/DrawerTap": [tone(180, 0.12, 0.5, 30, (1, 0.4))],
    "SFX/Ch1/PortraitFound": [chord([523, 659, 784], 0.8)],
    "SFX/Ch1/PortraitLook": [fit(tone(330, 1.0, 0.15, 0, (1, 0.2)), 1.0)],
    "SFX/Ch1/SafeTap": [tone(240, 0.1, 0.5, 35, (1, 0.6, 0.2))],
    "SFX/Ch1/WindowTap": [tone(1200, 0.12, 0.3, 30, (1, 0.1))],
    "SFX/Common/OneTouch": [tone(1000, 0.1, 0.25, 25)],
    "SFX/UI/BackDown": [tone(600, 0.06, 0.25, 50)],
    "SFX/UI/BackUp": [tone(500, 0.06, 0.2, 50)],
    "SFX/UI/CameraClose": [mix(noise(0.05, 0.3, 60, 12, 0.4), tone(400, 0.1, 0.2, 30))],
    "SFX/UI/CameraOpen": [mix(noise(0.05, 0.3, 60, 13, 0.4), tone(700, 0.1, 0.2, 30))],
    "SFX/UI/PreviewClose": [tone(450, 0.1, 0.2, 30, sweep=-0.3)],
    "SFX/UI/ShutterDown": [noise(0.04, 0.6, 100, 14, 0.3)],
    "SFX/UI/ShutterUp": [noise(0.06, 0.4, 70, 15, 0.5)],
    "SFX_Desk": [tone(150, 0.15, 0.5, 25, (1, 0.5, 0.25))],
    # The Hall's sound objects.
    "SFX/Ch1/Rain": [rain(4.0, 16)],
    "SFX/Ch1/Creak": [creak(17), creak(18), creak(19)],
    # The Hall's ambience bed: wind and rain far off, looping without a seam.
    "Ambience/Ch1/Hall": [[v * 0.8 for v in rain(6.0, 21)]],
    "SFX/Ch1/DeskKnock": [mix(tone(170, 0.1, 0.5, 35, (1, 0.5)), tone(160, 0.1, 0.4, 35, (1, 0.5)), offsets=[0, 0.15])],
    # The pause menu's buttons: a press clip and the release clip of the same number.
    "SFX/UI/ButtonDown": [tone(800, 0.05, 0.25, 60), tone(950, 0.05, 0.25, 60)],
    "SFX/UI/ButtonUp": [tone(650, 0.05, 0.2, 60), tone(780, 0.05, 0.2, 60)],
    # The move-box games: a box taken and let go, a cell reached, a move that went nowhere, the
    # box opening.
    "SFX/MoveBox/DragStart": [noise(0.05, 0.35, 70, 31, 0.6)],
    "SFX/MoveBox/DragEnd": [tone(220, 0.08, 0.4, 40, (1, 0.5))],
    "SFX/MoveBox/Move": [mix(noise(0.12, 0.3, 25, 32, 0.8), tone(180, 0.1, 0.25, 30), offsets=[0, 0.02])],
    "SFX/MoveBox/MoveFail": [tone(140, 0.15, 0.35, 25, (1, 0.6, 0.3), sweep=-0.2)],
    "SFX/MoveBox/Unlock": [mix(tone(520, 0.3, 0.3, 8), tone(780, 0.35, 0.25, 8), offsets=[0, 0.1])],
    # The star box: pieces sliding, the box turning, a stick's press and release, the unlock.
    "SFX/Ch1/StarBoxMove": [mix(noise(0.12, 0.25, 25, 22, 0.8), tone(330, 0.08, 0.15, 40), offsets=[0, 0.1])],
    "SFX/Ch1/StarBoxRotate": [noise(0.3, 0.25, 6, 23, 0.9)],
    "SFX/Ch1/StarBoxPointerDown": [tone(520, 0.05, 0.2, 60, (1, 0.4))],
    "SFX/Ch1/StarBoxPointerUp": [tone(440, 0.05, 0.15, 60, (1, 0.4))],
    "SFX/Ch1/StarBoxUnlock": [mix(tone(523, 0.3, 0.25, 8), tone(659, 0.3, 0.25, 8), tone(784, 0.4, 0.25, 6),
                                  offsets=[0, 0.1, 0.2])],
    # The books: the cover opening and closing, a page turned by hand, a page of a run of turns.
    "SFX/Book/Open": [mix(noise(0.2, 0.3, 10, 41, 0.85), tone(200, 0.12, 0.2, 30), offsets=[0, 0.08])],
    "SFX/Book/Close": [mix(noise(0.12, 0.35, 20, 42, 0.7), tone(150, 0.1, 0.35, 35), offsets=[0, 0.06])],
    "SFX/Book/Turn": [noise(0.25, 0.25, 9, 43, 0.9)],
    "SFX/Book/AutoFlip": [noise(0.15, 0.2, 14, 44, 0.9)],
    # The Hanoi tower's dishes lifted from and set on the wicker base or another dish; the
    # necklace's discs and clasp; the clock's hand fitted and turning; the radio's static, its code
    # (a short and a long beep) and a knob's clicking.
    "SFX/Hanoi/PickBasket": [noise(0.08, 0.3, 30, 51, 0.7)],
    "SFX/Hanoi/PickPorcelain": [mix(tone(1800, 0.08, 0.15, 40), noise(0.05, 0.2, 50, 52, 0.6), offsets=[0, 0])],
    "SFX/Hanoi/PutBasket": [noise(0.1, 0.35, 25, 53, 0.75)],
    "SFX/Hanoi/PutPorcelain": [mix(tone(1500, 0.12, 0.2, 30), tone(2300, 0.08, 0.1, 45), offsets=[0, 0.01])],
    "SFX/Necklace/Turn": [mix(tone(900, 0.06, 0.2, 60), noise(0.05, 0.2, 60, 54, 0.5), offsets=[0, 0.02])],
    "SFX/Necklace/Open": [mix(tone(660, 0.3, 0.25, 8), tone(990, 0.35, 0.2, 8), offsets=[0, 0.12])],
    "SFX/Clock/HandFit": [mix(tone(400, 0.08, 0.3, 40), noise(0.06, 0.3, 50, 55, 0.6), offsets=[0, 0.02])],
    "SFX/Clock/Turn": [noise(0.4, 0.15, 8, 56, 0.9)],
    "SFX/Radio/Noise": [noise(2.0, 0.2, 2, 57, 0.95)],
    "SFX/Radio/Dot": [tone(800, 0.1, 0.25, 20)],
    "SFX/Radio/Dash": [tone(800, 0.3, 0.25, 20)],
    "SFX/Radio/Knob": [noise(0.3, 0.2, 20, 58, 0.8)],
    # The paper puzzles: chips lifted and laid down (paper rustles), joined, brought, and the
    # letters' envelopes, pieces and final stack.
    "SFX/Paper/ChipPickUp": [noise(0.12, 0.3, 25, 31 + k, 0.6) for k in range(2)],
    "SFX/Paper/ChipPutDown": [noise(0.08, 0.35, 40, 33 + k, 0.75) for k in range(2)],
    "SFX/Paper/ChipsCombine": [mix(noise(0.3, 0.25, 10, 35, 0.7), chord([392, 494, 587], 0.6), offsets=[0, 0.05])],
    "SFX/Paper/ChipBrought": [mix(noise(0.1, 0.3, 30, 36, 0.6), tone(700, 0.15, 0.2, 20), offsets=[0, 0.03])],
    "SFX/Paper/StarFX": [chord([659, 880, 1175], 1.0)],
    "SFX/Paper/EnvelopeOpen": [noise(0.2, 0.3, 12, 37, 0.8)],
    "SFX/Paper/EnvelopeClose": [mix(noise(0.15, 0.3, 15, 38, 0.8), noise(0.05, 0.4, 60, 39, 0.5), offsets=[0, 0.12])],
    "SFX/Paper/TakeOut": [noise(0.18, 0.25, 14, 40 + k, 0.85) for k in range(2)],
    "SFX/Paper/StackClick": [mix(tone(220, 0.1, 0.4, 30, (1, 0.5)), noise(0.1, 0.3, 30, 42, 0.7))],
    # The photo collection: the album opened and closed, a tab, and the two-step delete.
    "SFX/Collection/Open": [mix(noise(0.25, 0.25, 8, 51, 0.85), tone(523, 0.2, 0.15, 15), offsets=[0, 0.1])],
    "SFX/Collection/Close": [mix(noise(0.15, 0.3, 18, 52, 0.7), tone(392, 0.12, 0.2, 25), offsets=[0, 0.05])],
    "SFX/Collection/Tab": [mix(noise(0.06, 0.3, 50, 53, 0.5), tone(880, 0.08, 0.15, 40))],
    "SFX/Collection/DeleteConfirm": [tone(660, 0.15, 0.25, 20, (1, 0.4))],
    "SFX/Collection/Delete": [mix(noise(0.3, 0.3, 10, 54, 0.8), tone(330, 0.25, 0.25, 12, sweep=-0.5))],
    # The keeper's things: the magnifier, the coat, the music box, the order dish's bell and cart,
    # the flyer's cuts, the compass's shell and needle, the wallpaper's lock, the toy house's drawer.
    "SFX/Keeper/GlassUp": [mix(noise(0.06, 0.3, 40, 51, 0.6), tone(1320, 0.08, 0.12, 30), offsets=[0, 0.01])],
    "SFX/Keeper/GlassDown": [mix(noise(0.08, 0.35, 35, 52, 0.7), tone(990, 0.1, 0.12, 30), offsets=[0, 0.02])],
    "SFX/Keeper/Pocket": [noise(0.22, 0.3, 12, 53, 0.85)],
    "SFX/Keeper/CrankFit": [mix(tone(520, 0.1, 0.3, 35, (1, 0.6)), noise(0.06, 0.3, 50, 54, 0.5), offsets=[0, 0.04])],
    "SFX/Keeper/MusicBoxTune": [mix(*[tone(f, 0.35, 0.18, 6, (1, 0.2)) for f in (1047, 1319, 1568, 1319, 1175, 988)],
                                    offsets=[0, 0.35, 0.7, 1.05, 1.4, 1.75])],
    "SFX/Keeper/DrawerOpen": [mix(noise(0.3, 0.3, 8, 55, 0.9), tone(180, 0.15, 0.2, 20), offsets=[0, 0.2])],
    "SFX/Keeper/TicketPin": [mix(noise(0.05, 0.35, 60, 56, 0.4), tone(880, 0.06, 0.15, 40), offsets=[0, 0.01])],
    "SFX/Keeper/Bell": [chord([1568, 2093, 2637], 0.8, 0.18)],
    "SFX/Keeper/Cart": [mix(noise(0.6, 0.25, 3, 57, 0.9), tone(110, 0.4, 0.15, 5), offsets=[0, 0.1])],
    "SFX/Keeper/Cut1": [noise(0.14, 0.35, 25, 58, 0.3)],
    "SFX/Keeper/Cut2": [noise(0.14, 0.35, 25, 59, 0.3)],
    "SFX/Keeper/Cut3": [mix(noise(0.14, 0.35, 25, 60, 0.3), noise(0.2, 0.2, 12, 61, 0.8), offsets=[0, 0.12])],
    "SFX/Keeper/ShellSet": [mix(tone(660, 0.12, 0.2, 25, (1, 0.4)), noise(0.08, 0.25, 40, 62, 0.6))],
    "SFX/Keeper/NeedleSet": [chord([784, 988, 1175], 0.5, 0.15)],
    "SFX/Keeper/Peel": [noise(0.5, 0.3, 4, 63, 0.92)],
    "SFX/Keeper/LockBeep": [mix(tone(1200, 0.12, 0.2, 5, (1,)), tone(1600, 0.2, 0.2, 5, (1,)), offsets=[0, 0.15])],
    "SFX/Keeper/TinyKey": [mix(tone(1760, 0.08, 0.15, 40), noise(0.05, 0.3, 60, 64, 0.5), offsets=[0, 0.02])],
    "SFX/Keeper/ToyDrawer": [noise(0.25, 0.25, 10, 65, 0.85)],
    # The album and book puzzles: a photo laid in its slot and its glint, a prop sliding in, the
    # camping map marked, the story's ink spilt, the birthday card opened and closed.
    "SFX/Album/Drop": [noise(0.1, 0.3, 35, 51, 0.7)],
    "SFX/Album/Photo": [chord([784, 988, 1175], 0.5)],
    "SFX/Album/Slide": [noise(0.2, 0.2, 12, 52, 0.9)],
    "SFX/Camping/SetUp": [mix(tone(330, 0.1, 0.3, 30), tone(495, 0.15, 0.25, 20), offsets=[0, 0.08])],
    "SFX/Story/Spill": [mix(noise(0.3, 0.25, 8, 53, 0.85), tone(120, 0.2, 0.3, 15, sweep=-0.3), offsets=[0, 0.05])],
    "SFX/Card/Open": [mix(noise(0.15, 0.3, 14, 54, 0.8), chord([523, 659, 784], 0.6), offsets=[0, 0.1])],
    "SFX/Card/Close": [noise(0.12, 0.35, 22, 55, 0.75)],
    # The camp puzzles: the astrolabe's dial ticking round and its chime on a known date, the
    # hammock's rope, right and wrong knocks and its finish, the grill piece scraping along and
    # the compass's hum (the last two loop while they play).
    "SFX/Camp/DialTurn": [mix(*[tone(1400, 0.03, 0.15, 80) for _ in range(4)], offsets=[0, 0.1, 0.2, 0.3])],
    "SFX/Camp/AstrolabeChime": [chord([523, 659, 784, 1047], 1.2)],
    "SFX/Camp/RopeTie": [mix(noise(0.3, 0.3, 8, 51, 0.85), tone(180, 0.1, 0.2, 30), offsets=[0, 0.2])],
    "SFX/Camp/KnockRight": [mix(tone(160, 0.12, 0.5, 40), tone(660, 0.2, 0.15, 15), offsets=[0, 0.05])],
    "SFX/Camp/KnockWrong": [tone(120, 0.3, 0.4, 12, sweep=-40)],
    "SFX/Camp/HammockFinish": [chord([392, 523, 659], 1.0)],
    "SFX/Camp/BBQSlide": [noise(0.6, 0.2, 0.5, 52, 0.5)],
    "SFX/Camp/CompassHum": [mix(tone(220, 1.0, 0.2, 0.2), tone(330, 1.0, 0.1, 0.2))],
    # The settings page's sound-effects slider: a low tick when pressed, a higher one on release.
    "SFX/UI/SliderDown": [tone(520, 0.06, 0.3, 50, (1, 0.4))],
    "SFX/UI/SliderUp": [tone(880, 0.08, 0.3, 45, (1, 0.4))],
    # The home screen: the start tap, the shutter of a game starting, a chapter chosen, and the
    # shore's bed under the menu (surf far off, looping without a seam).
    "SFX/UI/PressAnywhere": [mix(tone(440, 0.2, 0.25, 12), tone(660, 0.25, 0.2, 12), offsets=[0, 0.06])],
    "SFX/UI/HomeShutter": [mix(noise(0.05, 0.5, 90, 51, 0.3), noise(0.08, 0.35, 60, 52, 0.5), offsets=[0, 0.09])],
    "SFX/UI/EnterChapter": [chord([392, 523, 659], 0.9, 0.25)],
    "Ambience/Home/Shore": [[v * 0.6 for v in rain(6.0, 53)]],
    # The lighthouse: wind round the lamp room's glass, and the lamp catching with a soft roar.
    "Ambience/Ch2/Lamp": [[v * 0.5 for v in rain(6.0, 61)]],
    "SFX/Ch2/LampLit": [mix(noise(0.8, 0.35, 4, 62, 0.6), tone(196, 1.0, 0.2, 3), offsets=[0, 0.05])],
    # The Study's sketchbook: a dry page turned over.
    "SFX/Ch1/SketchbookTurn": [mix(noise(0.18, 0.22, 14, 56, 0.88), noise(0.1, 0.12, 30, 57, 0.6), offsets=[0, 0.12])],
}

MUSIC = {
    # key: (bars, seconds or None, intro boundary in seconds); a bar is 4 beats at 90 a minute,
    # 58800 samples, so the setting's Bars are its multiples up to the clip's end.
    "Music/Ch1/Hall": (6, None, 60.0 / 90 * 8),
    "Music/Credit/Theme": (None, 6.0, 0.0),
    "Music/Credit/Second": (4, None, 0.0),
    # What the settings page plays at home while its music slider is held.
    "Music/Settings/Sample": (4, None, 0.0),
}

# Music clips made by a recipe of their own.
RECIPES = {
    "Music/Ch1/Study": lambda: layer(6, len("Music/Ch1/Hall")),
    "Music/Ch1/Stinger": stinger,
    # The lighthouse's two pieces share bars and chords, so the cross-fade on the bar between the
    # lamp room and the stair keeps time.
    "Music/Ch2/Lamp": lambda: music(6, 11),
    "Music/Ch2/Stair": lambda: layer(6, 11),
}


# Clips packed into the demo bundle version (content/demo/bundles/src), not into the catalog: a
# short theme as Ogg and a chime as WAV.
BUNDLE_CLIPS = {
    "media/theme.ogg": lambda: fit(music(2, 7), 4.0),
    "media/chime.wav": lambda: chord([660, 880, 1320], 0.6, 0.3),
}


def write_bundle_clips():
    for rel, recipe in BUNDLE_CLIPS.items():
        path = os.path.join(ROOT, "bundles", "src", rel)
        if rel.endswith(".wav"):
            write_wav(path, recipe())
            continue
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "m.wav")
            write_wav(wav, recipe(), MUSIC_RATE)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            subprocess.run(["sox", wav, "-C", "0", path], check=True)


# Voice key -> text per voice group (EN, JP, ZH), spoken by these espeak-ng voices. The Japanese
# voice reads kana only; the Mandarin one reads the characters of the Chinese texts.
VOICES = {
    "Voice/Ch1/Intro/Line1": {
        "EN": "If you are reading this, the storm kept you too.",
        "JP": "これをよんでいるなら、あらしがあなたも、ひきとめたのですね。",
        "ZH": "如果你讀到這封信，暴風雨也把你留下了。",
    },
    "Voice/Ch1/Intro/Line2": {
        "EN": "The lamp must not go out. Will you keep it for me?",
        "JP": "あかりを、けしてはいけません。わたしのかわりに、まもってくれますか？",
        "ZH": "燈不能熄。你願意替我守著嗎？",
    },
    "Voice/Ch1/Ending/Line1": {
        "EN": "And so the lamp burned on, one more night.",
        "JP": "こうして、あかりは、もうひとばん、もえつづけた。",
        "ZH": "於是燈又亮了一夜。",
    },
    "Voice/Ch2/Keeper/Line1": {
        "EN": "You found the lamp room. I kept it forty years.",
        "JP": "とうだいの、うえまで、きましたね。わたしは、よんじゅうねん、ここを、まもりました。",
        "ZH": "你找到燈室了。我守了它四十年。",
    },
    "Voice/Ch2/Keeper/Line2": {
        "EN": "My things are still here. Gather them, then light the lamp.",
        "JP": "わたしのものが、まだ、ここにあります。あつめてから、あかりを、ともしてください。",
        "ZH": "我的東西還在這裡。收好它們，再點亮燈。",
    },
    "Voice/Ch2/Ending/Line1": {
        "EN": "The light turned over the lake, and the keeper's boat came home.",
        "JP": "ひかりが、みずうみを、てらし、とうだいもりの、ふねが、かえってきた。",
        "ZH": "燈光掃過湖面，守燈人的船回家了。",
    },
    # The settings page's voice slider plays it on release.
    "Voice/Settings/Sample": {
        "EN": "Can you hear me well?",
        "JP": "わたしのこえが、きこえますか？",
        "ZH": "你聽得清楚我的聲音嗎？",
    },
}
ESPEAK_VOICES = {"EN": "en", "JP": "ja", "ZH": "cmn-latn-pinyin"}
LIPSYNC_RATE = 30
PHONEMES = ["A", "I", "U", "E", "O"]


def speak(group, text):
    """The line as espeak-ng says it, as floats at RATE."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "v.wav")
        subprocess.run(["espeak-ng", "-v", ESPEAK_VOICES[group], "-s", "150", "-w", wav, text], check=True)
        if subprocess.run(["soxi", "-r", wav], capture_output=True, text=True).stdout.strip() != str(RATE):
            resampled = os.path.join(tmp, "r.wav")
            subprocess.run(["sox", wav, "-r", str(RATE), "-c", "1", resampled], check=True)
            wav = resampled
        with wave.open(wav, "rb") as w:
            frames = w.readframes(w.getnframes())
    return [v / 32768.0 for (v,) in struct.iter_unpack("<h", frames)]


def bake_mouth(samples):
    """Per 1/30 s: loudness 0..1 against the loudest frame, and the vowel weights it opens to."""
    step = RATE // LIPSYNC_RATE
    windows = [samples[i:i + step] for i in range(0, len(samples), step)]
    rms = [math.sqrt(sum(v * v for v in w) / len(w)) for w in windows]
    zcr = [sum(1 for a, b in zip(w, w[1:]) if (a < 0) != (b < 0)) / len(w) for w in windows]
    loudest = max(rms, default=0) or 1.0
    voiced = [z for z, r in zip(zcr, rms) if r / loudest > 0.1]
    lo, hi = (min(voiced), max(voiced)) if voiced else (0.0, 1.0)
    frames = []
    for r, z in zip(rms, zcr):
        v = r / loudest
        v = 0.0 if v < 0.05 else min(1.0, v)
        b = 0.5 if hi <= lo else min(1.0, max(0.0, (z - lo) / (hi - lo)))
        shape = {"A": 1 - abs(b - 0.45) * 3, "I": (b - 0.6) * 2.5, "U": (0.25 - b) * 4,
                 "E": 1 - abs(b - 0.65) * 4, "O": 1 - abs(b - 0.25) * 4}
        weights = [round(min(1.0, max(0.0, shape[p])) * v, 3) for p in PHONEMES]
        frames.append({"weights": weights, "volume": round(v, 3)})
    return frames


def write_lipsync(path, frames):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"frameRate": %d, "phonemes": %s, "frames": [\n' % (LIPSYNC_RATE, json.dumps(PHONEMES)))
        f.write(",\n".join("  " + json.dumps(fr) for fr in frames))
        f.write("\n]}\n")


def write_voices():
    """Each line's clip and mouth per voice group; the catalog rows that address them."""
    rows = []
    for key, texts in VOICES.items():
        name = key[len("Voice/"):]
        for group, text in texts.items():
            samples = speak(group, text)
            base = "sounds/Voice/%s/%s" % (group, name)
            write_wav(os.path.join(ROOT, base + ".wav"), samples)
            write_lipsync(os.path.join(ROOT, base + ".lipsync"), bake_mouth(samples))
            for ext in (".wav", ".lipsync"):
                rows.append({"address": "Audio/Voice/%s/%s%s" % (group, name, ext), "path": base + ext})
    return rows


def write_ogg(key, samples):
    rel = "sounds/%s.ogg" % key
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "m.wav")
        write_wav(wav, samples, MUSIC_RATE)
        os.makedirs(os.path.dirname(os.path.join(ROOT, rel)), exist_ok=True)
        subprocess.run(["sox", wav, "-C", "0", os.path.join(ROOT, rel)], check=True)
    return {"address": "Audio/%s.ogg" % key, "path": rel}


def write_wav(path, samples, rate=RATE):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1.0, max((abs(s) for s in samples), default=0))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(round(s / peak * 32000))) for s in samples))


# The framework's own audio service loads clips by path from the pack's resources folder, not
# by address: a short music loop and a chime, without catalog rows.
FRAMEWORK_CLIPS = {
    "Framework/Music/Theme": lambda: fit(music(2, 5), 60.0 / 90 * 4 * 2),
    "Framework/Sounds/Chime": lambda: mix(tone(1046, 0.4, 0.3, 6), tone(1568, 0.4, 0.2, 6), offsets=[0, 0.06]),
}


def write_framework_clips():
    for key, recipe in FRAMEWORK_CLIPS.items():
        samples = recipe()
        if key.startswith("Framework/Music/"):
            with tempfile.TemporaryDirectory() as tmp:
                wav = os.path.join(tmp, "m.wav")
                write_wav(wav, samples, MUSIC_RATE)
                out = os.path.join(ROOT, "resources", key + ".ogg")
                os.makedirs(os.path.dirname(out), exist_ok=True)
                subprocess.run(["sox", wav, "-C", "0", out], check=True)
        else:
            write_wav(os.path.join(ROOT, "resources", key + ".wav"), samples)
    return len(FRAMEWORK_CLIPS)


def main():
    rows = []
    for key, clips in SOUNDS.items():
        for k, samples in enumerate(clips):
            name = key if len(clips) == 1 else "%s_%d" % (key, k + 1)
            rel = "sounds/%s.wav" % name
            write_wav(os.path.join(ROOT, rel), samples)
            rows.append({"address": "Audio/%s.wav" % name, "path": rel})
    for key, (bars, seconds, _) in MUSIC.items():
        samples = music(bars, len(key)) if bars else fit(music(5, 3), seconds)
        rows.append(write_ogg(key, samples))
    for key, recipe in RECIPES.items():
        rows.append(write_ogg(key, recipe()))
    rows.extend(write_voices())
    catalog_path = os.path.join(ROOT, "catalog.json")
    with open(catalog_path, encoding="utf-8") as f:
        text = f.read()
    catalog = json.loads(text)
    # The clip rows replace the former ones where they stood; other rows keep their places.
    assets = catalog["assets"]
    at = next((i for i, a in enumerate(assets) if a["path"].startswith("sounds/")), len(assets))
    kept = [a for a in assets if not a["path"].startswith("sounds/")]
    at = len([a for a in assets[:at] if not a["path"].startswith("sounds/")])
    catalog["assets"] = kept[:at] + rows + kept[at:]
    # One row a line, as the catalog is kept.
    lines = ['{\n  "assets": [']
    lines.append(",\n".join("    " + json.dumps(a, ensure_ascii=False) for a in catalog["assets"]))
    lines.append("  ],")
    rest = {k: v for k, v in catalog.items() if k != "assets"}
    for i, (k, v) in enumerate(rest.items()):
        lines.append('  "%s": [' % k)
        lines.append(",\n".join("    " + json.dumps(x, ensure_ascii=False) for x in v))
        lines.append("  ]" + ("," if i + 1 < len(rest) else ""))
    lines.append("}\n")
    with open(catalog_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    write_bundle_clips()
    print("wrote %d clips" % len(rows))
    print("wrote %d clips and %d framework clips" % (len(rows), write_framework_clips()))


if __name__ == "__main__":
    sys.exit(main())
