#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 as a phone should get it.

    python3 scripts/serve-web.py [--port N] DIR [DIR...]

Each name is looked up in the folders in turn; the first that has it answers. A file with a
brotli (NAME.br) or gzip (NAME.gz) copy beside it is sent as that copy, with Content-Encoding,
when the request's Accept-Encoding takes it. Once listening, the server writes one line,
"serving http://127.0.0.1:PORT/", to standard output (with --port 0, a free port is taken).
"""
import argparse
import http.server
import os
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.ttf': 'font/ttf',
    '.txt': 'text/plain; charset=utf-8',
}
# The encodings the build writes beside each file, the smaller first.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted_encodings(header):
    """The codings that an Accept-Encoding header takes (those with q=0 refused)."""
    taken = set()
    for part in header.split(','):
        coding, *params = [p.strip() for p in part.split(';')]
        quality = 1.0
        for param in params:
            name, _, value = param.partition('=')
            if name.strip().lower() == 'q':
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if coding and quality > 0:
            taken.add(coding.lower())
    return taken


class PageHandler(http.server.BaseHTTPRequestHandler):
    roots = []
    server_version = 'escape-page'

    def find(self):
        """The file the request names, or None: only plain files inside one of the roots."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        relative = 'index.html' if path == '/' else path.lstrip('/')
        for root in self.roots:
            candidate = os.path.realpath(os.path.join(root, relative))
            if candidate.startswith(root + os.sep) and os.path.isfile(candidate):
                return candidate
        return None

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        found = self.find()
        if found is None:
            self.send_error(404)
            return
        taken = accepted_encodings(self.headers.get('Accept-Encoding', ''))
        body, encoding = found, None
        for coding, suffix in ENCODINGS:
            if coding in taken and os.path.isfile(found + suffix):
                body, encoding = found + suffix, coding
                break
        stat = os.stat(body)
        tag = f'"{stat.st_size:x}-{stat.st_mtime_ns:x}-{encoding or "identity"}"'
        unchanged = tag in [t.strip() for t in self.headers.get('If-None-Match', '').split(',')]
        self.send_response(304 if unchanged else 200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(found)[1], 'application/octet-stream'))
        self.send_header('Vary', 'Accept-Encoding')
        # Every load asks again, and a file the browser holds already costs a 304; the service
        # worker is what keeps the page offline.
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('ETag', tag)
        if encoding:
            self.send_header('Content-Encoding', encoding)
        if unchanged:
            self.end_headers()
            return
        with open(body, 'rb') as file:
            data = file.read()
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        if send_body:
            self.wfile.write(data)

    def log_message(self, format, *args):
        pass  # a quiet server: the page's own console says what happens


def main():
    parser = argparse.ArgumentParser(description='Serve the browser build on 127.0.0.1.')
    parser.add_argument('--port', type=int, default=8000, help='the port (0: any free one)')
    parser.add_argument('roots', nargs='+', metavar='DIR', help='the folders to serve, first match wins')
    args = parser.parse_args()
    PageHandler.roots = [os.path.realpath(root) for root in args.roots]
    for root in PageHandler.roots:
        if not os.path.isdir(root):
            parser.error(f'{root} is not a folder')
    server = http.server.ThreadingHTTPServer(('127.0.0.1', args.port), PageHandler)
    print(f'serving http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
