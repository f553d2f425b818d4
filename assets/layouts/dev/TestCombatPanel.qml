import kit

Sheet {
    ToggleGroup {
        objectName: "tabs"

        Tab { objectName: "battlesTab"; text: "Battles" }
        Tab { objectName: "rulesTab"; text: "Rules" }
        Tab { objectName: "unitsTab"; text: "Units" }
        Tab { objectName: "looksTab"; text: "Looks" }
        Tab { objectName: "screensTab"; text: "Screens" }
    }
    Looks {
        objectName: "pages"
        Layout.fillHeight: true

        Scroll { objectName: "battles"; columns: 3; Layout.fillHeight: true }
        Scroll { objectName: "rules"; columns: 2; Layout.fillHeight: true }
        HBox {
            Scroll { objectName: "units"; Layout.fillHeight: true; Layout.maximumWidth: 260 }
            Scroll {
                Layout.fillHeight: true

                Caption { objectName: "unitText"; align: Qt.AlignLeft }
            }
        }
        HBox {
            Scroll { objectName: "looks"; Layout.fillHeight: true; Layout.maximumWidth: 260 }
            VBox {
                Figure { objectName: "preview"; fit: false; clip: true; Layout.fillWidth: true; Layout.fillHeight: true }
                Slider { objectName: "poseSlider"; Layout.fillWidth: true }
            }
        }
        Scroll { objectName: "screens"; columns: 3; Layout.fillHeight: true }
    }
}
