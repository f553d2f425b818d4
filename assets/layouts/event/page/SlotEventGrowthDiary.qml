import kit
import "../../common"

// One hero of a growth event: the bonus at his grade and at his awakening, and the way to his level-up page.
Card {
    row: true
    Layout.fillWidth: true

    Item {
        id: portrait

        // The hero's element.
        property int look: 0
        readonly property color tint: Theme.elements[look] ?? Theme.slate

        objectName: "attribute"
        implicitWidth: 96
        implicitHeight: 96

        Plate {
            anchors.fill: parent
            color: Qt.darker(portrait.tint, 1.5)
            radius: width / 2
            rim: portrait.tint
            rimWidth: 5
            outline: Theme.outline
            outlineWidth: Theme.line
        }
        Icon { objectName: "heroTumbImg"; anchors.centerIn: parent; size: 80; radius: 40; fit: Picture.Cover }
    }
    VBox {
        spacing: 2
        HBox {
            ObjHeroGradeGrid { objectName: "normalGradeGrid"; size: 24 }
            Caption { objectName: "normalBuffText"; align: Qt.AlignLeft }
        }
        HBox {
            ObjHeroGradeGrid { objectName: "awakenGradeGrid"; size: 24 }
            Caption { objectName: "awakenBuffText"; align: Qt.AlignLeft }
        }
    }
    SmallButton { objectName: "shortCutBtn"; key: "EVENT.GROWTH_DIARY_GO"; icon: "arrow_up"; color: Theme.dusk }
}
