#!/usr/bin/env python3
"""Writes the view templates of the main menu, the sync-result popup and the account-deletion
popup (assets/views/*.json) at the 1080x1920 reference size.

Positions are given from the top-left corner of the parent at the reference size. The menu's
elements are anchored at the screen's top centre (`top`), so that a wider screen shows them in
its middle; inside a window or a group they are anchored at its top-left. Texts come from the
language file.
"""
from host_figure import host, width_for
from make_level_views import at, fill, image, localized, node, ref, root, top, top_position, write_views

INDIGO = "#2b1b5e"
YELLOW = "#ffd23f"
WHITE = "#ffffff"

# The cross-promotion icon bobs between these anchored heights (y grows upwards).
CROSSPROMO_TOP = -740
CROSSPROMO_LOW = -780


def inset_fill(inset):
    """A rect filling its parent, `inset` pixels in on every side."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "offsetMin": [inset, inset], "offsetMax": [-inset, -inset]}


def text(size=48, color=WHITE, bold=False, align=4, wrap=True, value=""):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False, "wordWrapping": wrap}
    if bold:
        c["bold"] = True
    return c


def label(name, key, rect, size=48, color=WHITE, bold=False):
    return node(name, [rect, text(size, color, bold), localized(key)])


def button(name, rect, sprite, key, size=52, color=INDIGO, icon=None, active=True):
    """A button with its label; an icon sits in the round at the button's left."""
    children = []
    if icon:
        children.append(node("Icon", [at(76, 68, 84, 84), image(icon)]))
        label_rect = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                      "offsetMin": [140, 10], "offsetMax": [-20, 0]}
    else:
        label_rect = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                      "offsetMin": [0, 10], "offsetMax": [0, 0]}
    children.append(node("Label", [label_rect, text(size, color, True, wrap=False), localized(key)]))
    return node(name, [rect, image(sprite, raycast=True), {"type": "Button"}], children, active)


def spinner(name, cx, cy, size=200, place=at):
    return node(name, [place(cx, cy, size, size), image("MenuSpinner"),
                       {"type": "AnimationSpin", "turnSeconds": 1.2, "playOnEnable": True, "stopOnDisable": True}])


def main_menu_view():
    sign_in = node("SignInGroup", [top(540, 1650, 760, 330)], [
        button("Facebook", at(380, 75, 760, 150), "MenuSignInButton", "MAIN_MENU_SIGN_IN_SOCIAL", 40,
               icon="MenuIconSocial"),
        button("Apple", at(380, 255, 760, 150), "MenuSignInButton", "MAIN_MENU_SIGN_IN_PLATFORM", 40,
               icon="MenuIconPlatform"),
    ])
    crosspromo = node("Crosspromo", [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                      "anchoredPosition": [top_position(930, 0)[0], CROSSPROMO_LOW],
                                      "sizeDelta": [220, 220]}], [
        node("Button", [fill(), image("MenuCrosspromoFrame", raycast=True), {"type": "Button"}], [
            node("Picture", [inset_fill(28), image(None)]),
        ], active=False),
    ])
    view = {"type": "MainMenuView",
            "play": ref("Play"),
            "connectToFacebook": ref("ConnectFacebook"),
            "signInGroup": ref("SignInGroup"),
            "signInWithFacebook": ref("SignInGroup/Facebook"),
            "signInWithApple": ref("SignInGroup/Apple"),
            "loader": ref("Loader"),
            "crosspromoButton": ref("Crosspromo/Button"),
            "crosspromoImage": ref("Crosspromo/Button/Picture"),
            "crosspromoRoot": ref("Crosspromo"),
            "crosspromoAnimationMinY": CROSSPROMO_LOW,
            "crosspromoAnimationMaxY": CROSSPROMO_TOP}
    animation = {"type": "AnimationCanvasMainMenu",
                 "logo": ref("Logo"), "host": ref("Host"), "shadow": ref("Shadow"), "hostAnimation": ref("Host"),
                 "buttonPlay": ref("Play"), "buttonFb": ref("ConnectFacebook"), "signInGroup": ref("SignInGroup"),
                 "initialDelayBeforeLogoAnimation": 1.0, "durationOfLogoAnimation": 1.2,
                 "delayBetweenIterationsOfLogoAnimation": 3.0}
    return root("MainMenuView", 100, [view, animation], [
        node("Background", [fill(), image(None, raycast=True, color=INDIGO)]),
        node("Glow", [top(540, 900, 1000, 1000), image("MenuGlow")]),
        node("Logo", [top(540, 330, 900, 260), text(200, YELLOW, True, wrap=False, value="VEXO")]),
        label("Tagline", "MAIN_MENU_TAGLINE", top(540, 490, 900, 80), 44),
        node("Shadow", [top(540, 1130, 360, 60), image("MenuHostShadow")]),
        host(top(540, 865, width_for(520), 520)),
        button("Play", top(540, 1340, 760, 240), "MenuPlayButton", "MAIN_MENU_PLAY", 96),
        button("ConnectFacebook", top(540, 1600, 760, 150), "MenuSignInButton", "MAIN_MENU_SIGN_IN_SOCIAL", 40,
               icon="MenuIconSocial"),
        sign_in,
        crosspromo,
        spinner("Loader", 540, 1340, place=top),
    ])


def window(children):
    return node("Window", [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                            "sizeDelta": [900, 1000]}, image("ContentCheckPanel")], children)


def shade():
    return node("Shade", [fill(), image(None, raycast=True, color="#120a2ce8")])


def sync_result_popup_view():
    def description(name, icon, key):
        return node(name, [at(450, 190, 900, 260)], [
            node("Icon", [at(450, 60, 110, 110), image(icon)]),
            label("Text", key, at(450, 175, 760, 110), 42),
        ])

    loading = node("Loading", [at(450, 640, 900, 600)], [
        spinner("Spinner", 450, 140),
        label("Text", "SYNC_RESULT_LOADING", at(450, 330, 780, 100), 46),
    ])
    # The first object of the failure group carries its text.
    failure_text = label("FailureText", "SYNC_RESULT_FAILURE", at(450, 612, 780, 200), 44)
    failure = node("Failure", [at(450, 640, 900, 640)], [
        node("Icon", [at(450, 90, 216, 180), image("MenuSyncFailure")]),
        button("Continue", at(450, 490, 620, 150), "PopupButtonYes", "SYNC_RESULT_CONTINUE", 54),
    ])
    success = node("Success", [at(450, 640, 900, 640)], [
        node("Icon", [at(450, 90, 216, 180), image("MenuSyncSuccess")]),
        label("Text", "SYNC_RESULT_SUCCESS", at(450, 270, 780, 140), 58, YELLOW, True),
        button("Continue", at(450, 490, 620, 150), "PopupButtonYes", "SYNC_RESULT_CONTINUE", 54),
    ])
    view = {"type": "SyncResultPopupView",
            "descriptionFb": ref("Window/DescriptionFacebook"),
            "descriptionApple": ref("Window/DescriptionApple"),
            "stateLoading": [ref("Window/Loading")],
            "stateSuccess": [ref("Window/Success")],
            "stateFailure": [ref("Window/FailureText"), ref("Window/Failure")],
            "close": [ref("Window/Success/Continue"), ref("Window/Failure/Continue")]}
    return root("SyncResultPopupView", 660, [view], [
        shade(),
        window([
            description("DescriptionFacebook", "MenuIconSocial", "SYNC_RESULT_DESCRIPTION_SOCIAL"),
            description("DescriptionApple", "MenuIconPlatform", "SYNC_RESULT_DESCRIPTION_PLATFORM"),
            loading, success, failure_text, failure,
        ]),
    ])


def delete_account_popup_view():
    select = node("SelectType", [fill()], [
        label("Text", "DELETE_ACC_SELECT_TEXT", at(450, 400, 780, 200), 44),
        button("Apple", at(450, 640, 620, 150), "PopupButtonYes", "DELETE_ACC_SELECT_APPLE_ID", 44),
        button("Device", at(450, 830, 620, 150), "PopupButtonYes", "DELETE_ACC_SELECT_DEVICE", 44),
    ])
    warning = node("Warning", [fill()], [
        label("Text", "DELETE_ACC_WARNING", at(450, 420, 780, 300), 44),
        button("Yes", at(450, 690, 620, 150), "MenuButtonDanger", "DELETE_ACC_WARNING_YES", 50, WHITE),
        button("No", at(450, 860, 620, 120), "PopupButtonNo", "DELETE_ACC_WARNING_NO", 46, WHITE),
    ])
    loader = node("Loader", [fill()], [
        spinner("Spinner", 450, 520),
        label("Text", "DELETE_ACC_PLEASE_WAIT", at(450, 720, 780, 100), 46),
    ])
    success = node("Success", [fill()], [
        node("Text", [at(450, 470, 780, 360), text(44)]),
        button("Ok", at(450, 800, 620, 150), "PopupButtonYes", "DELETE_ACC_OK", 54),
    ])
    view = {"type": "DeleteAccountPopupView",
            "selectTypePanel": ref("Window/SelectType"),
            "warningPanel": ref("Window/Warning"),
            "loaderPanel": ref("Window/Loader"),
            "successPanel": ref("Window/Success"),
            "closeButton": ref("Window/Close"),
            "selectTypeAppleButton": ref("Window/SelectType/Apple"),
            "selectTypeDeviceButton": ref("Window/SelectType/Device"),
            "warningYesButton": ref("Window/Warning/Yes"),
            "warningNoButton": ref("Window/Warning/No"),
            "successText": ref("Window/Success/Text"),
            "successOkButton": ref("Window/Success/Ok")}
    return root("DeleteAccountPopupView", 660, [view], [
        shade(),
        window([
            node("Icon", [at(450, 130, 150, 165), image("MenuIconDelete")]),
            label("Title", "DELETE_ACC_TITLE", at(450, 265, 780, 90), 56, YELLOW, True),
            select, warning, loader, success,
            node("Close", [at(815, 85, 110, 110), image("PopupButtonClose", raycast=True), {"type": "Button"}]),
        ]),
    ])


VIEWS = {
    "MainMenuView": main_menu_view,
    "SyncResultPopupView": sync_result_popup_view,
    "DeleteAccountPopupView": delete_account_popup_view,
}


def main():
    write_views(VIEWS)


if __name__ == "__main__":
    main()
