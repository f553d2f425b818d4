import kit
import "../common"
import "../hero"

Page {
    titleKey: "CAPTAIN.TITLE"

    Group {
        id: stage

        implicitHeight: 380
        Layout.fillHeight: true

        Icon { name: "rays"; color: Qt.lighter(Theme.violet, 1.4); anchors.centerIn: figure; size: stage.height }
        Plate {
            anchors { horizontalCenter: figure.horizontalCenter; verticalCenter: figure.bottom; verticalCenterOffset: 2 }
            width: 250
            height: 44
            radius: 22
            color: Qt.darker(Theme.violet, 1.3)
            relief: 40
            lip: 8
            rim: Theme.brass
            rimWidth: Theme.line
            outline: Theme.outline
            outlineWidth: Theme.line
        }
        Figure {
            id: figure

            objectName: "captainSD"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 46 }
            width: 340
            height: Math.min(380, stage.height - 130)
        }
        Item {
            anchors.centerIn: figure

            Group { objectName: "levelUpEff"; slot: ObjHeroLevelUpEffect {} }
            Burst { objectName: "levelUp20Eff"; reach: 300; sparkCount: 20; duration: 1000; autoPlay: false }
        }
        ObjHeroGradeGrid { objectName: "captainGradeGrid"; size: 44; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
        VBox {
            width: 300
            spacing: 0

            Title { objectName: "nameText"; align: Qt.AlignLeft }
            Tappable {
                objectName: "jobInfoBtn"
                implicitWidth: 220
                implicitHeight: 80

                VBox {
                    anchors.fill: parent
                    spacing: 0

                    Outlined { objectName: "roleText"; align: Qt.AlignLeft; color: Theme.gold }
                    Outlined { objectName: "attributeText"; align: Qt.AlignLeft }
                }
            }
        }
        Column {
            anchors { right: parent.right; rightMargin: Theme.gap }
            spacing: 16

            Tappable {
                objectName: "presetBtn"
                width: 150
                height: 118

                Card {
                    anchors.fill: parent
                    padding: Theme.tight

                    HBox {
                        spacing: Theme.tight

                        Looks {
                            // Looks 0 to 3 the elements, 4 none.
                            objectName: "presetAttributeType"
                            implicitWidth: 40
                            implicitHeight: 40

                            Icon { name: "base_point/icon_attribute_0"; size: 40 }
                            Icon { name: "base_point/icon_attribute_1"; size: 40 }
                            Icon { name: "base_point/icon_attribute_2"; size: 40 }
                            Icon { name: "base_point/icon_attribute_3"; size: 40 }
                            Icon { name: "base_point/icon_attribute_10"; size: 40 }
                        }
                        Heading { objectName: "presetIdText"; align: Qt.AlignLeft }
                    }
                    Label { objectName: "presetNameText"; size: Theme.smallSize }
                }
            }
            // Side by side, so that the arrow below stays clear of them.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.tight

                IconButton { objectName: "jobChangeBtn"; icon: "icon/compass"; key: "CAPTAIN.JOB"; size: 72 }
                IconButton { objectName: "traitBtn"; icon: "icon/scroll"; key: "CAPTAIN.TRAIT"; size: 72 }
            }
        }
        IconButton { objectName: "heroLeftBtn"; icon: "arrow"; mirror: true; x: 70; y: stage.height - 130 }
        IconButton { objectName: "heroRightBtn"; icon: "arrow"; x: stage.width - width - 70; y: stage.height - 130 }
    }
    // Each tab's panel is loaded and made when the tab is first opened.
    Parchment {
        Group { objectName: "levelUpPlace"; anchors.fill: parent }
        Group { objectName: "equipPlace"; anchors.fill: parent }
        Group { objectName: "promotePlace"; anchors.fill: parent }
        Group { objectName: "awakenPlace"; anchors.fill: parent }
        Group { objectName: "skinPlace"; anchors.fill: parent }
    }
    ToggleGroup {
        objectName: "tabs"
        implicitHeight: 72

        CaptainInfoTab { objectName: "LevelUp"; key: "KNIGHT.TAB_LEVELUP" }
        CaptainInfoTab { objectName: "Equip"; key: "KNIGHT.TAB_EQUIP" }
        CaptainInfoTab { objectName: "Promote"; key: "KNIGHT.TAB_PROMOTE" }
        CaptainInfoTab { objectName: "Awaken"; key: "KNIGHT.TAB_AWAKEN" }
        CaptainInfoTab { objectName: "Skin"; key: "CAPTAIN.TAB_SKIN" }
    }
}
