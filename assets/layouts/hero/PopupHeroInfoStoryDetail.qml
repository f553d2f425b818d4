import kit

// Look 1 leaves only the picture.
Item {
    id: popup

    property int look: 0

    anchors.fill: parent

    Blocker {}
    Icon {
        id: backdrop

        // The element.
        property int look: 0

        objectName: "backdrop"
        anchors.fill: parent
        name: "sky"
        fit: Picture.Cover

        Icon { name: "rays"; color: Qt.lighter(Theme.elements[backdrop.look] ?? Theme.violet, 1.4); anchors.centerIn: illust; size: 720 }
        Figure { id: illust; objectName: "illustParent"; x: 60; y: popup.look ? 300 : 130; width: 600; height: 530; fit: false; zoom: 3.6 }
        // While the illustration loads.
        Icon { objectName: "loadingObj"; name: "icon/hourglass"; size: 64; anchors.centerIn: illust; visible: false }
    }
    Tappable { objectName: "uiOnBtn"; anchors.fill: parent; visible: popup.look === 1 }
    Page {
        visible: popup.look === 0
        transparent: true
        titleKey: "KNIGHT.STORY"
        header: IconButton { objectName: "uiOffBtn"; icon: "icon/eye" }

        Spacer {}
        HBox {
            IconButton { objectName: "prevBtn"; icon: "arrow"; mirror: true }
            Spacer {}
            IconButton { objectName: "nextBtn"; icon: "arrow" }
        }
        Parchment {
            implicitHeight: 520

            VBox {
                anchors { fill: parent; leftMargin: Theme.tight; rightMargin: Theme.tight }

                HBox {
                    Icon { name: "base_point/icon_attribute_" + backdrop.look }
                    Heading { objectName: "nameText"; hug: true; size: Theme.titleSize }
                    Label { objectName: "jobText"; align: Qt.AlignLeft; color: Theme.faintInk }
                }
                Caption { objectName: "CVText"; align: Qt.AlignLeft }
                Scroll { objectName: "storyScroll"; Body { objectName: "storyText"; align: Qt.AlignLeft } }
                Card {
                    row: true
                    padding: Theme.gap

                    Figure { objectName: "mainSD"; implicitWidth: 120; implicitHeight: 120; PopIn { objectName: "mainSDTween" } }
                    VBox {
                        spacing: Theme.tight

                        HBox {
                            Heading { objectName: "skinNameText"; align: Qt.AlignLeft }
                            Badge {
                                // The skin's grade less one, coloured as the skin's card in the strip below.
                                property int look: 0

                                objectName: "skinGradeText"
                                color: Theme.grades[Math.min(look + 1, Theme.grades.length - 1)]
                            }
                        }
                        Caption { objectName: "statText"; align: Qt.AlignLeft }
                    }
                }
                HBox {
                    List {
                        objectName: "skinScroll"
                        horizontal: true
                        implicitHeight: 104
                        slot: ItemSlot {
                            // The skin's grade less one.
                            property int look: 0

                            size: 104
                            portrait: true
                            grade: look + 1

                            Icon { objectName: "mountObj"; name: "check"; anchors { right: parent.right; bottom: parent.bottom } }
                            Veil { objectName: "ownObj"; anchors.margins: 7; radius: 12 }
                        }
                    }
                    Button { objectName: "skinEquipBtn"; key: "KNIGHT.SKIN_WEAR"; primary: true }
                }
            }
        }
    }
}
