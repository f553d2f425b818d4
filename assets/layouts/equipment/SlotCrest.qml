import kit

// Looks: 0 and 1 empty, 2 a crest, 3 a locked crest, 4 not yet opened by reinforcing.
Well {
    id: crest

    property int look: 0
    property bool lockable: true
    readonly property bool filled: look === 2 || look === 3
    readonly property string surface: "night"

    implicitWidth: 280
    implicitHeight: lockable ? Theme.tapSize : 52
    color: look === 3 ? Theme.abyss : Theme.dusk
    outline: look === 3 ? Theme.amber : Theme.outline
    Layout.fillWidth: true

    Plate { id: flash; anchors.fill: parent; radius: crest.radius; color: Theme.magic; opacity: 0 }
    HBox {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: crest.lockable ? 0 : Theme.gap + 4 }

        Icon { name: "sparkle"; size: 28; grey: !crest.filled }
        HBox {
            objectName: "statSlot"
            visible: false

            Label { objectName: "titleText"; align: Qt.AlignLeft }
            Label { objectName: "valueText"; hug: true; color: crest.look === 3 ? Theme.gold : Theme.magic }
        }
        Caption { visible: crest.look < 2; key: "EQUIP.MAGICCREST_EMPTY"; align: Qt.AlignLeft }
        Caption { objectName: "unlockAddCrestText"; visible: crest.look === 4; align: Qt.AlignLeft }
        IconButton {
            objectName: "lockBtn"
            visible: crest.filled && crest.lockable
            bare: true
            icon: crest.look === 3 ? "lock" : "unlock"
            grey: crest.look !== 3
            scale: containsPress ? 0.65 : 0.72
        }
    }
    Clip {
        objectName: "crestEffect"
        autoPlay: false
        onVisibleChanged: flash.opacity = 0

        NumberAnimation { target: flash; property: "opacity"; from: 0.9; to: 0; duration: Theme.slow }
    }
}
