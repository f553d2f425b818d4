import kit

// Shows the one child whose number is `look`.
VBox {
    property int look: 0
    readonly property int lookCount: children.length

    function apply() {
        for (let i = 0; i < children.length; ++i)
            children[i].visible = i === look
    }

    onLookChanged: apply()
    Component.onCompleted: apply()
}
