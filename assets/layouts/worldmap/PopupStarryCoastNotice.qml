import kit

// A notice of a run's step that shows its picture and goes by itself.
Dialog {
    property alias descKey: desc.key
    property alias icon: picture.name

    closable: false

    Showcase {
        implicitHeight: 220
        Icon { id: picture; size: 160; anchors.centerIn: parent }
        Clip {
            objectName: "anim"
            NumberAnimation { target: picture; property: "scale"; from: 0.5; to: 1; duration: 900; easing.type: Easing.OutBack }
            PauseAnimation { duration: 700 }
        }
    }
    Body { id: desc }
}
