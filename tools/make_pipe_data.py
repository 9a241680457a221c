#!/usr/bin/env python3
"""Writes the shipped pipe data file from a tab-separated table of pipe dimensions.

Usage: tools/make_pipe_data.py [--decimal-comma] tools/pipe-schedules.tsv > dist/FERROLIN.TXT

With --decimal-comma every number is written with a decimal comma (60,3), for a program
that runs under a locale whose decimal separator is the comma.

The table has one row per nominal pipe size: NPS as text ("1 1/4"), DN in mm, the
outside diameter in mm, then one column per wall class with "-" where a size has none.
Each line of the output is 21 fields, each ended by "/", so a size is written with
vulgar fractions and an inch mark (1 1/4 -> 1¼") instead of a slash.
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


def main():
    parser = argparse.ArgumentParser(description="Writes the pipe data file.")
    parser.add_argument("--decimal-comma", action="store_true",
                        help="write the numbers with a decimal comma")
    parser.add_argument("table", help="tab-separated table of pipe dimensions")
    args = parser.parse_args()
    with open(args.table, newline="", encoding="utf-8") as source:
        rows = list(csv.reader(source, delimiter="\t"))
    out = [line([heading(name) for name in rows[0]])]
    for row in rows[1:]:
        numbers = row[1:]
        if args.decimal_comma:
            numbers = [number.replace(".", ",") for number in numbers]
        out.append(line([size_text(row[0])] + numbers))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
