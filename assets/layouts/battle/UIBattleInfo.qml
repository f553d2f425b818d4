import kit

Item {
    id: hud

    // Arena, temple, dungeon, tower, wasteland, raid, event.
    property int look: 0

    anchors.fill: parent

    Trim {
        y: parent.height - 300
        height: 340

        Currency {
            objectName: "remainTimeText"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            implicitHeight: 52
            implicitWidth: 150
            icon: "clock"
        }
        VBox {
            anchors { fill: parent; margins: 28; topMargin: 40; bottomMargin: 56 }

            SideSlots {}
            HBox {
                SmallButton { objectName: "runBtn"; key: "BATTLE.ESCAPE"; color: Theme.red; implicitWidth: 140 }
                Icon { name: "icon/" + ["swords", "crown", "soul", "tower", "skull", "paw", "star"][hud.look]; size: 40 }
                Label { objectName: "playerNameText"; align: Qt.AlignLeft; elide: true }
                SmallButton { objectName: "changeInfoModeBtn"; icon: "icon/chart"; color: Theme.dusk; implicitWidth: 180 }
                SmallButton {
                    // Normal, or fast.
                    property int look: 0
                    objectName: "spdModeBtn"
                    text: look ? "×2" : "×1"
                    icon: "skip"
                    primary: look === 1
                    implicitWidth: 120
                }
            }
        }
    }
}
