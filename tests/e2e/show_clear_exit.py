#!/usr/bin/env python3
"""The installed catalogue on its own X server, driven by real mouse clicks:
a topic in the picture view shows its picture pixel for pixel at its box, in the description
view its box in its colour at its place, "очистить" gives the start screen back, "выход" ends
the program with 0."""

import argparse
import os

import xsession
from xsession import (Image, Session, all_of, box, check, colour, picture_file, ring, shows, shows_part, unchanged,
                      within_border)

# Pixels just outside a box that must keep the start screen: the picture reaches no further.
RING = 3
# Topic and its picture box; Image10 has a border, so its picture lies 2 px inside the box.
TOPICS = [(6, "Image6"), (10, "Image10")]
DESCRIPTION = (10, "Label10")


def around(rect):
    x, y, w, h = rect
    return (x - RING, y - RING, w + 2 * RING, h + 2 * RING)


def corners_in(rect, rgb):
    """Three corner pixels of rect, where no text reaches, in the box's back colour; with the ring
    just outside the box unchanged, the box lies exactly at its place."""
    x, y, w, h = rect

    def test(shot):
        for px, py in ((x, y + h - 1), (x + w - 1, y + h - 1), (x + w - 1, y)):
            got = tuple(shot.crop(px, py, 1, 1).data)
            if got != rgb:
                return f"pixel {px},{py} is {got}, expected the back colour {rgb}"
        return None
    return test


def run(args):
    with Session("show-clear-exit", args.artifacts) as s:
        s.start([args.program], s.env())
        s.find_window()
        background = Image.decode(os.path.join(args.pictures, picture_file("Form1")), s.workdir)
        # The background where the boxes will go: nothing is shown at start, and waiting for it
        # waits out the first paint.
        names = [name for _, name in TOPICS] + [DESCRIPTION[1]]
        start = s.wait_for("start screen", all_of(*(shows_part(background, around(box(name))) for name in names)))

        for topic, name in TOPICS:
            picture = Image.decode(os.path.join(args.pictures, picture_file(name)), s.workdir)
            rect = within_border(name)
            check((picture.width, picture.height) == rect[2:],
                  f"{picture_file(name)} is {picture.width}x{picture.height}, its place {rect[2]}x{rect[3]}")
            s.click(f"Option{topic}")
            s.click("Option11")
            s.click("Command1")
            s.wait_for(f"{name} after выполнить",
                       all_of(shows(picture, rect), unchanged(start, *ring(box(name), RING, xsession.CLIENT_SIZE))))
            s.click("Command2")
            s.wait_for(f"{name} gone after очистить", unchanged(start, around(box(name))))

        topic, name = DESCRIPTION
        s.click(f"Option{topic}")
        s.click("Option12")
        s.click("Command1")
        s.wait_for(f"{name} after выполнить",
                   all_of(corners_in(within_border(name), colour(name)),
                          unchanged(start, *ring(box(name), RING, xsession.CLIENT_SIZE))))
        s.click("Command2")
        s.wait_for(f"{name} gone after очистить", unchanged(start, around(box(name))))

        s.click("Command3")
        code = s.wait_exit()
        check(code == 0, f"exit code {code} after выход")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the installed zelovir")
    parser.add_argument("--pictures", required=True, help="the pictures the program was built with")
    parser.add_argument("--artifacts", required=True, help="where a failing run leaves its screenshots")
    args = parser.parse_args()
    xsession.main(lambda: run(args))
