#!/usr/bin/env python3
"""Writes the demo's book puzzle templates: the keeper's logbook (a book with a cover, on the
Hall's table) and the pack's notebook (a book without a cover, for `tarn --puzzle`).

Both are one canvas-sized root holding a book of papers 1000 x 600 units at the centre, its
tabs on the right edge, a row of page numbers under it and a close button at the bottom right.
Every page carries a label bound to its text key and a hit area the controller wires.

    tools/make_books.py   (writes content/demo/templates/Puzzles/...)
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "demo", "templates", "Puzzles")
PAPER = {"r": 0.93, "g": 0.89, "b": 0.78, "a": 1}
INK = [0.16, 0.12, 0.08, 1]


def rt(size=None, pos=None, stretch=False, pivot=None):
    t = {"$type": "RectTransform"}
    if stretch:
        t.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    if size:
        t["sizeDelta"] = size
    if pos:
        t["position"] = pos + [0] * (3 - len(pos))
    if pivot:
        t["pivot"] = pivot
    return t


def node(name, transform, components=None, children=None, active=True):
    n = {"name": name, "layer": "UI", "transform": transform}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def label(key, size, font=30, pos=None, align="MiddleCenter"):
    return node("Label", rt(size=size, pos=pos),
                [{"$type": "Text", "fontSize": font, "alignment": align, "color": INK, "raycastTarget": False},
                 {"$type": "LanguageTextChanger", "Key": key}])


def page(path, name, side, key):
    """One side of a paper: its picture, its text and its hit area."""
    return node(name, rt(size=[500, 600]),
                [{"$type": "Image", "plainColor": True, "color": PAPER, "raycastTarget": False},
                 {"$type": "BookPage", "m_type": side,
                  "Collider": {"$object": f"{path}/{name}/Hit", "$component": "ImageAlphaCollider"}}],
                [label(key, [420, 480], font=30, align="UpperLeft"),
                 # The outer edge, dark, so a turning leaf shows where it stands.
                 node("Edge", rt(size=[8, 600], pos=[246 if side == "RightPage" else -246, 0]),
                      [{"$type": "Image", "plainColor": True, "color": {"r": 0.55, "g": 0.45, "b": 0.32, "a": 1},
                        "raycastTarget": False}]),
                 node("Hit", rt(stretch=True),
                      [{"$type": "Image", "plainColor": True, "color": {"r": 1, "g": 1, "b": 1, "a": 0.01}},
                       {"$type": "ImageAlphaCollider"}])])


def tab(name, key, page_number, y):
    return node(name, rt(size=[120, 80], pos=[560, y]),
                [{"$type": "Image", "sprite": {"$ref": "Sprites/UI/Button"}, "color": {"r": 0.55, "g": 0.32, "b": 0.2, "a": 1}},
                 {"$type": "BookTab", "PageNumber": page_number}],
                [node("Label", rt(size=[110, 70]),
                      [{"$type": "Text", "fontSize": 24, "alignment": "MiddleCenter", "color": [1, 0.95, 0.85, 1], "raycastTarget": False},
                       {"$type": "LanguageTextChanger", "Key": key}])])


def numbers():
    def look(name, on):
        colour = {"r": 0.4, "g": 0.26, "b": 0.16, "a": 1} if on else {"r": 0.85, "g": 0.8, "b": 0.7, "a": 1}
        return node(name, rt(stretch=True),
                    [{"$type": "Image", "sprite": {"$ref": "Sprites/UI/Button"}, "color": colour, "raycastTarget": False}],
                    [node("Text", rt(stretch=True),
                          [{"$type": "Text", "fontSize": 28, "alignment": "MiddleCenter",
                            "color": [1, 1, 1, 1] if on else INK, "raycastTarget": False}])])
    button = node("Template", rt(size=[70, 56]),
                  [{"$type": "Image", "sprite": {"$ref": "Sprites/UI/Button"}, "color": {"r": 1, "g": 1, "b": 1, "a": 0.01}},
                   {"$type": "Button", "m_OnClick": {"m_PersistentCalls": [
                       {"target": {"$object": "PageNumbers/Template", "$component": "BookPageNumber"},
                        "methodName": "OnClick", "mode": "Void"}]}},
                   {"$type": "BookPageNumber",
                    "m_rootCurrent": {"$object": "PageNumbers/Template/Current"},
                    "m_textCurrent": {"$object": "PageNumbers/Template/Current/Text", "$component": "Text"},
                    "m_rootNotCurrent": {"$object": "PageNumbers/Template/NotCurrent"},
                    "m_textNotCurrent": {"$object": "PageNumbers/Template/NotCurrent/Text", "$component": "Text"}}],
                  [look("Current", True), look("NotCurrent", False)], active=False)
    return button


def book(prefix, pages, tabs, controller, cover=None, close_key="Text/Ch1/Logbook_Close"):
    """pages: (key of each side in order: paper 0 back, paper 1 front, paper 1 back, ...)."""
    papers = []
    children = []
    sides = [None] + list(pages)
    for i in range(0, len(sides), 2):
        front, back = sides[i], sides[i + 1] if i + 1 < len(sides) else None
        paper = {}
        n = i // 2
        if front:
            children.append(page(f"{prefix}/Book", f"P{n}F", "RightPage", front))
            paper["Front"] = {"$object": f"{prefix}/Book/P{n}F"}
        if back:
            children.append(page(f"{prefix}/Book", f"P{n}B", "LeftPage", back))
            paper["Back"] = {"$object": f"{prefix}/Book/P{n}B"}
        papers.append(paper)
    for name, key, number, y in tabs:
        children.append(tab(name, key, number, y))
    book_node = node("Book", rt(size=[1000, 600]),
                     [{"$type": "PageCurlBook", "papers": papers, "currentPaper": 1},
                      {"$type": "AutoFlip_Tarn", "PageFilpTime": 0.4}], children)
    controller.update({
        "m_book": {"$object": f"{prefix}/Book", "$component": "PageCurlBook"},
        "m_flipper": {"$object": f"{prefix}/Book", "$component": "AutoFlip_Tarn"},
        "m_pageNumber": {"$object": f"{prefix}/PageNumbers", "$component": "BookPageNumberGroup"},
        "m_tabList": [{"$object": f"{prefix}/Book/{name}", "$component": "BookTab"} for name, _, _, _ in tabs],
        "m_soundOpen": "SFX/Book/Open", "m_soundClose": "SFX/Book/Close",
        "m_soundTurnPage": "SFX/Book/Turn", "m_soundAutoFlippingPage": "SFX/Book/AutoFlip"})
    row = node("PageNumbers", rt(size=[600, 56], pos=[0, 345]),
               [{"$type": "BookPageNumberGroup", "m_prefab": {"$object": f"{prefix}/PageNumbers/Template", "$component": "BookPageNumber"}}],
               [numbers()])
    # The template's own paths are relative to the template root.
    row["children"][0] = json.loads(json.dumps(row["children"][0]).replace('"PageNumbers/Template', f'"{prefix}/PageNumbers/Template'))
    return book_node, row


def close_button(target_type):
    return node("Close", rt(size=[200, 80], pos=[760, -460]),
                [{"$type": "Image", "sprite": {"$ref": "Sprites/UI/Button"}, "color": {"r": 0.3, "g": 0.22, "b": 0.16, "a": 1}},
                 {"$type": "Button", "m_OnClick": {"m_PersistentCalls": [
                     {"target": {"$object": "", "$component": target_type}, "methodName": "TriggerExit", "mode": "Void"}]}}],
                [node("Label", rt(size=[190, 70]),
                      [{"$type": "Text", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 0.95, 0.85, 1], "raycastTarget": False},
                       {"$type": "LanguageTextChanger", "Key": "Text/Ch1/Logbook_Close"}])])


def backdrop():
    return node("Backdrop", rt(stretch=True),
                [{"$type": "Image", "plainColor": True, "color": {"r": 0.06, "g": 0.05, "b": 0.05, "a": 0.92}}])


def logbook():
    pages = ["Text/Ch1/Logbook_Page0", "Text/Ch1/Logbook_Page1", "Text/Ch1/Logbook_Page2", "Text/Ch1/Logbook_Page3"]
    tabs = [("TabStorm", "Text/Ch1/Logbook_TabStorm", 2, 160), ("TabLamp", "Text/Ch1/Logbook_TabLamp", 0, 60)]
    controller = {"$type": "BookController_Cover", "m_param": {"$ref": "Settings/Books/LogbookParam.asset"},
                  "m_moveRoot": {"$object": "MoveRoot"}, "m_cover": {"$object": "MoveRoot/Upper/Cover", "$component": "BookCoverHandler"},
                  "m_coverPoint": {"$object": "MoveRoot/CoverPoint"}}
    book_node, row = book("MoveRoot", pages, tabs, controller)
    # The leaf turns about the spine: its faces stand to the right of its origin.
    cover = node("Cover", rt(size=[0, 600]),
                 [{"$type": "BookCoverHandler", "m_lowerLayer": {"$object": "MoveRoot/Lower"},
                   "m_upperLayer": {"$object": "MoveRoot/Upper"}, "m_cover": {"$object": "MoveRoot/Upper/Cover/Outside"},
                   "m_page": {"$object": "MoveRoot/Upper/Cover/Inside"}, "m_param": {"$ref": "Settings/Books/LogbookParam.asset"}}],
                 [node("Outside", rt(size=[500, 600], pos=[250, 0]),
                       [{"$type": "Image", "plainColor": True, "color": {"r": 0.42, "g": 0.2, "b": 0.12, "a": 1}},
                        {"$type": "BookCover", "ActionEvent": {"m_PersistentCalls": [
                            {"target": {"$object": "MoveRoot", "$component": "BookController_Cover"},
                             "methodName": "SwitchCoverOrContent", "mode": "Void"}]}}],
                       [node("Title", rt(size=[420, 120], pos=[0, 120]),
                             [{"$type": "Text", "fontSize": 44, "alignment": "MiddleCenter", "color": [0.95, 0.85, 0.55, 1], "raycastTarget": False},
                              {"$type": "LanguageTextChanger", "Key": "Text/Ch1/Logbook_Title"}])]),
                  node("Inside", rt(size=[500, 600], pos=[250, 0]),
                       [{"$type": "Image", "plainColor": True, "color": {"r": 0.6, "g": 0.45, "b": 0.3, "a": 1}, "raycastTarget": False}],
                       active=False)])
    move = node("MoveRoot", rt(size=[1000, 600]), [controller],
                [node("Lower", rt(stretch=True)), book_node, row, node("Upper", rt(stretch=True), children=[cover]),
                 node("CoverPoint", rt(size=[0, 0], pos=[-250, 0]))])
    root = node("Logbook", rt(stretch=True),
                [{"$type": "BookReaderHandler", "m_book": {"$object": "MoveRoot", "$component": "BookController_Cover"},
                  "m_openState": "Cover"}],
                [backdrop(), move, close_button("BookReaderHandler")])
    return root


def notebook():
    pages = ["Text/Pack/Notebook_Page0", "Text/Pack/Notebook_Page1", "Text/Pack/Notebook_Page2",
             "Text/Pack/Notebook_Page3", "Text/Pack/Notebook_Page4", "Text/Pack/Notebook_Page5"]
    tabs = [("TabTides", "Text/Pack/Notebook_TabTides", 4, 160), ("TabBirds", "Text/Pack/Notebook_TabBirds", 2, 60)]
    controller = {"$type": "BookController_NoCover"}
    book_node, row = book("Reader", pages, tabs, controller)
    reader = node("Reader", rt(size=[1000, 600]), [controller], [book_node, row])
    return node("Notebook", rt(stretch=True),
                [{"$type": "BookReaderHandler", "m_book": {"$object": "Reader", "$component": "BookController_NoCover"},
                  "m_openState": "Content"}],
                [backdrop(), reader, close_button("BookReaderHandler")])


def write(path, tree):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(ROOT, "Ch1", "Logbook.json"), logbook())
    write(os.path.join(ROOT, "Pack", "Notebook.json"), notebook())
