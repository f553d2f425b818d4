import kit
import "../widgets"

Item {
    property alias color: health.color
    property alias endColor: health.endColor
    // Of the bar that lies under the boss's health, if it has another.
    property alias nextColor: next.color
    property alias nextEndColor: next.endColor

    anchors.fill: parent

    Plate {
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * x
        height: 150
        color: Qt.alpha(Theme.dusk, 0.88)
        radius: Theme.radius + 6
        rim: Theme.brass
        rimWidth: Theme.line
        outline: Theme.outline
        outlineWidth: 2

        VBox {
            anchors { fill: parent; margins: 18; topMargin: 8; bottomMargin: 10 }
            spacing: 2

            HBox {
                Icon { objectName: "attributeObj"; name: "menu/boss"; size: 44 }
                Heading { objectName: "bossNameTxt"; align: Qt.AlignLeft }
                Outlined { objectName: "bossLevelTxt"; key: "HUD.BOSS"; hug: true; color: Theme.gold }
            }
            HpBar {
                id: health
                objectName: "hpSlider"
                implicitHeight: 40
                hasTrough: !next.visible
                Layout.fillWidth: true

                Bar { id: next; objectName: "bossHpBg"; anchors.fill: parent; z: -1; value: 1; visible: false }
                Outlined { objectName: "bossHpTxt"; anchors.fill: parent }
            }
            HBox {
                spacing: Theme.tight
                Icon { name: "clock"; size: 30 }
                Bar { objectName: "bossTimeSlider"; implicitHeight: 16; color: share > 0.3 ? Theme.cream : Theme.red }
                Icon { name: "heart"; size: 30; visible: party.visible }
                HpBar {
                    id: party
                    objectName: "playerHpSlider"
                    implicitWidth: 260
                    color: Theme.green
                    Outlined { objectName: "playerHpTxt"; anchors.fill: parent; size: Theme.smallSize; outlineWidth: 2 }
                }
            }
        }
    }
    BuffRow { objectName: "buffRow"; x: Theme.margin; y: 168; count: 10; size: 36 }
}
