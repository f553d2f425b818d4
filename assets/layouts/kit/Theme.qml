pragma Singleton
import QtQuick
import Velkor

// Every colour, size and spacing of the interface.
QtObject {
    // The night sky, from its depths up, and the line around everything.
    readonly property color outline: "#1b1530"
    readonly property color abyss: "#101a38"
    readonly property color night: "#182a56"
    readonly property color dusk: "#27437e"
    readonly property color sky: "#3f8fe0"
    readonly property color dim: "#b8080c1e"

    readonly property color brass: "#d9a441"
    readonly property color parchment: "#f8ecd0"
    readonly property color tan: "#ecd7a8"
    readonly property color leather: "#b98f58"

    // Texts. The bright ones darken by themselves on parchment.
    readonly property color cream: "#fff6df"
    readonly property color mist: "#aebfe4"
    readonly property color ink: "#4a3220"
    readonly property color faintInk: "#82664a"
    readonly property color gold: "#ffd45c"
    readonly property color good: "#8be36e"
    readonly property color bad: "#ff7466"
    readonly property color magic: "#7fdcff"

    // Faces of buttons, bars and badges.
    readonly property color amber: "#f5a928"
    readonly property color green: "#55b548"
    readonly property color red: "#e2514a"
    readonly property color violet: "#9563dd"
    readonly property color slate: "#7c859c"

    // From common to mythic; and fire, water, earth and wind.
    readonly property var grades: ["#8794ad", "#5cb85a", "#4596e8", "#a266e6", "#f5a928", "#ee5a5a", "#3fd0c8"]
    readonly property var elements: ["#ee6a45", "#4596e8", "#b58a48", "#5cc48a"]

    readonly property string font: "Quicksand"
    readonly property int titleSize: 36
    readonly property int headingSize: 28
    readonly property int bodySize: 24
    readonly property int smallSize: 20
    // A text that would not fit its place at its size shrinks, as far as this.
    readonly property int leastSize: 16

    readonly property int tight: 6
    readonly property int gap: 12
    readonly property int margin: 24
    readonly property int radius: 18
    readonly property int line: 3
    readonly property int tapSize: 64
    readonly property int buttonHeight: 80
    readonly property int slotSize: 112

    // The main screen: the bottom menu, and the tab's sheet that stands on it.
    readonly property int menuHeight: 120
    readonly property int sheetHeight: 480

    readonly property int quick: 140
    readonly property int slow: 320

    // The text of a locale key. A binding that calls this follows a change of the texts.
    function text(key) {
        return key && Host.textRevision >= 0 ? Host.text(key) : ""
    }

    // Whether an item stands on parchment rather than on the sky.
    function onPaper(item) {
        return Host.inherited(item, "surface") === "paper"
    }

    // A bare name is a sprite of the atlas "ui".
    function sprite(name) {
        return name && !name.includes("/") ? "ui/" + name : name
    }
}
