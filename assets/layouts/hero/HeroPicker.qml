import kit
import "../common"

Item {
    objectName: "picker"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.dim }
    Tappable { objectName: "pickerDimBtn"; anchors.fill: parent; pressedScale: 1; sound: "Close" }
    Trim {
        y: 420
        height: 900

        Blocker {}
        VBox {
            anchors { fill: parent; margins: 2 * Theme.margin; topMargin: Theme.margin; bottomMargin: 56 }

            HBox {
                Heading { objectName: "pickerTitleText"; align: Qt.AlignLeft }
                IconButton { objectName: "pickerCloseBtn"; icon: "close"; color: Theme.red; sound: "Close" }
            }
            List {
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
