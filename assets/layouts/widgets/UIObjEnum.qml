import kit

// The layout of a UIObjEnum: a currency pill that can be tapped, and that flashes gains below itself.
Tappable {
    id: widget

    implicitWidth: 170
    implicitHeight: Theme.tapSize

    Currency { width: parent.width; anchors.verticalCenter: parent.verticalCenter }
    Outlined {
        id: gain
        objectName: "gainText"
        width: widget.width - 16
        align: Qt.AlignRight
        size: Theme.smallSize
        color: Theme.good
        opacity: 0
    }
    Clip {
        objectName: "direction"
        autoPlay: false
        onVisibleChanged: gain.opacity = 0
        PropertyAction { target: gain; property: "opacity"; value: 1 }
        NumberAnimation { target: gain; property: "y"; from: widget.height; to: widget.height - 12; duration: Theme.slow; easing.type: Easing.OutCubic }
        PauseAnimation { duration: Theme.slow }
        NumberAnimation { target: gain; property: "opacity"; to: 0; duration: Theme.quick }
    }
}
