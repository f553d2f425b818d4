import kit
import "../common"

// What lies over a cutscene. It shares the layer of the loading overlays, and stays under them.
Item {
    objectName: "Cutscene"
    anchors.fill: parent
    z: -1

    Item {
        objectName: "dialogue"
        anchors.fill: parent
        visible: false

        Item {
            objectName: "content"
            anchors.fill: parent

            Tappable { objectName: "coverBtn"; anchors.fill: parent; pressedScale: 1; sound: "None" }
            SpeechPlate {
                objectName: "bubble"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 40 }
                height: 260

                Item {
                    objectName: "sides"
                    anchors.fill: parent

                    SpeakerFace { objectName: "Left"; imageName: "leftHeroImage"; x: 24; y: -84 }
                    SpeakerFace { objectName: "Right"; imageName: "rightHeroImage"; x: parent.width - width - 24; y: -84 }
                    Item { objectName: "Center" }
                }
                Heading { id: name; objectName: "nameText"; x: Theme.margin; y: 18; width: parent.width - 2 * x; height: 46; color: Theme.dusk }
                Body {
                    objectName: "dialogueText"
                    anchors { fill: parent; margins: 36; topMargin: name.text ? 78 : 30; bottomMargin: 30 }
                    size: Theme.headingSize
                    align: Qt.AlignLeft
                }
                NextMark {}
            }
            Item {
                objectName: "select"
                anchors.fill: parent
                visible: false

                VBox {
                    objectName: "answers"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 70; bottomMargin: 110 }
                    spacing: Theme.margin

                    Repeater {
                        model: 3
                        Button { objectName: "answer" + index; wide: true; primary: true; implicitHeight: 92 }
                    }
                }
            }
        }
        Row {
            anchors { top: parent.top; right: parent.right; margins: Theme.margin }
            spacing: Theme.gap

            Tab { objectName: "autoToggle"; key: "CUTSCENE.AUTO"; icon: isOn ? "pause" : "play"; width: 150; height: Theme.tapSize }
            SmallButton { objectName: "skipBtn"; key: "CUTSCENE.SKIP"; icon: "skip"; color: Theme.dusk }
        }
    }
    PopupCommon { objectName: "skipPopup"; visible: false }
}
