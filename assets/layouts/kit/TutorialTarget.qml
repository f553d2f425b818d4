import QtQuick

// Makes its parent what a step of a tutorial points at.
Item {
    required property int tutorial
    required property int step
    // For a button that acts on the press and repeats while held: the pointer's own press and release are the
    // button's, so that a hold on the pointer holds the button, and the tap that ends it clicks nothing more.
    property bool isHeld: false

    function down() {
        if (isHeld)
            Host.notify(parent, "press")
    }
    function up() {
        if (isHeld)
            Host.notify(parent, "release")
    }
    // Does what a tap on the parent does; a toggle is only ever switched on.
    function press() {
        if (isHeld)
            return
        if (parent.isOn !== undefined)
            parent.setOn(true, true)
        else
            Host.notify(parent, "click")
    }

    objectName: "tutorial_" + tutorial + "_" + step
    anchors.fill: parent
}
