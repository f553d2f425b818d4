import kit

Page {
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
                    StoryPlace { objectName: "1"; icon: "icon/ship" }
                    StoryPlace { objectName: "2"; icon: "icon/shell"; x: 250; y: -60 }
                    StoryPlace { objectName: "3"; icon: "icon/flame"; x: 500; y: 20 }
                    StoryPlace { objectName: "4"; icon: "icon/moon"; x: 750; y: -50 }
                    StoryPlace { objectName: "5"; icon: "story/bell"; x: 1000; y: 10 }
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

        StoryEventGroup { objectName: "eventGroup0" }
        StoryEventGroup { objectName: "eventGroup1" }
    }
    Button { objectName: "playBtn"; key: "STORY.PLAY"; icon: "play"; primary: true; implicitWidth: 340 }
}
