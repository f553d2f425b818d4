import kit

// The engine's doubled mana: how long a boost lasts, and how many boosts there are.
Dialog {
    titleKey: "ENGINE.MANA_TWICE_TITLE"

    Showcase {
        implicitHeight: 180
        color: Theme.magic

        Icon { name: "icon/engine"; size: 130; anchors.centerIn: parent }
        Badge { objectName: "offObj"; key: "ENGINE.MANA_TWICE_OFF"; color: Theme.slate; anchors { right: parent.right; top: parent.top; margins: Theme.gap } }
    }
    Heading { objectName: "multipleText" }
    HBox {
        Icon { name: "clock"; size: 40 }
        Label { objectName: "timeText"; align: Qt.AlignLeft; Layout.fillWidth: true }
    }
    HBox {
        Badge { objectName: "freeObj"; key: "ENGINE.MANA_TWICE_FREE_MARK"; color: Theme.good }
        Label { objectName: "freeCountText"; align: Qt.AlignLeft; Layout.fillWidth: true }
    }
    HBox {
        Icon { name: "ad"; size: 40 }
        Label { objectName: "advCountText"; align: Qt.AlignLeft; Layout.fillWidth: true }
    }
    Button { objectName: "okBtn"; key: "COMMON.CONFIRM"; primary: true; Layout.alignment: Qt.AlignHCenter }
}
