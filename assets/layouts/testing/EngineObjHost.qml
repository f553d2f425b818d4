import kit
import "../engine"

// Holds the engine room's engine, which no screen shows yet, for its tests.
Page {
    UIEngineObj { objectName: "engineObj" }
    Spacer {}
}
