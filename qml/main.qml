import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0
import "Paths.js" as Paths

// The main window: the 3D view over all of it, with the menus, the tool bar,
// the model tree and the file properties, the messages and the status bar
// floating over it.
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
    // The recent files' paths, newest first (the File menu lists them).
    readonly property var recentFiles: file_lists.recentPaths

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
        file_lists.addRecent(thePath);
    }

    FileLists {
        id: file_lists
        // the format model's stored states, before it first builds its tree
        Component.onCompleted: loadFilters()
    }

    function runCommand(theCmdId) {
        shape_viewer.zelRunCommand(theCmdId);
    }

    // The visualization options page, when the program published it.
    function visOptions() {
        return typeof visOptionsModel !== "undefined" ? visOptionsModel : null;
    }

    // The context menu at a point of theItem, over the current selection. It
    // hangs from the window, not from theItem: a tree row may go while it is open.
    function openContextMenu(theItem, theX, theY) {
        var anOptions = visOptions();
        context_menu.displayModes = displayModeIndexes();
        context_menu.canSetPerspective = anOptions !== null;
        context_menu.isPerspective = anOptions !== null && anOptions.getOptionValue("isPerspective") === true;
        var aPoint = theItem.mapToItem(root_window.contentItem, theX, theY);
        context_menu.popup(root_window.contentItem, aPoint.x, aPoint.y);
    }

    function setPerspective(theIsPerspective) {
        setVisOption("isPerspective", theIsPerspective);
    }

    // A row of an option page, stored and applied by the page; nothing when
    // the page is not published or already holds the value.
    function setOptionRow(thePage, theOptionId, theValue) {
        if (thePage !== null && thePage.getOptionValue(theOptionId) !== theValue) {
            thePage.setOptionValue(theOptionId, theValue);
        }
    }
    function setVisOption(theOptionId, theValue) {
        setOptionRow(visOptions(), theOptionId, theValue);
    }
    // Bumped on every change of a visualization row, so that bindings read the rows again.
    property int visRevision: 0
    function visOptionValue(theOptionId, theDefault) {
        var anOptions = visOptions();
        return visRevision >= 0 && anOptions !== null ? anOptions.getOptionValue(theOptionId) : theDefault;
    }
    Connections {
        target: root_window.visOptions()
        ignoreUnknownSignals: true
        function onOptionChanged(theOptionId, theValue) { ++root_window.visRevision; }
    }

    // The navigation mode (Zelvora.UiNavigateMode_*), kept in its option row too, so that
    // the row, the overflow bar and the view agree (the item ignores the mode it has).
    property int navigateMode: Zelvora.UiNavigateMode_Orbit
    function setNavigateMode(theMode) {
        navigateMode = theMode;
        setVisOption("navigateMode", theMode);
        shape_viewer.setNavigationMode(theMode);
    }
    onVisRevisionChanged: {
        var aMode = visOptionValue("navigateMode", navigateMode);
        if (typeof aMode === "number" && aMode >= 0 && aMode <= 2) {
            navigateMode = aMode;
        }
    }

    // The bars over the right edge of the view and the clipping they drive.
    property bool isClippingBarShown: false
    property bool isPmiBarShown: false
    property bool isOverflowBarShown: false

    function chooseClipMode(theMode, theDirection) {
        var aPosition = shape_viewer.SetClipPlaneNormal(theMode, theDirection);
        clipping_bar.mode = theMode;
        clipping_bar.direction = theDirection;
        clipping_bar.position = Math.round(aPosition * 100);
    }

    function chooseTool(theAction) {
        shape_viewer.activeAction = theAction;
    }

    // Rename chosen in the context menu: the tree edits the row once the
    // menu has closed and given the focus back.
    property bool isRenameAsked: false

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

    // The display items chosen last, by their ids: the item is asked to
    // apply a choice only when it changes.
    property string chosenDisplayItems: ""

    function chooseDisplayItems(theIndexes) {
        var anIds = theIndexes.map(function (theIndex) { return DisplayModel.getId(theIndex); }).join(" ");
        if (anIds === chosenDisplayItems) {
            return;
        }
        chosenDisplayItems = anIds;
        shape_viewer.UpdateDisplayModes(theIndexes);
    }

    // Whether the display item of theId is among those chosen last.
    function isDisplayItemChosen(theId) {
        return chosenDisplayItems.split(" ").indexOf(theId) >= 0;
    }

    function selectDisplayMode(theId) {
        var aModes = displayModeIndexes();
        for (var anIter = 0; anIter < aModes.length; ++anIter) {
            if (DisplayModel.getId(aModes[anIter]) === theId) {
                chooseDisplayItems([aModes[anIter]]);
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

    function showPartialRead(thePath, theMessages) {
        partial_dialog.filePath = thePath;
        partial_dialog.reason = theMessages;
        partial_dialog.open();
    }

    Component.onCompleted: {
        updateBarShifts();
        var aRect = rootWindowPlacement.windowed();
        x = aRect.x;
        y = aRect.y;
        width = aRect.width;
        height = aRect.height;
        file_lists.load();
        // the message panel shows as it was left; the model tree shows on every start
        if (generalOptions !== null) {
            isMessagePanelShown = generalOptions.getOptionValue("toShowMsgPanel") === true;
        }
        setOptionRow(generalOptions, "toShowAssemblyTree", isSidePanelShown);
        setOptionRow(generalOptions, "toShowMsgPanel", isMessagePanelShown);
        // the first start of a new version opens on its change log
        if (typeof versionHistory !== "undefined" && versionHistory !== null && versionHistory.isApplicationUpdated) {
            change_log_dialog.openAfterUpdate();
        }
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

    // The view is the whole window: its camera fits and centres models in
    // the window, so the bars and panels float over it, see-through, and
    // leave its middle free; the side panel's width moves the view cube.
    property bool isSidePanelShown: true
    property bool isMessagePanelShown: false
    property bool isFilePanelShown: false

    // The panels and their switches among the general options are one: the
    // command table's toggles (Ctrl+T, M ...) flip the switches, the menus and
    // buttons the panels. The options are published only beside a full start.
    readonly property var generalOptions: typeof mainOptionsModel !== "undefined" ? mainOptionsModel : null
    readonly property var panelSwitches: ({ "toShowAssemblyTree": "isSidePanelShown",
                                            "toShowMsgPanel": "isMessagePanelShown" })

    onIsSidePanelShownChanged: setOptionRow(generalOptions, "toShowAssemblyTree", isSidePanelShown)
    onIsMessagePanelShownChanged: setOptionRow(generalOptions, "toShowMsgPanel", isMessagePanelShown)

    Connections {
        target: root_window.generalOptions
        ignoreUnknownSignals: true
        function onOptionChanged(theOptionId, theValue) {
            var aPanel = root_window.panelSwitches[theOptionId];
            if (aPanel !== undefined && root_window[aPanel] !== theValue) {
                root_window[aPanel] = theValue;
            }
        }
    }
    readonly property color barColor: Qt.rgba(0.94, 0.94, 0.94, 0.6)
    readonly property color panelColor: Qt.rgba(0.97, 0.97, 0.97, 0.62)

    function updateBarShifts() {
        shape_viewer.setBarShift(Zelvora.ToolBarSlot_LeftMajor, (side_panel.visible ? side_panel.width : 0)
                                                               + (file_panel.visible ? file_panel.width : 0));
        shape_viewer.setBarShift(Zelvora.ToolBarSlot_RightAuxiliary, clipping_bar.visible ? clipping_bar.width : 0);
        var aColumn = right_column.visible ? right_column.width : 0;
        shape_viewer.setBarShift(Zelvora.ToolBarSlot_RightAssembly,
                                 aColumn + (panel_host.visible ? panel_host.width : 0));
    }

    // Menus and tools share one row, as thin as the status bar, so that the
    // view between them is the window's middle.
    header: ToolBar {
        id: top_bar
        objectName: "topBar"
        padding: 0
        background: Rectangle {
            color: root_window.barColor
        }
        RowLayout {
            anchors.fill: parent
            spacing: 0
            MainMenuBar {
                id: main_menu
                window: root_window
                viewer: shape_viewer
                background: null
                onOptionsRequested: options_dialog.open()
                onChangeLogRequested: change_log_dialog.openLog()
            }
            ToolSeparator {}
            MainToolBar {
                window: root_window
                viewer: shape_viewer
                background: null
                clip: true
                Layout.fillWidth: true
            }
        }
    }

    footer: StatusBar {
        id: status_bar
        viewer: shape_viewer
        window: root_window
        isBusy: root_window.isBusy
        progress: root_window.progress
        background: Rectangle {
            color: root_window.barColor
        }
    }

    Zelvora {
        id: shape_viewer
        objectName: "zelvora"
        // The view is drawn over the whole window, under the controls: the
        // item covers the window too, so that its points are the view's pixels.
        parent: root_window.contentItem.parent
        x: 0
        y: 0
        width: root_window.width
        height: root_window.height
        z: -1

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
        onFileReadInPart: root_window.showPartialRead(theFilePath, theMessages)
        onObjectsSelected: model_tree.showSelection(theList)
        // a right click in the view; the item picks an unselected part under it alone
        onPopupMenuRequested: root_window.openContextMenu(view_mouse, view_mouse.mouseX, view_mouse.mouseY)
        // the display items the item's commands chose (Ctrl+W, a new model)
        onDisplayModesChanged: root_window.chooseDisplayItems(theDisplayModes)
        onViewerStatsReported: {
            stats_dialog.report = theReport;
            stats_dialog.open();
        }
    }

    // The part of the view between the bars. Keys reach the view's commands
    // from wherever the focus is in the window, unless the focused control
    // used them.
    Item {
        id: view_area
        objectName: "viewArea"
        anchors.fill: parent
        focus: true

        Keys.onPressed: {
            // Escape leaves the walk for the flight, keeping the first-person view
            if (event.key === Qt.Key_Escape && root_window.navigateMode === Zelvora.UiNavigateMode_FirstPersonWalk) {
                root_window.setNavigateMode(Zelvora.UiNavigateMode_FirstPersonFlight);
            }
            event.accepted = shape_viewer.navigationKeyPressed(event.key, event.modifiers, event.nativeScanCode,
                                                              event.isAutoRepeat);
        }
        Keys.onReleased: {
            event.accepted = shape_viewer.navigationKeyReleased(event.key, event.modifiers, event.nativeScanCode,
                                                               event.isAutoRepeat);
        }

        ViewMouseArea {
            id: view_mouse
            objectName: "viewMouseArea"
            anchors.fill: parent
            viewer: shape_viewer
            keyTarget: view_area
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

        // The model tree over the file properties, along the left edge.
        Pane {
            id: side_panel
            objectName: "sidePanel"
            visible: root_window.isSidePanelShown
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.min(260, Math.round(parent.width / 3))
            padding: 0
            background: Rectangle {
                color: root_window.panelColor
            }
            onVisibleChanged: root_window.updateBarShifts()
            onWidthChanged: root_window.updateBarShifts()

            SplitView {
                anchors.fill: parent
                orientation: Qt.Vertical

                ModelTree {
                    id: model_tree
                    objectName: "modelTree"
                    viewer: shape_viewer
                    SplitView.fillHeight: true
                    background: null
                    onContextMenuRequested: root_window.openContextMenu(theItem, theX, theY)
                    onRenameRequested: shape_viewer.onRename(theProductName, theInstanceName, theEntry)
                    onRenameFinished: view_area.forceActiveFocus()
                }
                PropertyPanel {
                    objectName: "propertyPanel"
                    viewer: shape_viewer
                    SplitView.preferredHeight: 150
                    background: null
                }
            }
        }

        // The file panel, beside the model tree.
        FilePanel {
            id: file_panel
            objectName: "filePanel"
            visible: root_window.isFilePanelShown
            anchors.left: side_panel.visible ? side_panel.right : parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.min(280, Math.round(parent.width / 3))
            background: Rectangle {
                color: root_window.panelColor
            }
            recentItems: file_lists.recent
            favoriteItems: file_lists.favorites
            onOpenRequested: root_window.openFiles([thePath], false)
            onFavoriteAddRequested: file_lists.addFavorite(thePath, theIsDir)
            onFavoriteRemoveRequested: file_lists.removeFavorite(thePath)
            onVisibleChanged: root_window.updateBarShifts()
            onWidthChanged: root_window.updateBarShifts()
        }

        // The tool panel and the bars along the right edge; their widths move the view cube.
        RowLayout {
            id: right_dock
            objectName: "rightDock"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: message_panel.visible ? message_panel.top : parent.bottom
            spacing: 0

            PanelHost {
                id: panel_host
                objectName: "panelHost"
                activeAction: shape_viewer.activeAction
                zelvora: shape_viewer
                isModelPartSelected: shape_viewer.isModelPartSelected
                generalOptions: root_window.generalOptions
                visOptions: root_window.visOptions()
                Layout.fillHeight: true
                background: Rectangle {
                    color: root_window.panelColor
                }
                onCloseRequested: root_window.chooseTool(Zelvora.ActiveAction_INACTIVE)
                onOptionRequested: root_window.setVisOption(theOptionId, theValue)
                onVisibleChanged: root_window.updateBarShifts()
                onWidthChanged: root_window.updateBarShifts()
                Component.onCompleted: {
                    registerPartPanel(Zelvora.ActiveAction_MeshDecimation, "ActionMeshDecimation.qml");
                    registerPartPanel(Zelvora.ActiveAction_ObjectTags, "ActionObjectTags.qml");
                    registerPartPanel(Zelvora.ActiveAction_ObjectDynamics, "ActionObjectDynamics.qml");
                    registerPanel(Zelvora.ActiveAction_MeasureDistance, "ActionDimensionDistance.qml");
                    registerPanel(Zelvora.ActiveAction_MaterialEditor, "ActionMaterialEditor.qml");
                    registerPanel(Zelvora.ActiveAction_AdvancedSection, "ActionAdvancedSection.qml");
                    registerPanel(Zelvora.ActiveAction_MeasureAngle, "ActionDimensionAngle.qml");
                    registerPanel(Zelvora.ActiveAction_MeasureRadius, "ActionDimensionRadius.qml");
                }
            }
            ColumnLayout {
                id: right_column
                visible: root_window.isPmiBarShown || root_window.isOverflowBarShown
                spacing: 0
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 130
                onVisibleChanged: root_window.updateBarShifts()
                onWidthChanged: root_window.updateBarShifts()
                PmiBar {
                    id: pmi_bar
                    objectName: "pmiBar"
                    visible: root_window.isPmiBarShown
                    options: root_window.visOptions()
                    Layout.fillWidth: true
                    background: Rectangle {
                        color: root_window.barColor
                    }
                    onOptionToggled: root_window.setVisOption(theOptionId, theValue)
                }
                OverflowBar {
                    id: overflow_bar
                    objectName: "overflowBar"
                    visible: root_window.isOverflowBarShown
                    isPerspective: root_window.visOptionValue("isPerspective", false) === true
                    navigateMode: root_window.navigateMode
                    Layout.fillWidth: true
                    background: Rectangle {
                        color: root_window.barColor
                    }
                    onPerspectiveToggled: root_window.setPerspective(theIsPerspective)
                    onNavigateModeChosen: root_window.setNavigateMode(theMode)
                }
            }
            ClippingBar {
                id: clipping_bar
                objectName: "clippingBar"
                visible: root_window.isClippingBarShown
                isCappingOn: root_window.visOptionValue("isCappingOn", true) === true
                isPlaneVisible: root_window.visOptionValue("isClipPlaneVisible", true) === true
                Layout.fillHeight: true
                Layout.preferredWidth: 140
                background: Rectangle {
                    color: root_window.barColor
                }
                onVisibleChanged: root_window.updateBarShifts()
                onWidthChanged: root_window.updateBarShifts()
                onModeChosen: root_window.chooseClipMode(theMode, theDirection)
                onPositionMoved: shape_viewer.SetClipPlanePosition(thePosition / 100.0)
                onHideModelToggled: {
                    isModelHidden = theToHide;
                    shape_viewer.SetClipPlaneHideModel(theToHide);
                }
                onOptionToggled: root_window.setVisOption(theOptionId, theValue)
            }
        }

        MessagePanel {
            id: message_panel
            objectName: "messagePanel"
            visible: root_window.isMessagePanelShown
            anchors.left: file_panel.visible ? file_panel.right : side_panel.visible ? side_panel.right : parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Math.min(120, Math.round(parent.height / 4))
            background: Rectangle {
                color: root_window.panelColor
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
            item.cameraPathChosen.connect(shape_viewer.saveCameraPath);
            item.exportChosen.connect(function (thePath, theFormat) {
                shape_viewer.OnFileExport(thePath, theFormat !== "" ? theFormat : shape_viewer.FileExtentionType(thePath),
                                          false);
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
    function openScreenshotDialog() {
        dialogs().saveViewImage();
    }
    function openLogDialog() {
        dialogs().saveLog();
    }
    function openCameraPathDialog() {
        dialogs().saveCameraPath();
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

    // what was read is shown; this tells what was not
    Dialog {
        id: partial_dialog
        objectName: "partialReadDialog"
        property string filePath: ""
        property string reason: ""
        title: qsTr("The file was read only in part")
        modal: true
        anchors.centerIn: Overlay.overlay
        standardButtons: Dialog.Ok
        width: Math.min(root_window.width - 40, 560)
        Label {
            objectName: "partialReadText"
            width: parent.width
            wrapMode: Text.Wrap
            text: partial_dialog.filePath + "\n\n" + partial_dialog.reason
        }
    }

    ContextMenu {
        id: context_menu
        objectName: "contextMenu"
        viewer: shape_viewer
        hasSelection: TreeModel.hasSelectedTreeItems
        canRename: TreeSelectionModel.selectedIndexes.length === 1
        onCommandChosen: root_window.runCommand(theCmdId)
        onRenameChosen: root_window.isRenameAsked = true
        onDisplayModeChosen: root_window.chooseDisplayItems([theIndex])
        onPerspectiveChosen: root_window.setPerspective(theIsPerspective)
        onClosed: {
            if (root_window.isRenameAsked) {
                root_window.isRenameAsked = false;
                root_window.isSidePanelShown = true;
                model_tree.renameSelected();
            }
        }
    }

    OptionsDialog {
        id: options_dialog
        anchors.centerIn: Overlay.overlay
        isAdvancedShown: shape_viewer.toShowAdvanced
        onAdvancedRevealRequested: shape_viewer.revealAdvancedOptions()
    }

    ChangeLogDialog {
        id: change_log_dialog
        anchors.centerIn: Overlay.overlay
    }

    StatisticsDialog {
        id: stats_dialog
        anchors.centerIn: Overlay.overlay
    }

    AboutDialog {
        id: about_dialog
        anchors.centerIn: Overlay.overlay
    }
    function openAbout() {
        about_dialog.open();
    }
}
