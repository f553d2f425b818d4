import QtQuick

// Makes its parent what a step of a tutorial points at.
Item {
    required property int tutorial
    required property int step

    // Does what a tap on the parent does; a toggle is only ever switched on.
    function press() {
        if (parent.isOn !== undefined)
            parent.setOn(true, true)
        else
            Host.notify(parent, "click")
    }

    objectName: "tutorial_" + tutorial + "_" + step
    anchors.fill: parent
}
