import kit

// A star waits over the clouds for a touch. It then swells once for each grade of the best hero, and bursts.
Item {
    id: show
    property int grade: 1
    // The grade that the star has shown so far.
    property int reached: 0
    readonly property color tint: reached > 0 ? Qt.lighter(Theme.grades[reached + 1], 1.2) : Theme.cream

    function swell(to) {
        reached = to
        sparks.restart()
        reveal.mark("swell")
    }

    objectName: "GachaDirection"
    anchors.fill: parent

    Blocker {}
    Icon { name: "sky"; anchors.fill: parent; fit: Picture.Cover }
    Bob {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 230 }
        width: 400
        height: 300

        Icon { name: "title/vessel"; anchors.fill: parent }
    }
    Item {
        id: star
        x: parent.width / 2
        y: parent.height * 0.34

        Icon {
            name: "rays"
            size: 480
            color: show.tint
            anchors.centerIn: parent

            NumberAnimation on rotation { from: 0; to: 360; duration: 14000; loops: Animation.Infinite; running: show.visible }
        }
        Icon { name: "halo"; size: 340; color: show.tint; anchors.centerIn: parent }
        Icon { name: "gacha/wishing_star_" + show.reached; size: 170; anchors.centerIn: parent }
    }
    Burst { id: sparks; autoPlay: false; x: star.x; y: star.y; reach: 220 + 60 * show.reached; sparkCount: 14; duration: 700 }
    Stars { count: show.reached; size: 72; y: 130; anchors.horizontalCenter: parent.horizontalCenter }
    Rectangle { id: flash; anchors.fill: parent; color: Theme.cream; opacity: 0 }
    Tappable {
        objectName: "startBtn"
        anchors.fill: parent
        pressedScale: 1

        Title { key: "RECRUIT.TOUCH_THE_SCREEEN"; width: parent.width; anchors { bottom: parent.bottom; bottomMargin: 120 } }
    }
    SmallButton { objectName: "skipBtn"; key: "RECRUIT.SKIP"; icon: "skip"; color: Theme.dusk; anchors { top: parent.top; right: parent.right; margins: Theme.margin } }
    Clip {
        id: reveal
        objectName: "reveal"
        autoPlay: false

        GachaSwell { to: 1; target: star; grade: show.grade; onSwelling: show.swell(1) }
        GachaSwell { to: 2; target: star; grade: show.grade; onSwelling: show.swell(2) }
        GachaSwell { to: 3; target: star; grade: show.grade; onSwelling: show.swell(3) }
        PauseAnimation { duration: 200 }
        ParallelAnimation {
            NumberAnimation { target: star; property: "scale"; to: 3; duration: 400; easing.type: Easing.InBack }
            NumberAnimation { target: flash; property: "opacity"; to: 1; duration: 400; easing.type: Easing.InCubic }
        }
    }

    onVisibleChanged: {
        reached = 0
        star.scale = 1
        flash.opacity = 0
    }
}
