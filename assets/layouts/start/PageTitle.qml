import kit

Item {
    anchors.fill: parent

    Picture { anchors.fill: parent; sprite: "title/dawn" }
    TitleCloud { y: 470; width: 210; head: 0.72; period: 70000; opacity: 0.35 }
    TitleCloud { y: 690; width: 260; head: 0.16; period: 52000; opacity: 0.6 }
    Vessel { x: 56; y: 430; rotation: -4 }
    TitleCloud { y: 850; width: 360; head: 0.7; period: 30000; opacity: 0.95 }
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
