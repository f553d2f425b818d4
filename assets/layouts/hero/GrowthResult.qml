import kit

// What the results of a promotion and of an awakening share.
Dialog {
    acknowledged: true

    Showcase {
        implicitHeight: 300

        Figure { objectName: "figure"; anchors { fill: parent; margins: Theme.gap } }
        Burst { anchors.centerIn: parent; reach: 220; sparkCount: 14; duration: 900 }
    }
    Heading { objectName: "heroNameText"; size: Theme.titleSize }
    Row {
        id: stars

        // 0 for a grade, 1 and 2 for the tiers of awakening.
        property int look: 0
        readonly property string art: ["star", "grade/awakened", "grade/ascended"][look]

        objectName: "stars"
        Layout.alignment: Qt.AlignCenter
        Layout.preferredHeight: 60

        Row {
            objectName: "oldStars"

            Repeater {
                model: 4

                Icon { objectName: "star" + index; name: stars.art; size: 60; PopIn {} }
            }
        }
        Icon { objectName: "newStar"; name: stars.art; size: 60; PopIn { from: 3 } }
    }
    StatLines { names: ["Atk", "MaxHp"] }
}
