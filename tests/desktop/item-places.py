#!/usr/bin/env python3
"""Prints the window pixel of the centre of each item shape of a level's mask, one "x y" a line in the
order of the mask, for a 4:3 window: the play field is the window's left 600 of 800 design units, the
picture at its least zoom fills the field's width (or height) and lies on its bottom edge."""
import re
import sys
import xml.etree.ElementTree as ElementTree

mask, window_width, window_height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
scale = window_width / 800
root = ElementTree.parse(mask).getroot()
picture_width, picture_height = float(root.get("width")), float(root.get("height"))
zoom = min(600 / picture_width, 600 / picture_height) * scale
field = 600 * scale
left = max(0.0, (field - picture_width * zoom) / 2)
top = field - picture_height * zoom
for path in root.iter("{http://www.w3.org/2000/svg}path"):
    numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", path.get("d"))]
    xs, ys = numbers[0::2], numbers[1::2]
    x = left + (min(xs) + max(xs)) / 2 * zoom
    y = top + (min(ys) + max(ys)) / 2 * zoom
    print(round(x), round(y))
