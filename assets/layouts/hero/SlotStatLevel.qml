import kit

Well {
    implicitHeight: 40
    outlineWidth: 0
    relief: 0
    color: Qt.alpha(paper ? Theme.leather : Theme.abyss, paper ? 0.22 : 0.55)
    Layout.fillWidth: true

    Label { objectName: "nameText"; x: 16; width: parent.width * 0.34; height: parent.height; align: Qt.AlignLeft; color: paper ? Theme.faintInk : Theme.mist }
    Label { objectName: "valueText1"; x: parent.width * 0.36; width: parent.width * 0.3; height: parent.height }
    Label { objectName: "valueText2"; x: parent.width * 0.68; width: parent.width * 0.3; height: parent.height; color: Theme.magic }
}
