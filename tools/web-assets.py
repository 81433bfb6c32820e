#!/usr/bin/python3
"""Makes the browser build's generated assets, the page's counterparts of the desktop ones:
   settings.json    the desktop settings with the page's font and addresses beside the page
   settings-headless.json  the same for a headless run in the page, which reads the bundled
                    configuration from its own files as the desktop does (its loop blocks the page,
                    so no fetch could finish during the run)
   audio/*.wav      the synthesised sound; the two songs as 8-bit mono at 16 kHz to keep the page light
   fonts/pellix-cjk.ttf  the CJK font cut to the characters the game can show
Usage: web-assets.py SOURCE_DIR NATIVE_AUDIO_DIR OUT_DIR"""
import warnings

warnings.filterwarnings("ignore", category=DeprecationWarning)  # audioop: fine in the Python 3.11 we use
import audioop  # noqa: E402
import json
import pathlib
import sys
import wave

from fontTools import subset
from fontTools.ttLib import TTFont

SONGS = {"Music1.wav", "Music2.wav"}
SONG_RATE = 16000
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


def write_audio(native_audio, out):
    (out / "audio").mkdir(parents=True, exist_ok=True)
    for clip in sorted(native_audio.glob("*.wav")):
        target = out / "audio" / clip.name
        if clip.name not in SONGS:
            target.write_bytes(clip.read_bytes())
            continue
        with wave.open(str(clip), "rb") as w:
            channels, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
            frames = w.readframes(w.getnframes())
        if channels == 2:
            frames = audioop.tomono(frames, width, 0.5, 0.5)
        frames, _ = audioop.ratecv(frames, width, 1, rate, SONG_RATE, None)
        frames = audioop.bias(audioop.lin2lin(frames, width, 1), 1, 128)  # 8-bit WAV samples are unsigned
        with wave.open(str(target), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(1)
            w.setframerate(SONG_RATE)
            w.writeframes(frames)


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
    options.drop_tables += ["FFTM"]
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
    write_audio(native_audio, out)
    write_font(source, desktop_font, out)


if __name__ == "__main__":
    main()
