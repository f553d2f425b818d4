import kit

// Looks: 0 locked, 1 next to unlock, 2 unlocked.
Card {
    id: core

    property int look: 0

    row: true
    padding: Theme.tight + 2
    spacing: Theme.tight + 2
    implicitHeight: 120
    opacity: look === 0 ? 0.6 : 1

    ObjEngineCore {
        id: picture
        objectName: "infoBtn"
        size: 96
        grey: core.look !== 2

        Icon { name: "info"; size: 30; x: -4; y: -4 }
        Burst { objectName: "levelUpEffect"; autoPlay: false; anchors.centerIn: parent }
    }
    VBox {
        spacing: 2

        Outlined { objectName: "nameText"; align: Qt.AlignLeft }
        Label { objectName: "descText"; visible: core.look === 2; align: Qt.AlignLeft; size: Theme.smallSize; color: Theme.magic }
    }
    HBox {
        visible: core.look === 2
        spacing: Theme.tight
        Layout.fillWidth: false

        CostButton {
            objectName: "levelUpBtn"
            text: "+1"
            implicitWidth: 140

            TutorialTarget { tutorial: 29; step: 2 }
        }
        CostButton { objectName: "levelUp10Btn"; text: "+10"; primary: false; implicitWidth: 140 }
        Button { objectName: "levelUpMaxBtn"; key: "COMMON.MAX"; size: Theme.smallSize; implicitWidth: 72; implicitHeight: 100 }
    }
    CostButton { objectName: "unlockBtn"; visible: core.look === 1; key: "ENGINE.CORE_UNLOCK"; color: Theme.green; implicitWidth: 218 }
    Icon { name: "lock"; visible: core.look === 0; Layout.rightMargin: 84 }
}
