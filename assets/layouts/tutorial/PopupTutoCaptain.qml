import kit
import "../frame"

Item {
    id: card

    // The step: look, name, confirm, stamped.
    property int look: 0
    // The look chosen: the first step's icon wears it.
    property bool female: false

    anchors.fill: parent

    Icon { name: "sky"; anchors.fill: parent; fit: Picture.Cover }
    Dialog {
        titleKey: "TUTORIAL.IDCARD_TITLE"
        closable: false
        dim: "transparent"

        Body { key: ["TUTORIAL.IDCARD_STEP_LOOK", "TUTORIAL.IDCARD_STEP_NAME", "TUTORIAL.IDCARD_STEP_CONFIRM", "TUTORIAL.IDCARD_STEP_DONE"][card.look]; Layout.minimumHeight: 80 }
        Tappable {
            objectName: "customBtn"
            enabled: card.look === 0
            implicitWidth: 360
            implicitHeight: 360

            Plate { anchors.fill: parent; color: Theme.sky; relief: 30; radius: 30; rim: Theme.brass; rimWidth: 6; outline: Theme.outline; outlineWidth: Theme.line }
            Icon { name: "rays"; color: Theme.cream; size: 340; anchors.centerIn: parent }
            Icon { name: "icon/person"; size: 240; anchors.centerIn: parent; visible: card.look === 0 }
            Item {
                anchors { fill: parent; margins: 34 }
                visible: card.look > 0

                Figure { objectName: "captainSD"; anchors.fill: parent }
            }
            GuideArrow { objectName: "arrowCaptain"; visible: card.look === 0 }
        }
        Section { key: "TUTORIAL.IDCARD_RANK" }
        Tappable {
            objectName: "changeNameBtn"
            enabled: card.look === 1
            implicitWidth: 460
            implicitHeight: 80

            Well { anchors.fill: parent }
            Heading { objectName: "nameText"; anchors { fill: parent; leftMargin: 64; rightMargin: 64 } opacity: card.look > 1 ? 1 : 0.6 }
            Icon { name: "edit"; size: 44; x: parent.width - 60; y: 18; visible: card.look < 2 }
            GuideArrow { objectName: "arrowName"; visible: card.look === 1 }
        }
        Group {
            implicitHeight: 96

            // The three steps of the card, lit as they come, until it can be signed.
            Row {
                anchors.centerIn: parent
                spacing: 72
                visible: card.look < 2

                Icon { objectName: "lookStep"; name: card.female ? "icon/person_female" : "icon/person"; size: 72 }
                Repeater {
                    model: ["edit", "icon/medal"]
                    Icon { name: modelData; size: 72; opacity: index < card.look ? 1 : 0.3 }
                }
            }
            Button { objectName: "confirmBtn"; key: "TUTORIAL.IDCARD_CONFIRM"; primary: true; anchors.centerIn: parent; visible: card.look === 2 }
            Icon { id: seal; name: "icon/medal"; size: 150; anchors.centerIn: parent; rotation: -12; visible: card.look === 3 }
            Burst { id: sparks; anchors.centerIn: parent; reach: 170; autoPlay: false; visible: card.look === 3 }
            Clip {
                objectName: "finishCustom"
                autoPlay: false

                NumberAnimation { target: seal; property: "scale"; from: 3; to: 1; duration: Theme.slow; easing.type: Easing.InCubic }
                ScriptAction { script: sparks.restart() }
            }
        }
    }
    IconButton { objectName: "optionBtn"; icon: "gear"; anchors { top: parent.top; right: parent.right; margins: Theme.margin } }
}
