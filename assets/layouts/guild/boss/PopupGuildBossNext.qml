import kit

// A new boss appears.
Dialog {
    titleKey: "GUILDBOSS.NEXT_TITLE"

    Showcase {
        implicitHeight: 320

        Figure { objectName: "bossSD"; anchors { fill: parent; margins: 10 } }
    }
    Heading { objectName: "bossNameText" }
    Label { objectName: "gradeText"; color: Theme.gold }
    HBox {
        Layout.fillWidth: false
        Label { key: "GUILDBOSS.NEED_PURIFY"; hug: true }
        Label { objectName: "purifyCountText"; hug: true; color: Theme.magic }
    }
}
