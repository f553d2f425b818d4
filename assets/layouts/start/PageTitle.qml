import kit

Item {
    // Crosses the sky from right to left, beginning `head` of the way along.
    component Cloud: Picture {
        id: cloud

        property real head
        property int period
        property real travelled: 0

        x: 720 - (720 + width) * ((head + travelled) % 1)
        height: width / 3
        sprite: "title/cloud"

        NumberAnimation on travelled { running: cloud.visible; loops: Animation.Infinite; from: 0; to: 1; duration: cloud.period }
    }

    anchors.fill: parent

    Picture { anchors.fill: parent; sprite: "title/dawn" }
    Cloud { y: 470; width: 210; head: 0.72; period: 70000; opacity: 0.35 }
    Cloud { y: 690; width: 260; head: 0.16; period: 52000; opacity: 0.6 }
    Vessel { x: 56; y: 430; rotation: -4 }
    Cloud { y: 850; width: 360; head: 0.7; period: 30000; opacity: 0.95 }
    Logo { y: 60; anchors.horizontalCenter: parent.horizontalCenter }
    Outlined { y: 344; width: parent.width; key: "TITLE.TAGLINE"; size: Theme.headingSize }

    Outlined { objectName: "statusText"; y: 1070; width: parent.width; size: Theme.headingSize }
    VBox {
        objectName: "startObj"
        y: 1020
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin

        Button { objectName: "startBtn"; key: "TITLE.START"; primary: true; size: 44; implicitWidth: 420; implicitHeight: 112 }
        SmallButton { objectName: "channelBtn"; color: Theme.dusk; implicitWidth: 320 }
    }
    Caption { objectName: "versionText"; wrap: false; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap } }

    Rectangle {
        objectName: "openingObj"
        visible: false
        anchors.fill: parent
        color: "black"

        Film { objectName: "video"; anchors.fill: parent }
        SmallButton { objectName: "skipBtn"; key: "TITLE.SKIP"; color: Theme.dusk; anchors { right: parent.right; top: parent.top; margins: Theme.margin } }
    }
}
