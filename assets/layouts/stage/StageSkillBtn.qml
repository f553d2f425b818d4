import kit

IconButton {
    size: 88
    icon: "icon/bolt"

    Plate {
        objectName: "CooltimeObj"
        anchors.fill: parent
        radius: width / 2
        color: Theme.dim
        Outlined { objectName: "CooltimeText"; anchors.fill: parent }
    }
}
