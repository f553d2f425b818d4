import kit

// Look 1 has no button, and closes by its backdrop.
Dialog {
    id: popup
    property int look: 0

    closable: false

    Scroll {
        Body { objectName: "messageText"; Layout.minimumHeight: 140 }
    }
    Button { objectName: "yesBtn"; key: "COMMON.CONFIRM"; primary: true; visible: popup.look === 0 }
    Caption { key: "REWARD.TAP_OUTSIDE"; visible: popup.look === 1 }
}
