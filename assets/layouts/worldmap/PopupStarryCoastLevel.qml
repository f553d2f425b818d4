import kit

// The next map, by relic and difficulty. It closes only by setting out.
Dialog {
    titleKey: "COAST.LEVEL_TITLE"
    closable: false

    HBox {
        IconButton { objectName: "relicLeftBtn"; icon: "arrow"; mirror: true; size: 64 }
        Heading { objectName: "relicTypeText" }
        IconButton { objectName: "relicRightBtn"; icon: "arrow"; size: 64 }
    }
    HBox {
        IconButton { objectName: "difficultyLeftBtn"; icon: "arrow"; mirror: true; size: 64 }
        Heading { objectName: "difficultyText" }
        IconButton { objectName: "difficultyRightBtn"; icon: "arrow"; size: 64 }
    }
    Section { key: "COAST.LEVEL_RELICS" }
    HBox {
        objectName: "relicSlotList"
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        Repeater {
            model: 4
            Group {
                objectName: "relic" + index
                implicitWidth: 100
                implicitHeight: 100
                Layout.fillWidth: false
                Icon { objectName: "relicImage"; size: 96; anchors.centerIn: parent }
                Icon { objectName: "haveRelicObj"; name: "check"; size: 36; anchors { right: parent.right; bottom: parent.bottom } }
            }
        }
    }
    HBox {
        objectName: "relicCountList"
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        Repeater {
            model: 5
            Looks {
                objectName: "count" + index
                Layout.fillWidth: false
                Icon { name: "icon/shard"; size: 36; grey: true }
                Icon { name: "icon/shard"; size: 36; color: Theme.gold }
            }
        }
    }
    Button { objectName: "createMapBtn"; key: "COAST.LEVEL_CREATE"; primary: true }
}
