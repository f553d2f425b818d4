import kit
import "../common"

Item {
    objectName: "picker"
    // Where the tray begins: it is as tall as its knights need, up to most of the screen.
    readonly property real trayTop: tray.y

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.dim }
    Tappable { objectName: "pickerDimBtn"; anchors.fill: parent; pressedScale: 1; sound: "Close" }
    Trim {
        id: tray
        // The title's row and the margins, then a card for each knight, never fewer than two.
        readonly property real fit: 190 + Math.max(2, list.count) * 152

        y: 1320 - height
        height: Math.min(900, fit)

        Blocker {}
        VBox {
            anchors { fill: parent; margins: 2 * Theme.margin; topMargin: Theme.margin; bottomMargin: 56 }

            HBox {
                objectName: "sheetTitle"
                Heading { objectName: "pickerTitleText"; align: Qt.AlignLeft }
                IconButton { objectName: "pickerCloseBtn"; icon: "close"; color: Theme.red; sound: "Close" }
            }
            List {
                id: list
                objectName: "pickerScroll"
                emptyKey: "FORMATION.NO_HERO"
                slot: CardButton {
                    row: true
                    padding: Theme.gap
                    overlay: Veil { objectName: "banObj"; icon: "party/ban" }

                    ItemSlot {
                        objectName: "thumbnail"
                        portrait: true
                        tappable: false
                        Icon { objectName: "favoriteObj"; name: "heart"; x: -6; y: -6; size: 36; z: 2 }
                    }
                    VBox {
                        spacing: Theme.tight

                        Label { objectName: "nameText"; size: Theme.headingSize; align: Qt.AlignLeft }
                        HBox {
                            spacing: Theme.tight
                            Icon { objectName: "attributeImage"; size: 34 }
                            Icon { objectName: "roleImage"; size: 34 }
                            Label { objectName: "levelText"; align: Qt.AlignLeft }
                        }
                        ObjHeroGradeGrid { objectName: "gradeGrid"; size: 24; Layout.alignment: Qt.AlignLeft }
                    }
                    Badge { objectName: "mountObj"; key: "FORMATION.IN_USE"; color: Theme.green }
                    SmallButton { objectName: "unmountBtn"; key: "FORMATION.REMOVE"; color: Theme.red }
                    IconButton { objectName: "infoBtn"; icon: "info" }
                }
            }
        }
    }
}
