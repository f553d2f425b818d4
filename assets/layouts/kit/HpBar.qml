import kit

// For HpSlider, PlayerGroupHpSlider and GroupHpSlider: the health over the shield over the trail of the last loss. Its
// bars are set in every frame and given their values only when they are drawn, so nothing here acts on a value.
Item {
    property alias color: main.color
    property alias endColor: main.endColor
    property alias hasTrough: sub.hasTrough

    implicitWidth: 400
    implicitHeight: 32

    Bar { id: sub; objectName: "subSlider"; anchors.fill: parent; color: Theme.gold }
    Bar { objectName: "shieldSlider"; anchors.fill: parent; color: Theme.parchment; hasTrough: false }
    Bar { id: main; objectName: "mainSlider"; anchors.fill: parent; color: Theme.red; hasTrough: false }
}
