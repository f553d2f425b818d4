import kit
import "../widgets"

// One element material: what the player owns, and below it what the choice needs, in red while it is too much.
VBox {
    spacing: 2
    implicitWidth: 160
    Layout.fillWidth: true

    UIObjEnum { objectName: "enumObj"; implicitWidth: 160 }
    Item {
        id: need

        property int look: 1

        objectName: "needLook"
        implicitHeight: 30
        Layout.fillWidth: true

        Item {
            id: available

            property int look: 0

            objectName: "availableLook"
            anchors.fill: parent

            Label {
                objectName: "needText"
                anchors.fill: parent
                visible: need.look === 0
                size: Theme.smallSize
                color: available.look === 1 ? Theme.bad : Theme.good
            }
        }
    }
}
