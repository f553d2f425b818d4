import kit

// Every relic piece of the map is found.
Dialog {
    titleKey: "COAST.COMPLETE"

    HBox {
        objectName: "relicObjList"
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        Repeater {
            model: 5
            Icon { objectName: "mark" + index; name: "icon/shard"; size: 48; color: Theme.gold }
        }
    }
    Body { key: "COAST.COMPLETE_DESC" }
    HBox {
        Button { objectName: "finishBtn"; key: "COAST.COMPLETE_FINISH" }
        Button { objectName: "continueBtn"; key: "COAST.COMPLETE_CONTINUE"; primary: true }
    }
}
