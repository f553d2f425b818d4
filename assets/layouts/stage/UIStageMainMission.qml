import kit

// Its red dot means that the mission can be claimed.
Tappable {
    id: mission

    // A daily, weekly or repeat mission, or the guide.
    property int look: 1

    width: 390
    height: 88
    pressedScale: 0.98

    Plate {
        anchors.fill: parent
        color: mission.redDot ? Qt.darker(Theme.green, 1.5) : Qt.alpha(Theme.abyss, 0.94)
        radius: Theme.radius
        rim: mission.redDot ? Theme.gold : Theme.dusk
        rimWidth: Theme.line
        outline: Theme.outline
        outlineWidth: 2
    }
    ItemSlot { id: reward; x: 7; y: 7; size: 74; grade: mission.redDot ? 4 : 2; tappable: false }
    Body { objectName: "descText"; anchors { fill: parent; margins: 8; leftMargin: 90; topMargin: 12; rightMargin: passScore.visible ? 84 : 8 } size: Theme.smallSize; align: Qt.AlignLeft }
    // The season pass's points that a claim pays beside the reward.
    Row {
        id: passScore
        objectName: "passScoreObj"
        visible: false
        spacing: 2
        anchors { right: parent.right; bottom: parent.bottom; margins: 10 }

        Icon { name: "resultreward/icon_resultitem_5002"; size: 30 }
        Label { objectName: "passScoreText"; hug: true; size: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
    }
    MissionTag { objectName: "nameText"; x: 86; color: mission.look === 1 ? Theme.sky : Theme.violet }
    MissionTag { objectName: "claimTag"; visible: mission.redDot; key: "HUD.CLAIM"; color: Theme.amber; anchors { right: parent.right; rightMargin: 30 } }
    Burst { objectName: "getRewardEff"; autoPlay: false; anchors.centerIn: reward }
}
