#!/usr/bin/python3
"""Reads the running program's window through AT-SPI, as a screen reader does.

    atspi_probe.py cell ROW COLUMN   the screen centre "x y" of a cell of the table, counted
                                     as the data file counts rows and columns
    atspi_probe.py lines             the two summary lines, one a line
    atspi_probe.py extents N         "x y width height" of summary line N (1 or 2)
    atspi_probe.py cellname ROW COLUMN
                                     what a screen reader reads of that cell
    atspi_probe.py cellbox ROW COLUMN
                                     its "x y width height" on the screen
    atspi_probe.py button NAME       the screen centre "x y" of the button named NAME
    atspi_probe.py field NAME        the screen centre "x y" of the text field named NAME
    atspi_probe.py text NAME         the text the field named NAME holds
    atspi_probe.py box NAME          the item the list box named NAME shows
    atspi_probe.py checked NAME      "yes" or "no": whether the check box named NAME is ticked
    atspi_probe.py selected ROW COLUMN
                                     "yes" or "no": whether that cell of the table is selected
    atspi_probe.py sheet             the property sheet's rows, their cells joined by tabs,
                                     or "closed" when it is not showing
    atspi_probe.py design            what the design window reads aloud: the name of each
                                     showing list box (that of the label it is labelled by,
                                     else its own), one a line, then "empty labels: N"
                                     for the showing labels whose own text is empty

The program is the process FERROLIN_PID names. Waits up to ten seconds for it to show its
window.
"""
import os
import sys
import time

import pyatspi


def application():
    # The program the test started, by its process id: another program of the same name on
    # the bus (a test running beside this one) is not it.
    pid = int(os.environ.get("FERROLIN_PID", "0"))
    if pid <= 0:
        sys.exit("FERROLIN_PID names no process")
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    sys.exit(f"process {pid} is not on the accessibility bus")


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def find(app, role, name=None):
    for node in descendants(app):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    sys.exit(f"no {role} named {name!r}")


def centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(extents.x + extents.width // 2, extents.y + extents.height // 2)


def button(app, name):
    for node in descendants(app):
        if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON) and \
                node.name == name:
            return centre(node)
    sys.exit(f"no button named {name!r}")


def table_cell(app, row, column):
    # The table's model leaves out the heading row and the size column.
    table = find(app, pyatspi.ROLE_TABLE, "Pipe sizes").queryTable()
    return table.getAccessibleAt(row - 1, column - 1)


def cell(app, row, column):
    centre(table_cell(app, row, column))


def field(app, name):
    for node in descendants(app):
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.name == name:
            return centre(node)
    sys.exit(f"no text field named {name!r}")


def field_text(app, name):
    for node in descendants(app):
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.name == name:
            return node.queryText().getText(0, -1)
    sys.exit(f"no text field named {name!r}")


def checked(app, name):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_CHECK_BOX and node.name == name:
            return "yes" if node.getState().contains(pyatspi.STATE_CHECKED) else "no"
    sys.exit(f"no check box named {name!r}")


def summary_labels(app):
    # Each summary line is the label after its caption.
    labels = [node for node in descendants(app) if node.getRole() == pyatspi.ROLE_LABEL]
    captions = [label.name for label in labels]
    return [labels[captions.index(caption) + 1] for caption in ("Size :", "Properties :")]


def lines(app):
    for label in summary_labels(app):
        print(label.name)


def extents(app, number):
    box = summary_labels(app)[number - 1].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x, box.y, box.width, box.height)


def sheet(app):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_TABLE and node.name == "Quantities":
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                break
            table = node.queryTable()
            for row in range(table.nRows):
                print("\t".join(table.getAccessibleAt(row, column).name
                                for column in range(table.nColumns)))
            return
    print("closed")


def label_text(node):
    # A label's text is its name, but an empty one takes the name of the group it stands
    # in: that name is no text of its own.
    parent = node.parent
    while parent is not None and parent.getRole() != pyatspi.ROLE_PANEL:
        parent = parent.parent
    return "" if parent is not None and node.name == parent.name else node.name


def box_name(node):
    # A list box reads its current item as its name; what names it is the label it is
    # labelled by, as a screen reader takes it.
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return node.name


def box_item(app, name):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_COMBO_BOX and box_name(node) == name:
            return node.name
    sys.exit(f"no list box named {name!r}")


def design(app):
    window = next((node for node in app if node is not None and node.name == "Design"), None)
    if window is None:
        sys.exit("no design window")
    showing = [node for node in descendants(window)
               if node.getState().contains(pyatspi.STATE_SHOWING)]
    for node in showing:
        if node.getRole() == pyatspi.ROLE_COMBO_BOX:
            print(box_name(node))
    empty = [node for node in showing
             if node.getRole() == pyatspi.ROLE_LABEL and not label_text(node).strip()]
    print(f"empty labels: {len(empty)}")


def main():
    app = application()
    if sys.argv[1] == "cell":
        cell(app, int(sys.argv[2]), int(sys.argv[3]))
    elif sys.argv[1] == "lines":
        lines(app)
    elif sys.argv[1] == "extents":
        extents(app, int(sys.argv[2]))
    elif sys.argv[1] == "cellname":
        print(table_cell(app, int(sys.argv[2]), int(sys.argv[3])).name)
    elif sys.argv[1] == "cellbox":
        box = table_cell(app, int(sys.argv[2]), int(sys.argv[3])).queryComponent().getExtents(
            pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
    elif sys.argv[1] == "field":
        field(app, sys.argv[2])
    elif sys.argv[1] == "text":
        print(field_text(app, sys.argv[2]))
    elif sys.argv[1] == "box":
        print(box_item(app, sys.argv[2]))
    elif sys.argv[1] == "checked":
        print(checked(app, sys.argv[2]))
    elif sys.argv[1] == "selected":
        cell_state = table_cell(app, int(sys.argv[2]), int(sys.argv[3])).getState()
        print("yes" if cell_state.contains(pyatspi.STATE_SELECTED) else "no")
    elif sys.argv[1] == "button":
        button(app, sys.argv[2])
    elif sys.argv[1] == "sheet":
        sheet(app)
    elif sys.argv[1] == "design":
        design(app)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
