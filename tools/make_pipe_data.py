#!/usr/bin/env python3
"""Writes the shipped pipe data files from tab-separated tables of pipe dimensions.

Usage: tools/make_pipe_data.py [--decimal-comma] tools/pipe-schedules.tsv > dist/FERROLIN.TXT
       tools/make_pipe_data.py --en10220 tools/en10220-series1.tsv > dist/FERROLIN-EN10220.TXT

With --decimal-comma every number is written with a decimal comma (60,3), for a program
that runs under a locale whose decimal separator is the comma.

The table has one row per nominal pipe size: NPS as text ("1 1/4"), DN in mm, the
outside diameter in mm, then one column per wall class with "-" where a size has none.
Each line of the output is 21 fields, each ended by "/", so a size is written with
vulgar fractions and an inch mark (1 1/4 -> 1¼") instead of a slash.

With --en10220 the table has one row per tube instead (dn, od_mm, wall_mm, mass_kg_m,
bore_mm, as EN 10220 series 1 lists them): the output has one column per wall, rising left
to right so that the lightest wall of a size is its leftmost, headed by the wall
("Size/NB/OD/1.6/2.0/.../"), and one row per outside diameter, "DN15/15/21.30/1.60/2.00/-/".
"""
import argparse
import csv
import sys

FRACTIONS = {"1/8": "⅛", "1/4": "¼", "3/8": "⅜", "1/2": "½", "3/4": "¾"}
HEADINGS = {"NPS": "Size", "DN_mm": "NB", "OD_mm": "OD", "STD": "STD", "XS": "XS", "XXS": "XXS"}
MAX_LINE = 160


def size_text(nps):
    whole, _, fraction = nps.rpartition(" ") if " " in nps else ("", "", nps)
    if fraction in FRACTIONS:
        return whole + FRACTIONS[fraction] + '"'
    return nps + '"'


def heading(name):
    if name in HEADINGS:
        return HEADINGS[name]
    return "Sch " + name[len("Sch"):]


def line(fields):
    text = "".join(field + "/" for field in fields)
    if len(text.encode("utf-8")) > MAX_LINE:
        sys.exit(f"line too long for the reader: {text}")
    return text


def en10220_lines(rows):
    """The metric table: one row per outside diameter, one column per wall."""
    tubes = [(int(row[0]), row[1], row[2]) for row in rows[1:]]
    walls = sorted({wall for _, _, wall in tubes}, key=float)
    sizes = sorted({(dn, od) for dn, od, _ in tubes}, key=lambda size: float(size[1]))
    out = [line(["Size", "NB", "OD"] + walls)]
    for dn, od in sizes:
        had = {wall for d, o, wall in tubes if (d, o) == (dn, od)}
        cells = [f"{float(wall):.2f}" if wall in had else "-" for wall in walls]
        out.append(line([f"DN{dn}", str(dn), f"{float(od):.2f}"] + cells))
    return out


def main():
    parser = argparse.ArgumentParser(description="Writes the pipe data file.")
    parser.add_argument("--decimal-comma", action="store_true",
                        help="write the numbers with a decimal comma")
    parser.add_argument("--en10220", action="store_true",
                        help="the table is EN 10220's tubes, one row per outside diameter and wall")
    parser.add_argument("table", help="tab-separated table of pipe dimensions")
    args = parser.parse_args()
    with open(args.table, newline="", encoding="utf-8") as source:
        rows = list(csv.reader(source, delimiter="\t"))
    if args.en10220:
        sys.stdout.write("\n".join(en10220_lines(rows)) + "\n")
        return
    out = [line([heading(name) for name in rows[0]])]
    for row in rows[1:]:
        numbers = row[1:]
        if args.decimal_comma:
            numbers = [number.replace(".", ",") for number in numbers]
        out.append(line([size_text(row[0])] + numbers))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
