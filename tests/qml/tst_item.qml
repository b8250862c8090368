import QtQuick 2.15
import QtTest 1.15
import Velk 1.0

// The application item as QML sees it: properties, signals, invokables and
// the hot-key texts.
TestCase {
    id: test_case
    name: "ApplicationItem"
    when: windowShown

    // One item for every test: it goes with the test's window, whose render
    // thread is stopped first.
    Zelvora {
        id: the_item
        objectName: "zelvora"
        width: 200
        height: 150
    }

    SignalSpy {
        id: spy
    }

    function makeItem() {
        return the_item;
    }

    function test_properties_data() {
        return [
            { tag: "openedFile", type: "string", initial: "" },
            { tag: "openGLInfo", type: "string" },
            { tag: "toShowAdvanced", type: "boolean" },
            { tag: "toShowSplash", type: "boolean" },
            { tag: "formatLengthUnit", type: "string" },
            { tag: "isEmptySelection", type: "boolean" },
            { tag: "isModelPartSelected", type: "boolean", initial: false },
            { tag: "activeAction", type: "number", initial: Zelvora.ActiveAction_INACTIVE },
            { tag: "notePntX", type: "number", initial: -1 },
            { tag: "notePntY", type: "number", initial: -1 },
            { tag: "noteState", type: "boolean", initial: false },
            { tag: "noteComment", type: "string", initial: "" }
        ];
    }
    function test_properties(data) {
        var anItem = makeItem();
        compare(typeof anItem[data.tag], data.type);
        // Initial values, before the note tests below change them.
        if (data.initial !== undefined) {
            compare(anItem[data.tag], data.initial);
        }
    }

    function test_signals_data() {
        var aNames = ["noteStateChanged", "notePositionChanged", "noteCommentChanged", "activeActionChanged",
                      "popupMenuRequested", "openGLInfoChanged", "showAdvancedChanged", "showSplashChanged",
                      "formatLengthUnitChanged", "openedFileChanged", "streamedDataUpdated",
                      "importExportProcessStarted", "progressUpdated", "importFinished", "exportFinished",
                      "propertyTypeChanged", "objectsSelected", "pointReleased", "objectDragged",
                      "showWelcomeDialog", "shapePropertiesChanged", "displayModesChanged",
                      "isEmptySelectionChanged", "isModelPartSelectionChanged", "pressedKeysChanged",
                      "fileErrorOccurred"];
        return aNames.map(function (theName) { return { tag: theName }; });
    }
    function test_signals(data) {
        var anItem = makeItem();
        compare(typeof anItem[data.tag], "function");
        compare(typeof anItem[data.tag].connect, "function", "a signal, not a method");
    }

    function test_invokables_data() {
        var aNames = ["zelHotKey", "zelRunCommand", "FormatFloat", "OnFileImport", "onFileListImport",
                      "OnFileExport", "OnProgressAbort", "FileExtentionType", "FileContentType", "FileUnknownType",
                      "hasSelectedDimension", "SetColorscaleRange", "DrawRubberBand", "mouseQmlButtonPressed",
                      "mouseQmlButtonReleased", "mouseQmlPositionChanged", "setupMouseGestures",
                      "addQmlTouchPoint", "removeQmlTouchPoint", "updateQmlTouchPoint", "updateQmlZoom",
                      "updateQmlZRotation", "navigationKeyPressed", "navigationKeyReleased",
                      "navigationKeyPressRelease", "selectQmlInViewer", "GetBuildDate", "GetArchString",
                      "GetVelkVersion", "getOpenGLInfo", "SetKeepScreenOn", "SetTaskBarProgress",
                      "SetViewerIsOverlapped", "SkipIncUpdate", "LengthToGUI", "LengthFromGUI", "FormatLength",
                      "FormatArea", "FormatVolume", "FormatXYZ", "hasShapeProperties", "getShapeProperties",
                      "setUpdateShapeProperties", "getSelectedTreeItemPath", "onParentSelection",
                      "onShowHideManipulator", "isManipulatorVisible", "setManipulatorVisible",
                      "UpdateDisplayModes", "openedFile", "openedFileFormat", "sendEMail", "openUrl",
                      "unhideAdvancedOptions", "toShowAdvancedOptions", "toShowSplash", "clearSelection",
                      "setBarShift", "onRename", "setNavigationMode", "getSceneMinMax", "setClipPlaneDraggable",
                      "SetClipPlanePosition", "SetClipPlaneHideModel", "SetClipPlaneNormal", "isEmptySelection",
                      "isModelPartSelected", "isViewCubeDetected", "walkSpeed", "enableReactionOn",
                      "enableAllReactions"];
        return aNames.map(function (theName) { return { tag: theName }; });
    }
    function test_invokables(data) {
        var anItem = makeItem();
        // Methods whose names are also properties are read through the property.
        if (data.tag === "openedFile" || data.tag === "isEmptySelection" || data.tag === "isModelPartSelected"
                || data.tag === "toShowSplash") {
            verify(anItem[data.tag] !== undefined);
            return;
        }
        compare(typeof anItem[data.tag], "function");
    }

    function test_hotKeyTexts_data() {
        return [
            { tag: "clear selection", cmd: Zelvora.CmdId_CmdShowHide_ClearSelection, text: "Ctrl+Shift+A" },
            { tag: "hide, first of three", cmd: Zelvora.CmdId_CmdShowHide_Hide, text: "Alt+H" },
            { tag: "show, none", cmd: Zelvora.CmdId_CmdShowHide_Show, text: "" },
            { tag: "fit all", cmd: Zelvora.CmdId_CmdViewCameraAction_FitAll, text: "F" },
            { tag: "wireframe", cmd: Zelvora.CmdId_CmdDisplayMode_Wireframe, text: "Ctrl+W" },
            { tag: "full screen", cmd: Zelvora.CmdId_CmdSwitchFullscreen, text: "F11" }
        ];
    }
    function test_hotKeyTexts(data) {
        compare(makeItem().zelHotKey(data.cmd), data.text);
    }

    function test_noteWritesEmitOnlyOnChange_data() {
        return [
            { tag: "notePntX", signal: "notePositionChanged", value: 12 },
            { tag: "notePntY", signal: "notePositionChanged", value: 7 },
            { tag: "noteState", signal: "noteStateChanged", value: true },
            { tag: "noteComment", signal: "noteCommentChanged", value: "a note" }
        ];
    }
    function test_noteWritesEmitOnlyOnChange(data) {
        var anItem = makeItem();
        var anOld = anItem[data.tag];
        spy.clear();
        spy.target = anItem;
        spy.signalName = data.signal;
        anItem[data.tag] = anItem[data.tag];
        compare(spy.count, 0, "the current value again");
        anItem[data.tag] = data.value;
        compare(spy.count, 1);
        compare(anItem[data.tag], data.value);
        anItem[data.tag] = data.value;
        compare(spy.count, 1);
        anItem[data.tag] = anOld;
        spy.target = null;
    }
}
