import kit

Dialog {
    titleKey: "EMBLEM.REINFORCE"
    frameWidth: 560

    Showcase { implicitHeight: 180; Icon { name: "icon/anvil"; size: 120; anchors.centerIn: parent } }
    Body { key: "EMBLEM.REINFORCE_DESC" }
}
