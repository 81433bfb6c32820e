#!/usr/bin/python3
"""Writes precompressed copies beside every file of the built site: NAME.gz (gzip, level 9) and,
where the distribution's brotli tool is installed, NAME.br (quality 11). A copy that would not save
a twentieth of its file is not written (the server then sends the file as it is); a copy older than
its file is made again, and one whose file is gone is removed.
Usage: web-compress.py SITE_DIR"""
import gzip
import pathlib
import shutil
import subprocess
import sys

SUFFIXES = (".gz", ".br")


def gzipped(data):
    return gzip.compress(data, compresslevel=9, mtime=0)  # no time stamp: the same build, the same bytes


def brotlied(path):
    return subprocess.run(["brotli", "--quality=11", "--stdout", str(path)], check=True, capture_output=True).stdout


def main():
    site = pathlib.Path(sys.argv[1])
    makers = [(".gz", lambda p: gzipped(p.read_bytes()))]
    if shutil.which("brotli"):
        makers.append((".br", brotlied))
    for copy in list(site.rglob("*")):
        if copy.suffix in SUFFIXES and not copy.with_suffix("").is_file():
            copy.unlink()
    for path in sorted(p for p in site.rglob("*") if p.is_file() and p.suffix not in SUFFIXES):
        for suffix, make in makers:
            copy = path.with_name(path.name + suffix)
            if copy.is_file() and copy.stat().st_mtime >= path.stat().st_mtime:
                continue
            data = make(path)
            if len(data) < path.stat().st_size * 0.95:
                copy.write_bytes(data)
            else:
                copy.unlink(missing_ok=True)


if __name__ == "__main__":
    main()
