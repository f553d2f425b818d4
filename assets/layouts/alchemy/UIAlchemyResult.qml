import kit

// The pieces of a creation, revealed one after another over the page (UIAlchemyResult). `goAlchemy` 1 plays the
// cauldron, `skip` shows the rest at once, and `tier` picks the glow of the pieces' tier.
Item {
    id: direction

    property int goAlchemy: 0
    property bool skip: false
    property int tier: 1

    anchors.fill: parent

    Blocker {}
    Rectangle { anchors.fill: parent; color: Theme.dim }
    Icon {
        name: "rays"
        size: 620
        color: Theme.grades[Math.max(0, Math.min(direction.tier, Theme.grades.length - 1))]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        opacity: 0.6
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 }
        spacing: Theme.margin

        Icon {
            name: "icon/cauldron"
            size: 200
            anchors.horizontalCenter: parent.horizontalCenter

            Clip {
                id: bubble
                loops: Animation.Infinite
                autoPlay: direction.goAlchemy === 1

                NumberAnimation { target: bubble.parent; property: "scale"; from: 1; to: 1.08; duration: 400; easing.type: Easing.InOutSine }
                NumberAnimation { target: bubble.parent; property: "scale"; from: 1.08; to: 1; duration: 400; easing.type: Easing.InOutSine }
            }
        }
        Title { key: "ALCHEMY.RESULT_TITLE"; anchors.horizontalCenter: parent.horizontalCenter }
        Shelf {
            objectName: "creationSlots"
            perRow: 3
            spacing: Theme.margin
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 6

                SlotAlchemyEquipList { objectName: String(index); size: 150 }
            }
        }
    }
    HBox {
        width: parent.width
        anchors { bottom: parent.bottom; bottomMargin: 160 }

        Spacer {}
        Button { objectName: "skipBtn"; key: "ALCHEMY.SKIP"; visible: !direction.skip && !confirm.visible; color: Theme.dusk; implicitWidth: 220 }
        Button { id: confirm; objectName: "directionConfirmBtn"; key: "COMMON.CONFIRM"; primary: true; implicitWidth: 300 }
        Spacer {}
    }
}
