import kit
import "../reward"

// `look` is the tier less one.
ItemSlot {
    id: result
    property int look: 0

    grade: look + 1
    portrait: details.visible
    tappable: false

    PopIn {}
    Item {
        id: details
        objectName: "details"
        anchors.fill: parent

        Converted {
            objectName: "soulObj"

            Icon { objectName: "soulImg"; size: result.size * 0.45; y: 8; anchors.horizontalCenter: parent.horizontalCenter }
            Outlined { objectName: "soulAmountText"; y: result.size * 0.5; anchors.horizontalCenter: parent.horizontalCenter }
        }
        Icon { objectName: "attributeImg"; size: 34; anchors { top: parent.top; right: parent.right; margins: -4 } }
        ObjFamiliarGrade { objectName: "objFamiliarGrade"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -8 } }
        Badge { objectName: "newObj"; key: "COMMON.NEW"; x: -6; y: -10 }
    }
}
