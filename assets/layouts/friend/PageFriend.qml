import kit

// Each tab shows its own counters, buttons and list; the page only reacts to the tabs.
Page {
    titleKey: "FRIEND.TITLE"
    header: HBox {
        Layout.fillWidth: false

        IconButton { objectName: "infoBtn"; icon: "help"; bare: true }
    }

    ToggleGroup {
        Tab { objectName: "friendToggle"; key: "FRIEND.TAB_FRIEND"; icon: "icon/people" }
        Tab { objectName: "recommendToggle"; key: "FRIEND.TAB_RECOMMEND"; icon: "search" }
        Tab { objectName: "sendReqToggle"; key: "FRIEND.TAB_SENT" }
        Tab {
            objectName: "receivedReqToggle"
            key: "FRIEND.TAB_RECEIVED"
            RedDot { objectName: "redDotObj" }
        }
    }
    Group {
        Layout.fillHeight: true
        Layout.fillWidth: true

        VBox {
            objectName: "friendObj"
            anchors.fill: parent

            HBox {
                Label { objectName: "friendCountText"; align: Qt.AlignLeft }
                Label { objectName: "sendRewardCountText"; align: Qt.AlignLeft }
                Currency { objectName: "friendPointText"; implicitWidth: 170 }
            }
            HBox {
                Icon { name: "clock"; size: 32 }
                Caption { objectName: "refreshTimeText"; align: Qt.AlignLeft }
                IconButton { objectName: "sortBtn"; icon: "sort"; color: Theme.dusk }
                Label { objectName: "sortText"; hug: true }
                Caption { key: "FRIEND.ASCENDING"; hug: true }
                Switch { objectName: "sortToggle" }
            }
            List { objectName: "friendScroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotFriend {} }
            HBox {
                Caption { key: "FRIEND.EDIT"; hug: true }
                Switch { objectName: "friendEditModeToggle" }
                Button { objectName: "sendGiftAllBtn"; key: "FRIEND.SEND_GIFT_ALL"; icon: "gift"; primary: true }
            }
        }
        VBox {
            objectName: "recommendObj"
            anchors.fill: parent

            HBox {
                Input { objectName: "searchInput"; Layout.fillWidth: true }
                IconButton { objectName: "searchBtn"; icon: "search" }
                IconButton { objectName: "resetRecommendBtn"; icon: "refresh"; color: Theme.dusk }
            }
            Label { objectName: "sendReqText"; align: Qt.AlignLeft }
            List { objectName: "recommendScroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotFriend { list: 2 } }
        }
        VBox {
            objectName: "sendReqObj"
            anchors.fill: parent

            Label { objectName: "sendRequestCountText"; align: Qt.AlignLeft }
            List { objectName: "sendReqScroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotFriend { list: 3 } }
        }
        VBox {
            objectName: "receivedReqObj"
            anchors.fill: parent

            Label { objectName: "receivedRequestCountText"; align: Qt.AlignLeft }
            List { objectName: "receivedReqScroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotFriend { list: 4 } }
            Button { objectName: "rejectReceivedRequestAllBtn"; key: "FRIEND.REJECT_ALL"; color: Theme.dusk }
        }
        Body { objectName: "emptyObj"; key: "FRIEND.EMPTY"; anchors.centerIn: parent; width: parent.width }
    }
}
