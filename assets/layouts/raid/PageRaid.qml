import kit
import "../familiar"

Page {
    titleKey: "WORLDMAP.RAID"
    header: HBox {
        Layout.fillWidth: false

        IconButton { objectName: "rewardInfoBtn"; icon: "gift"; bare: true }
        IconButton { objectName: "passBtn"; icon: "icon/ticket"; bare: true }
        ObjFamiliarButton { bare: true; key: "" }
        IconButton { objectName: "homeBtn"; icon: "home"; bare: true }
    }

    Card {
        row: true

        VBox {
            spacing: Theme.tight

            Heading { objectName: "seasonText"; align: Qt.AlignLeft }
            HBox {
                Icon { name: "clock"; size: 30 }
                Caption { objectName: "remainSeasonText"; align: Qt.AlignLeft }
            }
            SmallButton { objectName: "formationBtn"; key: "RAID.PARTY"; icon: "icon/people"; Layout.alignment: Qt.AlignLeft }
        }
        GridBox {
            columns: 2
            implicitWidth: 330
            Layout.fillWidth: false

            Caption { objectName: "raidPointCaption"; key: "RAID.POINTS"; align: Qt.AlignLeft }
            Label { objectName: "raidPointText"; align: Qt.AlignRight }
            Caption { key: "RAID.BEST"; align: Qt.AlignLeft }
            Label { objectName: "bestRecordText"; align: Qt.AlignRight }
            Caption { key: "RAID.SWEEP_RECORD"; align: Qt.AlignLeft }
            Label { objectName: "sweepRecordText"; align: Qt.AlignRight }
        }
    }
    ToggleGroup {
        Tab { objectName: "summonToggle"; key: "RAID.TAB_SUMMON"; icon: "icon/monster" }
        Tab { objectName: "recordToggle"; key: "RAID.TAB_RECORD"; icon: "icon/scroll" }
        Tab { objectName: "researchToggle"; key: "RAID.TAB_SEARCH"; icon: "search" }
    }
    // The record's and the search's panels are loaded and made when their tab is first opened.
    Group {
        Layout.fillHeight: true

        PanelRaidSummon { objectName: "summonPanel"; anchors.fill: parent }
        Group { objectName: "recordPlace"; anchors.fill: parent }
        Group { objectName: "searchPlace"; anchors.fill: parent }
    }
}
