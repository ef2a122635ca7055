"""Finds the editor on the AT-SPI bus and checks what a screen reader hears of its board: each cell
by row and cell with its letter and its row's words, and the category box and the scroll bar by name.
The database open is tests/data/three-puzzles.pdb, showing its first puzzle."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def editor_frame():
    # The program takes a moment to start and to register on the bus.
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "Quorbix Puzzle Editor":
                for j in range(app.get_child_count()):
                    frame = app.get_child_at_index(j)
                    if frame is not None and frame.get_name().startswith("Editing - "):
                        return frame
        time.sleep(0.1)
    return None


def everything(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from everything(child)


def text_of(node):
    if "Text" not in node.get_interfaces():
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def failures_in(frame):
    # The label under the board and the scroll bar share their name, "Puzzle 1 of 3".
    found = {}
    for node in everything(frame):
        found.setdefault((node.get_name(), node.get_role_name()), node)

    expected = [
        # name, role, value, description
        ("Row 1, cell 1", "text", " ", "blank row"),
        ("Row 2, cell 5", "text", "H", "HELLO"),
        ("Row 3, cell 9", "text", "D", "WORLD"),
        ("Row 4, cell 12", "text", " ", "blank row"),
        ("Category", "text", "Greeting", None),
        ("Puzzle 1 of 3", "scroll bar", None, None),
        ("Puzzle 1 of 3", "label", None, None),
    ]
    failures = []
    for name, role, value, description in expected:
        node = found.get((name, role))
        if node is None:
            failures.append(f"no {role} named {name!r}")
            continue
        if value is not None and text_of(node) != value:
            failures.append(f"{name!r} holds {text_of(node)!r}, not {value!r}")
        if description is not None and node.get_description() != description:
            failures.append(f"{name!r} is described as {node.get_description()!r}, not {description!r}")
    cells = [name for name, role in found if role == "text" and name.startswith("Row ") and ", cell " in name]
    if len(cells) != 52:
        failures.append(f"{len(cells)} cells named by row and cell, not 52")
    return failures


def main():
    frame = editor_frame()
    if frame is None:
        print("the editor never showed on the accessibility bus")
        return 1
    # The database opens once the window shows; its board reaches the bus a moment later.
    for _ in range(50):
        failures = failures_in(frame)
        if not failures:
            return 0
        time.sleep(0.1)
    for failure in failures:
        print(failure)
    return 1


if __name__ == "__main__":
    sys.exit(main())
