import kit
import "../common"
import "../reward"

// Look 0 presents one hero, look 1 the cards of all.
Item {
    id: page
    property int look: 0
    property int baseGrade: 1
    property bool isSolo: false
    readonly property color tint: Qt.lighter(Theme.grades[baseGrade + 1], 1.2)

    anchors.fill: parent

    Page {
        titleKey: "GACHA.RESULT_TITLE"
        header: Purse {}
        visible: page.look === 1

        Group {
            id: table
            objectName: "cards"
            Layout.fillHeight: true

            Icon { name: "rays"; color: Theme.gold; size: 900; anchors.centerIn: parent; opacity: 0.5 }
            // In rows of four, three and four.
            Repeater {
                model: 11

                SlotResultItemHero {
                    readonly property int row: index < 4 ? 0 : index < 7 ? 1 : 2
                    readonly property real column: index - [1.5, 5, 8.5][row]

                    objectName: index
                    delay: 70 * index
                    size: page.isSolo && index === 0 ? 280 : 152
                    x: (table.width - width) / 2 + (page.isSolo ? 0 : column * 170)
                    y: (table.height - height) / 2 + (page.isSolo ? 0 : (row - 1) * 250)
                }
            }
        }
        HBox {
            CheckBox { objectName: "skipToggle"; key: "GACHA.SKIP_SHOW" }
            Spacer {}
            Icon { name: "resultreward/icon_resultitem_1001" }
            Label { objectName: "mileageText"; hug: true }
        }
        PullButtons { Layout.bottomMargin: Theme.gap }
    }
    Item {
        objectName: "reveal"
        anchors.fill: parent
        visible: page.look === 0

        Icon { name: "sky"; anchors.fill: parent; fit: Picture.Cover }
        Icon { id: rays; name: "rays"; color: page.tint; size: 640 + 130 * page.baseGrade; anchors.centerIn: hero }
        Burst { id: sparks; autoPlay: false; anchors.centerIn: hero; reach: 200 + 60 * page.baseGrade; sparkCount: 6 * page.baseGrade; duration: 900 }
        Figure { id: illustration; objectName: "illustParent"; fit: false; zoom: 4.4; width: parent.width; y: 100; height: 860 }
        Item {
            id: hero
            x: (parent.width - width) / 2
            y: 330
            width: 460
            height: 440

            Icon { objectName: "gradeFootholdImage"; width: 400; height: 180; y: parent.height - 80; anchors.horizontalCenter: parent.horizontalCenter }
            Figure { objectName: "heroSD"; anchors.fill: parent }
        }
        ObjHeroGradeGrid { id: stars; objectName: "gradeObj"; size: 92; y: 170; anchors.horizontalCenter: parent.horizontalCenter }
        Card {
            id: caption
            x: Theme.margin
            y: 930
            width: parent.width - 2 * x
            height: 220
            overlay: Badge { objectName: "newObj"; key: "COMMON.NEW"; x: 20; y: -16; scale: 1.3 }

            HBox {
                Layout.fillWidth: false

                Icon { objectName: "attributeImage"; size: 56 }
                Title { objectName: "nameText"; hug: true; size: Theme.titleSize + 8; color: page.tint }
                Icon { objectName: "roleImage"; size: 56 }
            }
            Body { objectName: "descText"; Layout.fillHeight: true }
        }
        Outlined { key: "GACHA.TAP_TO_GO_ON"; width: parent.width; y: 1190; opacity: caption.opacity }
        Rectangle { id: flash; anchors.fill: parent; color: Theme.cream; opacity: 0 }
        Tappable { objectName: "nextBtn"; anchors.fill: parent }
        // While the hero is still hidden, a tap hurries the entrance instead of passing the hero by.
        Tappable { objectName: "singleSkipBtn"; anchors.fill: parent; visible: entrance.playing && hero.opacity === 0 }
        SmallButton { objectName: "totalSkipBtn"; key: "RECRUIT.SKIP"; icon: "skip"; color: Theme.dusk; anchors { top: parent.top; right: parent.right; margins: Theme.margin } }
        Clip {
            id: entrance
            objectName: "gachaAnim"

            PropertyAction { targets: [hero, caption, stars]; property: "opacity"; value: 0 }
            PropertyAction { target: illustration; property: "opacity"; value: 1 }
            ParallelAnimation {
                NumberAnimation { target: flash; property: "opacity"; from: 0.9; to: 0; duration: 260 }
                NumberAnimation { target: illustration; property: "x"; from: 260; to: 0; duration: 450 * (page.baseGrade - 1); easing.type: Easing.OutExpo }
            }
            PropertyAction { target: hero; property: "opacity"; value: 1 }
            ScriptAction { script: { sparks.restart(); entrance.mark("quote") } }
            ParallelAnimation {
                NumberAnimation { target: illustration; property: "opacity"; to: 0; duration: Theme.quick }
                NumberAnimation { targets: [hero, rays]; property: "scale"; from: 0.5; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                NumberAnimation { targets: [caption, stars]; property: "opacity"; to: 1; duration: Theme.slow }
                NumberAnimation { target: stars; property: "scale"; from: 2.4; to: 1; duration: 500; easing.type: Easing.OutBounce }
            }
            PauseAnimation { duration: 500 }
            ScriptAction { script: entrance.mark("attack") }
        }
    }
}
