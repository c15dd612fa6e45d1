#!/usr/bin/env python3
"""Writes the page's font: the labels' font cut down to the characters the game can show.

usage: subset_font.py ARTWORK FONT OUT SOURCE_DIR...

Those are every character of the artwork's labels and texts, every character of the string
literals in the C++ sources under each SOURCE_DIR (the front ends' own words: dialogs, notices,
the notebook), and printable ASCII, which is what a keyboard types into the door's field.
Glyphs, their hinting and kerning stay as they are, so text is drawn as with the whole font.
"""
import json
import pathlib
import re
import sys

# A C++ string literal, escapes kept whole so that a \" does not end it.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
TYPED = {chr(c) for c in range(0x20, 0x7f)}


def artwork_texts(node):
    if isinstance(node, dict):
        for key, value in node.items():
            if key in ('label', 'text') and isinstance(value, str):
                yield value
            else:
                yield from artwork_texts(value)
    elif isinstance(node, list):
        for value in node:
            yield from artwork_texts(value)


def source_texts(folder):
    for path in sorted(pathlib.Path(folder).rglob('*')):
        if path.suffix in ('.cpp', '.h'):
            for literal in LITERAL.findall(path.read_text(encoding='utf-8')):
                yield re.sub(r'\\.', '', literal)


def main(argv):
    if argv[1:] == ['--help']:
        print(__doc__.strip())
        return 0
    if len(argv) < 5:
        print('usage: subset_font.py ARTWORK FONT OUT SOURCE_DIR...', file=sys.stderr)
        return 2
    artwork, font, out, *folders = argv[1:]
    shown = set(TYPED)
    with open(artwork, encoding='utf-8') as file:
        for text in artwork_texts(json.load(file)):
            shown.update(text)
    for folder in folders:
        for text in source_texts(folder):
            shown.update(text)
    shown.discard('\n')
    from fontTools import subset  # only here, so that --help needs no fontTools
    options = subset.Options()
    options.hinting = True
    options.notdef_outline = True  # a character outside the set still shows as a box
    options.name_IDs = ['*']  # the licence and the font's names stay with it
    options.drop_tables += ['FFTM']  # a font editor's timestamps, which nothing reads
    fonts = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=''.join(sorted(shown)))
    subsetter.subset(fonts)
    subset.save_font(fonts, out, options)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
