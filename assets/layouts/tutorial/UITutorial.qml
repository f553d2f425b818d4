import kit
import "../cutscene"

Item {
    objectName: "Tutorial"
    anchors.fill: parent

    Blocker {}
    Rectangle { objectName: "dim"; anchors.fill: parent; color: Theme.dim; opacity: 0.6 }
    Item {
        id: indicator
        objectName: "indicator"

        Plate { anchors { fill: parent; margins: -6 } color: "transparent"; radius: Theme.radius + 4; outline: Theme.gold; outlineWidth: 6 }
        Pointer { id: pointer; objectName: "pointerSide" }
        Tappable { objectName: "indicatorBtn"; anchors.fill: parent }
    }
    Tappable { id: next; objectName: "nextBtn"; anchors.fill: parent; pressedScale: 1 }
    SpeechPlate {
        id: box

        // A TutorialDialogueModel::SpeakerPosType.
        property string corner
        readonly property bool isLeft: corner.endsWith("Left")

        objectName: "dialogue"
        x: isLeft ? 16 : parent.width - width - 16
        // A box at the top rises above the place that it points at rather than cover it, as far as the speaker's face allows.
        readonly property real pointTop: indicator.y - (pointer.side === "top" && !pointer.inside ? pointer.size + pointer.gap + pointer.reach : 6)
        readonly property real pointBottom: indicator.y + indicator.height + (pointer.side === "bottom" && !pointer.inside ? pointer.size + pointer.gap + pointer.reach : 6)
        readonly property bool coversPoint: indicator.visible && pointTop < 250 + height && pointBottom > 250
        readonly property real topY: coversPoint ? Math.max(80, pointTop - height - 10) : 250
        y: corner.startsWith("Top") ? topY : parent.height - height - Theme.menuHeight - 30
        width: 670
        height: 220

        SpeakerFace { imageName: "heroThumb"; x: box.isLeft ? 20 : box.width - width - 20; y: -76; width: 136 }
        Heading { objectName: "heroNameText"; x: 172; y: 16; width: box.width - 2 * x; color: Theme.dusk; align: box.isLeft ? Qt.AlignLeft : Qt.AlignRight }
        Body { objectName: "contentText"; anchors { fill: parent; margins: 32; topMargin: 66; rightMargin: 60; bottomMargin: 24 } align: Qt.AlignLeft; size: Theme.bodySize + 2 }
        NextMark { visible: next.visible }
    }
}
