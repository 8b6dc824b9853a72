#!/usr/bin/env python3
"""The installed catalogue on its own X server, driven by real mouse clicks:
a topic in the picture view shows its picture pixel for pixel at its box,
"очистить" gives the start screen back, "выход" ends the program with 0."""

import argparse
import os

import xsession
from xsession import Image, Session, all_of, box, check, picture_box, ring, shows, shows_part, unchanged

# Pixels just outside a box that must keep the start screen: the picture reaches no further.
RING = 3
# Topic and its picture box; Image10 has a border, so its picture lies 2 px inside the box.
TOPICS = [(6, "Image6"), (10, "Image10")]


def around(rect):
    x, y, w, h = rect
    return (x - RING, y - RING, w + 2 * RING, h + 2 * RING)


def run(args):
    with Session("show-clear-exit", args.artifacts) as s:
        s.start([args.program], s.env())
        s.find_window()
        background = Image.decode(os.path.join(args.pictures, "background.jpg"), s.workdir)
        # The background where the pictures will go: nothing is shown at start, and waiting for it
        # waits out the first paint.
        start = s.wait_for("start screen", all_of(*(shows_part(background, around(box(name))) for _, name in TOPICS)))

        for topic, name in TOPICS:
            picture = Image.decode(os.path.join(args.pictures, f"topic{topic:02d}.jpg"), s.workdir)
            rect = picture_box(name)
            check((picture.width, picture.height) == rect[2:],
                  f"topic{topic:02d}.jpg is {picture.width}x{picture.height}, its place {rect[2]}x{rect[3]}")
            s.click(f"Option{topic}")
            s.click("Option11")
            s.click("Command1")
            s.wait_for(f"{name} after выполнить",
                       all_of(shows(picture, rect), unchanged(start, *ring(box(name), RING, xsession.CLIENT_SIZE))))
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
