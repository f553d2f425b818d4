import kit

// The help topics: a searchable list, and one topic with its banner and related topics.
Dialog {
    titleKey: "HELP.POPUP_TITLE"
    frameHeight: 1060

    VBox {
        objectName: "listView"
        Layout.fillHeight: true

        HBox {
            Input { objectName: "searchInput"; placeholderKey: "HELP.SEARCH_HINT"; Layout.fillWidth: true }
            IconButton { objectName: "searchBtn"; icon: "search"; size: 64 }
        }
        List {
            objectName: "scroll"
            Layout.fillHeight: true
            emptyKey: "HELP.NOTHING_FOUND"
            slot: CardButton {
                objectName: "thisBtn"
                row: true
                Icon { name: "help"; size: 40 }
                Label { objectName: "text"; align: Qt.AlignLeft }
            }
        }
    }
    VBox {
        objectName: "explainView"
        Layout.fillHeight: true

        HBox {
            IconButton { objectName: "leftBtn"; icon: "arrow"; mirror: true; size: 64 }
            Heading { objectName: "helpTitleText" }
            IconButton { objectName: "rightBtn"; icon: "arrow"; size: 64 }
        }
        Group {
            implicitHeight: 240
            Icon { objectName: "bannerImage"; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius }
        }
        Scroll {
            Layout.fillHeight: true
            Body { objectName: "descText"; width: parent.width; align: Qt.AlignLeft }
        }
        Section { key: "HELP.RELATED" }
        HBox {
            objectName: "linkList"
            SmallButton { objectName: "link0"; color: Theme.dusk }
            SmallButton { objectName: "link1"; color: Theme.dusk }
            SmallButton { objectName: "link2"; color: Theme.dusk }
        }
    }
}
