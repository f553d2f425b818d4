import kit
import "../reward"

// The magicite of a landing. A tap anywhere but on the reward goes on to what the return brought.
Modal {
    Trim {
        anchors.verticalCenter: parent.verticalCenter
        height: box.implicitHeight + 72

        VBox {
            id: box
            anchors { fill: parent; margins: 36 }
            spacing: Theme.margin

            Title { key: "RETURN.RESULT_TITLE"; color: Theme.gold }
            Showcase {
                implicitHeight: 260
                SlotResultRewardAnim { objectName: "magiciteSlot"; size: 150; anchors.centerIn: parent }
            }
            Caption { key: "RETURN.TAP_TO_GO_ON" }
        }
    }
}
