#!/usr/bin/env python3
"""Writes the view templates (assets/views/*.json) of the boot at the 1080x1920 reference size:
the logo on its stage, the loading bar with its percentage and its retry offer, the new-version
popup and the sign-in reminder with its choice of account.

Positions are given from the centre of the parent unless said otherwise.
"""

from make_level_views import localized, node, ref, root, write_views
from make_navigation_views import (INDIGO, WHITE, YELLOW, button, centred, close_button, fill, image,
                                   shade, slide_window, sounds, text)


def logo_view():
    return root("LogoView", 0, [{"type": "LogoView"}], [
        node("Stage", [fill(), image("LoadingStage", raycast=True)]),
        node("Logo", [centred(900, 420, 0, 300), image("LoadingLogo")]),
        node("Tagline", [centred(900, 90, 0, 20), text("", 46, WHITE, wrap=False), localized("LOADING_TAGLINE")]),
    ])


def loading_view():
    component = {"type": "LoadingView", "slider": ref("Bar/Fill"), "text": ref("Percent"),
                 "maxSpeed": 0.6, "maxCatchUpSpeed": 3.0, "message": ref("Message"), "retryButton": ref("Retry")}
    return root("LoadingView", 1, [component], [
        node("Bar", [centred(760, 64, 0, -560), image("PopupBarTrack")], [
            node("Fill", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                           "offsetMin": [10, 10], "offsetMax": [-10, -10]}, image(None, color=YELLOW)]),
        ]),
        node("Percent", [centred(400, 80, 0, -650), text("0 %", 52, WHITE, bold=True, wrap=False)]),
        node("Message", [centred(940, 300, 0, -300), text("", 42, WHITE)], active=False),
        button("Retry", centred(620, 150, 0, -790), "PopupButtonYes", "LOADING_RETRY", 54, active=False),
    ])


def card(children):
    return node("Card", [centred(900, 1100), image("ContentCheckPanel", raycast=True)], children)


def new_version_popup():
    window = card([
        node("Icon", [centred(240, 240, 0, -190, 0.5, 1), image("LoadingNewVersion")]),
        close_button(),
        node("Title", [centred(780, 100, 0, -380, 0.5, 1), text("", 60, YELLOW, bold=True, wrap=False),
                       localized("POPUP_NEW_VERSION_TITLE")]),
        node("Message", [centred(780, 300, 0, -10), text("", 46, WHITE), localized("POPUP_NEW_VERSION_TEXT")]),
        button("Ok", centred(620, 150, 0, 300, 0.5, 0), "PopupButtonYes", "POPUP_NEW_VERSION_OK", 54),
        button("Later", centred(620, 120, 0, 130, 0.5, 0), "PopupButtonNo", "POPUP_NEW_VERSION_LATER", 46, WHITE),
    ])
    return root("NewVersionPopupView", 700, [
        {"type": "NewVersionPopupView", "ok": ref("Card/Ok"), "close": [ref("Card/Later"), ref("Card/Close")]},
        slide_window("Card"),
    ] + sounds(), [shade(), window])


def account_button(name, y, icon, key):
    return button(name, centred(620, 150, 0, y, 0.5, 0), "PopupButtonYes", children=[
        node("Icon", [centred(100, 100, 80, 0, 0, 0.5), image(icon)]),
        node("Label", [fill(), text("", 54, INDIGO, bold=True, wrap=False), localized(key)]),
    ])


def auth_please_view():
    ask = node("Ask", [fill()], [
        node("Icon", [centred(240, 240, 0, -190, 0.5, 1), image("LoadingAuthPlease")]),
        node("Description", [centred(780, 320, 0, -20), text("", 46, WHITE)]),
        button("Yes", centred(620, 150, 0, 300, 0.5, 0), "PopupButtonYes", "POPUP_AUTH_PLEASE_YES", 54),
        button("Later", centred(620, 120, 0, 130, 0.5, 0), "PopupButtonNo", "POPUP_AUTH_PLEASE_LATER", 46, WHITE),
    ])
    options = node("Options", [fill()], [
        node("Title", [centred(780, 200, 0, -260, 0.5, 1), text("", 54, YELLOW, bold=True),
                       localized("POPUP_AUTH_PLEASE_CHOOSE")]),
        account_button("Facebook", 590, "LoadingAuthSocial", "POPUP_AUTH_PLEASE_FACEBOOK"),
        account_button("Apple", 410, "LoadingAuthPlatform", "POPUP_AUTH_PLEASE_APPLE"),
        button("Later", centred(620, 120, 0, 130, 0.5, 0), "PopupButtonNo", "POPUP_AUTH_PLEASE_LATER", 46, WHITE),
    ], active=False)
    window = card([ask, options, close_button()])
    component = {"type": "AuthPleaseView", "groupAsk": ref("Card/Ask"), "groupAuthOptions": ref("Card/Options"),
                 "description": ref("Card/Ask/Description"), "yesButton": ref("Card/Ask/Yes"),
                 "authButtons": [ref("Card/Options/Facebook"), ref("Card/Options/Apple")],
                 "closeButtons": [ref("Card/Ask/Later"), ref("Card/Options/Later"), ref("Card/Close")]}
    return root("AuthPleaseView", 700, [component, slide_window("Card")] + sounds(), [shade(), window])


VIEWS = {
    "LogoView": logo_view,
    "LoadingView": loading_view,
    "NewVersionPopupView": new_version_popup,
    "AuthPleaseView": auth_please_view,
}


def main():
    write_views(VIEWS)


if __name__ == "__main__":
    main()
