import kit
import "../widgets"

Item {
    objectName: "levelUpPanel"
    anchors.fill: parent

    VBox {
        anchors.fill: parent

        HBox {
            Heading { objectName: "levelText"; align: Qt.AlignLeft; size: Theme.titleSize }
            UIObjEnum { objectName: "magiciteEnum"; implicitWidth: 190 }
            IconButton { objectName: "infoBtn"; icon: "icon/chart" }
        }
        MainStats {}
        HeroOutfit {}
        Spacer {}
        Group {
            implicitHeight: 100

            SmallButton { objectName: "resetBtn"; key: "KNIGHT.LEVELUP.RESET"; width: 130; anchors.verticalCenter: parent.verticalCenter }
            CostButton {
                id: button

                // Look 1: the next level earns a party enhancement.
                property int look: 0

                objectName: "levelUpBtn"
                anchors.centerIn: parent
                width: 340
                key: look ? "KNIGHT.LEVELUP.ENHANCE" : "KNIGHT.TAB_LEVELUP"
                color: look ? Theme.violet : Theme.amber

                TutorialTarget { tutorial: 9; step: 1 }
            }
            Caption { key: "KNIGHT.LEVELUP.HOLD"; anchors { left: button.right; right: parent.right; leftMargin: Theme.gap } height: parent.height }
        }
    }
    Outlined { id: gain; x: 420; width: 200; height: 80; wrap: true; align: Qt.AlignLeft; size: Theme.headingSize; color: Theme.good; opacity: 0 }
    Clip {
        property alias text: gain.text

        objectName: "levelUpPanelEffect"
        visible: false
        onVisibleChanged: if (!visible) gain.opacity = 0

        PropertyAction { target: gain; property: "opacity"; value: 1 }
        NumberAnimation { target: gain; property: "y"; from: -240; to: -320; duration: 700; easing.type: Easing.OutCubic }
        NumberAnimation { target: gain; property: "opacity"; to: 0; duration: Theme.slow }
    }
    Ribbon { id: ribbon; key: "KNIGHT.LEVELUP.STRONGER"; anchors.horizontalCenter: parent.horizontalCenter; y: -70; opacity: 0 }
    Clip {
        objectName: "levelUp20PanelEffect"
        visible: false
        onVisibleChanged: if (!visible) ribbon.opacity = 0

        PropertyAction { target: ribbon; property: "opacity"; value: 1 }
        NumberAnimation { target: ribbon; property: "scale"; from: 0.4; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        PauseAnimation { duration: 900 }
        NumberAnimation { target: ribbon; property: "opacity"; to: 0; duration: Theme.slow }
    }
}
