import kit

// The hot-time gift, claimed once an event into the mailbox.
Dialog {
    titleKey: "EVENT.HOT_TIME_TITLE"

    Well {
        implicitHeight: 300
        Layout.fillWidth: true
        Icon { name: "menu/hot_time"; size: 160; anchors.centerIn: parent; grey: true; opacity: 0.4 }
        Icon { objectName: "imgMain"; anchors.fill: parent; fit: Picture.Cover; radius: 12 }
    }
    HBox {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        Icon { name: "clock"; size: 30 }
        Label { objectName: "remainTimeText"; hug: true; color: Theme.gold }
    }
    Body { key: "EVENT.HOT_TIME_DESC" }
    HBox {
        Button { objectName: "shortCutBtn"; key: "EVENT.HOT_TIME_COMMUNITY" }
        Button {
            objectName: "claimBtn"
            key: "EVENT.HOT_TIME_CLAIM"
            primary: true
            RedDot { objectName: "claimBtnReddot" }
        }
    }
}
