import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import Velk 1.0

// The context menu of the view and of the tree rows: visibility, editing,
// display mode and camera. What it shows acting on, it acts on through the
// selection; it only reports what was chosen, the window runs it.
FittedMenu {
    id: context_menu
    property Zelvora viewer
    // whether tree rows are selected (the selection-bound entries)
    property bool hasSelection: false
    // whether exactly one row is selected
    property bool canRename: false
    // the display model's display-mode rows
    property var displayModes: []
    // whether the perspective option can be set, and its value
    property bool canSetPerspective: false
    property bool isPerspective: false

    signal commandChosen(int theCmdId)
    signal renameChosen()
    signal displayModeChosen(var theIndex)
    signal perspectiveChosen(bool theIsPerspective)

    // A menu text with the command's hot key after it, when it has one.
    function withKey(theText, theCmdId) {
        var aKey = viewer !== null ? viewer.zelHotKey(theCmdId) : "";
        return aKey.length > 0 ? theText + "  (" + aKey + ")" : theText;
    }

    onAboutToShow: perspective_item.checked = isPerspective

    MenuItem {
        objectName: "menuHide"
        text: context_menu.withKey(qsTr("Hide"), Zelvora.CmdId_CmdShowHide_Hide)
        enabled: context_menu.hasSelection
        onTriggered: context_menu.commandChosen(Zelvora.CmdId_CmdShowHide_Hide)
    }
    MenuItem {
        objectName: "menuShow"
        text: context_menu.withKey(qsTr("Show"), Zelvora.CmdId_CmdShowHide_Show)
        enabled: context_menu.hasSelection
        onTriggered: context_menu.commandChosen(Zelvora.CmdId_CmdShowHide_Show)
    }
    MenuItem {
        objectName: "menuShowOnly"
        text: context_menu.withKey(qsTr("Show only"), Zelvora.CmdId_CmdShowHide_ShowOnly)
        enabled: context_menu.hasSelection
        onTriggered: context_menu.commandChosen(Zelvora.CmdId_CmdShowHide_ShowOnly)
    }
    MenuItem {
        objectName: "menuShowAll"
        text: context_menu.withKey(qsTr("Show all"), Zelvora.CmdId_CmdShowHide_ShowErased)
        onTriggered: context_menu.commandChosen(Zelvora.CmdId_CmdShowHide_ShowErased)
    }
    MenuSeparator {}
    MenuItem {
        objectName: "menuRename"
        text: qsTr("Rename...")
        enabled: context_menu.canRename
        onTriggered: context_menu.renameChosen()
    }
    MenuItem {
        objectName: "menuCopy"
        text: context_menu.withKey(qsTr("Copy"), Zelvora.CmdId_CmdCopy)
        enabled: context_menu.hasSelection
        onTriggered: context_menu.commandChosen(Zelvora.CmdId_CmdCopy)
    }
    MenuItem {
        objectName: "menuDelete"
        text: context_menu.withKey(qsTr("Delete"), Zelvora.CmdId_CmdDelete)
        enabled: context_menu.hasSelection
        onTriggered: context_menu.commandChosen(Zelvora.CmdId_CmdDelete)
    }
    MenuSeparator {}
    FittedMenu {
        id: display_menu
        objectName: "menuDisplayMode"
        title: qsTr("Display mode")
        Instantiator {
            model: context_menu.displayModes
            delegate: MenuItem {
                text: DisplayModel.data(modelData, Qt.DisplayRole)
                onTriggered: context_menu.displayModeChosen(modelData)
            }
            onObjectAdded: display_menu.insertItem(index, object)
            onObjectRemoved: display_menu.removeItem(object)
        }
    }
    MenuItem {
        objectName: "menuFitAll"
        text: context_menu.withKey(qsTr("Fit all"), Zelvora.CmdId_CmdViewCameraAction_FitAll)
        onTriggered: context_menu.commandChosen(Zelvora.CmdId_CmdViewCameraAction_FitAll)
    }
    OrientationMenu {
        objectName: "menuOrientation"
        viewer: context_menu.viewer
        onOrientationChosen: context_menu.commandChosen(theCmdId)
    }
    MenuItem {
        id: perspective_item
        objectName: "menuPerspective"
        text: qsTr("Perspective")
        checkable: true
        enabled: context_menu.canSetPerspective
        onToggled: context_menu.perspectiveChosen(checked)
    }
}
