import kit

Sheet {
    ToggleGroup {
        objectName: "tabs"

        Tab { objectName: "battlesTab"; text: "Battles" }
        Tab { objectName: "rulesTab"; text: "Rules" }
        Tab { objectName: "unitsTab"; text: "Units" }
        Tab { objectName: "looksTab"; text: "Looks" }
        Tab { objectName: "screensTab"; text: "Screens" }
        Tab { objectName: "listsTab"; text: "Lists" }
    }
    Looks {
        objectName: "pages"
        Layout.fillHeight: true

        Scroll { objectName: "battles"; columns: 2; Layout.fillHeight: true }
        Scroll { objectName: "rules"; columns: 2; Layout.fillHeight: true }
        HBox {
            Layout.fillHeight: true

            Scroll { objectName: "units"; Layout.fillHeight: true; Layout.minimumWidth: 260; Layout.maximumWidth: 260 }
            Scroll {
                Layout.fillHeight: true

                Caption { objectName: "unitText"; align: Qt.AlignLeft }
            }
        }
        HBox {
            Layout.fillHeight: true

            Scroll { objectName: "looks"; Layout.fillHeight: true; Layout.minimumWidth: 260; Layout.maximumWidth: 260 }
            VBox {
                Figure { objectName: "preview"; fit: false; clip: true; ground: 0.9; implicitHeight: 280; Layout.fillWidth: true }
                Slider { objectName: "poseSlider"; Layout.fillWidth: true }
            }
        }
        Scroll { objectName: "screens"; columns: 3; Layout.fillHeight: true }
        TestExtension { objectName: "lists" }
    }
}
