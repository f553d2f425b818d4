import kit

// The details of one component (SlotComponentInfo): its picture, grade, level, power, price and abilities.
Card {
    HBox {
        ItemSlot {
            id: frame

            property int look: 0

            objectName: "gradeType"
            grade: look
            tappable: false

            Icon { objectName: "icon"; anchors.centerIn: parent; size: parent.width - 24 }
        }
        VBox {
            spacing: 2

            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            HBox {
                Layout.fillWidth: true

                Badge { objectName: "gradeText"; color: Theme.grades[Math.min(frame.look, Theme.grades.length - 1)] }
                Badge { objectName: "levelText"; color: Theme.dusk }
                Spacer {}
            }
            HBox {
                Layout.fillWidth: true

                Icon { name: "icon/swords"; size: 30 }
                Label { objectName: "battlePowerText"; hug: true; color: Theme.gold }
                Spacer {}
                Label { key: "VELKOR_COMPONENT.SELLS_FOR"; hug: true; size: Theme.smallSize }
                Icon { name: "resultreward/icon_resultitem_2202"; size: 30 }
                Label { objectName: "sellPriceText"; hug: true }
            }
        }
    }
    VBox {
        objectName: "stats"
        spacing: Theme.tight

        Repeater {
            model: 4

            StatRow { objectName: String(index) }
        }
    }
    StatRow { objectName: "subStatSlot"; icon: "star" }
}
