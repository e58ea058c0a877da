"""What a screen reader gets over the accessibility bus (AT-SPI) from the running calculator.

Run by screen_reader_test.sh inside a session of its own (a virtual screen, a session bus
and the accessibility bus). It finds the window, types the typical calculation through the
fields' own text interfaces, presses CALCULATE through its action, and reads each result
by its caption: its name, its text, and the text-changed events it sent.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(what, want, got):
    if want != got:
        failures.append(f"{what}: want {want!r}, got {got!r}")
        print(f"FAIL {what}: want {want!r}, got {got!r}", flush=True)


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    if node.getRole() == pyatspi.ROLE_LIST:  # the lists' thousands of entries
        return
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find_app(timeout_s=30.0):
    end = time.monotonic() + timeout_s
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name in ("table54b", "TABLE 54B"):
                for node in walk(app):
                    if node.name == "CALCULATE":
                        return app
        time.sleep(0.2)
    desktop = pyatspi.Registry.getDesktop(0)
    print("on the bus:", [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)],
          flush=True)
    return None


def by_name(app, name, role=None):
    for node in walk(app):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def set_text(node, value):
    node.queryEditableText().setTextContents(value)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def wait_for(predicate, timeout_s=30.0):
    end = time.monotonic() + timeout_s
    while time.monotonic() < end:
        if predicate():
            return True
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)
    return predicate()


def main():
    app = find_app()
    if app is None:
        print("FAIL the calculator never showed on the accessibility bus", flush=True)
        return 1

    # What is not on the screen is not in the tree at all: the print labels under the lists.
    in_tree = [node.name for node in walk(app)]
    for name in ("Label20", "Label21"):
        check(f"{name} in the tree before any print", False, name in in_tree)

    changed = []
    renamed = []

    def on_changed(event):
        changed.append((event.source.name, event.type, event.any_data))

    def on_renamed(event):
        try:
            showing = event.source.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            showing = False
        renamed.append((event.source.name, showing))

    pyatspi.Registry.registerEventListener(on_changed, "object:text-changed")
    pyatspi.Registry.registerEventListener(on_renamed, "object:property-change:accessible-name")

    quantity = by_name(app, "Volume at observed temp.", pyatspi.ROLE_TEXT)
    calculate = by_name(app, "CALCULATE")
    if quantity is None or calculate is None:
        print("FAIL no quantity field or CALCULATE button", flush=True)
        return 1
    set_text(quantity, "120")
    # The lists' edit fields, inside the lists named by their captions.
    temperature = by_name(app, "Temperature", pyatspi.ROLE_COMBO_BOX)
    density = by_name(app, "Density (vac.) at 15 \u00b0C", pyatspi.ROLE_COMBO_BOX)
    for combo, value in ((temperature, "25.0"), (density, "0.8500")):
        if combo is None:
            print("FAIL a list is not on the bus", flush=True)
            return 1
        edit = next((n for n in walk(combo) if n is not combo and n.getRole() == pyatspi.ROLE_TEXT),
                    None)
        if edit is None:
            print(f"FAIL the list {combo.name} has no edit field", flush=True)
            return 1
        set_text(edit, value)
    press(calculate)

    expected = {
        "Density (air) at 15 \u00b0C": "0.849",
        "V.C.F.": "0.9917",
        "Volume at 15 \u00b0C": "119.004",
        "Tonnes": "101.153",
    }

    # A result is a text named by its caption (a caption of the same words is a label).
    results = {name: by_name(app, name, pyatspi.ROLE_TEXT) for name in expected}
    wait_for(lambda: all(node is not None and text_of(node) == expected[name]
                         for name, node in results.items()))
    for name, value in expected.items():
        node = results[name]
        if node is None:
            failures.append(f"no node named {name!r}")
            print(f"FAIL no node named {name!r}", flush=True)
            continue
        check(f"{name} text", value, text_of(node))
        check(f"{name} read only", True, node.getState().contains(pyatspi.STATE_READ_ONLY))

    # A list's labelled-by relation names its caption as the list itself is named.
    if density is not None:
        labels = []
        for relation in density.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        check("the density list is labelled by", ["Density (vac.) at 15 \u00b0C"], labels)

    # A new result is told: the volume after a new quantity.
    set_text(quantity, "100")
    press(calculate)
    volume = results["Volume at 15 \u00b0C"]
    wait_for(lambda: text_of(volume) == "99.170")
    check("the volume after a new quantity", "99.170", text_of(volume))
    wait_for(lambda: any(n == "Volume at 15 \u00b0C" and "insert" in t and d == "99.170"
                         for n, t, d in changed), timeout_s=10.0)
    check("the new volume was announced", True,
          any(n == "Volume at 15 \u00b0C" and "insert" in t and d == "99.170"
              for n, t, d in changed))
    # Once: a text typed after it is told after every event of the calculation, so that
    # by then they have all come.
    set_text(quantity, "0")
    wait_for(lambda: any(n == "Volume at observed temp." and "insert" in t and d == "0"
                         for n, t, d in changed), timeout_s=10.0)
    for name, value in (("Volume at 15 \u00b0C", "99.170"), ("Tonnes", "84.295")):
        check(f"{name}'s change told once", 1,
              sum(1 for n, t, d in changed if n == name and "insert" in t and d == value))
        check(f"{name}'s change deletes only its old text", 0,
              sum(1 for n, t, d in changed if n == name and "delete" in t and not d.strip()))

    # A field that is not on the screen sends nothing (the hidden result Label22): told
    # after the text typed above, which came after every event of the calculations.
    check("names changed off the screen", [], [n for n, showing in renamed if not showing])

    # What is not on the screen is not shown to a screen reader: the print labels under
    # the lists.
    for node in walk(app):
        try:
            name = node.name
        except Exception:
            continue
        if name in ("Label20", "Label21"):
            check(f"{name} is not showing", False,
                  node.getState().contains(pyatspi.STATE_SHOWING))

    if failures:
        print(f"{len(failures)} failed", flush=True)
        return 1
    print("all passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
