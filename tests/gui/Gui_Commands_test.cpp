// Commands in the program's own window: the tool bar's buttons and their hot
// keys give the same view; view images and the log chosen for export are
// written by the next frame before exportFinished; the statistics after an
// import count what the document holds; frames with nothing asked of them
// write and report nothing; a colour given to one instance shows on all; a
// saved view sets the camera and cuts the model.
#include "GuiWindow.h"

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdApplyView.h>
#include <CmdMergeMeshNodes.h>
#include <CmdSetObjectColor.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>

#include <AIS_ListOfInteractive.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TDF_Tool.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFView_Object.hxx>
#include <gp_Pln.hxx>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace
{
  //! Every message of any gravity, from any thread (the render thread reports too).
  class Recorder : public Message_Printer
  {
  public:
    Recorder() { SetTraceLevel(Message_Trace); }
    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean = Standard_True) const override
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      myTexts.push_back({QString::fromUtf8(TCollection_AsciiString(theString).ToCString()), theGravity});
    }

    //! Messages containing theText (any gravity when theGravity is -1).
    QStringList find(const QString& theText, int theGravity = -1) const
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      QStringList aFound;
      for (const auto& aMsg : myTexts)
        if (aMsg.first.contains(theText) && (theGravity == -1 || aMsg.second == theGravity))
          aFound.append(aMsg.first);
      return aFound;
    }

    void clear()
    {
      std::lock_guard<std::mutex> aLock(myMutex);
      myTexts.clear();
    }

  private:
    mutable std::mutex myMutex;
    mutable std::vector<std::pair<QString, Message_Gravity>> myTexts;
  };

  //! What the document holds: leaves of its assembly, their meshed faces and triangles.
  struct DocumentSums
  {
    long long NbParts = 0, NbFaces = 0, NbTriangles = 0;
  };

  DocumentSums sumDocument(const quorvane::handle<ZelDocument>& theDoc)
  {
    DocumentSums aSums;
    NCollection_Sequence<TDF_Label> aRoots;
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main());
    aShapes->GetFreeShapes(aRoots);
    for (ZelDocumentExplorer anExp(theDoc->Document(), aRoots, ZelDocumentExplorer::OnlyLeafNodes); anExp.More();
         anExp.Next())
    {
      CafShapeStats aStats;
      CafShapeOwner::Statistics(XCAFDoc_ShapeTool::GetShape(anExp.Current().RefLabel), aStats);
      ++aSums.NbParts;
      aSums.NbFaces += aStats.NbFaces;
      aSums.NbTriangles += (long long)aStats.NbTriangles;
    }
    return aSums;
  }

  class GuiCommandsTest : public ::testing::Test
  {
  public:
    static void SetUpTestSuite()
    {
      THE_RECORDER = new Recorder();
      Message::DefaultMessenger()->AddPrinter(THE_RECORDER);
      THE_WINDOW.reset(new GuiWindow::Window());
      if (THE_WINDOW->IsValid())
      {
        THE_WINDOW->settle();
        THE_IS_READ = THE_WINDOW->openFile(QString(ZELVORA_SAMPLES) + "/gltf/2CylinderEngine.glb");
        THE_WINDOW->settle();
      }
    }
    static void TearDownTestSuite()
    {
      THE_WINDOW.reset();
      Message::DefaultMessenger()->RemovePrinter(THE_RECORDER);
      THE_RECORDER.Nullify();
    }

  protected:
    void SetUp() override
    {
      ASSERT_TRUE(THE_WINDOW->IsValid()) << "the window did not show";
      ASSERT_TRUE(THE_IS_READ);
    }

    //! A view to start from: shaded, from the left, aside and farther than fitted.
    static QImage startView()
    {
      GuiWindow::Window& aWin = *THE_WINDOW;
      QVariant isFound;
      QMetaObject::invokeMethod(aWin.Root, "selectDisplayMode", Q_RETURN_ARG(QVariant, isFound),
                                Q_ARG(QVariant, QString("shaded_id")));
      EXPECT_TRUE(isFound.toBool());
      if (THE_START_CAMERA.IsNull())
      {
        aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_AxoLeftProj);
        settled();
        QMutexLocker aLock(&aWin.Item->ItemMutex());
        THE_START_CAMERA = new Graphic3d_Camera();
        THE_START_CAMERA->Copy(aWin.Item->View()->Camera());
        // panned aside and zoomed out
        const gp_Vec aSide = gp_Vec(THE_START_CAMERA->SideRight()) * (THE_START_CAMERA->Scale() * 0.3);
        THE_START_CAMERA->SetEyeAndCenter(THE_START_CAMERA->Eye().Translated(aSide),
                                          THE_START_CAMERA->Center().Translated(aSide));
        THE_START_CAMERA->SetScale(THE_START_CAMERA->Scale() * 3.0);
      }
      {
        QMutexLocker aLock(&aWin.Item->ItemMutex());
        aWin.Item->View()->Camera()->Copy(THE_START_CAMERA);
        aWin.Item->invalidateView();
      }
      return settled();
    }

    //! The view once the camera has stopped moving, the pointer out of the way (no tool tip, nothing hovered).
    static QImage settled()
    {
      THE_WINDOW->mouse(QEvent::MouseMove, THE_WINDOW->inView(0.98, 0.03), Qt::NoButton, Qt::NoButton);
      return THE_WINDOW->settle();
    }

    //! The tool bar's button showing theText; null when none.
    static QQuickItem* toolButton(QQuickItem* theItem, const QString& theText)
    {
      if (theItem == nullptr)
        return nullptr;
      if (QString(theItem->metaObject()->className()).contains("ToolButton") && theItem->property("text").toString() == theText)
        return theItem;
      for (QQuickItem* aChild : theItem->childItems())
        if (QQuickItem* aFound = toolButton(aChild, theText))
          return aFound;
      return nullptr;
    }

    //! The export dialog, as the tool bar's "Export" opens it; null when none shows.
    static QFileDialog* exportDialog()
    {
      GuiWindow::Window& aWin = *THE_WINDOW;
      QQuickItem* anExport = toolButton(aWin.Root->contentItem(), "Export");
      if (anExport == nullptr || !anExport->isEnabled())
        return nullptr;
      aWin.click(anExport->mapToScene(QPointF(anExport->width() / 2, anExport->height() / 2)));
      QElapsedTimer aTimer;
      aTimer.start();
      while (aTimer.elapsed() < 30000)
      {
        for (QWidget* aWidget : QApplication::topLevelWidgets())
          if (QFileDialog* aDialog = qobject_cast<QFileDialog*>(aWidget))
            if (aDialog->isVisible())
            {
              // shown before the window's dialog has taken it as open: let it settle
              aWin.waitFrames(3, 1000);
              QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
              return aDialog;
            }
        aWin.waitFrames(1, 100);
      }
      return nullptr;
    }

    static std::unique_ptr<GuiWindow::Window> THE_WINDOW;
    static quorvane::handle<Recorder> THE_RECORDER;
    static quorvane::handle<Graphic3d_Camera> THE_START_CAMERA;
    static bool THE_IS_READ;
  };

  std::unique_ptr<GuiWindow::Window> GuiCommandsTest::THE_WINDOW;
  quorvane::handle<Recorder> GuiCommandsTest::THE_RECORDER;
  quorvane::handle<Graphic3d_Camera> GuiCommandsTest::THE_START_CAMERA;
  bool GuiCommandsTest::THE_IS_READ = false;
} // namespace

TEST_F(GuiCommandsTest, StatisticsCountWhatTheDocumentHolds)
{
  // printed once, by the frame after the import
  const QStringList aReports = THE_RECORDER->find("Frame is redrawn in ", Message_Trace);
  ASSERT_EQ(1, aReports.size());
  const QRegularExpressionMatch aCounts =
    QRegularExpression("\\[(\\d+) groups\\] \\[(\\d+) parts\\] \\[(\\d+) faces\\]\n\\[(\\d+) triangles\\]")
      .match(aReports.first());
  ASSERT_TRUE(aCounts.hasMatch()) << aReports.first().toStdString();
  DocumentSums aSums;
  {
    QMutexLocker aLock(&THE_WINDOW->Item->ItemMutex());
    aSums = sumDocument(THE_WINDOW->Item->Document());
  }
  EXPECT_GT(aSums.NbTriangles, 0);
  EXPECT_EQ(aSums.NbParts, aCounts.captured(2).toLongLong());
  EXPECT_EQ(aSums.NbFaces, aCounts.captured(3).toLongLong());
  EXPECT_EQ(aSums.NbTriangles, aCounts.captured(4).toLongLong());
  EXPECT_EQ((long long)GuiWindow::countTriangles(*THE_WINDOW->Item), aCounts.captured(4).toLongLong());
}

namespace
{
  //! A tool bar button and the hot key of the same command.
  struct ToolBarCase
  {
    const char* Button;
    int Key;
    Qt::KeyboardModifiers Modifiers;
  };

  const ToolBarCase THE_TOOL_BAR_CASES[] = {
    {"Fit", Qt::Key_F, Qt::NoModifier},
    {"Axo", Qt::Key_Backspace, Qt::NoModifier},
    {"Top", Qt::Key_T, Qt::NoModifier},
    {"Wireframe", Qt::Key_W, Qt::ControlModifier},
  };

  //! A row per button, named by the button's text: each row drives the window in a process of its own.
  class GuiCommandsToolBarTest : public GuiCommandsTest, public ::testing::WithParamInterface<const char*>
  {
  };
} // namespace

TEST_P(GuiCommandsToolBarTest, ToolBarAndHotKeysGiveTheSameView)
{
  const ToolBarCase* aCase = nullptr;
  for (const ToolBarCase& aRow : THE_TOOL_BAR_CASES)
    if (QString(aRow.Button) == GetParam())
      aCase = &aRow;
  ASSERT_NE(nullptr, aCase) << GetParam() << " is not in the table";
  GuiWindow::Window& aWin = *THE_WINDOW;
  QQuickItem* aViewArea = GuiWindow::Window::findItem(aWin.Root->contentItem(), "viewArea");
  ASSERT_NE(nullptr, aViewArea);
  QQuickItem* aButton = toolButton(aWin.Root->contentItem(), aCase->Button);
  ASSERT_NE(nullptr, aButton);

  const QImage aStart = startView();
  aWin.click(aButton->mapToScene(QPointF(aButton->width() / 2, aButton->height() / 2)));
  const QImage aByButton = settled();

  EXPECT_EQ(0, GuiWindow::countDiffering(aStart, startView(), 8)) << "the start is not the same twice";
  aViewArea->forceActiveFocus();
  aWin.key(aCase->Key, aCase->Modifiers);
  const QImage aByKey = settled();

  const int aNbPixels = aStart.width() * aStart.height();
  EXPECT_GT(GuiWindow::countDiffering(aStart, aByButton, 8), aNbPixels / 50) << "the button changed nothing";
  EXPECT_LE(GuiWindow::countDiffering(aByButton, aByKey, 8), aNbPixels / 500);
  startView();
}

INSTANTIATE_TEST_SUITE_P(Buttons, GuiCommandsToolBarTest, ::testing::Values("Fit", "Axo", "Top", "Wireframe"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

namespace
{
  //! A row per file written through the export dialog, named as the table's cases: each row drives the
  //! window in a process of its own.
  class GuiCommandsExportTest : public GuiCommandsTest, public ::testing::WithParamInterface<const char*>
  {
  };
} // namespace

TEST_P(GuiCommandsExportTest, ExportedImagesAndLogAreWrittenBeforeExportFinished)
{
  if (QProcess::execute("identify", {"-version"}) != 0)
    GTEST_SKIP() << "ImageMagick is not installed (scripts/setup)";
  GuiWindow::Window& aWin = *THE_WINDOW;
  QTemporaryDir aDir;
  int aViewWidth = 0, aViewHeight = 0;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    aWin.Item->View()->Window()->Size(aViewWidth, aViewHeight);
  }
  ASSERT_GT(aViewWidth, 0);
  const QString aViewSize = QString(" %1 %2").arg(aViewWidth).arg(aViewHeight);

  const QString aPngFilter = "PNG image (*.png *.pns)", aLogFilter = "Message log (*.log)";
  const struct ExportCase
  {
    const char* Name;   //!< the row's name
    QString File;       //!< below the folder
    QString Filter;     //!< chosen in the dialog; none: the first
    QString Identified; //!< ImageMagick's format and size; empty for the log
    QString Message;    //!< what the save reports
    bool IsWritten;
  } THE_CASES[] = {
    {"png_by_its_filter", "view.png", aPngFilter, "PNG" + aViewSize, "View dumped to the image", true},
    {"jpg_outside_ASCII_by_its_suffix", QString::fromUtf8("вид №1.jpg"), QString(), "JPEG" + aViewSize,
     "View dumped to the image", true},
    {"log_by_its_filter", "messages.log", aLogFilter, QString(), "successfully saved", true},
    {"image_in_a_missing_folder", "gone/view.png", aPngFilter, QString(), "Snapshot can not be saved to file", false},
    {"log_in_a_missing_folder", "gone/messages.log", aLogFilter, QString(), "Log can not be saved to file", false},
  };
  const ExportCase* aCase = nullptr;
  for (const ExportCase& aRow : THE_CASES)
    if (QString(aRow.Name) == GetParam())
      aCase = &aRow;
  ASSERT_NE(nullptr, aCase) << GetParam() << " is not in the table";
  const QString aPath = aDir.path() + "/" + aCase->File;
  QFileDialog* aDialog = exportDialog();
  ASSERT_NE(nullptr, aDialog);
  EXPECT_EQ(QFileDialog::AcceptSave, aDialog->acceptMode());
  if (!aCase->Filter.isEmpty())
  {
    ASSERT_TRUE(aDialog->nameFilters().contains(aCase->Filter)) << aDialog->nameFilters().join(" | ").toStdString();
    aDialog->selectNameFilter(aCase->Filter);
    QCoreApplication::processEvents();
  }

  // whether the file was whole when the window said it was done
  std::mutex aMutex;
  QStringList aFinished;
  qint64 aSizeAtFinish = -1;
  const QMetaObject::Connection aWatch = QObject::connect(
    aWin.Item, &Zelvora::exportFinished, aWin.Item,
    [&](QString thePath) {
      std::lock_guard<std::mutex> aLock(aMutex);
      aFinished.append(thePath);
      aSizeAtFinish = QFileInfo(thePath).exists() ? QFileInfo(thePath).size() : -1;
    },
    Qt::DirectConnection);
  THE_RECORDER->clear();
  // typed into the dialog's name field, as a user does
  QLineEdit* aName = aDialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(nullptr, aName);
  aName->setText(aPath);
  static_cast<QDialog*>(aDialog)->accept();
  QElapsedTimer aTimer;
  aTimer.start();
  while (aTimer.elapsed() < 60000)
  {
    {
      std::lock_guard<std::mutex> aLock(aMutex);
      if (!aFinished.isEmpty())
        break;
    }
    aWin.waitFrames(1, 200);
  }
  aWin.waitFrames(2);
  QObject::disconnect(aWatch);

  EXPECT_EQ(QStringList({aPath}), aFinished) << THE_RECORDER->find("").join("\n").toStdString();
  EXPECT_EQ(1, THE_RECORDER->find(aCase->Message).size());
  if (!aCase->IsWritten)
  {
    EXPECT_EQ(-1, aSizeAtFinish);
    EXPECT_FALSE(QFileInfo::exists(aPath));
    return;
  }
  EXPECT_EQ(QFileInfo(aPath).size(), aSizeAtFinish);
  EXPECT_GT(aSizeAtFinish, 0);
  if (!aCase->Identified.isEmpty())
  {
    QProcess anIdentify;
    anIdentify.start("identify", {"-format", "%m %w %h", aPath});
    ASSERT_TRUE(anIdentify.waitForFinished(60000));
    EXPECT_EQ(aCase->Identified, QString::fromUtf8(anIdentify.readAllStandardOutput()));
  }
  else
  {
    // one line per message behind its time, the import's report among them
    QFile aLog(aPath);
    ASSERT_TRUE(aLog.open(QIODevice::ReadOnly));
    const QString aText = QString::fromUtf8(aLog.readAll());
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d ").match(aText).hasMatch()) << aText.left(200).toStdString();
    EXPECT_TRUE(aText.contains("2CylinderEngine.glb")) << aText.left(400).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Files, GuiCommandsExportTest, ::testing::Values("png_by_its_filter", "jpg_outside_ASCII_by_its_suffix", "log_by_its_filter", "image_in_a_missing_folder", "log_in_a_missing_folder"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

TEST_F(GuiCommandsTest, FramesWithNothingAskedStaySilent)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  QSignalSpy aFinished(aWin.Item, &Zelvora::exportFinished);
  THE_RECORDER->clear();
  // frames that draw: a camera on its way
  aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_XposProj);
  settled();
  EXPECT_TRUE(aWin.waitFrames(10, 60000)); // a loaded machine draws slowly
  for (const char* aText : {"Frame is redrawn in", "View dumped", "Snapshot can not", "Log file", "Log can not"})
    EXPECT_TRUE(THE_RECORDER->find(aText).isEmpty()) << aText;
  EXPECT_EQ(0, aFinished.count());
}

// The mesh modification commands in the window while it draws: the merge
// replaces the meshes of the whole engine and the window goes on drawing
// them; the decimation of this build changes nothing. After the tests that
// look at the document as it was read: it changes its meshes.
TEST_F(GuiCommandsTest, MeshModificationWhileTheWindowDraws)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  QModelIndexList aTop;
  for (int aRow = 0; aRow < aWin.Tree().rowCount(); ++aRow)
    aTop.append(aWin.Tree().index(aRow, 0));
  ASSERT_FALSE(aTop.isEmpty());
  aWin.Tree().setSelectedTreeItems(aTop, true);
  CmdMeshModification::MeshStats aBefore;
  CmdMeshModification::FetchStats(aBefore, aWin.Item);
  ASSERT_GT(aBefore.NbFaces, 1);

  THE_RECORDER->clear();
  quorvane::handle<CmdMergeMeshNodes> aMerge = new CmdMergeMeshNodes(aWin.Item, MeshData_MergeSmoothAngle_Any);
  EXPECT_EQ(aMerge->Perform(), 0);
  EXPECT_EQ(THE_RECORDER->find("Mesh modification [merging nodes] has been applied to").size(), 1);
  CmdMeshModification::MeshStats anAfter;
  CmdMeshModification::FetchStats(anAfter, aWin.Item);
  EXPECT_EQ(anAfter.NbFaces, aBefore.NbFaces);
  EXPECT_EQ(anAfter.NbElements, aBefore.NbElements);
  EXPECT_LT(anAfter.NbNodes, aBefore.NbNodes);
  EXPECT_TRUE(aWin.waitFrames(5, 60000));
  EXPECT_FALSE(aWin.settle().isNull());

  EXPECT_FALSE(aWin.Item->zelRunCommand(Zelvora::CmdId_CmdMeshDecimation));
  CmdMeshModification::MeshStats aDecimated;
  CmdMeshModification::FetchStats(aDecimated, aWin.Item);
  EXPECT_EQ(aDecimated.NbNodes, anAfter.NbNodes);
  EXPECT_TRUE(aWin.waitFrames(2, 60000));
}

// Colouring one instance of a product that the engine uses several times:
// the window shows the colour on every instance (after the tests comparing
// the view with baselines: the view changes).
TEST_F(GuiCommandsTest, ColourOfOneInstanceReachesTheWindow)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const auto aGreenPixels = [](const QImage& theImage) {
    int aNb = 0;
    for (int aY = 0; aY < theImage.height(); ++aY)
      for (int aX = 0; aX < theImage.width(); ++aX)
      {
        const QColor aPixel = theImage.pixelColor(aX, aY);
        aNb += aPixel.green() > aPixel.red() + 60 && aPixel.green() > aPixel.blue() + 60 ? 1 : 0;
      }
    return aNb;
  };
  startView();
  aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_FitAll);
  const int aBefore = aGreenPixels(settled());

  std::vector<quorvane::handle<CafShapeOwner>> anInstances;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    std::map<std::string, std::vector<quorvane::handle<CafShapeOwner>>> aByProduct;
    AIS_ListOfInteractive anObjects;
    aWin.Item->Context()->ObjectsInside(anObjects);
    for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anIter.Value());
      if (aPrs.IsNull())
        continue;
      for (NCollection_Sequence<quorvane::handle<CafShapeOwner>>::Iterator anOwner(aPrs->Owners()); anOwner.More();
           anOwner.Next())
        aByProduct[TDF_Tool::Entry(anOwner.Value()->Label()->RefLabel).ToCString()].push_back(anOwner.Value());
    }
    // the largest product used more than once, the one most visible from outside
    double aLargest = 0.0;
    for (const auto& aProduct : aByProduct)
    {
      const double aSize = aProduct.second.front()->BndBox().SquareExtent();
      if (aProduct.second.size() > 1 && aSize > aLargest)
      {
        aLargest = aSize;
        anInstances = aProduct.second;
      }
    }
    ASSERT_GT(anInstances.size(), 1u) << "no product used twice";
    aWin.Item->Context()->ClearSelected(false);
    aWin.Item->Context()->SetSelectedState(anInstances.front(), true);
  }
  aWin.Item->executeCommand<CmdSetObjectColor>(Quantity_ColorRGBA(Quantity_Color(0.0, 1.0, 0.0, Quantity_TOC_RGB), 1.0f),
                                               true);
  {
    // unselected, so that the coloured instance is drawn in its colour too
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    aWin.Item->Context()->ClearSelected(false);
    aWin.Item->invalidateView();
    for (const quorvane::handle<CafShapeOwner>& anOwner : anInstances)
      EXPECT_TRUE(anOwner->Label()->Style.IsSetColorSurf());
  }
  const int anAfter = aGreenPixels(settled());
  EXPECT_GT(anAfter, aBefore + 100) << aBefore << " green pixels before, " << anAfter << " after";
}

// A saved view in the window: the frame after it shows the view's camera and
// its clipping plane cuts the model (the same camera without the plane shows
// more of it); a label that is no view takes the clipping away again.
TEST_F(GuiCommandsTest, SavedViewSetsTheCameraAndCuts)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  startView();
  aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_FitAll);
  settled();
  TDF_Label aCutView, aWholeView;
  gp_Pnt anEye;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    const quorvane::handle<Graphic3d_Camera>& aCamera = aWin.Item->View()->Camera();
    const gp_Pnt aCentre = aCamera->Center();
    const double aSize = aCamera->Scale();
    const TDF_Label aMain = aWin.Item->ItemDocument()->Document()->Main();
    const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(aMain);
    quorvane::handle<XCAFView_Object> aSaved = new XCAFView_Object();
    aSaved->SetType(XCAFView_ProjectionType_Parallel);
    // looking down -Z at the model's centre from 10 sizes above it
    anEye = aCentre.Translated(gp_Vec(0.0, 0.0, 10.0 * aSize));
    aSaved->SetProjectionPoint(anEye);
    aSaved->SetViewDirection(gp_Dir(0.0, 0.0, -1.0));
    aSaved->SetUpDirection(gp_Dir(0.0, 1.0, 0.0));
    aSaved->SetZoomFactor(10.0 * aSize);
    aSaved->SetWindowHorizontalSize(aSize);
    aSaved->SetWindowVerticalSize(aSize);
    aWholeView = aViews->AddView();
    XCAFDoc_View::Set(aWholeView)->SetObject(aSaved);
    aCutView = aViews->AddView();
    XCAFDoc_View::Set(aCutView)->SetObject(aSaved);
    TDF_LabelSequence aPlanes;
    aPlanes.Append(XCAFDoc_DocumentTool::ClippingPlaneTool(aMain)->AddClippingPlane(
      gp_Pln(aCentre, gp_Dir(1.0, 0.0, 0.0)), TCollection_ExtendedString("half"), false));
    aViews->SetClippingPlanes(aPlanes, aCutView);
  }

  quorvane::handle<CmdApplyView> aCmd = new CmdApplyView(aWin.Item, aWholeView);
  EXPECT_EQ(aCmd->Perform(), 0);
  const QImage aWhole = settled();
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    EXPECT_LT(aWin.Item->View()->Camera()->Eye().Distance(anEye), 1.0e-6 * (1.0 + anEye.XYZ().Modulus()));
    EXPECT_TRUE(aWin.Item->View()->Camera()->IsOrthographic());
    EXPECT_EQ(aWin.Item->ClippingConfiguration()->NbPlanes(), 0);
  }
  aCmd = new CmdApplyView(aWin.Item, aCutView);
  EXPECT_EQ(aCmd->Perform(), 0);
  const QImage aCut = settled();
  EXPECT_EQ(aWin.Item->ClippingConfiguration()->NbPlanes(), 1);
  EXPECT_GT(GuiWindow::countDiffering(aWhole, aCut), 1000) << "the plane cuts nothing away";

  aCmd = new CmdApplyView(aWin.Item, TDF_Label());
  EXPECT_EQ(aCmd->Perform(), 0);
  EXPECT_EQ(GuiWindow::countDiffering(aWhole, settled()), 0) << "the clipping stays";
  QMutexLocker aLock(&aWin.Item->ItemMutex());
  aWin.Item->ClippingConfiguration()->SetNbPlanes(0, false);
}
