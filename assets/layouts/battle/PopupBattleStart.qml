import kit

Item {
    anchors.fill: parent

    Item {
        id: banner
        y: 470
        width: parent.width

        Trim { y: -56; height: 112 }
        Icon { name: "icon/swords"; size: 130; y: -160; anchors.horizontalCenter: parent.horizontalCenter }
        Title { id: words; key: "BATTLE.START"; size: 60; outlineWidth: 6; color: Theme.gold; width: parent.width; y: -height / 2 }
    }
    Clip {
        objectName: "anim"

        ParallelAnimation {
            NumberAnimation { target: banner; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
            NumberAnimation { target: words; property: "x"; from: -banner.width; to: 0; duration: Theme.slow; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 600 }
        ParallelAnimation {
            NumberAnimation { target: words; property: "x"; to: banner.width; duration: Theme.slow; easing.type: Easing.InBack }
            NumberAnimation { target: banner; property: "opacity"; to: 0; duration: Theme.slow; easing.type: Easing.InCubic }
        }
    }
}
