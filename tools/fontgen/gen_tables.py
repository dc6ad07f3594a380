#!/usr/bin/env python3
"""Writes the screen font's character tables as C++ source: src/core/render/screen_glyph_tables.cpp.

The tables decide the glyph numbers of the screen font, so the font files (tools/fontgen) and the
renderer must be built from the same output of this script. Run it from the repository root.
"""
import unicodedata

NO = 0xFFFF

# Bytes 0x80..0xFF of the printer code pages 0..15.
CODECS = {0: "cp437", 2: "cp866", 4: "cp775", 5: "cp1250", 6: "cp1251", 7: "cp1252", 8: "cp1257",
          9: "cp1253", 10: "cp1254", 11: "cp1255", 12: "cp1256", 13: "cp860", 14: "cp1256", 15: "cp1256"}
BULGARIAN_C0 = [0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x2563, 0x2557, 0x255D, 0x2518, 0x250C,
                0x2556, 0x2560, 0x2550, 0x256C, 0x2510, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2116,
                0x00A7, 0x2557, 0x255D, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580]
LATIN2_80 = [0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2518, 0x250C, 0x2588, 0x00A9, 0x2563, 0x2551,
             0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
             0x2584, 0x2580, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567]


def decode(codec, b):
    try:
        s = bytes([b]).decode(codec)
        return ord(s) if len(s) == 1 else NO
    except UnicodeDecodeError:
        return NO


def high_table(page):
    t = []
    for b in range(0x80, 0x100):
        if page == 1:
            if b < 0xC0:
                t.append(0x0410 + b - 0x80)
            elif b < 0xE0:
                t.append(BULGARIAN_C0[b - 0xC0])
            else:
                t.append(decode("cp437", b))
        elif page == 3:
            t.append(LATIN2_80[b - 0x80] if b < 0xA0 else decode("iso8859_2", b))
        else:
            t.append(decode(CODECS[page], b))
    return t


def is_arabic(c):
    return 0x0600 <= c <= 0x06FF or 0xFB50 <= c <= 0xFEFF


tables = [high_table(p) for p in range(16)]

# Fixed-width glyphs: space .. tilde are 0..94, then every other drawable character of the code pages
# and of a few common blocks, by code point.
extra = set()
for t in tables:
    extra.update(c for c in t if c != NO)
extra.update(range(0xA0, 0x180))             # Latin-1 Supplement, Latin Extended-A
extra.update(range(0x391, 0x3CA))            # Greek
extra.update(range(0x400, 0x460))            # Cyrillic
extra.update(range(0x5D0, 0x5EB))            # Hebrew letters
extra.update([0x20AC, 0x2122, 0x2116, 0x2026, 0x2018, 0x2019, 0x201C, 0x201D, 0x2013, 0x2014])
extra = sorted(c for c in extra
               if c >= 0xA0 and c < 0x3000 and not is_arabic(c)
               and unicodedata.category(chr(c)) not in ("Mn", "Me", "Cc", "Cf", "Zl", "Zp", "Cn"))
fixed = list(range(0x20, 0x7F)) + extra

# Proportional (Arabic) glyphs: every single-letter presentation form, the LAM-ALEF and LAM-MEEM
# ligatures, and the Arabic characters that have no isolated presentation form of their own.
FORMS = {"<isolated>": 0, "<final>": 1, "<initial>": 2, "<medial>": 3}
forms = {}     # base letter -> {form index: presentation code}
pres = []      # presentation forms to draw
pres_join = {} # presentation form -> (joins previous, joins next) in logical order
for c in list(range(0xFB50, 0xFE00)) + list(range(0xFE70, 0xFF00)):
    try:
        name = unicodedata.name(chr(c))
    except ValueError:
        continue
    d = unicodedata.decomposition(chr(c)).split()
    if not d or d[0] not in FORMS:
        continue
    f = FORMS[d[0]]
    bases = [int(x, 16) for x in d[1:]]
    lig = len(bases) == 2 and bases[0] == 0x0644 and bases[1] in (0x0622, 0x0623, 0x0625, 0x0627)
    lam_meem = c in (0xFC42, 0xFCCC)
    if len(bases) == 1 or lig or lam_meem:
        if unicodedata.category(chr(bases[0])) == "Mn" or (len(bases) == 1 and unicodedata.category(chr(bases[0])) != "Lo"):
            continue
        if "TATWEEL" in name or bases[0] in range(0x64B, 0x660):
            continue
        pres.append(c)
        pres_join[c] = (f in (1, 3), f in (2, 3))
        if len(bases) == 1:
            forms.setdefault(bases[0], {}).setdefault(f, c)

letters = []
for c in range(0x0600, 0x0700):
    cat = unicodedata.category(chr(c))
    if cat in ("Cn", "Mn", "Me", "Cf"):
        continue
    if c in forms and 0 in forms[c]:
        continue
    letters.append(c)
prop = sorted(set(pres + letters))
prop_index = {c: i for i, c in enumerate(prop)}
assert len(prop) <= 470, len(prop)


def joining(c):
    """Logical joining of a base Arabic character: bit 0 joins previous, bit 1 joins next."""
    if c == 0x0640:
        return 3
    f = forms.get(c, {})
    prev = 1 in f or 3 in f
    nxt = 2 in f or 3 in f
    return (1 if prev else 0) | (2 if nxt else 0)


def form_glyph(c, f):
    fs = forms.get(c, {})
    for cand in {0: [0], 1: [1, 0], 2: [2, 0], 3: [3, 1, 2, 0]}[f]:
        if cand in fs:
            return prop_index[fs[cand]]
    return prop_index.get(c, NO)


def arr(values, per_line=12, fmt="0x{:04X}"):
    out = []
    for i in range(0, len(values), per_line):
        out.append("    " + ", ".join(fmt.format(v) for v in values[i:i + per_line]) + ",")
    return "\n".join(out)


lines = []
lines.append("// Generated by tools/fontgen/gen_tables.py: the screen font's characters, Arabic forms and code pages.")
lines.append('#include "render/screen_glyph_tables.h"\n')
lines.append("namespace etiqora::screen_tables {\n")
lines.append(f"const char16_t fixedCharacters[{len(fixed)}] = {{\n{arr(fixed)}\n}};\n")
lines.append(f"const char16_t proportionalCharacters[{len(prop)}] = {{\n{arr(prop)}\n}};\n")
af = []
for f in range(4):
    for c in range(0x600, 0x700):
        af.append(form_glyph(c, f))
lines.append(f"const std::uint16_t arabicForms[4 * 256] = {{\n{arr(af, 16)}\n}};\n")
pf = []
for c in range(0xFB50, 0xFF00):
    pf.append(prop_index.get(c, NO))
lines.append(f"const std::uint16_t presentationForms[0xFF00 - 0xFB50] = {{\n{arr(pf, 16)}\n}};\n")
jt = []
for c in range(0x600, 0x700):
    jt.append(joining(c))
for c in range(0xFB50, 0xFF00):
    j = pres_join.get(c)
    jt.append(0 if j is None else (1 if j[0] else 0) | (2 if j[1] else 0))
lines.append(f"const std::uint8_t joining[256 + 0xFF00 - 0xFB50] = {{\n{arr(jt, 32, '{}')}\n}};\n")
cp = []
for t in tables:
    cp.extend(t)
lines.append(f"const char16_t codePageHigh[16][128] = {{\n{arr(cp, 16)}\n}};\n")
lines.append("} // namespace etiqora::screen_tables")
open("src/core/render/screen_glyph_tables.cpp", "w").write("\n".join(lines) + "\n")
print(f"fixed {len(fixed)}, proportional {len(prop)}")
