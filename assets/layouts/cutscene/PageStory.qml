import kit

Page {
    // A place of the story, centred on its position. The map moves it to the middle of its window.
    component Place: ToggleBase {
        property alias icon: mark.name

        Icon { name: "halo"; size: 260; anchors.centerIn: parent; color: Theme.gold; visible: parent.isOn }
        Icon { name: "story/islet"; size: 210; x: -105; y: -50 }
        Icon { id: mark; size: 84; x: -42; y: -64 }
    }
    component EventGroup: VBox {
        Heading { objectName: "groupTitleText"; color: Theme.gold }
        VBox { objectName: "slots"; slot: Component { SlotStoryList {} } }
    }

    // Low enough that the six chapters of the main story fit below it.
    Plate {
        implicitHeight: 250
        color: Theme.sky
        relief: 30
        radius: Theme.radius
        rim: Theme.brass
        rimWidth: 5
        outline: Theme.outline
        outlineWidth: Theme.line
        Layout.fillWidth: true

        Item {
            anchors { fill: parent; margins: 9 }
            clip: true

            Item {
                anchors { centerIn: parent; verticalCenterOffset: 0 }

                Item {
                    property Item currentToggle: null
                    objectName: "worldmap"

                    Repeater {
                        model: 14
                        Icon { name: "cloud"; size: 110 + index % 3 * 30; x: index * 140 - 440; y: index * 97 % 300 - 170; opacity: 0.55 }
                    }
                    Place { objectName: "1"; icon: "icon/ship" }
                    Place { objectName: "2"; icon: "icon/shell"; x: 250; y: -60 }
                    Place { objectName: "3"; icon: "icon/flame"; x: 500; y: 20 }
                    Place { objectName: "4"; icon: "icon/moon"; x: 750; y: -50 }
                    Place { objectName: "5"; icon: "story/bell"; x: 1000; y: 10 }
                }
            }
        }
        Bar { objectName: "progressSlider"; color: Theme.amber; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 } }
    }
    ToggleGroup {
        Tab { objectName: "mainStoryToggle"; key: "STORY.MAIN" }
        Tab { objectName: "specialStoryToggle"; key: "STORY.SUB" }
        Tab { id: events; objectName: "eventStoryToggle"; key: "STORY.EVENT" }
    }
    List { objectName: "scroll"; visible: !events.isOn; slot: Component { SlotStoryList {} } }
    Scroll {
        visible: events.isOn

        EventGroup { objectName: "eventGroup0" }
        EventGroup { objectName: "eventGroup1" }
    }
    Button { objectName: "playBtn"; key: "STORY.PLAY"; icon: "play"; primary: true; implicitWidth: 340 }
}
