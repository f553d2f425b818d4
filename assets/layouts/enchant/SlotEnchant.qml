import kit

// `role` is the number of the role. Look 1 is a milestone level.
CardFace {
    id: card

    property int role: 0
    property int look: 0
    readonly property color tone: [Theme.sky, Theme.red, Theme.green, Theme.amber][role]

    x: role * (width + Theme.tight + 2)
    width: (parent.width - 3 * (Theme.tight + 2)) / 4
    height: parent.height
    selected: look === 1

    PopIn { from: 0.85; duration: Theme.quick }
    VBox {
        anchors { fill: parent; margins: Theme.tight + 2; bottomMargin: Theme.gap }
        spacing: 0

        Outlined { objectName: "nameText" }
        Showcase {
            color: card.tone
            implicitHeight: 136

            Icon { id: symbol; name: "icon/" + ["shield", "sword", "bow", "staff"][card.role]; size: 84; anchors { centerIn: parent; verticalCenterOffset: -8 } }
            Badge { objectName: "levelText"; color: card.tone; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
            Burst { objectName: "levelUpEffect"; autoPlay: false; reach: 76; sparkCount: 8; duration: 350; anchors.centerIn: symbol }
            Burst { objectName: "milestoneEffect"; autoPlay: false; reach: 120; sparkCount: 10; duration: 900; anchors.centerIn: symbol }
            Outlined { id: gain; objectName: "floatingGainText"; width: parent.width; size: Theme.headingSize; color: Theme.good; opacity: 0 }
        }
        Spacer {}
        Heading { objectName: "rateText"; color: Theme.gold }
        Label { objectName: "gainText"; size: Theme.smallSize }
        Spacer {}
        CostButton {
            objectName: "levelUpBtn"
            key: card.look === 1 ? "ENCHANT.PROMOTE" : "ENCHANT.LEVEL_UP"
            color: card.look === 1 ? Theme.violet : Theme.amber

            // The tutorial's pointer clicks this, on the first knight's role, since the button itself acts on the press.
            Tappable { objectName: "tutorialLevelUpBtn"; anchors.fill: parent; acceptedButtons: Qt.NoButton; TutorialTarget { tutorial: card.role === 2 ? 1 : 0; step: 2 } }
        }
    }
    Clip {
        objectName: "floatingGain"
        autoPlay: false
        onVisibleChanged: gain.opacity = 0

        ParallelAnimation {
            NumberAnimation { target: symbol; property: "scale"; from: 1.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: gain; property: "y"; from: 50; to: 0; duration: 2 * Theme.slow; easing.type: Easing.OutCubic }
            NumberAnimation { target: gain; property: "opacity"; from: 1; to: 0; duration: 2 * Theme.slow; easing.type: Easing.InQuart }
        }
    }
}
