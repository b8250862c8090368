import QtQuick 2.15
import QtQuick.Controls 2.15
import Velk 1.0

// The camera path: record the camera's moves, play them back, pause, stop,
// clear them, and save them to a file the user names.
FittedMenu {
    id: path_menu
    property Zelvora viewer

    signal commandChosen(int theCmdId)
    signal saveChosen()

    title: qsTr("Camera path")

    MenuItem {
        objectName: "pathRecord"
        text: qsTr("Record")
        onTriggered: path_menu.commandChosen(Zelvora.CmdId_CmdSetAnimationState_Record)
    }
    MenuItem {
        objectName: "pathPlay"
        text: qsTr("Play")
        onTriggered: path_menu.commandChosen(Zelvora.CmdId_CmdSetAnimationState_Play)
    }
    MenuItem {
        objectName: "pathPause"
        text: qsTr("Pause")
        onTriggered: path_menu.commandChosen(Zelvora.CmdId_CmdSetAnimationState_Pause)
    }
    MenuItem {
        objectName: "pathStop"
        text: qsTr("Stop")
        onTriggered: path_menu.commandChosen(Zelvora.CmdId_CmdSetAnimationState_Stop)
    }
    MenuItem {
        objectName: "pathClear"
        text: qsTr("Clear")
        onTriggered: path_menu.commandChosen(Zelvora.CmdId_CmdSetAnimationState_Clear)
    }
    MenuSeparator {}
    MenuItem {
        objectName: "pathSave"
        text: qsTr("Save...")
        onTriggered: path_menu.saveChosen()
    }
}
