#!/usr/bin/python3
"""Serves the browser build on 127.0.0.1 only: web-serve.py SITE_DIR PORT (0 picks a free port;
the chosen address is printed as the first line). A file with a precompressed copy beside it
(NAME.br, NAME.gz, as tools/web.sh writes them) is sent as that copy when the browser accepts its
encoding, with Content-Encoding, the file's own type and Vary: Accept-Encoding."""
import functools
import http.server
import os
import sys

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))  # in order of preference


def accepted(header):
    """The codings an Accept-Encoding header allows (a q of 0 refuses one)."""
    codings = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q="):
            try:
                if float(q[2:]) == 0:
                    continue
            except ValueError:
                continue
        codings.add(name.strip().lower())
    return codings


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".ogg": "audio/ogg"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.isfile(path):
            codings = accepted(self.headers.get("Accept-Encoding", ""))
            for coding, suffix in ENCODINGS:
                if coding in codings and os.path.isfile(path + suffix):
                    return self.send_copy(path, path + suffix, coding)
        return super().send_head()

    def send_copy(self, path, copy, coding):
        body = open(copy, "rb")
        try:
            stat = os.fstat(body.fileno())
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", coding)
            self.send_header("Content-Length", str(stat.st_size))
            self.send_header("Last-Modified", self.date_time_string(int(os.stat(path).st_mtime)))
            self.end_headers()
            return body
        except BaseException:
            body.close()
            raise

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=site))
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
