import kit

// Look 1 is the guild's attendance reward.
Celebration {
    property int look: 0

    // What a reply gave goes with its Confirm or the back key: taps that come on while it shows were mostly aimed at
    // what was tapped to get it, such as a toast that has gone.
    backdropCloses: false

    titleKey: look === 1 ? "REWARD.GUILD_TITLE" : "REWARD.RECEIVED"
    ribbonIcon: look === 1 ? "icon/banner" : "icon/chest"

    RevealShelf { perRow: count === 5 || count === 6 ? 3 : 4 }
    Body { objectName: "noticeText" }
    HBox {
        objectName: "mailNoticeObj"
        Layout.fillWidth: false

        Icon { name: "icon/mail" }
        Label { key: "REWARD.BY_MAIL"; hug: true }
    }
}
