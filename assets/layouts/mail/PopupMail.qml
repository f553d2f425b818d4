import kit

Dialog {
    titleKey: "MAIL.TITLE"
    frameWidth: 680
    frameHeight: 1080

    ToggleGroup {
        Tab { objectName: "normalToggle"; key: "MAIL.TAB_INBOX" }
        Tab { objectName: "deleteToggle"; key: "MAIL.TAB_HISTORY" }
    }
    Group {
        Layout.fillHeight: true
        Layout.fillWidth: true

        VBox {
            objectName: "normalObj"
            anchors.fill: parent

            // A row is as tall as its words: a reward and a time that is kept for ever take a line each.
            List { objectName: "scroll"; Layout.fillHeight: true; mixed: true; spacing: Theme.tight; slot: SlotMail {} }
        }
        VBox {
            objectName: "deleteObj"
            anchors.fill: parent

            Caption { key: "MAIL.HISTORY_HINT" }
            List { objectName: "deleteScroll"; Layout.fillHeight: true; mixed: true; spacing: Theme.tight; slot: SlotMail {} }
        }
        Body { objectName: "emptyText"; key: "MAIL.EMPTY"; anchors.centerIn: parent; width: parent.width }
    }
    Button { objectName: "receiveAllBtn"; key: "MAIL.RECEIVE_ALL"; primary: true; implicitWidth: 320 }
}
