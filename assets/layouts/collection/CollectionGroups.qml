import kit
import "../hero"

// Headed groups of hero cards.
Scroll {
    id: book
    property int groupCount: 4
    Layout.fillHeight: true

    VBox {
        objectName: "groups"

        Repeater {
            model: book.groupCount

            VBox {
                objectName: index

                Section { objectName: "groupTitleText" }
                GridBox {
                    objectName: "cards"
                    columns: 4
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignCenter
                    slot: Item {
                        implicitWidth: 156
                        implicitHeight: 228

                        SlotHeroCard { objectName: "card"; anchors.fill: parent }
                        SmallButton {
                            objectName: "rewardBtn"
                            anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
                            icon: "resultreward/icon_resultitem_0"
                            primary: true
                        }
                        Burst { objectName: "rewardEffect"; autoPlay: false; anchors.centerIn: parent }
                    }
                }
            }
        }
    }
}
