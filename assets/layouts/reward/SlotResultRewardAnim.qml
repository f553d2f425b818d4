import kit

SlotResultRewardBtn {
    id: reward

    Clip {
        NumberAnimation { target: spring; properties: "xScale,yScale"; from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }
    Burst { anchors.centerIn: parent; reach: reward.size * 0.7 }

    transform: Scale { id: spring; origin { x: reward.width / 2; y: reward.height / 2 } }
}
