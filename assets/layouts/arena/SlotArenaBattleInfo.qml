import kit
import "../common"
import "../party"

// One hero of an opponent's party.
Well {
    implicitWidth: 180
    implicitHeight: 196

    VBox {
        anchors { fill: parent; margins: Theme.tight }
        spacing: 2

        SlotFormationPos { objectName: "formationPos"; size: 96; Layout.alignment: Qt.AlignHCenter }
        ObjHeroGradeGrid { objectName: "gradeGrid"; size: 20 }
        HBox {
            Layout.fillWidth: false

            Icon { objectName: "roleIcon"; size: 28 }
            Caption { objectName: "nameText"; hug: true; size: Theme.smallSize }
        }
        Caption { objectName: "levelText"; size: Theme.smallSize }
    }
}
