import kit

// One relic large, its five pieces around it. Look 1 is restored.
Group {
    id: large

    property int look: 0

    implicitHeight: 360

    Icon { objectName: "emptyRelicImg"; size: 220; anchors.centerIn: parent; visible: large.look === 0 }
    Icon { objectName: "completeRelicImg"; size: 240; anchors.centerIn: parent; visible: large.look === 1 }
    Repeater {
        model: 5
        Tappable {
            objectName: "part" + (index + 1)
            width: 96
            height: 96
            x: large.width / 2 - 48 + Math.cos(index * 2 * Math.PI / 5 - Math.PI / 2) * 130
            y: 180 - 48 + Math.sin(index * 2 * Math.PI / 5 - Math.PI / 2) * 130

            Icon { name: "icon/disc"; size: 96; opacity: 0.25; anchors.centerIn: parent }
            Icon { objectName: "img"; size: 84; anchors.centerIn: parent }
            Icon { objectName: "fx"; name: "halo"; size: 110; anchors.centerIn: parent; opacity: 0.5 }
        }
    }
    Icon { id: rays; name: "rays"; size: 360; anchors.centerIn: parent; opacity: 0 }
    // The restore; its end calls the result step.
    Clip {
        objectName: "animation"
        autoPlay: false

        ParallelAnimation {
            NumberAnimation { target: rays; property: "opacity"; from: 0; to: 1; duration: 300 }
            NumberAnimation { target: rays; property: "rotation"; from: 0; to: 180; duration: 1200 }
            NumberAnimation { target: rays; property: "scale"; from: 0.4; to: 1.2; duration: 1200; easing.type: Easing.OutCubic }
        }
        NumberAnimation { target: rays; property: "opacity"; to: 0; duration: 300 }
    }
}
