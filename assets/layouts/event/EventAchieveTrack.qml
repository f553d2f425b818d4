import kit

// The achievement points of an event, and the rewards at their thresholds; the last one stands apart.
Card {
    padding: Theme.tight

    HBox {
        Label { key: "EVENT.ACHIEVE_POINTS"; align: Qt.AlignLeft }
        Label { objectName: "achieveText"; hug: true; color: Theme.gold }
    }
    Bar { objectName: "achieveBar"; Layout.fillWidth: true; color: Theme.amber }
    HBox {
        HBox {
            objectName: "points"
            spacing: 2

            Repeater { model: 5; AchievePoint { objectName: index } }
        }
        Spacer {}
        AchievePoint { objectName: "lastReward" }
    }
}
