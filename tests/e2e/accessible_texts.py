#!/usr/bin/python3
"""Prints what a screen reader finds in the program's showing windows: one line per object,
its role and its text (then a line for each line of its description), the window's title first. Used by the whole-program tests to read labels."""
import sys

import pyatspi

APPLICATION = sys.argv[1] if len(sys.argv) > 1 else "tavrin"


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth):
    try:
        role = node.getRoleName()
        name = node.name or ""
    except Exception:
        return
    if depth > 0 and not showing(node):
        return
    if name:
        print(f"{role}\t{name}")
    try:
        description = node.description or ""
    except Exception:
        description = ""
    for line in description.splitlines():
        print(f"{role}\t{line}")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1)


desktop = pyatspi.Registry.getDesktop(0)
for application in desktop:
    if application is not None and application.name == APPLICATION:
        walk(application, 0)
