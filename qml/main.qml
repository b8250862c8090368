import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0
import "Paths.js" as Paths

// The main window: menus, tool bar, the 3D view with the model tree and the
// file properties beside it, messages below and the status bar.
ApplicationWindow {
    id: root_window
    objectName: "rootWindow"
    visible: false
    // "<file> - Zelvora" once a file is shown (scripts look for it).
    title: shape_viewer.openedFile.length > 0 ? fileNameOf(shape_viewer.openedFile) + " - " + ZELVORA_PRODUCT
                                              : ZELVORA_PRODUCT + " " + TheVersionOfApp + ZELV_BUILD_MODE
    minimumWidth: 320
    minimumHeight: 240

    // What the left button does in the view.
    property string mainAction: "rotate_orbit"
    property bool isBusy: false
    property int progress: 0
    readonly property int maxRecentFiles: 10
    property var recentFiles: []

    function fileNameOf(thePath) {
        return Paths.fileNameOf(thePath);
    }

    function openFiles(thePaths, theToAdd) {
        if (thePaths.length === 0) {
            return;
        }
        shape_viewer.navigationKeyPressRelease(Qt.Key_Escape);
        shape_viewer.onFileListImport(thePaths, "", theToAdd);
    }

    function rememberFile(thePath) {
        if (thePath.length === 0) {
            return;
        }
        var aList = recentFiles.filter(function (thePrev) { return thePrev !== thePath; });
        aList.unshift(thePath);
        recentFiles = aList.slice(0, maxRecentFiles);
        persistentSettings.setArray(PersistentSettings.Storage_Roaming, recentFiles, "recentFiles");
    }

    function runCommand(theCmdId) {
        shape_viewer.zelRunCommand(theCmdId);
    }

    // The display-mode rows of the display model, found by their group id.
    function displayModeIndexes() {
        var aList = [];
        for (var aRow = 0; aRow < DisplayModel.rowCount(); ++aRow) {
            var aGroup = DisplayModel.index(aRow, 0);
            if (DisplayModel.getId(aGroup) !== "display_mode_id") {
                continue;
            }
            for (var aChild = 0; aChild < DisplayModel.rowCount(aGroup); ++aChild) {
                aList.push(DisplayModel.index(aChild, 0, aGroup));
            }
        }
        return aList;
    }

    function selectDisplayMode(theId) {
        var aModes = displayModeIndexes();
        for (var anIter = 0; anIter < aModes.length; ++anIter) {
            if (DisplayModel.getId(aModes[anIter]) === theId) {
                shape_viewer.UpdateDisplayModes([aModes[anIter]]);
                return true;
            }
        }
        return false;
    }

    function showFileError(thePath, theReason) {
        error_dialog.filePath = thePath;
        error_dialog.reason = theReason;
        error_dialog.open();
    }

    Component.onCompleted: {
        var aRect = rootWindowPlacement.windowed();
        x = aRect.x;
        y = aRect.y;
        width = aRect.width;
        height = aRect.height;
        recentFiles = persistentSettings.getArray(PersistentSettings.Storage_Roaming, "recentFiles");
    }
    onXChanged: rootWindowPlacement.updateLastX(x)
    onYChanged: rootWindowPlacement.updateLastY(y)
    onWidthChanged: rootWindowPlacement.updateLastWidth(width)
    onHeightChanged: rootWindowPlacement.updateLastHeight(height)
    onVisibilityChanged: rootWindowPlacement.updateLastVisibility(visibility)
    onClosing: {
        rootWindowPlacement.updateWindowed();
        persistentSettings.setValue(PersistentSettings.Storage_Local, "windowPosition", rootWindowPlacement.windowed());
        persistentSettings.setValue(PersistentSettings.Storage_Local, "windowVisibility", visibility);
        persistentSettings.sync();
    }

    menuBar: MainMenuBar {
        id: main_menu
        window: root_window
        viewer: shape_viewer
    }

    header: MainToolBar {
        window: root_window
        viewer: shape_viewer
    }

    footer: StatusBar {
        id: status_bar
        viewer: shape_viewer
        isBusy: root_window.isBusy
        progress: root_window.progress
    }

    // Keys reach the view's commands from wherever the focus is in the
    // window, unless the focused control used them.
    SplitView {
        id: main_split
        anchors.fill: parent
        orientation: Qt.Horizontal
        focus: true

        Keys.onPressed: {
            event.accepted = shape_viewer.navigationKeyPressed(event.key, event.modifiers, event.nativeScanCode,
                                                              event.isAutoRepeat);
        }
        Keys.onReleased: {
            event.accepted = shape_viewer.navigationKeyReleased(event.key, event.modifiers, event.nativeScanCode,
                                                               event.isAutoRepeat);
        }

        SplitView {
            id: side_panel
            objectName: "sidePanel"
            orientation: Qt.Vertical
            SplitView.preferredWidth: 260
            SplitView.minimumWidth: 120

            ModelTree {
                id: model_tree
                objectName: "modelTree"
                viewer: shape_viewer
                SplitView.fillHeight: true
            }
            PropertyPanel {
                objectName: "propertyPanel"
                SplitView.preferredHeight: 180
            }
        }

        SplitView {
            orientation: Qt.Vertical
            SplitView.fillWidth: true

            Item {
                id: view_area
                SplitView.fillHeight: true

                Zelvora {
                    id: shape_viewer
                    objectName: "zelvora"
                    anchors.fill: parent
                    focus: true

                    onImportExportProcessStarted: {
                        root_window.isBusy = true;
                        root_window.progress = 0;
                        status_bar.operation = theProcTypeName + " " + root_window.fileNameOf(theFilePath);
                    }
                    onProgressUpdated: root_window.progress = theProgress
                    onImportFinished: {
                        root_window.isBusy = false;
                        status_bar.operation = "";
                    }
                    onExportFinished: {
                        root_window.isBusy = false;
                        status_bar.operation = "";
                    }
                    onOpenedFileChanged: root_window.rememberFile(openedFile)
                    onFileErrorOccurred: root_window.showFileError(theFilePath, theReason)
                    onObjectsSelected: model_tree.showSelection(theList)

                }

                ViewMouseArea {
                    id: view_mouse
                    anchors.fill: parent
                    viewer: shape_viewer
                    mainAction: root_window.mainAction
                }

                DropArea {
                    id: drop_area
                    objectName: "dropArea"
                    anchors.fill: parent
                    keys: ["text/uri-list"]
                    onDropped: {
                        if (!drop.hasUrls) {
                            return;
                        }
                        var aPaths = [];
                        for (var anIter = 0; anIter < drop.urls.length; ++anIter) {
                            aPaths.push(Paths.localPathOf(drop.urls[anIter]));
                        }
                        drop.acceptProposedAction();
                        root_window.openFiles(aPaths, false);
                    }
                }
            }

            MessagePanel {
                objectName: "messagePanel"
                SplitView.preferredHeight: 110
            }
        }
    }

    // The file dialogs load on first use: they bring the platform's own.
    Loader {
        id: dialogs_loader
        active: false
        source: "FileDialogs.qml"
        onLoaded: {
            item.filesChosen.connect(root_window.openFiles);
            item.exportChosen.connect(function (thePath) {
                shape_viewer.OnFileExport(thePath, shape_viewer.FileExtentionType(thePath), false);
            });
        }
    }

    function dialogs() {
        dialogs_loader.active = true;
        return dialogs_loader.item;
    }
    function openFileDialog(theToAdd) {
        dialogs().openFiles(theToAdd);
    }
    function openFolderDialog() {
        dialogs().openFolder();
    }
    function openExportDialog() {
        dialogs().exportFile();
    }

    Dialog {
        id: error_dialog
        objectName: "fileErrorDialog"
        property string filePath: ""
        property string reason: ""
        title: qsTr("Cannot open the file")
        modal: true
        anchors.centerIn: Overlay.overlay
        standardButtons: Dialog.Ok
        width: Math.min(root_window.width - 40, 480)
        Label {
            objectName: "fileErrorText"
            width: parent.width
            wrapMode: Text.Wrap
            text: error_dialog.filePath + "\n\n" + error_dialog.reason
        }
    }

    AboutDialog {
        id: about_dialog
        anchors.centerIn: Overlay.overlay
    }
    function openAbout() {
        about_dialog.open();
    }
}
