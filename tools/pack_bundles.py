#!/usr/bin/env python3
"""Packs a bundle version folder from content files (Python's standard library only).

    tools/pack_bundles.py LAYOUT.json OUT_FOLDER [--source FOLDER]

LAYOUT names the platform folder and the bundles: each has a name (its "." suffix is the variant),
a delivery stage, its assets (address -> file inside the source folder, the layout's own folder by
default; the variants of one bundle carry the same addresses) and its direct dependencies. OUT_FOLDER receives one bundle file per bundle
(under its name, "/" making folders), the manifest bundle named after the platform and
"catalog.txt". The bundle format is described in content/FORMAT.md ("Bundles"). The output is the
same bytes for the same input: tar entries carry no time, owner or mode of the machine.
"""
import argparse
import hashlib
import io
import json
import os
import re
import sys
import tarfile
import zlib

TYPES = {".png": "Texture2D", ".txt": "TextAsset", ".json": "TextAsset", ".csv": "TextAsset", ".bytes": "TextAsset",
         ".ogg": "AudioClip", ".wav": "AudioClip", ".prefab": "GameObject"}


def type_of(rel, data):
    """The index type of a file: by extension; a JSON settings asset by its "$type"."""
    ext = os.path.splitext(rel)[1].lower()
    if ext == ".json":
        try:
            doc = json.loads(data.decode("utf-8"))
            if isinstance(doc, dict) and isinstance(doc.get("$type"), str):
                return doc["$type"]
        except ValueError:
            pass
    return TYPES.get(ext, "TextAsset")
CLEAN_PART = re.compile(r"^[^\x00-\x1f\x7f\\:/]+$")


def clean_name(name):
    parts = name.split("/")
    return bool(name) and all(CLEAN_PART.match(p) and p not in (".", "..") for p in parts)


def tar_bytes(entries):
    """An uncompressed ustar archive of (path, bytes) in the given order."""
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w", format=tarfile.USTAR_FORMAT) as tar:
        for path, data in entries:
            info = tarfile.TarInfo(path)
            info.size = len(data)
            info.mtime = 0
            info.mode = 0o644
            info.uid = info.gid = 0
            info.uname = info.gname = ""
            tar.addfile(info, io.BytesIO(data))
        end = tar.offset
    # The two zero blocks that end the archive, without the padding to a 10 KiB record.
    return out.getvalue()[:end + 2 * tarfile.BLOCKSIZE]


def bundle_bytes(assets):
    """assets: (address, type, bytes); the index comes first, then the files in address order."""
    assets = sorted(assets, key=lambda a: a[0])
    index = {"assets": [{"address": a, "path": "assets/%d" % i, "type": t, "size": len(d)}
                        for i, (a, t, d) in enumerate(assets)]}
    entries = [("index.json", json.dumps(index, separators=(",", ":"), ensure_ascii=False).encode("utf-8"))]
    entries += [("assets/%d" % i, d) for i, (_, _, d) in enumerate(assets)]
    return tar_bytes(entries)


def hash_text(data):
    return hashlib.sha256(data).digest()[:16].hex()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("layout")
    ap.add_argument("out")
    ap.add_argument("--source", help="folder the layout's file paths are inside (default: the layout's folder)")
    args = ap.parse_args()
    with open(args.layout, encoding="utf-8") as f:
        layout = json.load(f)
    source = args.source or os.path.dirname(os.path.abspath(args.layout))
    platform = layout["platform"]
    names = [b["name"] for b in layout["bundles"]]
    for name in names + [platform]:
        if not clean_name(name):
            sys.exit("unsafe bundle name: %r" % name)
    if len(set(names)) != len(names) or platform in names:
        sys.exit("bundle names must be unique and differ from the platform name")

    records, manifest = [], []
    for b in layout["bundles"]:
        assets = []
        for address, rel in b["assets"].items():
            with open(os.path.join(source, rel), "rb") as f:
                data = f.read()
            assets.append((address, type_of(rel, data), data))
        for dep in b.get("dependencies", []):
            if dep not in names:
                sys.exit("%s depends on unknown bundle %s" % (b["name"], dep))
        data = bundle_bytes(assets)
        dest = os.path.join(args.out, *b["name"].split("/"))
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "wb") as f:
            f.write(data)
        h = hash_text(data)
        stage = int(b.get("stage", 0))
        if not 0 <= stage <= 3:
            sys.exit("%s: stage must be 0 to 3" % b["name"])
        records.append("\n".join([b["name"], str(stage), h, str(zlib.crc32(data) & 0xFFFFFFFF), str(len(data))]))
        manifest.append({"name": b["name"], "hash": h, "dependencies": b.get("dependencies", [])})

    manifest_doc = {"AssetBundles": manifest,
                    "AssetBundlesWithVariant": [m["name"] for m in manifest if "." in m["name"][1:]]}
    manifest_json = json.dumps(manifest_doc, indent=1, ensure_ascii=False).encode("utf-8")
    with open(os.path.join(args.out, platform), "wb") as f:
        f.write(bundle_bytes([("AssetBundleManifest", "AssetBundleManifest", manifest_json)]))
    with open(os.path.join(args.out, "catalog.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(r + "\n" for r in records))


if __name__ == "__main__":
    main()
