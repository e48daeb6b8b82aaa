"""Reads the running program through AT-SPI, as Orca does, and checks what a user hears:
the window roles, the group boxes' names, and the memo as an editable multi-line text with
the scan's report in it. Presses SCAN, DIR and the About entry through their actions."""
import sys
import time

import pyatspi
from gi.repository import GLib

TREE = sys.argv[1]
failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def wait_for(find, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under a reader while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.2)
    print("FAIL  " + what + ": not found in time")
    sys.exit(1)


def descendants(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from descendants(node.getChildAtIndex(i), depth + 1)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and any(w.name == "VELKORAN" for w in app):
            return app
    return None


def window(name):
    app = program()
    return next((w for w in app if w.name == name and w.getState().contains(pyatspi.STATE_SHOWING)), None) if app else None


def named(root, name, role=None):
    return next((n for n in descendants(root) if n.name == name and (role is None or n.getRole() == role)), None)


def press(node):
    try:
        node.queryAction().doAction(0)
    except GLib.GError:
        # An action that opens a modal window answers only once the window has closed.
        pass


def memo_text(memo):
    text = memo.queryText()
    return text.getText(0, text.characterCount)


main = wait_for(lambda: window("VELKORAN"), "the main window")
check(main.getRole() == pyatspi.ROLE_FRAME, "the main window is a frame (%s)" % main.getRoleName())
for caption in ("OPEN", "LOG", "Сохранить", "Запись"):
    check(named(main, caption, pyatspi.ROLE_PANEL) is not None, "a group box is named \"%s\"" % caption)

memo = wait_for(lambda: named(main, "Report"), "the memo")
states = memo.getState()
check(memo.getRole() == pyatspi.ROLE_TEXT, "the memo is a text (%s)" % memo.getRoleName())
check(states.contains(pyatspi.STATE_EDITABLE), "the memo is editable")
check(states.contains(pyatspi.STATE_MULTI_LINE), "the memo is multi-line")
check(states.contains(pyatspi.STATE_FOCUSABLE), "the memo can take the focus")

press(named(main, "SCAN", pyatspi.ROLE_PUSH_BUTTON))
report = wait_for(lambda: (lambda t: t if TREE + "/sub/blank.bin" in t else None)(memo_text(memo)), "the report in the memo")
check("RT2.4.1\n" + TREE + "/a.bin" in report, "the memo's text holds a version and its path, line by line")
text = memo.queryText()
line = text.getTextAtOffset(report.index("RT2.4.1"), pyatspi.TEXT_BOUNDARY_LINE_START)
check(line[0].startswith("RT2.4.1"), "the memo reads by line (%r)" % (line[0],))
# The completion message is modal; its OK button closes it.
done = wait_for(lambda: next((w for w in program() if w is not None and w.name.lower() == "velkoran" and w.name != "VELKORAN"), None),
                "the completion message")
press(wait_for(lambda: named(done, "OK", pyatspi.ROLE_PUSH_BUTTON), "the completion message's OK"))

press(named(main, "DIR", pyatspi.ROLE_PUSH_BUTTON))
start_path = wait_for(lambda: window("стартовый путь"), "the start-path window")
check(start_path.getRole() == pyatspi.ROLE_DIALOG, "the start-path window is a dialog (%s)" % start_path.getRoleName())
press(named(start_path, "OK", pyatspi.ROLE_PUSH_BUTTON))

press(wait_for(lambda: named(main, "О программе"), "the About menu entry"))
about = wait_for(lambda: window("О программе"), "the About window")
check(about.getRole() == pyatspi.ROLE_DIALOG, "the About window is a dialog (%s)" % about.getRoleName())

sys.exit(1 if failures else 0)
