#include "ZelvoraLoadedItem.h"

#include <CafShapeOwner.h>
#include <PmiController.h>
#include <VelkDraggablePresentation.h>
#include <TreeSelectionModel.h>
#include <Zelvora_Selection_detail.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QVector3D>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

TEST(Zelvora_Selection, ColorscaleRange)
{
  using namespace ZelvoraSelection;
  struct Case
  {
    const char* Name;
    double From, To;
    bool IsInversed;
    float Stored[2];
    bool IsStoredInversed;
    RangeChange Expected;
    float New[2];
  };
  const double aStep = 1.0 / 1280.0;
  const Case aCases[] = {
    {"inversed", 0.1, 0.3, true, {0.0f, 1.0f}, false, RangeChange_Changed, {0.7f, 0.9f}},
    {"plain", 0.25, 0.5, false, {0.0f, 1.0f}, false, RangeChange_Changed, {0.25f, 0.5f}},
    {"from above to", 0.5, 0.4, false, {0.0f, 1.0f}, false, RangeChange_Ignored, {}},
    {"below 0", -0.1, 0.4, false, {0.0f, 1.0f}, false, RangeChange_Ignored, {}},
    {"above 1", 0.2, 1.1, false, {0.0f, 1.0f}, false, RangeChange_Ignored, {}},
    {"not a number", std::nan(""), 0.4, false, {0.0f, 1.0f}, false, RangeChange_Ignored, {}},
    {"tiny move of both ends", 0.1 + 0.5 * aStep, 0.3 - 0.5 * aStep, false, {0.1f, 0.3f}, false,
     RangeChange_Unchanged, {}},
    {"one end moves a step", 0.1 + 1.5 * aStep, 0.3, false, {0.1f, 0.3f}, false, RangeChange_Changed,
     {float(0.1 + 1.5 * aStep), 0.3f}},
    {"same ends, inversion changes", 0.0, 1.0, true, {0.0f, 1.0f}, false, RangeChange_Changed, {0.0f, 1.0f}},
    {"same inversed range again", 0.1, 0.3, true, {0.7f, 0.9f}, true, RangeChange_Unchanged, {}},
    {"empty range", 0.4, 0.4, false, {0.0f, 1.0f}, false, RangeChange_Changed, {0.4f, 0.4f}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    float aNew[2] = {-1.0f, -1.0f};
    const RangeChange aChange =
      CompareColorscaleRange(aCase.From, aCase.To, aCase.IsInversed, aCase.Stored, aCase.IsStoredInversed, aNew);
    EXPECT_EQ(aChange, aCase.Expected);
    if (aChange == RangeChange_Changed)
    {
      EXPECT_NEAR(aNew[0], aCase.New[0], 1e-6);
      EXPECT_NEAR(aNew[1], aCase.New[1], 1e-6);
    }
    else
    {
      EXPECT_EQ(aNew[0], -1.0f);
    }
  }
}

TEST(Zelvora_Selection, ClipPlaneNormals)
{
  using namespace ZelvoraSelection;
  struct Case
  {
    const char* Name;
    QString Mode;
    int Dir;
    ClipRequest::Kind Kind;
    bool ToChain;
    std::vector<gp_Dir> Dirs;
  };
  const Case aCases[] = {
    {"DY 1 is +Y", "DY", 1, ClipRequest::Kind_Planes, true, {gp::DY()}},
    {"DX 1 is -X", "DX", 1, ClipRequest::Kind_Planes, true, {-gp::DX()}},
    {"DZ 1 is -Z", "DZ", 1, ClipRequest::Kind_Planes, true, {-gp::DZ()}},
    {"DX 0 is +X", "DX", 0, ClipRequest::Kind_Planes, false, {gp::DX()}},
    {"DY 0 is -Y", "DY", 0, ClipRequest::Kind_Planes, false, {-gp::DY()}},
    {"DZ 2 is +Z", "DZ", 2, ClipRequest::Kind_Planes, false, {gp::DZ()}},
    {"DXDY chained", "DXDY", 1, ClipRequest::Kind_Planes, true, {-gp::DX(), gp::DY()}},
    {"DXDYDZ", "DXDYDZ", 0, ClipRequest::Kind_Planes, false, {gp::DX(), -gp::DY(), gp::DZ()}},
    {"box", "BOX", 1, ClipRequest::Kind_Box, true, {}},
    {"off", "OFF", 1, ClipRequest::Kind_Off, true, {}},
    {"lower case is off", "dx", 0, ClipRequest::Kind_Off, false, {}},
    {"empty is off", "", 0, ClipRequest::Kind_Off, false, {}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const ClipRequest aReq = ClipRequestOf(aCase.Mode, aCase.Dir);
    EXPECT_EQ(aReq.Type, aCase.Kind);
    EXPECT_EQ(aReq.ToChain, aCase.ToChain);
    ASSERT_EQ(aReq.NbDirs, int(aCase.Dirs.size()));
    for (int aDirIter = 0; aDirIter < aReq.NbDirs; ++aDirIter)
    {
      EXPECT_TRUE(aReq.Dirs[aDirIter].IsEqual(aCase.Dirs[aDirIter], 1e-12)) << "normal " << aDirIter;
    }
  }
}

// Cycling: hidden -> at the object -> at the box centre -> hidden.
TEST(Zelvora_Selection, ManipulatorCycleOfThree)
{
  bool isDisplayed = false;
  bool isAtBox = false;
  const bool anExpected[3][2] = {{true, false}, {true, true}, {false, false}};
  for (int aStep = 0; aStep < 3; ++aStep)
  {
    SCOPED_TRACE(aStep);
    bool toShow = false, toBox = false;
    ZelvoraSelection::NextManipulatorState(isDisplayed, isAtBox, toShow, toBox);
    EXPECT_EQ(toShow, anExpected[aStep][0]);
    EXPECT_EQ(toBox, anExpected[aStep][1]);
    isDisplayed = toShow;
    isAtBox = toShow && toBox;
  }
  EXPECT_FALSE(isDisplayed);
}

TEST(Zelvora_Selection, TreeNamesOnOneLine)
{
  const std::pair<QString, QString> aCases[] = {
    {"Bolt", "Bolt"}, {"Bolt\nM6", "Bolt M6"}, {"a\n\nb", "a  b"}, {"", ""}, {"\n", " "}};
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(ZelvoraSelection::OneLineName(aCase.first), aCase.second) << aCase.first.toStdString();
  }
}

// ---- the selection tools of the item

namespace
{
QModelIndex indexOfItem(TreeModel& theModel, const TreeItem* theItem)
{
  QModelIndex anIndex;
  theModel.findItem(anIndex, theItem->PathId, theModel.rootItem());
  return anIndex;
}

//! The first row with at least two leaves below it.
const TreeItem* firstAssembly(const TreeItem* theItem)
{
  for (const TreeItem* aChild : theItem->Children)
  {
    QStringList aLeaves;
    ZelvoraLoaded::LoadedItem::collectLeaves(aChild, aLeaves);
    if (aLeaves.size() >= 2)
    {
      return aChild;
    }
  }
  return nullptr;
}

//! Path ids of the selected label owners.
QStringList selectedIds(const quorvane::handle<VelkContext>& theCtx)
{
  QStringList anIds;
  for (theCtx->InitSelected(); theCtx->MoreSelected(); theCtx->NextSelected())
  {
    quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(theCtx->SelectedOwner());
    if (!anOwner.IsNull())
    {
      anIds.append(QString::fromUtf8(anOwner->Label()->Id->ToCString()));
    }
  }
  anIds.sort();
  return anIds;
}

//! A draggable object that records the steps it is given.
class RecordingDrag : public AIS_InteractiveObject, public VelkDraggablePresentation
{
public:
  struct Step
  {
    AIS_DragAction Action;
    NCollection_Vec2<int> From, To;
  };
  std::vector<Step> Steps;

  void DragObject(const quorvane::handle<ZelDocument>&, const quorvane::handle<VelkContext>&,
                  const quorvane::handle<V3d_View>&, const quorvane::handle<AIS_InteractiveObject>&,
                  const NCollection_Vec2<int>& theFrom, const NCollection_Vec2<int>& theTo,
                  AIS_DragAction theAction) override
  {
    Steps.push_back({theAction, theFrom, theTo});
  }

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
               const Standard_Integer) override
  {
  }
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}
};
} // namespace

// A row covers its own node and every node below it, both ways between tree and view.
TEST(Zelvora_Selection, TreeAndViewFollowEachOther)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(QString::fromUtf8(ZELVORA_SAMPLES) + "/gltf/2CylinderEngine.glb"));
  const TreeItem* anAssembly = firstAssembly(anApp.Tree->rootItem());
  ASSERT_NE(anAssembly, nullptr);
  QStringList anAssemblyLeaves;
  ZelvoraLoaded::LoadedItem::collectLeaves(anAssembly, anAssemblyLeaves);
  anAssemblyLeaves.sort();
  const TreeItem* aLeaf = anAssembly;
  while (!aLeaf->Children.isEmpty())
  {
    aLeaf = aLeaf->Children.first();
  }

  struct Case
  {
    const char* Name;
    const TreeItem* Row;
    QStringList Expected;
  };
  const Case aCases[] = {
    {"assembly row", anAssembly, anAssemblyLeaves},
    {"leaf row", aLeaf, QStringList{QString::fromUtf8(aLeaf->PathId->ToCString())}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QSignalSpy aPartFlag(anApp.Zel.get(), &Zelvora::isModelPartSelectionChanged);
    anApp.Zel->syncSelectionTree2Viewer(QModelIndexList{indexOfItem(*anApp.Tree, aCase.Row)});
    EXPECT_EQ(selectedIds(anApp.Zel->Context()), aCase.Expected);
    EXPECT_TRUE(anApp.Zel->isModelPartSelected());
    EXPECT_FALSE(anApp.Zel->isEmptySelection());
  }

  // view to tree: the selected owner's row is reported, with the pick's signals
  QSignalSpy aSelected(anApp.Zel.get(), &Zelvora::objectsSelected);
  QSignalSpy aReleased(anApp.Zel.get(), &Zelvora::pointReleased);
  anApp.Zel->OnSelectionChanged(anApp.Zel->Context(), anApp.Zel->View());
  ASSERT_EQ(aSelected.count(), 1);
  const QModelIndexList aRows = aSelected.first().at(0).value<QModelIndexList>();
  ASSERT_EQ(aRows.size(), 1);
  EXPECT_EQ(aRows.first(), indexOfItem(*anApp.Tree, aLeaf));
  EXPECT_EQ(aReleased.count(), 1);

  anApp.Zel->clearSelection();
  EXPECT_TRUE(selectedIds(anApp.Zel->Context()).isEmpty());
  EXPECT_FALSE(anApp.Zel->isModelPartSelected());
}

// PMI dimension and saved-view rows are no model parts; flags signal only changes.
TEST(Zelvora_Selection, EmptyAndModelPartFlags)
{
  ZelvoraLoaded::LoadedItem anApp;
  const quorvane::handle<ZelDocument>& aDoc = anApp.Zel->Document();
  const QString aDimBase = QString::fromUtf8(aDoc->BaseDimensionEntryId().ToCString());
  const QString aViewsBase = QString::fromUtf8(aDoc->BaseViewsEntryId().ToCString());
  TreeItem* aRoot = TreeItem::createEmptyRoot();
  auto addRow = [&](const QString& theId) {
    return new TreeItem(theId, theId, theId, new TCollection_HAsciiString(theId.toUtf8().constData()), aRoot);
  };
  const TreeItem* aDim = addRow(aDimBase + "/0:1:4:1:1");
  const TreeItem* aView = addRow(aViewsBase);
  const TreeItem* aPart = addRow("0:1:1:1");
  // an entry that only starts with the base's text is a part of the model
  const TreeItem* aLookAlike = addRow(aDimBase + "1");
  anApp.Tree->changeRootItem(aRoot);

  struct Case
  {
    const char* Name;
    QModelIndexList Rows;
    bool IsEmpty;
    bool IsPart;
  };
  const Case aCases[] = {
    {"dimension row", {indexOfItem(*anApp.Tree, aDim)}, true, false},
    {"dimension and view rows", {indexOfItem(*anApp.Tree, aDim), indexOfItem(*anApp.Tree, aView)}, true, false},
    {"part row", {indexOfItem(*anApp.Tree, aPart)}, false, true},
    {"part among PMI", {indexOfItem(*anApp.Tree, aDim), indexOfItem(*anApp.Tree, aPart)}, false, true},
    {"look-alike entry", {indexOfItem(*anApp.Tree, aLookAlike)}, false, true},
    {"invalid index", {QModelIndex()}, false, true},
    {"nothing", {}, true, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const bool wasEmpty = anApp.Zel->isEmptySelection();
    const bool wasPart = anApp.Zel->isModelPartSelected();
    QSignalSpy anEmptySpy(anApp.Zel.get(), &Zelvora::isEmptySelectionChanged);
    QSignalSpy aPartSpy(anApp.Zel.get(), &Zelvora::isModelPartSelectionChanged);
    anApp.Zel->updateEmptySelection(aCase.Rows);
    EXPECT_EQ(anApp.Zel->isEmptySelection(), aCase.IsEmpty);
    EXPECT_EQ(anApp.Zel->isModelPartSelected(), aCase.IsPart);
    EXPECT_EQ(anEmptySpy.count(), wasEmpty != aCase.IsEmpty ? 1 : 0);
    EXPECT_EQ(aPartSpy.count(), wasPart != aCase.IsPart ? 1 : 0);
  }

  // a parent selection with nothing selected does nothing
  QSignalSpy aSelected(anApp.Zel.get(), &Zelvora::objectsSelected);
  QSignalSpy aProps(anApp.Zel.get(), &Zelvora::shapePropertiesChanged);
  anApp.Zel->onParentSelection();
  EXPECT_EQ(aSelected.count(), 0);
  EXPECT_EQ(aProps.count(), 0);

  for (int aSection : {-1, 7, 100})
  {
    EXPECT_EQ(anApp.Zel->getShapePropertiesCmd(Zelvora::ShapeProperties(aSection)), nullptr) << aSection;
  }
}

// An aborted drag puts the object back where the drag started before it ends.
TEST(Zelvora_Selection, DragAbortReturnsTheObject)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  struct Case
  {
    const char* Name;
    AIS_DragAction Action;
    std::vector<AIS_DragAction> Steps;
    NCollection_Vec2<int> LastTo;
  };
  const Case aCases[] = {
    {"abort", AIS_DragAction_Abort, {AIS_DragAction_Update, AIS_DragAction_Abort}, NCollection_Vec2<int>(10, 20)},
    {"stop", AIS_DragAction_Stop, {AIS_DragAction_Stop}, NCollection_Vec2<int>(50, 60)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<RecordingDrag> aDrag = new RecordingDrag();
    anApp.Zel->SetDragObject(aDrag);
    anApp.Zel->RenderInput().Dragging.PointStart = Graphic3d_Vec2i(10, 20);
    anApp.Zel->RenderInput().Dragging.PointTo = Graphic3d_Vec2i(50, 60);
    QSignalSpy aDragged(anApp.Zel.get(), &Zelvora::objectDragged);
    anApp.Zel->OnObjectDragged(anApp.Zel->Context(), anApp.Zel->View(), aCase.Action);

    ASSERT_EQ(aDrag->Steps.size(), aCase.Steps.size());
    for (size_t aStepIter = 0; aStepIter < aCase.Steps.size(); ++aStepIter)
    {
      EXPECT_EQ(aDrag->Steps[aStepIter].Action, aCase.Steps[aStepIter]);
      EXPECT_EQ(aDrag->Steps[aStepIter].From, NCollection_Vec2<int>(10, 20));
    }
    EXPECT_EQ(aDrag->Steps.front().To, NCollection_Vec2<int>(aCase.Action == AIS_DragAction_Abort ? 10 : 50,
                                                             aCase.Action == AIS_DragAction_Abort ? 20 : 60));
    EXPECT_EQ(aDrag->Steps.back().To, aCase.LastTo);
    ASSERT_EQ(aDragged.count(), 1);
    EXPECT_EQ(aDragged.first().at(0).toInt(), int(aCase.Action));
    EXPECT_TRUE(anApp.Zel->DragObject().IsNull());
  }
}

TEST(Zelvora_Selection, ManipulatorAndClipping)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(QString::fromUtf8(ZELVORA_SAMPLES) + "/gltf/2CylinderEngine.glb"));
  const TreeItem* aPart = anApp.Tree->rootItem();
  while (!aPart->Children.isEmpty())
  {
    aPart = aPart->Children.first();
  }
  anApp.Tree->setSelectedTreeItems(QModelIndexList{indexOfItem(*anApp.Tree, aPart)}, true);

  // hidden -> at the object -> at the box centre -> hidden
  const bool anExpected[3][2] = {{true, false}, {true, true}, {false, false}};
  for (int aStep = 0; aStep < 3; ++aStep)
  {
    SCOPED_TRACE(aStep);
    anApp.Zel->onShowHideManipulator();
    EXPECT_EQ(anApp.Zel->isManipulatorVisible(), anExpected[aStep][0]);
    if (anExpected[aStep][0])
    {
      EXPECT_EQ(anApp.Zel->Manipulator()->ToFitOwners(), anExpected[aStep][1]);
      EXPECT_TRUE(anApp.Zel->Manipulator()->IsAttachedToOwners());
    }
  }

  // the normals of the chained planes are turned
  struct Case
  {
    const char* Name;
    QString Mode;
    int Dir;
    gp_Dir Normal;
  };
  const Case aCases[] = {
    {"DY 1", "DY", 1, gp::DY()},
    {"DX 1", "DX", 1, -gp::DX()},
    {"DX 0", "DX", 0, gp::DX()},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    anApp.Zel->SetClipPlaneNormal(aCase.Mode, aCase.Dir);
    const quorvane::handle<ClippingConfig>& aClip = anApp.Zel->ClippingConfiguration();
    ASSERT_GE(aClip->NbPlanes(), 1);
    EXPECT_TRUE(aClip->Plane(0)->ToPlane().Axis().Direction().IsEqual(aCase.Normal, 1e-9));
  }
  anApp.Zel->SetClipPlaneNormal("OFF", 0);
  EXPECT_EQ(anApp.Zel->ClippingConfiguration()->NbPlanes(), 0);

  const QVariantList aBox = anApp.Zel->getSceneMinMax();
  ASSERT_EQ(aBox.size(), 2);
  EXPECT_LT(aBox[0].value<QVector3D>().x(), aBox[1].value<QVector3D>().x());
}

// A second tap within the double-click interval fits the view instead of picking again.
TEST(Zelvora_Selection, SecondTapFitsTheView)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(QString::fromUtf8(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl"));
  ASSERT_GT(anApp.Zel->MouseDoubleClickInterval(), 0.05);
  auto settle = [&]() {
    for (int aFrame = 0; aFrame < 200 && !anApp.Zel->ViewAnimation().IsNull()
                         && !anApp.Zel->ViewAnimation()->IsStopped();
         ++aFrame)
    {
      anApp.Frame();
      QThread::msleep(10);
    }
  };
  ASSERT_TRUE(anApp.Zel->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_FitAll));
  settle();
  const gp_Pnt aFitted = anApp.Zel->View()->Camera()->Center();

  const gp_Vec aShift(200.0, 0.0, 0.0);
  {
    const quorvane::handle<Graphic3d_Camera>& aCam = anApp.Zel->View()->Camera();
    aCam->SetEyeAndCenter(aCam->Eye().Translated(aShift), aFitted.Translated(aShift));
  }
  anApp.Zel->selectQmlInViewer(QPoint(5, 5), false);
  settle();
  EXPECT_TRUE(anApp.Zel->View()->Camera()->Center().IsEqual(aFitted.Translated(aShift), 1e-9));

  anApp.Zel->selectQmlInViewer(QPoint(5, 5), false);
  settle();
  EXPECT_LT(anApp.Zel->View()->Camera()->Center().Distance(aFitted), 1e-3 * aShift.Magnitude());
}

// Display modes asked for from the panel apply after the frame: the last
// choice of each section wins.
TEST(Zelvora_Selection, DisplayModesApplyAfterTheFrame)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(QString::fromUtf8(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl"));
  DisplayModel& aModel = *anApp.Display;
  auto modeIndex = [&](DisplayModel::DisplayMode theMode) {
    return aModel.findIndex(DisplayModel::DisplayModeId(theMode), QModelIndex());
  };
  struct Case
  {
    const char* Name;
    QModelIndexList Rows;
    DisplayModel::DisplayMode Expected;
  };
  const Case aCases[] = {
    {"wireframe", {modeIndex(DisplayModel::DisplayMode_Wireframe)}, DisplayModel::DisplayMode_Wireframe},
    {"last of two", {modeIndex(DisplayModel::DisplayMode_Shrink), modeIndex(DisplayModel::DisplayMode_EdgeShading)},
     DisplayModel::DisplayMode_EdgeShading},
    {"smooth again", {modeIndex(DisplayModel::DisplayMode_SmoothShading)}, DisplayModel::DisplayMode_SmoothShading},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    for (const QModelIndex& aRow : aCase.Rows)
    {
      ASSERT_TRUE(aRow.isValid());
    }
    const QString aBefore = aModel.CurrentDisplayModeId;
    anApp.Zel->UpdateDisplayModes(aCase.Rows);
    EXPECT_EQ(aModel.CurrentDisplayModeId, aBefore);
    anApp.Zel->afterRender();
    EXPECT_EQ(aModel.CurrentDisplayModeId, DisplayModel::DisplayModeId(aCase.Expected));
  }
}

namespace
{
//! Frames until the camera stops moving.
void settleView(ZelvoraLoaded::LoadedItem& theApp)
{
  for (int aFrame = 0; aFrame < 300; ++aFrame)
  {
    theApp.Frame();
    if (theApp.Zel->ViewAnimation().IsNull() || theApp.Zel->ViewAnimation()->IsStopped())
    {
      break;
    }
    QThread::msleep(10);
  }
}

//! The whole model in view (the item's own fit after an import waits for
//! the window's input pass, which a window-less item has not).
void fitAll(ZelvoraLoaded::LoadedItem& theApp)
{
  theApp.Zel->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_FitAll);
  settleView(theApp);
}

//! The view as the next drawn frame shows it, through the screenshot request.
QImage drawnView(ZelvoraLoaded::LoadedItem& theApp, const QString& thePath)
{
  QFile::remove(thePath);
  theApp.Zel->OnFileExport(thePath, "PNG", false);
  theApp.Frame();
  return QImage(thePath).convertToFormat(QImage::Format_RGB32);
}

//! Pixels whose colour differs visibly between two pictures of the view.
int changedPixels(const QImage& theBefore, const QImage& theAfter)
{
  int aNb = 0;
  for (int aY = 0; aY < theBefore.height() && aY < theAfter.height(); ++aY)
  {
    for (int aX = 0; aX < theBefore.width() && aX < theAfter.width(); ++aX)
    {
      const QRgb aWas = theBefore.pixel(aX, aY), anIs = theAfter.pixel(aX, aY);
      const int aDiff = std::abs(qRed(anIs) - qRed(aWas)) + std::abs(qGreen(anIs) - qGreen(aWas))
                        + std::abs(qBlue(anIs) - qBlue(aWas));
      aNb += aDiff > 8 ? 1 : 0;
    }
  }
  return aNb;
}
} // namespace

// A row chosen in the tree view selects its parts in the view, and the next
// drawn frame shows them selected; the highlight goes with the selection.
TEST(Zelvora_Selection, TreeRowHighlightsItsPart)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(QString::fromUtf8(ZELVORA_SAMPLES) + "/gltf/2CylinderEngine.glb"));
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  TreeSelectionModel aTreeSelection(anApp.Tree);
  fitAll(anApp);
  const QImage aPlain = drawnView(anApp, aDir.filePath("plain.png"));
  ASSERT_FALSE(aPlain.isNull());
  ASSERT_EQ(changedPixels(aPlain, drawnView(anApp, aDir.filePath("again.png"))), 0);

  const TreeItem* anAssembly = firstAssembly(anApp.Tree->rootItem());
  ASSERT_NE(anAssembly, nullptr);
  QStringList aParts;
  ZelvoraLoaded::LoadedItem::collectLeaves(anAssembly, aParts);
  aParts.sort();
  QSignalSpy aPartFlag(anApp.Zel.get(), &Zelvora::isModelPartSelectionChanged);
  QSignalSpy aProperties(anApp.Zel.get(), &Zelvora::shapePropertiesChanged);
  aTreeSelection.select(indexOfItem(*anApp.Tree, anAssembly), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(selectedIds(anApp.Zel->Context()), aParts);
  ASSERT_EQ(aPartFlag.count(), 1);
  EXPECT_TRUE(aPartFlag.first().at(0).toBool());
  EXPECT_EQ(aProperties.count(), 1);
  const QImage aSelected = drawnView(anApp, aDir.filePath("selected.png"));
  const int aNbChanged = changedPixels(aPlain, aSelected);
  EXPECT_GT(aNbChanged, aPlain.width() * aPlain.height() / 50) << "the selected parts are not drawn highlighted";

  aTreeSelection.clearSelection();
  EXPECT_TRUE(selectedIds(anApp.Zel->Context()).isEmpty());
  EXPECT_FALSE(anApp.Zel->isModelPartSelected());
  const QImage aCleared = drawnView(anApp, aDir.filePath("cleared.png"));
  EXPECT_LT(changedPixels(aPlain, aCleared), aNbChanged / 20) << "the highlight outlives the selection";

  // with the tree's reactions off (as while the view itself reports a pick), nothing follows
  anApp.Zel->enableReactionOn(Zelvora::UIActions_TreeSelectionChanged, false);
  aTreeSelection.select(indexOfItem(*anApp.Tree, anAssembly), QItemSelectionModel::ClearAndSelect);
  EXPECT_TRUE(selectedIds(anApp.Zel->Context()).isEmpty());
  anApp.Zel->enableAllReactions();
}

// A double click (without modifiers) fits the whole model into the view; a
// single click, or two far apart in time, leave the camera where it is.
TEST(Zelvora_Selection, DoubleClickFitsAll)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(QString::fromUtf8(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl"));
  fitAll(anApp);
  const gp_Pnt aFitted = anApp.Zel->View()->Camera()->Center();
  const gp_Vec aShift(300.0, 0.0, 0.0);
  {
    const quorvane::handle<Graphic3d_Camera>& aCam = anApp.Zel->View()->Camera();
    aCam->SetEyeAndCenter(aCam->Eye().Translated(aShift), aFitted.Translated(aShift));
  }
  auto click = [&]() {
    const QPoint aPoint(10, 10);
    anApp.Zel->mouseQmlButtonPressed(aPoint, Qt::LeftButton, Qt::NoModifier, Zelvora::MouseSource_PreciseDevice,
                                     QString());
    anApp.Zel->mouseQmlButtonReleased(aPoint, Qt::NoButton, Qt::NoModifier, Zelvora::MouseSource_PreciseDevice,
                                      QString());
  };
  const unsigned long anInterval = (unsigned long)(anApp.Zel->MouseDoubleClickInterval() * 1000.0) + 100;

  click();
  settleView(anApp);
  EXPECT_TRUE(anApp.Zel->View()->Camera()->Center().IsEqual(aFitted.Translated(aShift), 1e-6));
  QThread::msleep(anInterval);
  click();
  settleView(anApp);
  EXPECT_TRUE(anApp.Zel->View()->Camera()->Center().IsEqual(aFitted.Translated(aShift), 1e-6));

  QThread::msleep(anInterval);
  click();
  click();
  settleView(anApp);
  EXPECT_LT(anApp.Zel->View()->Camera()->Center().Distance(aFitted), 1e-3 * aShift.Magnitude());
}

// While notes are shown, a pick of one object leaves where it was hit as the
// place of a new note; hidden notes or a pick of nothing leave it alone.
TEST(Zelvora_Selection, NotePointFollowsTheOnePickedObject)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(QString::fromUtf8(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl"));
  fitAll(anApp);
  Standard_Integer aWidth = 0, aHeight = 0;
  anApp.Zel->View()->Window()->Size(aWidth, aHeight);
  const gp_Pnt anUnset(-1.0e3, -1.0e3, -1.0e3);

  struct Case
  {
    const char* Name;
    bool ToShowNotes;
    int X, Y; //!< the click, in view pixels
    bool IsWritten;
  };
  const Case aCases[] = {
    {"notes shown, the cube picked", true, aWidth / 2, aHeight / 2, true},
    {"notes hidden, the cube picked", false, aWidth / 2, aHeight / 2, false},
    {"notes shown, nothing under the click", true, 2, 2, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<PmiController>& aPmi = anApp.Zel->Pmi();
    aPmi->myShowNotes = aCase.ToShowNotes;
    aPmi->myNotePoint = anUnset;
    const quorvane::handle<AIS_InteractiveContext> aCtx = anApp.Zel->Context();
    aCtx->ClearSelected(false);
    aCtx->MoveTo(aCase.X, aCase.Y, anApp.Zel->View(), false);
    aCtx->SelectDetected();
    QSignalSpy aMoved(anApp.Zel.get(), &Zelvora::notePositionChanged);
    anApp.Zel->OnSelectionChanged(aCtx, anApp.Zel->View());
    EXPECT_EQ(aMoved.count(), aCase.IsWritten ? 1 : 0);
    if (!aCase.IsWritten)
    {
      EXPECT_TRUE(aPmi->myNotePoint.IsEqual(anUnset, 0.0));
      continue;
    }
    // on the face of the cube's box facing the camera, and seen where the click was
    Bnd_Box aBox = anApp.Zel->Context()->BndBoxSelected();
    ASSERT_FALSE(aBox.IsVoid());
    const gp_Pnt& aP = aPmi->myNotePoint;
    const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
    const double aTol = 1.0e-4 * aMin.Distance(aMax);
    aBox.Enlarge(aTol);
    EXPECT_FALSE(aBox.IsOut(aP));
    const double aToFace = std::min({aP.X() - aMin.X(), aP.Y() - aMin.Y(), aP.Z() - aMin.Z(), aMax.X() - aP.X(),
                                     aMax.Y() - aP.Y(), aMax.Z() - aP.Z()});
    EXPECT_LT(std::abs(aToFace), aTol);
    Standard_Integer aSeenX = 0, aSeenY = 0;
    anApp.Zel->View()->Convert(aP.X(), aP.Y(), aP.Z(), aSeenX, aSeenY);
    EXPECT_LE(std::abs(aSeenX - aCase.X), 1);
    EXPECT_LE(std::abs(aSeenY - aCase.Y), 1);
  }
}
