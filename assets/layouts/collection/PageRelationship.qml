import kit
import "../common"

Page {
    titleKey: "RELATIONSHIP.TITLE"
    header: IconButton { objectName: "infoBtn"; icon: "info" }

    HBox {
        Heading { objectName: "degreeText"; align: Qt.AlignLeft }
        SmallButton { objectName: "filterBtn"; icon: "filter"; implicitWidth: 240 }
    }
    List {
        objectName: "scroll"
        emptyKey: "RELATIONSHIP.EMPTY"
        slot: Card {
            overlay: Burst { objectName: "rewardEffect"; autoPlay: false; x: parent.width - 100; y: 50 }

            HBox {
                Layout.minimumHeight: 68

                Badge { objectName: "levelText"; color: Theme.violet }
                VBox {
                    spacing: 0
                    Heading { objectName: "nameText"; align: Qt.AlignLeft }
                    Label { objectName: "bonusText"; align: Qt.AlignLeft; color: Theme.good }
                }
                SmallButton { objectName: "rewardBtn"; icon: "resultreward/icon_resultitem_0"; primary: true }
            }
            HBox {
                objectName: "cards"
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignCenter

                Repeater {
                    model: 4

                    Tappable {
                        id: card
                        property int attribute: 0
                        objectName: index
                        implicitWidth: 140
                        implicitHeight: 160

                        ItemSlot {
                            objectName: "thumbnail"
                            x: 8
                            size: 124
                            portrait: true
                            tappable: false
                            color: Theme.elements[card.attribute] ?? Theme.violet
                        }
                        Icon { objectName: "roleImage"; x: 10; y: 2; size: 36 }
                        ObjHeroGradeGrid { objectName: "gradeGrid"; y: 104; anchors.horizontalCenter: parent.horizontalCenter }
                        Label { objectName: "heroNameText"; width: parent.width; anchors.bottom: parent.bottom; size: Theme.smallSize }
                    }
                }
            }
        }
    }
}
