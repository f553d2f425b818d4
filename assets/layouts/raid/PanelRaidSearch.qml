import kit
import "../widgets"

// Raid points, diamonds or an ad buy searches, which draw rewards by the search grade.
VBox {
    anchors.fill: parent

    HBox {
        UIObjEnum { objectName: "raidPointEnum" }
        UIObjEnum { objectName: "diaEnum" }
    }
    Card {
        HBox {
            Heading { objectName: "gradeText"; align: Qt.AlignLeft }
            SmallButton { objectName: "rateBtn"; key: "RAID.SEARCH_RATES"; icon: "info"; color: Theme.dusk }
        }
        Bar { objectName: "expSlider"; color: Theme.violet; implicitHeight: 26; Layout.fillWidth: true }
        Caption { objectName: "expText" }
    }
    HBox {
        CostButton { objectName: "searchBtn"; key: "RAID.SEARCH"; primary: true }
        CostButton { objectName: "diaSearchBtn"; key: "RAID.SEARCH"; costName: "costTextCash"; color: Theme.sky }
    }
    Card {
        row: true

        VBox {
            spacing: 0
            Label { objectName: "advSearchCountText"; align: Qt.AlignLeft }
            Caption { objectName: "advSearchTimeText"; align: Qt.AlignLeft }
        }
        Button { objectName: "advSearchBtn"; key: "RAID.SEARCH_AD"; icon: "ad"; color: Theme.green }
    }
    Spacer {}
}
