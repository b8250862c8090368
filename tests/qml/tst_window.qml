import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Velk 1.0

// The compiled-in main window: the item it holds, its placement and what
// it does with the item's signals.
TestCase {
    id: test_case
    name: "MainWindow"
    when: windowShown

    property var window: null

    function init() {
        var aComponent = Qt.createComponent("qrc:///main.qml");
        compare(aComponent.status, Component.Ready, aComponent.errorString());
        window = aComponent.createObject(null);
        verify(window !== null);
        window.visible = true;
        waitForRendering(window.contentItem);
    }
    function cleanup() {
        if (window !== null) {
            window.destroy();
            window = null;
        }
        wait(0);
    }

    function viewer() {
        return findChild(window, "zelvora");
    }

    function test_holdsTheNamedItem() {
        var anItem = viewer();
        verify(anItem !== null);
        compare(anItem.objectName, "zelvora");
        verify(typeof anItem.zelRunCommand === "function");
        compare(window.title, ZELVORA_PRODUCT + " " + TheVersionOfApp + ZELV_BUILD_MODE);
    }

    function test_startsAtThePlacement() {
        var aRect = rootWindowPlacement.windowed();
        compare(window.x, aRect.x);
        compare(window.y, aRect.y);
        compare(window.width, aRect.width);
        compare(window.height, aRect.height);
    }

    function test_closingStoresThePlacement() {
        window.width = window.width - 40;
        window.close();
        verify(testProbe.isStoredRect("windowPosition"));
        var aNext = testProbe.nextStartRect();
        compare(aNext.width, window.width);
        compare(persistentSettings.value(PersistentSettings.Storage_Local, "windowVisibility", -1), Window.Windowed);
    }

    function test_fileErrorOpensAMessageBox() {
        viewer().fileErrorOccurred("/models/broken part.stl", "The file is truncated");
        var aDialog = findChild(window, "fileErrorDialog");
        verify(aDialog !== null);
        tryCompare(aDialog, "opened", true);
        var aText = findChild(window, "fileErrorText").text;
        verify(aText.indexOf("/models/broken part.stl") >= 0, aText);
        verify(aText.indexOf("The file is truncated") >= 0, aText);
    }

    function test_partialReadOpensAMessageBox() {
        viewer().fileReadInPart("/models/cut.igs", "File 'cut.igs' is read only in part: 2 entities lost");
        var aDialog = findChild(window, "partialReadDialog");
        verify(aDialog !== null);
        tryCompare(aDialog, "opened", true);
        var aText = findChild(window, "partialReadText").text;
        verify(aText.indexOf("/models/cut.igs") >= 0, aText);
        verify(aText.indexOf("2 entities lost") >= 0, aText);
        compare(findChild(window, "fileErrorDialog").opened, false);
    }

    function test_progressShowsWhileATaskRuns() {
        var aBar = findChild(window, "progressBar");
        var anAbort = findChild(window, "abortButton");
        verify(!aBar.visible);
        viewer().importExportProcessStarted(true, "Import", "/models/a.stl");
        verify(aBar.visible);
        verify(anAbort.visible);
        viewer().progressUpdated(42);
        compare(aBar.value, 42);
        viewer().importFinished();
        verify(!aBar.visible);
        verify(!anAbort.visible);
    }

    function test_displayModesComeFromTheDisplayModel() {
        var aModes = window.displayModeIndexes();
        compare(aModes.length, 7);
        var anIds = aModes.map(function (theIndex) { return DisplayModel.getId(theIndex); }).sort();
        compare(anIds, ["edgeshaded_id", "hollow_mesh_id", "meshwireframe_id", "shaded_id", "shrink_id",
                        "smoothshaded_id", "wireframe_id"]);
    }

    function test_treeShowsTheTreeModel() {
        var aList = findChild(window, "treeList");
        verify(aList !== null);
        compare(aList.count, TreeModel.rowCount());
    }

    function rowOfSource(theList, theSourceIndex) {
        for (var aRow = 0; aRow < theList.count; ++aRow) {
            if (theList.model.mapToSource(aRow) === theSourceIndex) {
                return aRow;
            }
        }
        return -1;
    }

    // A model read through the item fills the tree; picks of the view select
    // its rows, and a row clicked is selected in the tree selection model.
    function test_openedModelFillsTheTreeBothWays() {
        var aPath = testProbe.samplesDir() + "/gltf/2CylinderEngine.glb";
        viewer().OnFileImport(aPath);
        tryCompare(viewer(), "openedFile", aPath, 60000);
        compare(window.title, "2CylinderEngine.glb - " + ZELVORA_PRODUCT);
        var aList = findChild(window, "treeList");
        tryVerify(function () { return aList.count > TreeModel.rowCount(); }, 5000, "a small tree opens its top rows");

        // Picked in the view: the row is revealed and marked.
        var anAssembly = TreeModel.index(1, 0);
        verify(TreeModel.rowCount(anAssembly) > 0);
        var aPart = TreeModel.index(TreeModel.rowCount(anAssembly) - 1, 0, anAssembly);
        viewer().objectsSelected([aPart]);
        verify(TreeSelectionModel.isSelected(aPart));
        var aRow = rowOfSource(aList, aPart);
        verify(aRow >= 0);
        tryVerify(function () {
            var aShown = aList.itemAtIndex(aRow);
            return aShown !== null && aShown.highlighted;
        }, 5000, "the picked part's row is shown highlighted");

        // Clicked in the view where the engine is: a part is picked. The area
        // hands the item points of its own, which are the window's.
        var anArea = findChild(window, "viewMouseArea");
        var aCorner = anArea.viewPoint(0, 0);
        var anAreaInWindow = anArea.mapToItem(null, 0, 0);
        compare(Qt.point(aCorner.x, aCorner.y), Qt.point(Math.round(anAreaInWindow.x), Math.round(anAreaInWindow.y)));
        viewer().clearSelection();
        var aCentre = anArea.mapFromItem(null, window.width / 2, window.height / 2);
        mouseMove(anArea, aCentre.x, aCentre.y);
        wait(200);
        mouseClick(anArea, aCentre.x, aCentre.y);
        tryCompare(viewer(), "isModelPartSelected", true, 10000);

        // Clicked in the tree: selected alone.
        var aFirst = TreeModel.index(0, 0, anAssembly);
        aRow = rowOfSource(aList, aFirst);
        aList.positionViewAtIndex(aRow, ListView.Contain);
        waitForRendering(aList);
        var aDelegate = aList.itemAtIndex(aRow);
        verify(aDelegate !== null);
        mouseClick(aDelegate, aDelegate.width / 2, aDelegate.height / 2);
        tryVerify(function () { return TreeSelectionModel.isSelected(aFirst); });
        verify(!TreeSelectionModel.isSelected(aPart));
    }
}
