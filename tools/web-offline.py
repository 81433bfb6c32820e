#!/usr/bin/python3
"""Writes the page's service worker into the built site: web/service-worker.js with the list of
the files it keeps offline and the build's version (a digest of those files), so a new build
installs a new worker with a cache of its own.
Usage: web-offline.py SOURCE_DIR SITE_DIR"""
import hashlib
import json
import pathlib
import sys

# What the page needs to start and run without a network; the remote configuration (remote/) is
# left out on purpose: it is always asked of the network.
KEPT = ["index.html", "pellix-screen.js", "pellix-storage.js", "pellix-owner.js", "pellix-page.js", "pellix.js", "pellix.wasm", "pellix.data", "host-example.js",
        "manifest.webmanifest", "icons/*.png", "docs/*.html"]


def kept_files(site):
    files = []
    for pattern in KEPT:
        found = sorted(p.relative_to(site).as_posix() for p in site.glob(pattern) if p.is_file())
        if not found:
            sys.exit(f"web-offline: nothing in {site} matches {pattern}")
        files += found
    return files


def main():
    source, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = kept_files(site)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (source / "web/service-worker.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    (site / "service-worker.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
