import kit

Blocker {
    Rectangle {
        objectName: "spinner"
        anchors.fill: parent
        color: Qt.alpha(Theme.abyss, 0.45)

        Helm { anchors.centerIn: parent }
    }
}
