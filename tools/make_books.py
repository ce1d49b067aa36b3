#!/usr/bin/env python3
"""Writes the demo's book puzzle templates: the keeper's logbook (a book with a cover, on the
Hall's table), the pack's notebook (a book without a cover, for `tarn --puzzle`), and the pack's
paper puzzles on covered books: the photo album, the camping book, the story book in two
versions, the diary and the birthday card.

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


def cover_book(name, pages, title_key, cover_colour=None, tabs=()):
    """A covered book whose slide root is `name` (a child of the template root); the controller
    sits on the slide root, the cover leaf turns about the spine."""
    cover_colour = cover_colour or {"r": 0.42, "g": 0.2, "b": 0.12, "a": 1}
    controller = {"$type": "BookController_Cover", "m_param": {"$ref": "Settings/Books/LogbookParam.asset"},
                  "m_moveRoot": {"$object": name}, "m_cover": {"$object": f"{name}/Upper/Cover", "$component": "BookCoverHandler"},
                  "m_coverPoint": {"$object": f"{name}/CoverPoint"}}
    book_node, row = book(name, pages, list(tabs), controller)
    cover = node("Cover", rt(size=[0, 600]),
                 [{"$type": "BookCoverHandler", "m_lowerLayer": {"$object": f"{name}/Lower"},
                   "m_upperLayer": {"$object": f"{name}/Upper"}, "m_cover": {"$object": f"{name}/Upper/Cover/Outside"},
                   "m_page": {"$object": f"{name}/Upper/Cover/Inside"}, "m_param": {"$ref": "Settings/Books/LogbookParam.asset"}}],
                 [node("Outside", rt(size=[500, 600], pos=[250, 0]),
                       [{"$type": "Image", "plainColor": True, "color": cover_colour},
                        {"$type": "BookCover", "ActionEvent": {"m_PersistentCalls": [
                            {"target": {"$object": name, "$component": "BookController_Cover"},
                             "methodName": "SwitchCoverOrContent", "mode": "Void"}]}}],
                       [node("Title", rt(size=[420, 120], pos=[0, 120]),
                             [{"$type": "Text", "fontSize": 44, "alignment": "MiddleCenter", "color": [0.95, 0.85, 0.55, 1], "raycastTarget": False},
                              {"$type": "LanguageTextChanger", "Key": title_key}])]),
                  node("Inside", rt(size=[500, 600], pos=[250, 0]),
                       [{"$type": "Image", "plainColor": True, "color": {"r": 0.6, "g": 0.45, "b": 0.3, "a": 1}, "raycastTarget": False}],
                       active=False)])
    return node(name, rt(size=[1000, 600]), [controller],
                [node("Lower", rt(stretch=True)), book_node, row, node("Upper", rt(stretch=True), children=[cover]),
                 node("CoverPoint", rt(size=[0, 0], pos=[-250, 0]))])


def find(tree, path):
    """The node at a slash path under `tree` (its own name first)."""
    parts = path.split("/")
    assert tree["name"] == parts[0], path
    n = tree
    for part in parts[1:]:
        n = next(c for c in n.get("children", []) if c["name"] == part)
    return n


def close_to(target_type, method="TriggerExit", active=True):
    button = close_button(target_type)
    button["components"][1]["m_OnClick"]["m_PersistentCalls"][0]["methodName"] = method
    if not active:
        button["active"] = False
    return button


def pickup(name, item, pos, colour, album=False, sound="SFX/Album/Slide"):
    """An item lying on a page; on an album it slides the last stretch in as a turn ends."""
    comp = {"$type": "AlbumItemSceneObject" if album else "ItemSceneObject", "m_itemKey": item}
    if album:
        comp.update({"m_offsetPos": [0, -40, 0], "m_param": {"Time": 0.4, "Delay": 0.1}, "m_sound": sound})
    return node(name, rt(size=[120, 90], pos=pos), [{"$type": "Image", "plainColor": True, "color": colour}, comp])


def drop_target(name, items, pos, size=(150, 110)):
    return node(name, rt(size=list(size), pos=pos),
                [{"$type": "Image", "plainColor": True, "color": {"r": 0.5, "g": 0.42, "b": 0.3, "a": 0.35}},
                 {"$type": "ItemInteractivable", "AllowItems": items}])


PHOTO_COLOURS = [{"r": 0.35, "g": 0.55, "b": 0.7, "a": 1}, {"r": 0.75, "g": 0.55, "b": 0.3, "a": 1}]


def album():
    """Two photos lie on the left page; the right page has their slots and a pencil sketch that
    the ink fills once both are in. The drawing's end unlocks the right page's turn and back."""
    pages = ["Text/Pack/Album_Page0", "Text/Pack/Album_Page1", "Text/Pack/Album_Page2", "Text/Pack/Album_Page3"]
    move = cover_book("Book", pages, "Text/Pack/Album_Title", {"r": 0.18, "g": 0.28, "b": 0.36, "a": 1})
    left = find(move, "Book/Book/P0B")
    right = find(move, "Book/Book/P1F")
    for i, item in enumerate(["Item/Pack/PhotoBoat", "Item/Pack/PhotoLamp"]):
        left["children"].append(pickup("Loose" + str(i), item, [-100 + 200 * i, -150], PHOTO_COLOURS[i], album=True))
    slots = []
    for i, item in enumerate(["Item/Pack/PhotoBoat", "Item/Pack/PhotoLamp"]):
        # Beside its slot, not under it: the slots hide once every photo is in.
        photo = node(f"Photo{i}", rt(size=[150, 110], pos=[-100 + 200 * i, -150]),
                     [{"$type": "Image", "plainColor": True, "color": PHOTO_COLOURS[i]},
                      {"$type": "AlbumPhoto", "ItemKey": item,
                       "m_animator": {"$object": f"Book/Book/P1F/Photo{i}/Fx", "$component": "Animator"}}],
                     [node("Fx", rt(size=[170, 130]),
                           [{"$type": "Image", "plainColor": True, "color": {"r": 1, "g": 0.95, "b": 0.6, "a": 0.45}, "raycastTarget": False},
                            {"$type": "Animator", "runtimeAnimatorController": {"$ref": "Animators/Pack/AlbumPhotoFx.controller"}}],
                           active=False)])
        right["children"].append(drop_target(f"Slot{i}", [item], [-100 + 200 * i, -150]))
        right["children"].append(photo)
        slots.append({"$object": f"Book/Book/P1F/Slot{i}", "$component": "ItemInteractivable"})
    right["children"].insert(1, node("Sketch", rt(size=[300, 150], pos=[0, 90]),
                                     [{"$type": "Image", "plainColor": True, "color": {"r": 0.55, "g": 0.5, "b": 0.45, "a": 0.35}, "raycastTarget": False}]))
    right["children"].insert(2, node("Ink", rt(size=[300, 150], pos=[0, 90]),
                                     [{"$type": "Image", "plainColor": True, "color": {"r": 0.12, "g": 0.16, "b": 0.3, "a": 1}, "raycastTarget": False}],
                                     active=False))
    root = node("Album", rt(stretch=True),
                [{"$type": "AlbumHandler_C", "m_book": {"$object": "Book", "$component": "BookController_Cover"},
                  "m_photoInteractions": slots,
                  "m_filpPageCollider": {"$object": "Book/Book/P1F/Hit", "$component": "ImageAlphaCollider"},
                  "m_btnClose": {"$object": "Close"},
                  "m_delayPhotoFX": 1,
                  "m_beforeInk": {"$object": "Book/Book/P1F/Sketch"}, "m_afterInk": {"$object": "Book/Book/P1F/Ink"},
                  "m_animatorInk": {"$object": "", "$component": "Animator"},
                  "m_finalStepOS": "OS/Pack/Album_FinalStep",
                  "m_itemInteractivedSound": "SFX/Album/Drop", "m_photoFXSound": "SFX/Album/Photo"},
                 {"$type": "Animator", "runtimeAnimatorController": {"$ref": "Animators/Pack/AlbumInk.controller"}}],
                [backdrop(), move, close_to("AlbumHandler_C", active=False)])
    return root


def album_b():
    """The album of photos and slots again, on `AlbumHandler_B`: both loose photos must be picked up
    before back opens, and a pencilled corner by the right page's edge only answers with the failure
    line."""
    root = album()
    root["name"] = "AlbumB"
    handler = root["components"][0]
    handler["$type"] = "AlbumHandler_B"
    del handler["m_finalStepOS"]
    handler["m_hintInteraction"] = {"$object": "Book/Book/P1F/Corner", "$component": "ItemInteractivable"}
    handler["m_itemsPickupListener"] = {"$object": "", "$component": "ItemPickupListener"}
    root["components"].append({"$type": "ItemPickupListener", "m_itemsNeedPickup": [
        {"$object": f"Book/Book/P0B/Loose{i}", "$component": "AlbumItemSceneObject"} for i in range(2)]})
    find(root, "AlbumB/Book/Book/P1F")["children"].append(drop_target("Corner", [], [175, -20], size=(100, 60)))
    close = find(root, "AlbumB/Close")
    close["components"][1]["m_OnClick"]["m_PersistentCalls"][0]["target"]["$component"] = "AlbumHandler_B"
    return root


def album_a():
    """The simple album, `AlbumHandler_A`: one loose photo on the left page is picked up and set
    in the frame on the right page, which completes the album; the window drawn above the frame
    takes no photo and only answers with the failure line."""
    pages = ["Text/Pack/Album_Page0", "Text/Pack/Album_Page1", "Text/Pack/Album_Page2", "Text/Pack/Album_Page3"]
    move = cover_book("Book", pages, "Text/Pack/Album_Title", {"r": 0.3, "g": 0.22, "b": 0.34, "a": 1})
    find(move, "Book/Book/P0B")["children"].append(
        pickup("Loose0", "Item/Pack/PhotoBoat", [0, -150], PHOTO_COLOURS[0], album=True))
    right = find(move, "Book/Book/P1F")
    right["children"].append(drop_target("Window", [], [0, 60], size=(200, 120)))
    right["children"].append(drop_target("Frame", ["Item/Pack/PhotoBoat"], [0, -150]))
    right["children"].append(node("Framed", rt(size=[150, 110], pos=[0, -150]),
                                  [{"$type": "Image", "plainColor": True, "color": PHOTO_COLOURS[0], "raycastTarget": False}],
                                  active=False))
    root = node("AlbumA", rt(stretch=True),
                [{"$type": "AlbumHandler_A", "m_book": {"$object": "Book", "$component": "BookController_Cover"},
                  "m_itemInteractivable": {"$object": "Book/Book/P1F/Frame", "$component": "ItemInteractivable"},
                  "m_itemsPickupListener": {"$object": "", "$component": "ItemPickupListener"},
                  "m_hintInteractions": [{"$object": "Book/Book/P1F/Window", "$component": "ItemInteractivable"}],
                  "m_after": {"$object": "Book/Book/P1F/Framed"},
                  "m_itemInteractivedSound": "SFX/Album/Drop", "m_soundSetUp": "SFX/Album/Photo"},
                 {"$type": "ItemPickupListener",
                  "m_itemsNeedPickup": [{"$object": "Book/Book/P0B/Loose0", "$component": "AlbumItemSceneObject"}]}],
                [backdrop(), move, close_button("AlbumHandler_A")])
    return root


def camping():
    """A tent peg lies on the second spread and must be picked up; the map pinned on the first
    spread's right page takes the compass, which may be used before or after the peg."""
    pages = ["Text/Pack/Camping_Page0", "Text/Pack/Camping_Page1", "Text/Pack/Camping_Page2", "Text/Pack/Camping_Page3"]
    move = cover_book("Book", pages, "Text/Pack/Camping_Title", {"r": 0.2, "g": 0.36, "b": 0.2, "a": 1})
    find(move, "Book/Book/P1B")["children"].append(pickup("Peg", "Item/Pack/TentPeg", [0, -160], {"r": 0.6, "g": 0.6, "b": 0.62, "a": 1}))
    find(move, "Book/Book/P0B")["children"].append(pickup("Compass", "Item/Pack/Compass", [0, -160], {"r": 0.75, "g": 0.65, "b": 0.25, "a": 1}))
    target = find(move, "Book/Book/P1F")
    target["children"].append(drop_target("MapPin", ["Item/Pack/Compass"], [0, -160]))
    target["children"].append(node("Marked", rt(size=[60, 60], pos=[0, -160]),
                                   [{"$type": "Image", "plainColor": True, "color": {"r": 0.7, "g": 0.15, "b": 0.1, "a": 1}, "raycastTarget": False}],
                                   active=False))
    root = node("Camping", rt(stretch=True),
                [{"$type": "CampingBookHandler", "m_book": {"$object": "Book", "$component": "BookController_Cover"},
                  "m_itemInteractivable": {"$object": "Book/Book/P1F/MapPin", "$component": "ItemInteractivable"},
                  "m_itemsPickupListener": {"$object": "", "$component": "ItemPickupListener"},
                  "m_after": {"$object": "Book/Book/P1F/Marked"},
                  "m_itemInteractivedSound": "SFX/Album/Drop", "m_soundSetUp": "SFX/Camping/SetUp"},
                 {"$type": "ItemPickupListener",
                  "m_itemsNeedPickup": [{"$object": "Book/Book/P1B/Peg", "$component": "ItemSceneObject"}]}],
                [backdrop(), move, close_button("CampingBookHandler")])
    return root


def story():
    """The story book before the ink is spilt on it and after: the ink bottle dropped on its
    open pages swaps the book for its second version at the page being read."""
    before = cover_book("Before", ["Text/Pack/Story_Page0", "Text/Pack/Story_Page1", "Text/Pack/Story_Page2", "Text/Pack/Story_Page3"],
                        "Text/Pack/Story_Title", {"r": 0.45, "g": 0.15, "b": 0.3, "a": 1})
    after = cover_book("After", ["Text/Pack/Story_Page0", "Text/Pack/Story_After1", "Text/Pack/Story_Page2", "Text/Pack/Story_After3"],
                       "Text/Pack/Story_Title", {"r": 0.45, "g": 0.15, "b": 0.3, "a": 1})
    after["active"] = False
    find(before, "Before/Book/P0B")["children"].append(pickup("Ink", "Item/Pack/InkBottle", [0, -180], {"r": 0.1, "g": 0.1, "b": 0.25, "a": 1}))
    target = drop_target("Spill", ["Item/Pack/InkBottle"], [0, -330], size=(600, 50))
    root = node("Story", rt(stretch=True),
                [{"$type": "StoryBookHandler", "m_bookBefore": {"$object": "Before", "$component": "BookController_Cover"},
                  "m_bookAfter": {"$object": "After", "$component": "BookController_Cover"},
                  "m_itemInteractivable": {"$object": "Spill", "$component": "ItemInteractivable"},
                  "m_itemInteractivedSound": "SFX/Story/Spill"}],
                [backdrop(), before, after, target, close_button("StoryBookHandler")])
    return root


def diary():
    """The diary on its own: no owner listens, so its close control is the book's own exit."""
    pages = ["Text/Pack/Diary_Page0", "Text/Pack/Diary_Page1", "Text/Pack/Diary_Page2", "Text/Pack/Diary_Page3"]
    move = cover_book("Book", pages, "Text/Pack/Diary_Title", {"r": 0.3, "g": 0.12, "b": 0.1, "a": 1})
    return node("Diary", rt(stretch=True),
                [{"$type": "DiaryHandler", "m_book": {"$object": "Book", "$component": "BookController_Cover"}}],
                [backdrop(), move, close_to("DiaryHandler", "TriggerClose")])


def birthday_card():
    """A folded card: a tap opens it (its animator folds the front away and shows the inside),
    the close then completes it."""
    inside = node("Inside", rt(size=[1000, 600]),
                  [{"$type": "Image", "plainColor": True, "color": {"r": 0.97, "g": 0.92, "b": 0.85, "a": 1}, "raycastTarget": False}],
                  [label("Text/Pack/Card_Inside", [800, 300], font=34)], active=False)
    # The front's left edge at the fold, so folding scales it towards the spine.
    front = node("Front", rt(size=[500, 600], pos=[0, 0], pivot=[0, 0.5]),
                 [{"$type": "Image", "plainColor": True, "color": {"r": 0.85, "g": 0.45, "b": 0.5, "a": 1}},
                  {"$type": "Button", "m_OnClick": {"m_PersistentCalls": [
                      {"target": {"$object": "", "$component": "BirthdayCardHandler"},
                       "methodName": "OnClick_PlayAnimation", "mode": "Void"}]}}],
                 [label("Text/Pack/Card_Front", [420, 200], font=40, pos=[250, 0])])
    current = node("Current", rt(stretch=True), children=[inside, front])
    after = node("After", rt(stretch=True), children=[
        node("Inside", rt(size=[1000, 600]),
             [{"$type": "Image", "plainColor": True, "color": {"r": 0.97, "g": 0.92, "b": 0.85, "a": 1}, "raycastTarget": False}],
             [label("Text/Pack/Card_Inside", [800, 300], font=34)])], active=False)
    return node("BirthdayCard", rt(stretch=True),
                [{"$type": "BirthdayCardHandler", "m_current": {"$object": "Current"}, "m_after": {"$object": "After"},
                  "m_animator": {"$object": "", "$component": "Animator"}, "m_paramClick": "Open",
                  "m_soundOpen": "SFX/Card/Open", "m_soundClose": "SFX/Card/Close"},
                 {"$type": "Animator", "runtimeAnimatorController": {"$ref": "Animators/Pack/BirthdayCard.controller"}}],
                [backdrop(), current, after, close_button("BirthdayCardHandler")])


def write(path, tree):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(ROOT, "Ch1", "Logbook.json"), logbook())
    write(os.path.join(ROOT, "Pack", "Notebook.json"), notebook())
    write(os.path.join(ROOT, "Pack", "Album.json"), album())
    write(os.path.join(ROOT, "Pack", "Camping.json"), camping())
    write(os.path.join(ROOT, "Pack", "Story.json"), story())
    write(os.path.join(ROOT, "Pack", "Diary.json"), diary())
    write(os.path.join(ROOT, "Pack", "BirthdayCard.json"), birthday_card())
    write(os.path.join(ROOT, "Pack", "AlbumA.json"), album_a())
    write(os.path.join(ROOT, "Pack", "AlbumB.json"), album_b())
