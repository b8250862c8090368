import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import Velk 1.0

// File, View, Tools and Help menus; shortcuts are the item's hot keys. A mnemonic
// is a shortcut of the whole window (Alt and its letter) while its menu or
// menu bar shows: none may take a key of the item's command table (Alt+H,
// Alt+I, Alt+A), or the menu would open instead of the command running.
MenuBar {
    id: menu_bar
    property var window
    property Zelvora viewer

    signal optionsRequested()
    signal changeLogRequested()

    // The display model's role of the translated names ("name").
    readonly property int displayNameRole: Qt.UserRole + 1

    // A menu text with the command's hot key after it, when it has one.
    function withKey(theText, theCmdId) {
        var aKey = viewer !== null ? viewer.zelHotKey(theCmdId) : "";
        return aKey.length > 0 ? theText + "  (" + aKey + ")" : theText;
    }

    Menu {
        objectName: "fileMenu"
        title: qsTr("&File")
        Action {
            objectName: "actionOpen"
            text: qsTr("&Open...")
            shortcut: StandardKey.Open
            onTriggered: menu_bar.window.openFileDialog(false)
        }
        Action {
            objectName: "actionAdd"
            text: qsTr("A&dd to the model...")
            enabled: menu_bar.viewer.openedFile.length > 0
            onTriggered: menu_bar.window.openFileDialog(true)
        }
        Action {
            objectName: "actionOpenFolder"
            text: qsTr("Open &folder...")
            onTriggered: menu_bar.window.openFolderDialog()
        }
        // as wide as its longest name, so that no name is cut
        FittedMenu {
            id: recent_menu
            objectName: "recentFilesMenu"
            title: qsTr("&Recent files")
            enabled: menu_bar.window.recentFiles.length > 0
            Instantiator {
                model: menu_bar.window.recentFiles
                // "&" in a name is doubled, so that it shows as it is and makes no mnemonic
                delegate: MenuItem {
                    objectName: "recentFile_" + index
                    readonly property string shownText: (index + 1) + "  " + menu_bar.window.fileNameOf(modelData)
                    text: shownText.replace(/&/g, "&&")
                    onTriggered: menu_bar.window.openFiles([modelData], false)
                }
                onObjectAdded: recent_menu.insertItem(index, object)
                onObjectRemoved: recent_menu.removeItem(object)
            }
        }
        MenuSeparator {}
        Action {
            objectName: "actionExport"
            text: qsTr("&Export...")
            enabled: menu_bar.viewer.openedFile.length > 0
            onTriggered: menu_bar.window.openExportDialog()
        }
        Action {
            objectName: "actionScreenshot"
            text: qsTr("Save screenshot...")
            onTriggered: menu_bar.window.openScreenshotDialog()
        }
        Action {
            objectName: "actionSaveLog"
            text: qsTr("Save log...")
            onTriggered: menu_bar.window.openLogDialog()
        }
        MenuSeparator {}
        Action {
            objectName: "actionQuit"
            text: qsTr("&Quit")
            shortcut: StandardKey.Quit
            onTriggered: menu_bar.window.close()
        }
    }

    Menu {
        id: view_menu
        objectName: "viewMenu"
        title: qsTr("&View")
        Menu {
            id: display_menu
            objectName: "displayModeMenu"
            title: qsTr("&Display mode")
            Instantiator {
                id: display_modes
                model: menu_bar.window.displayModeIndexes()
                delegate: MenuItem {
                    readonly property string displayId: DisplayModel.getId(modelData)
                    objectName: "displayMode_" + displayId
                    text: DisplayModel.data(modelData, menu_bar.displayNameRole)
                    checkable: true
                    checked: menu_bar.window.isDisplayItemChosen(displayId)
                    onTriggered: {
                        menu_bar.window.chooseDisplayItems([modelData]);
                        // a click toggles the mark; the choice in force sets it again
                        checked = Qt.binding(function () {
                            return menu_bar.window.isDisplayItemChosen(displayId);
                        });
                    }
                }
                onObjectAdded: display_menu.insertItem(index, object)
                onObjectRemoved: display_menu.removeItem(object)
            }
        }
        MenuItem {
            text: menu_bar.withKey(qsTr("Wireframe / shaded"), Zelvora.CmdId_CmdDisplayMode_Wireframe)
            onTriggered: menu_bar.window.runCommand(Zelvora.CmdId_CmdDisplayMode_Wireframe)
        }
        MenuSeparator {}
        MenuItem {
            objectName: "menuModelTree"
            text: qsTr("Model &tree")
            checkable: true
            checked: menu_bar.window.isSidePanelShown
            onToggled: menu_bar.window.isSidePanelShown = checked
        }
        MenuItem {
            objectName: "menuFilePanel"
            text: qsTr("File &panel")
            checkable: true
            checked: menu_bar.window.isFilePanelShown
            onToggled: menu_bar.window.isFilePanelShown = checked
        }
        MenuItem {
            objectName: "menuMessages"
            text: qsTr("&Messages")
            checkable: true
            checked: menu_bar.window.isMessagePanelShown
            onToggled: menu_bar.window.isMessagePanelShown = checked
        }
        MenuItem {
            objectName: "menuClippingBar"
            text: qsTr("Clipping bar")
            checkable: true
            checked: menu_bar.window.isClippingBarShown
            onToggled: menu_bar.window.isClippingBarShown = checked
        }
        MenuItem {
            objectName: "menuPmiBar"
            text: qsTr("PMI bar")
            checkable: true
            checked: menu_bar.window.isPmiBarShown
            onToggled: menu_bar.window.isPmiBarShown = checked
        }
        MenuItem {
            objectName: "menuOverflowBar"
            text: qsTr("View settings bar")
            checkable: true
            checked: menu_bar.window.isOverflowBarShown
            onToggled: menu_bar.window.isOverflowBarShown = checked
        }
        MenuItem {
            objectName: "menuViewerStats"
            text: qsTr("Viewer statistics")
            onTriggered: menu_bar.viewer.requestViewerStats()
        }
        CameraPathMenu {
            objectName: "cameraPathMenu"
            viewer: menu_bar.viewer
            onCommandChosen: menu_bar.window.runCommand(theCmdId)
            onSaveChosen: menu_bar.window.openCameraPathDialog()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "menuFitAll"
            text: menu_bar.withKey(qsTr("&Fit all"), Zelvora.CmdId_CmdViewCameraAction_FitAll)
            onTriggered: menu_bar.window.runCommand(Zelvora.CmdId_CmdViewCameraAction_FitAll)
        }
        OrientationMenu {
            viewer: menu_bar.viewer
            onOrientationChosen: menu_bar.window.runCommand(theCmdId)
        }
        Menu {
            title: qsTr("&Navigation")
            MenuItem {
                text: qsTr("Orbit")
                onTriggered: menu_bar.window.setNavigateMode(Zelvora.UiNavigateMode_Orbit)
            }
            MenuItem {
                text: qsTr("First-person flight")
                onTriggered: menu_bar.window.setNavigateMode(Zelvora.UiNavigateMode_FirstPersonFlight)
            }
            MenuItem {
                text: qsTr("First-person walk")
                onTriggered: menu_bar.window.setNavigateMode(Zelvora.UiNavigateMode_FirstPersonWalk)
            }
            MenuSeparator {}
            MenuItem {
                text: menu_bar.withKey(qsTr("Orthographic / perspective"), Zelvora.CmdId_CmdNavModeAction_Ortho)
                onTriggered: menu_bar.window.runCommand(Zelvora.CmdId_CmdNavModeAction_Ortho)
            }
        }
        MenuSeparator {}
        MenuItem {
            text: menu_bar.withKey(qsTr("Show or hide the selection"), Zelvora.CmdId_CmdShowHide_ShowOrHide)
            onTriggered: menu_bar.window.runCommand(Zelvora.CmdId_CmdShowHide_ShowOrHide)
        }
        MenuItem {
            text: menu_bar.withKey(qsTr("Show only the selection"), Zelvora.CmdId_CmdShowHide_ShowOnly)
            onTriggered: menu_bar.window.runCommand(Zelvora.CmdId_CmdShowHide_ShowOnly)
        }
        MenuItem {
            text: menu_bar.withKey(qsTr("Show all"), Zelvora.CmdId_CmdShowHide_ShowErased)
            onTriggered: menu_bar.window.runCommand(Zelvora.CmdId_CmdShowHide_ShowErased)
        }
    }

    // the tools first, then the options
    ToolsMenu {
        objectName: "toolsMenu"
        title: qsTr("&Tools")
        activeAction: menu_bar.viewer.activeAction
        onActionChosen: menu_bar.window.chooseTool(theAction)
        MenuSeparator {}
        MenuItem {
            objectName: "menuOptions"
            text: qsTr("&Options...")
            onTriggered: menu_bar.optionsRequested()
        }
    }

    Menu {
        objectName: "helpMenu"
        title: qsTr("Hel&p")
        MenuItem {
            objectName: "menuWhatsNew"
            text: qsTr("&What's new")
            onTriggered: menu_bar.changeLogRequested()
        }
        MenuItem {
            text: qsTr("A&bout Zelvora")
            onTriggered: menu_bar.window.openAbout()
        }
    }
}
