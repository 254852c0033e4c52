#!/usr/bin/env python3
"""Uses the desktop program as a person does, through the accessibility bus.

Run inside an X display with a session bus (the test runs it under xvfb-run and
dbus-run-session): starts the program, types a company, inserts an item, moves it and undoes
the move from the keyboard, builds, zooms from the keyboard, saves twice (answering the
overwrite question), goes back, closes, starts again and finds the settings kept. Every button
of both windows must lie on the screen.

Usage: desktop_by_hand.py PROGRAM WORK-FOLDER
"""

import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

import pyatspi
from Xlib import X, display, protocol

TIMEOUT = 60.0


class Failure(Exception):
    pass


def nodes(root):
    """Every accessible below root, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
        except Exception:  # a node that went away while we looked
            continue


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = probe()
        if found is not None:
            return found
        time.sleep(0.1)
    raise Failure(f"gave up waiting for {what}")


class Program:
    """One run of the desktop program and what its windows show on the bus."""

    started = []

    def __init__(self, executable, env):
        # The bus and its registry must be up before the program starts, or it runs without.
        pyatspi.Registry.getDesktop(0).childCount
        self.process = subprocess.Popen([executable], env=env)
        Program.started.append(self.process)
        self.app = wait_for("the program on the accessibility bus", self._application)

    def _application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def find(self, role, name, timeout=TIMEOUT):
        roles = role if isinstance(role, tuple) else (role,)

        def probe():
            for node in nodes(self.app):
                try:
                    if node.getRoleName() in roles and node.name == name and self._showing(node):
                        return node
                except Exception:
                    continue
            return None

        return wait_for(f"{role} '{name}'", probe, timeout)

    @staticmethod
    def _showing(node):
        return node.getState().contains(pyatspi.STATE_SHOWING)

    def press(self, button):
        node = self.find("push button", button)
        node.queryAction().doAction(0)

    def set_text(self, name, text):
        node = self.find("text", name)
        node.queryEditableText().setTextContents(text)

    def dialog(self, title):
        return self.find(("dialog", "alert"), title)

    def answer(self, title, button):
        """Presses a button of the modal box with that title once it shows that button."""

        def probe():
            for node in nodes(self.dialog(title)):
                if node.getRoleName() == "push button" and node.name.replace("&", "") == button:
                    return node
            return None

        wait_for(f"{button} in '{title}'", probe).queryAction().doAction(0)

    def text_in(self, box):
        """The first editable text field of a dialog."""
        for node in nodes(box):
            if node.getRoleName() == "text" and node.getState().contains(pyatspi.STATE_EDITABLE):
                return node
        raise Failure(f"no text field in '{box.name}'")

    def buttons_on_screen(self, window, width, height):
        for node in nodes(self.find("filler", window) if window else self.app):
            if node.getRoleName() != "push button" or not self._showing(node):
                continue
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.x < 0 or box.y < 0 or box.x + box.width > width or box.y + box.height > height:
                raise Failure(f"'{node.name}' lies off the screen at {box.x},{box.y} {box.width}x{box.height}")

    def close(self, title):
        """Asks the window to close as a window manager does, then waits for the program."""
        screen = display.Display()
        root = screen.screen().root
        protocols = screen.intern_atom("WM_PROTOCOLS")
        delete = screen.intern_atom("WM_DELETE_WINDOW")
        for window in root.query_tree().children:
            if window.get_wm_name() == title and window.get_attributes().map_state == X.IsViewable:
                event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
                window.send_event(event)
        screen.flush()
        if self.process.wait(timeout=TIMEOUT) != 0:
            raise Failure(f"the program ended with status {self.process.returncode}")


def click(node):
    """Clicks the middle of a control with the mouse, through the X server."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
    x, y = (box.x + box.width / 2) * scale, (box.y + box.height / 2) * scale
    subprocess.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1"], check=True)
    time.sleep(0.2)


def keys(*names):
    """Presses keys together as a person does (modifiers first), through the X server."""
    subprocess.run(["xdotool", "key", "+".join(names)], check=True)
    time.sleep(0.2)


def session(executable, work):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=str(work / "config"), HOME=str(work))
    # Qt places widgets in logical pixels, the screen's pixels divided by the scale factor.
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
    width, height = (int(v) / scale for v in os.environ.get("PENMOOR_SCREEN", "1280x800").split("x"))
    saved = work / "plan.xls"

    program = Program(executable, env)
    program.find("push button", "Start Creating Template")
    program.buttons_on_screen(None, width, height)
    program.set_text("Company name", "Harlenby Garden Tools")

    items = program.find("list", "Template items")
    rent = next(i for i in range(items.childCount) if items.getChildAtIndex(i).name == "Rent")
    items.getChildAtIndex(rent).queryAction().doAction(0)  # selects the row, as a click does
    program.press("Insert New Below Selected")
    ask = program.dialog("Input New Row")
    program.text_in(ask).queryEditableText().setTextContents("Web hosting")
    program.answer("Input New Row", "OK")
    wait_for("the new item", lambda: True if items.getChildAtIndex(rent + 1).name == "Web hosting" else None)
    # Moved above "Rent" with the keyboard, and the move undone.
    click(items.getChildAtIndex(rent + 1))
    keys("Alt_L", "Up")
    wait_for("the moved item", lambda: True if items.getChildAtIndex(rent).name == "Web hosting" else None)
    keys("Control_L", "z")
    wait_for("the undone move", lambda: True if items.getChildAtIndex(rent + 1).name == "Web hosting" else None)

    program.press("Start Creating Template")
    program.find("push button", "Save Results To Excel File")
    program.buttons_on_screen(None, width, height)
    # Zoomed in from the keyboard: the picture grows, so the scroll bar reaches further.
    bar = program.find("scroll bar", "Horizontal position").queryValue()
    before = bar.maximumValue
    click(program.find(("filler", "panel"), "Sheet picture"))
    keys("Control_L", "plus")
    wait_for("the zoomed picture", lambda: True if bar.maximumValue > before else None)

    for attempt in range(2):
        program.press("Save Results To Excel File")
        chooser = program.dialog("Save File")
        program.text_in(chooser).queryEditableText().setTextContents(str(saved))
        program.answer("Save File", "Save")
        if attempt == 1:
            program.answer("Penmoor", "Yes")
        program.answer("Penmoor", "OK")
        if saved.read_bytes()[:8] != bytes.fromhex("d0cf11e0a1b11ae1"):
            raise Failure("the saved file is no workbook")

    program.press("Back")
    program.find("push button", "Start Creating Template")
    program.close("Penmoor")

    again = Program(executable, env)
    company = again.find("text", "Company name")
    wait_for("the stored company", lambda: True if company.queryText().getText(0, -1) == "Harlenby Garden Tools" else None)
    items = again.find("list", "Template items")
    names = [items.getChildAtIndex(i).name for i in range(items.childCount)]
    if "Web hosting" not in names or names.index("Web hosting") != names.index("Rent") + 1:
        raise Failure("the edited item list was not kept")
    again.close("Penmoor")


def main():
    executable, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    try:
        session(executable, work)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        for process in Program.started:
            if process.poll() is None:
                process.kill()
    print("the session went as a user expects")
    return 0


if __name__ == "__main__":
    sys.exit(main())
