#!/usr/bin/python3
"""Makes the browser build's generated assets, the page's counterparts of the desktop ones:
   settings.json    the desktop settings with the page's font and addresses beside the page
   settings-headless.json  the same for a headless run in the page, which reads the bundled
                    configuration from its own files as the desktop does (its loop blocks the page,
                    so no fetch could finish during the run)
   audio/*.ogg      the synthesised sound as Ogg Vorbis (the songs mono at 22.05 kHz), and
   audio.json       the clip list naming those files (it wins over the authored one)
   fonts/pellix-cjk.ttf  the CJK font cut to the characters the game can show
Usage: web-assets.py SOURCE_DIR NATIVE_AUDIO_DIR OUT_DIR"""
import json
import pathlib
import shutil
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SONGS = {"Music1.wav", "Music2.wav"}
# The songs as mono at 22.05 kHz (about 25 kbit/s); the short effects keep their rate.
SONG_ENCODING = ["--quality", "0", "--downmix", "--resample", "22050"]
EFFECT_ENCODING = ["--quality", "2", "--downmix"]
FONT_NAME = "fonts/pellix-cjk.ttf"


def write_json(path, value):
    path.write_text(json.dumps(value, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def write_settings(source, out):
    settings = json.loads((source / "assets/settings.json").read_text(encoding="utf-8"))
    desktop_font = settings["fontPath"]
    settings["fontPath"] = "/assets-built/" + FONT_NAME
    write_json(out / "settings-headless.json", settings)
    # Served beside the page (same origin): the bundled configuration and the two documents.
    settings["remoteConfigBaseUrl"] = "remote"
    settings["userAgreementUrl"] = "docs/user_agreement.html"
    settings["privacyPolicyUrl"] = "docs/privacy_policy.html"
    write_json(out / "settings.json", settings)
    return desktop_font


def write_audio(source, native_audio, out):
    """Every clip as Ogg Vorbis (the engine decodes it), and the clip list pointing at those files."""
    shutil.rmtree(out / "audio", ignore_errors=True)  # no clip of an earlier build is packed
    (out / "audio").mkdir(parents=True)
    for clip in sorted(native_audio.glob("*.wav")):
        shape = SONG_ENCODING if clip.name in SONGS else EFFECT_ENCODING
        # A fixed stream serial keeps the same build byte for byte the same.
        subprocess.run(["oggenc", "--quiet", "--serial", "1", *shape,
                        "-o", str(out / "audio" / (clip.stem + ".ogg")), str(clip)], check=True)
    clips = json.loads((source / "assets/audio.json").read_text(encoding="utf-8"))
    for entry in clips["musicClips"] + clips["fxClips"]:
        entry["clip"] = str(pathlib.PurePosixPath(entry["clip"]).with_suffix(".ogg"))
        if not (out / entry["clip"]).is_file():
            sys.exit(f"web-assets: {entry['clip']} was not made from {native_audio}")
    write_json(out / "audio.json", clips)


def shown_characters(source):
    """Every character of the game's texts: the sources' literals and the authored data, plus ASCII."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder in ("game", "nativehost", "app", "engine"):
        for path in (source / folder).rglob("*"):
            if path.suffix in (".cpp", ".h"):
                chars.update(path.read_text(encoding="utf-8"))
    for path in (source / "assets").rglob("*.json"):
        chars.update(path.read_text(encoding="utf-8"))
    return "".join(sorted(c for c in chars if c.isprintable()))


def write_font(source, desktop_font, out):
    font_file = pathlib.Path(desktop_font)
    font = TTFont(str(font_file), fontNumber=0) if font_file.suffix.lower() == ".ttc" else TTFont(str(font_file))
    options = subset.Options()
    options.notdef_outline = True
    # The game lays text out through FreeType alone (no shaping engine, horizontal lines only), so
    # the layout and vertical-metrics tables would be dead weight.
    options.layout_features = []
    options.drop_tables += ["FFTM", "GSUB", "GPOS", "GDEF", "vhea", "vmtx", "VORG"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=shown_characters(source))
    subsetter.subset(font)
    target = out / FONT_NAME
    target.parent.mkdir(parents=True, exist_ok=True)
    font.save(str(target))


def main():
    source, native_audio, out = (pathlib.Path(a) for a in sys.argv[1:4])
    out.mkdir(parents=True, exist_ok=True)
    desktop_font = write_settings(source, out)
    write_audio(source, native_audio, out)
    write_font(source, desktop_font, out)


if __name__ == "__main__":
    main()
