#!/usr/bin/env python3
"""Puts the page together in the browser build's dist/, beside the linked game.

    finish_page.py --dist DIST --icons ICONS --brotli BROTLI --gzip GZIP [--asset FILE]... PAGE_FILE...

Writes DIST/escape.data, the assets one after the other, and copies the page's own files and
icons into DIST, writing numbers into them:
  @ASSETS@           (escape_loader.js) each asset's name and bytes, in the order escape.data holds them
  @DOWNLOAD_BYTES@   (index.html) the bytes of escape.wasm and escape.data, for the poster's bar
  @VERSION@, @FILES@ (escape_worker.js) a digest of every file of the page, and their names,
                     so that the service worker keeps this build's files apart from another's
and then writes a brotli (NAME.br) and a gzip (NAME.gz) copy of every file beside it, for
scripts/serve-web.py to send to a browser that takes them.
"""
import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys

WORKER = 'escape_worker.js'
DATA = 'escape.data'
DOWNLOADS = ('escape.wasm', DATA)
COPIES = ('.br', '.gz')


def page_names(dist):
    """The files of the page in DIST, their compressed copies left out."""
    return sorted(name for name in os.listdir(dist)
                  if os.path.isfile(os.path.join(dist, name)) and not name.endswith(COPIES))


def write_text(path, text):
    with open(path, 'w', encoding='utf-8') as file:
        file.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    for option in ('dist', 'icons', 'brotli', 'gzip'):
        parser.add_argument(f'--{option}', required=True)
    parser.add_argument('--asset', action='append', default=[])
    parser.add_argument('files', nargs='+')
    args = parser.parse_args()
    dist = args.dist

    assets = []
    with open(os.path.join(dist, DATA), 'wb') as data:
        for path in args.asset:
            with open(path, 'rb') as file:
                content = file.read()
            data.write(content)
            assets.append([os.path.basename(path), len(content)])
    for name in os.listdir(args.icons):
        shutil.copyfile(os.path.join(args.icons, name), os.path.join(dist, name))
    worker_source = None
    for source in args.files:
        name = os.path.basename(source)
        with open(source, encoding='utf-8') as file:
            text = file.read()
        if name == WORKER:
            worker_source = text
            continue
        if name == 'escape_loader.js':
            text = text.replace('@ASSETS@', json.dumps(assets))
        if name == 'index.html':
            downloads = sum(os.path.getsize(os.path.join(dist, d)) for d in DOWNLOADS)
            text = text.replace('@DOWNLOAD_BYTES@', str(downloads))
        write_text(os.path.join(dist, name), text)
    if worker_source is None:
        parser.error(f'no {WORKER} among the page files')

    # The worker's version digests every other file, so a change to any of them is a new version.
    if os.path.exists(os.path.join(dist, WORKER)):
        os.remove(os.path.join(dist, WORKER))
    files = page_names(dist)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0')
        with open(os.path.join(dist, name), 'rb') as file:
            digest.update(file.read())
    worker = worker_source.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(files))
    write_text(os.path.join(dist, WORKER), worker)

    for name in os.listdir(dist):
        if name.endswith(COPIES) and name[:-3] not in files + [WORKER]:
            os.remove(os.path.join(dist, name))  # the copy of a file that is no longer built
    for name in files + [WORKER]:
        path = os.path.join(dist, name)
        subprocess.run([args.brotli, '--best', '--force', f'--output={path}.br', path], check=True)
        with open(path + '.gz', 'wb') as out:
            subprocess.run([args.gzip, '-9', '--no-name', '--stdout', path], stdout=out, check=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
