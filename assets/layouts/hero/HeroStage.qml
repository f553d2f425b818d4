import kit
import "../common"

// The top of a hero's page: names, figure and arrows. `look` is the element. `buttons` go down its right edge.
Group {
    id: stage

    default property alias effects: centre.data
    property alias buttons: extras.data
    property int look: 0
    readonly property color tint: Theme.elements[look] ?? Theme.violet

    objectName: "stage"
    implicitHeight: 380
    Layout.fillHeight: true

    Icon { name: "rays"; color: Qt.lighter(stage.tint, 1.4); anchors.centerIn: figure; size: stage.height }
    Plate {
        anchors { horizontalCenter: figure.horizontalCenter; verticalCenter: figure.bottom; verticalCenterOffset: 2 }
        width: 250
        height: 44
        radius: 22
        color: Qt.darker(stage.tint, 1.3)
        relief: 40
        lip: 8
        rim: Theme.brass
        rimWidth: Theme.line
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Figure {
        id: figure

        objectName: "mainSD"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 46 }
        width: 340
        height: Math.min(380, stage.height - 130)
        transformOrigin: Item.Bottom

        PopIn { objectName: "mainSDLoadingFinishTween"; from: 0.8 }
    }
    Tappable { objectName: "mainSDBtn"; anchors.fill: figure; sound: "None" }
    Item { id: centre; anchors.centerIn: figure }
    ObjHeroGradeGrid { objectName: "gradeGrid"; size: 44; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
    VBox {
        width: 300
        spacing: 0

        Title { objectName: "heroNameText"; align: Qt.AlignLeft }
        Outlined { objectName: "jobText"; align: Qt.AlignLeft; color: Theme.gold }
    }
    Tappable {
        objectName: "etcBtn"
        y: 84
        width: 160
        height: 88

        GridBox {
            anchors.fill: parent
            columnSpacing: Theme.tight
            rowSpacing: 0

            Icon { objectName: "attributeImage"; size: 40 }
            Outlined { objectName: "attributeText"; align: Qt.AlignLeft }
            Icon { objectName: "roleImage"; size: 40 }
            Outlined { objectName: "roleText"; align: Qt.AlignLeft }
        }
    }
    Column {
        id: extras

        anchors { right: parent.right; rightMargin: Theme.gap }
        spacing: 20

        IconButton { objectName: "storyBtn"; icon: "icon/book"; key: "KNIGHT.STORY"; size: 72 }
    }
    IconButton { objectName: "leftHeroBtn"; icon: "arrow"; mirror: true; x: 70; y: stage.height - 130 }
    IconButton { objectName: "rightHeroBtn"; icon: "arrow"; x: stage.width - width - 70; y: stage.height - 130 }
}
