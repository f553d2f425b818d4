import kit
import "../guild/lobby"

// Holds the guild lobby's panel over its scene, as the guild's page does, for the tests of the lobby.
Page {
    transparent: true

    PanelGuildLobby { objectName: "lobbyPanel"; Layout.fillWidth: true; Layout.fillHeight: true }
}
