import kit
import "../familiar"

Page {
    titleKey: "RAID.SEARCH_RESULT"

    Item {
        implicitWidth: 200
        implicitHeight: 200
        Layout.alignment: Qt.AlignHCenter

        Icon { id: chest; name: "icon/chest"; size: 180; anchors.centerIn: parent }
        Clip {
            objectName: "anim"
            autoPlay: false

            NumberAnimation { target: chest; property: "scale"; from: 0.6; to: 1.1; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: chest; property: "scale"; to: 1; duration: Theme.quick }
        }
    }
    GridBox {
        objectName: "sequentialPlay"
        columns: 5

        Repeater {
            model: 30
            SlotFamiliarResult { objectName: "result" + index }
        }
    }
    Spacer {}
    HBox {
        Button { objectName: "skipBtn"; key: "RAID.SKIP"; icon: "skip"; color: Theme.dusk }
        Button { objectName: "okBtn"; key: "COMMON.CONFIRM"; primary: true }
    }
}
