import kit

// What a place and a candidate of the facility formation show of a hero: its portrait, the facility where it
// works now, and its two aptitudes. Looks: 0 no aptitude here, 1 the first suits, 2 the second suits, 3 empty.
CardFace {
    id: face

    property int look: 0
    default property alias extra: extras.data

    implicitHeight: 150
    selected: look === 1 || look === 2

    HBox {
        anchors { fill: parent; margins: Theme.tight + 2 }
        visible: face.look !== 3

        ItemSlot {
            objectName: "thumbnail"
            portrait: true
            tappable: false
            size: 120

            Icon { objectName: "facilityIcon"; size: 40; anchors { left: parent.left; top: parent.top; margins: -6 } }
        }
        VBox {
            spacing: Theme.tight

            HBox {
                Icon { objectName: "abilityIcon1"; size: 36; grey: face.look !== 1 }
                StatRow { objectName: "statSlot1" }
            }
            HBox {
                Icon { objectName: "abilityIcon2"; size: 36; grey: face.look !== 2 }
                StatRow { objectName: "statSlot2" }
            }
        }
        Item { id: extras; implicitWidth: childrenRect.width; implicitHeight: childrenRect.height; Layout.fillWidth: false }
    }
    Caption { key: "VELKOR.EMPTY_PLACE"; visible: face.look === 3; anchors.centerIn: parent; width: parent.width - Theme.margin }
}
