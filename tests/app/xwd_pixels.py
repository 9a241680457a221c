#!/usr/bin/python3
"""Reads pixels of an X window dump (xwd -root) from standard input.

    xwd -root -silent | xwd_pixels.py colour X Y          the pixel's colour as RRGGBB
    xwd -root -silent | xwd_pixels.py dark X Y WIDTH HEIGHT
                                      how many pixels of the box are darker than mid-grey
"""
import struct
import sys


def read_dump(data):
    if len(data) < 100:
        sys.exit("no window dump on standard input: is xwd (package x11-apps) installed?")
    fields = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line = fields[0], fields[11], fields[12]
    byte_order, masks, colours = fields[7], fields[14:17], fields[19]
    if bits_per_pixel not in (24, 32):
        sys.exit(f"a dump of {bits_per_pixel} bits a pixel")
    size = bits_per_pixel // 8
    image = data[header_size + 12 * colours:]
    order = "little" if byte_order == 0 else "big"

    def pixel(x, y):
        start = y * bytes_per_line + size * x
        value = int.from_bytes(image[start:start + size], order)
        channels = []
        for mask in masks:
            shift = (mask & -mask).bit_length() - 1
            channels.append((value & mask) >> shift)
        return channels
    return pixel


def main():
    pixel = read_dump(sys.stdin.buffer.read())
    numbers = [int(argument) for argument in sys.argv[2:]]
    if sys.argv[1] == "colour":
        print("%02X%02X%02X" % tuple(pixel(*numbers)))
    elif sys.argv[1] == "dark":
        x, y, width, height = numbers
        print(sum(1 for i in range(x, x + width) for j in range(y, y + height)
                  if sum(pixel(i, j)) < 3 * 128))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
