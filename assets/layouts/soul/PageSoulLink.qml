import kit
import "../hero"
import "../party"

Page {
    titleKey: "SOULLINK.TITLE_NAME"
    header: IconButton { objectName: "helpBtn"; icon: "help" }
    overlay: HeroPicker {}

    Card {
        HBox {
            Tappable {
                objectName: "captainBtn"
                implicitWidth: 170
                implicitHeight: 190

                Figure { width: parent.width; height: 160 }
                Outlined { objectName: "captainLevelText"; width: parent.width; anchors.bottom: parent.bottom }
            }
            VBox {
                Label { key: "SOULLINK.LEVEL" }
                Title { objectName: "linkLevelText"; color: Theme.magic; size: 64 }
            }
            SmallButton { objectName: "autoBtn"; key: "FORMATION.AUTO"; icon: "sparkle"; primary: true }
        }
        Section { key: "SOULLINK.ORIGINS" }
        Shelf {
            objectName: "origins"

            Repeater {
                model: 5

                Tappable {
                    objectName: index
                    implicitWidth: 116
                    implicitHeight: 148

                    SlotFormationPos {
                        objectName: "position"
                        size: 116
                        Icon { objectName: "emptyObj"; name: "plus"; anchors.centerIn: parent }
                        Veil { objectName: "researchObj"; icon: "icon/flask" }
                    }
                    Outlined { objectName: "levelText"; width: parent.width; anchors.bottom: parent.bottom; size: Theme.smallSize }
                }
            }
        }
    }
    HBox {
        Heading { key: "SOULLINK.MEMBERS"; align: Qt.AlignLeft }
        SmallButton { objectName: "sortBtn"; icon: "sort"; implicitWidth: 220 }
    }
    List {
        objectName: "scroll"
        columns: 4
        // `look` is the slot's state: 1 empty, 2 cooling down, 3 for sale, 4 locked, 5 filled.
        slot: Tappable {
            id: member
            property int look: 1
            implicitWidth: 152
            implicitHeight: 186

            SlotFormationPos {
                objectName: "position"
                size: 152
                opacity: member.look === 4 ? 0.55 : 1

                Icon { objectName: "roleImage"; x: 6; y: 6; size: 40 }
                Icon { name: ["", "plus", "clock", "unlock", "lock", ""][member.look]; anchors.centerIn: parent; size: 64 }
            }
            Outlined { objectName: "captionText"; width: parent.width; anchors.bottom: parent.bottom }
        }
    }
}
