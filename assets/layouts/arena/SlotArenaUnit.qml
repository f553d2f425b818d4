import kit
import "../widgets"

// What one hero dealt and took.
Item {
    id: slot

    // 0 standing, 1 fallen.
    property int look: 0
    // The hero who did the most of his side, and a place without a hero: few of the twelve are either, so their marks
    // are made only where they show.
    property bool mvp: false
    property bool empty: false

    implicitWidth: 176
    implicitHeight: 96

    HBox {
        objectName: "unitObj"
        anchors.fill: parent
        spacing: 4
        opacity: slot.look === 1 ? 0.55 : 1

        Item {
            implicitWidth: 76
            implicitHeight: 76

            // The frame and the portrait of an item slot, without the count, the marks and the tap that it never has.
            Plate {
                anchors.fill: parent
                color: Qt.darker(Theme.grades[2], 1.55)
                relief: -50
                radius: 76 * 0.18
                rim: Theme.grades[2]
                rimWidth: 4
                outline: Theme.outline
                outlineWidth: Theme.line
            }
            Icon { objectName: "heroThumbnail"; anchors.centerIn: parent; size: 76 - 14; radius: 76 * 0.18 - 7; fit: Picture.Cover }
            Icon { visible: slot.look === 1; name: "icon/skull"; size: 30; anchors { right: parent.right; top: parent.top } }
            Loader {
                active: slot.mvp
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                sourceComponent: Badge { key: "ARENA.MVP"; color: Theme.amber }
            }
        }
        VBox {
            spacing: 0
            Bar { objectName: "dealtSlider"; color: Theme.red; implicitHeight: 14; Layout.fillWidth: true }
            Caption { objectName: "dealtText"; align: Qt.AlignLeft; size: Theme.smallSize }
            Bar { objectName: "takenSlider"; color: Theme.sky; implicitHeight: 14; Layout.fillWidth: true }
            Caption { objectName: "takenText"; align: Qt.AlignLeft; size: Theme.smallSize }
        }
    }
    Loader { active: slot.empty; anchors { fill: parent; margins: 8 } sourceComponent: Well {} }
}
