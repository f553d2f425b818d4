import kit
import "../equipment"
import "../reward"

// An offer of the normal mode (SlotAlchemyEquip): a hero's piece at the tier, with a mark for each rarity of it that
// the player holds. The dim look 1 is an offer already made.
Tappable {
    id: offer

    property bool selected: false

    implicitWidth: 212
    implicitHeight: 196

    CardFace { anchors.fill: parent; selected: offer.selected }
    Column {
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
        spacing: Theme.tight

        SlotEquip {
            objectName: "equipmentSlot"
            anchors.horizontalCenter: parent.horizontalCenter

            Plate {
                width: parent.width * 0.42
                height: width
                anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                color: Theme.dusk
                radius: width / 2
                outline: Theme.outline
                outlineWidth: Theme.line

                Icon { objectName: "heroThumbnail"; anchors.centerIn: parent; size: parent.width - 6; radius: size / 2; fit: Picture.Cover }
            }
            Icon { objectName: "tierIcon"; size: 38; anchors { left: parent.left; bottom: parent.bottom; margins: -6 } }
            Icon { objectName: "attributeIcon"; size: 34; anchors { left: parent.left; top: parent.top; margins: -6 } }
        }
        Row {
            objectName: "rarities"
            spacing: 4
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 4

                Plate {
                    property int look: 0

                    objectName: String(index)
                    width: 30
                    height: 30
                    radius: 15
                    color: look === 1 ? Theme.grades[index + 1] : Qt.alpha(Theme.outline, 0.25)
                    outline: Theme.outline
                    outlineWidth: 2

                    Icon { name: "check"; size: 20; anchors.centerIn: parent; visible: parent.look === 1 }
                }
            }
        }
    }
    Item {
        id: dim

        property int look: 0

        objectName: "dimLook"
        anchors.fill: parent

        // Made only for an offer already made, as few are.
        Loader { active: dim.look === 1; anchors.fill: parent; sourceComponent: Veil { icon: "check"; key: "ALCHEMY.MADE" } }
    }
    IconButton { objectName: "infoBtn"; icon: "info"; size: 52; anchors { right: parent.right; top: parent.top; margins: 4 } }
}
