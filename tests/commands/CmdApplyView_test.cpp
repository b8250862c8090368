// Saved views are built in the open document, saved as XBF and read back
// the way a user reopens a file, then applied to the view. Values a file
// can carry but no camera can take (not finite, zero, parallel, negative)
// must leave the camera as it was with one warning naming the view.

#include "CmdAppFixture.h"
#include "../measure/PmiTestPresentations.h"

#include <CmdApplyView.h>
#include <ExportTool.h>
#include <PmiController.h>
#include <VelkDefaultStyle.h>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_Camera.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_RealArray.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFView_Object.hxx>
#include <gp_Pln.hxx>

#include <QProcess>
#include <QTemporaryDir>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
  const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
  const double THE_INF = std::numeric_limits<double>::infinity();
  const double THE_TOL = 1.0e-9;

  //! What a saved view holds of a camera.
  struct SavedCamera
  {
    XCAFView_ProjectionType Type;
    gp_XYZ Point;
    gp_XYZ Direction;
    gp_XYZ Up;
    double Zoom;
    double Width;
    double Height;
  };

  //! The camera's state that a saved view sets.
  struct CameraState
  {
    bool IsOrtho;
    gp_XYZ Eye;
    gp_XYZ Centre;
    gp_XYZ Up;
    double Scale;
  };

  CameraState stateOf(const Graphic3d_Camera& theCamera)
  {
    return {theCamera.IsOrthographic(), theCamera.Eye().XYZ(), theCamera.Center().XYZ(),
            theCamera.OrthogonalizedUp().XYZ(), theCamera.Scale()};
  }

  void expectNear(const gp_XYZ& theValue, const gp_XYZ& theExpected, const char* theWhat)
  {
    EXPECT_LT((theValue - theExpected).Modulus(), 1.0e-6 * (1.0 + theExpected.Modulus()))
      << theWhat << " (" << theValue.X() << ", " << theValue.Y() << ", " << theValue.Z() << ") expected ("
      << theExpected.X() << ", " << theExpected.Y() << ", " << theExpected.Z() << ")";
  }

  void expectSame(const CameraState& theState, const CameraState& theExpected)
  {
    EXPECT_EQ(theState.IsOrtho, theExpected.IsOrtho);
    expectNear(theState.Eye, theExpected.Eye, "eye");
    expectNear(theState.Centre, theExpected.Centre, "centre");
    expectNear(theState.Up, theExpected.Up, "up");
    EXPECT_NEAR(theState.Scale, theExpected.Scale, 1.0e-6 * theExpected.Scale);
  }

  //! A direction with any components, not finite ones included (the
  //! kernel's direction keeps what it cannot normalise).
  gp_Dir rawDir(const gp_XYZ& theXYZ)
  {
    return gp_Dir(theXYZ.X(), theXYZ.Y(), theXYZ.Z());
  }

  class CmdApplyViewTest : public CmdAppFixture
  {
  public:
    TDF_Label Main() { return Document()->Document()->Main(); }
    quorvane::handle<XCAFDoc_ViewTool> Views() { return XCAFDoc_DocumentTool::ViewTool(Main()); }
    quorvane::handle<XCAFDoc_ClippingPlaneTool> Planes() { return XCAFDoc_DocumentTool::ClippingPlaneTool(Main()); }

    //! A view named theName (none when empty) with theCamera and theRefPlanes.
    TDF_Label AddView(const std::string& theName, const SavedCamera& theCamera,
                      const TDF_LabelSequence& theRefPlanes = TDF_LabelSequence())
    {
      const TDF_Label aLabel = Views()->AddView();
      quorvane::handle<XCAFView_Object> aView = new XCAFView_Object();
      if (!theName.empty())
        aView->SetName(new TCollection_HAsciiString(theName.c_str()));
      aView->SetType(theCamera.Type);
      aView->SetProjectionPoint(gp_Pnt(theCamera.Point));
      aView->SetViewDirection(rawDir(theCamera.Direction));
      aView->SetUpDirection(rawDir(theCamera.Up));
      aView->SetZoomFactor(theCamera.Zoom);
      aView->SetWindowHorizontalSize(theCamera.Width);
      aView->SetWindowVerticalSize(theCamera.Height);
      XCAFDoc_View::Set(aLabel)->SetObject(aView);
      if (!theRefPlanes.IsEmpty())
        Views()->SetClippingPlanes(theRefPlanes, aLabel);
      return aLabel;
    }

    //! Saves the open document as XBF and reads it back in its place.
    bool Reread()
    {
      QTemporaryDir aDir;
      const QString aPath = aDir.filePath("views.xbf");
      ExportTool aTask(Document(), Context(), aPath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                       new ProgressIndicator(-1));
      IETest::MessageRecorder aRecorder;
      if (aDir.isValid() && aTask.Perform() == TaskStatus_Completed && Import(aPath))
        return true;
      for (const std::string& aText : aRecorder.Texts())
        ADD_FAILURE() << aText;
      return false;
    }

    //! The view label of the open document named theName; null when none.
    TDF_Label ViewNamed(const std::string& theName)
    {
      TDF_LabelSequence aViews;
      Views()->GetViewLabels(aViews);
      for (TDF_LabelSequence::Iterator anIter(aViews); anIter.More(); anIter.Next())
      {
        quorvane::handle<XCAFDoc_View> anAttr;
        if (!anIter.Value().FindAttribute(XCAFDoc_View::GetID(), anAttr) || anAttr->GetObject().IsNull())
          continue;
        const quorvane::handle<TCollection_HAsciiString> aName = anAttr->GetObject()->Name();
        if (!aName.IsNull() && theName == aName->ToCString())
          return anIter.Value();
      }
      return TDF_Label();
    }

    //! An orthographic camera looking down -X at the origin, scale 50.
    CameraState ResetCamera()
    {
      const quorvane::handle<Graphic3d_Camera>& aCamera = View()->Camera();
      aCamera->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
      aCamera->SetEyeAndCenter(gp_Pnt(100.0, 0.0, 0.0), gp_Pnt(0.0, 0.0, 0.0));
      aCamera->SetUp(gp_Dir(0.0, 0.0, 1.0));
      aCamera->SetScale(50.0);
      return stateOf(*aCamera);
    }

    int Apply(const TDF_Label& theView) { return RunOnce<CmdApplyView>(theView); }

    const quorvane::handle<ClippingConfig>& Clipping() { return Zel().ClippingConfiguration(); }
    const quorvane::handle<Graphic3d_ClipPlane>& StyleCapping() { return Zel().DefaultStyle()->CappingPlane(); }
  };

  const SavedCamera THE_FRONT = {XCAFView_ProjectionType_Parallel, gp_XYZ(0.0, -50.0, 0.0), gp_XYZ(0.0, 1.0, 0.0),
                                 gp_XYZ(0.0, 0.0, 1.0), 50.0, 200.0, 100.0};

  //! THE_FRONT with one field changed by theChange.
  template <class Change> SavedCamera front(Change theChange)
  {
    SavedCamera aCamera = THE_FRONT;
    theChange(aCamera);
    return aCamera;
  }
}

// The camera cases: eye at the projection point, centre the zoom away
// along the view direction, the scale from the window's smaller side.
TEST_F(CmdApplyViewTest, CameraOfTheSavedView)
{
  ASSERT_TRUE(ImportSample("stl/20mm-xyz-cube.stl"));
  struct Case
  {
    const char* Name;
    SavedCamera Saved;
    bool IsOrtho;
    gp_XYZ Up;
    double Scale; //!< 0: the perspective scale follows the distance, not checked
  };
  const Case aCases[] = {
    {"parallel 200 x 100", THE_FRONT, true, gp_XYZ(0.0, 0.0, 1.0), 100.0},
    {"parallel 100 x 200", front([](SavedCamera& c) { c.Width = 100.0, c.Height = 200.0; }), true,
     gp_XYZ(0.0, 0.0, 1.0), 100.0},
    {"vertical size 0 keeps the scale", front([](SavedCamera& c) { c.Width = 300.0, c.Height = 0.0; }), true,
     gp_XYZ(0.0, 0.0, 1.0), 50.0},
    {"up made orthogonal", front([](SavedCamera& c) { c.Up = gp_XYZ(0.0, -1.0, 1.0); }), true, gp_XYZ(0.0, 0.0, 1.0),
     100.0},
    {"oblique", front([](SavedCamera& c) { c.Point = gp_XYZ(10.0, 10.0, 10.0), c.Direction = gp_XYZ(1.0, 1.0, 1.0); }),
     true, gp_XYZ(-1.0, -1.0, 2.0) / std::sqrt(6.0), 100.0},
    {"central", front([](SavedCamera& c) { c.Type = XCAFView_ProjectionType_Central, c.Height = 0.0; }), false,
     gp_XYZ(0.0, 0.0, 1.0), 0.0},
  };
  for (const Case& aCase : aCases)
    AddView(aCase.Name, aCase.Saved);
  AddView("no camera", front([](SavedCamera& c) { c.Type = XCAFView_ProjectionType_NoCamera; }));
  ASSERT_TRUE(Reread());

  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TDF_Label aView = ViewNamed(aCase.Name);
    ASSERT_FALSE(aView.IsNull());
    ResetCamera();
    IETest::MessageRecorder aRecorder;
    EXPECT_EQ(Apply(aView), 0);
    EXPECT_EQ(aRecorder.Count("CmdApplyView: view", Message_Warning), 0);
    const CameraState aState = stateOf(*View()->Camera());
    const SavedCamera& aSaved = aCase.Saved;
    const gp_XYZ aDir = aSaved.Direction.Normalized();
    EXPECT_EQ(aState.IsOrtho, aCase.IsOrtho);
    expectNear(aState.Centre, aSaved.Point + aDir * aSaved.Zoom, "centre");
    expectNear(aState.Up, aCase.Up, "up");
    if (aCase.Scale > 0.0)
    {
      expectNear(aState.Eye, aSaved.Point, "eye");
      EXPECT_NEAR(aState.Scale, aCase.Scale, THE_TOL);
    }
    else
      expectNear((aState.Centre - aState.Eye).Normalized(), aDir, "direction of view");
  }

  const CameraState aBefore = ResetCamera();
  IETest::MessageRecorder aRecorder;
  EXPECT_EQ(Apply(ViewNamed("no camera")), 0);
  expectSame(stateOf(*View()->Camera()), aBefore);
  EXPECT_EQ(aRecorder.Count("CmdApplyView: view", Message_Warning), 0);
}

// Each value that no camera can take leaves the camera as it was and gives
// one warning naming the view.
TEST_F(CmdApplyViewTest, HostileCamerasLeaveTheCamera)
{
  ASSERT_TRUE(ImportSample("stl/20mm-xyz-cube.stl"));
  struct Case
  {
    const char* Name;
    SavedCamera Saved;
    const char* Reason;
  };
  const Case aReread[] = {
    {"zoom 0", front([](SavedCamera& c) { c.Zoom = 0.0; }), "zoom factor is not a positive number"},
    {"negative zoom", front([](SavedCamera& c) { c.Zoom = -10.0; }), "zoom factor is not a positive number"},
    {"up along the view", front([](SavedCamera& c) { c.Up = gp_XYZ(0.0, -3.0, 0.0); }), "directions are parallel"},
    {"up against the view", front([](SavedCamera& c) { c.Up = gp_XYZ(0.0, 1.0, 0.0); }), "directions are parallel"},
    {"width 0", front([](SavedCamera& c) { c.Width = 0.0; }), "window size is not a positive number"},
    {"negative height", front([](SavedCamera& c) { c.Height = -100.0; }), "window size is not a positive number"},
    {"both sizes negative", front([](SavedCamera& c) { c.Width = -200.0, c.Height = -100.0; }),
     "window size is not a positive number"},
    {"zoom lost against the point", front([](SavedCamera& c) { c.Point = gp_XYZ(0.0, 1.0e20, 0.0), c.Zoom = 1.0e-6; }),
     "zoom factor does not fit"},
    {"centre past the largest real",
     front([](SavedCamera& c) { c.Point = gp_XYZ(0.0, 1.0e308, 0.0), c.Zoom = 1.0e308; }), "zoom factor does not fit"},
    {"perspective distance past the largest real",
     front([](SavedCamera& c) {
       c.Type = XCAFView_ProjectionType_Central, c.Width = 1.7e308, c.Height = 1.7e308;
     }),
     "camera it gives is not finite"},
  };
  // The XBF reader refuses values that are not finite; other readers may
  // pass them on, so these views are made in the open document.
  const Case aLive[] = {
    {"NaN point", front([](SavedCamera& c) { c.Point.SetY(THE_NAN); }), "projection point is not finite"},
    {"infinite point", front([](SavedCamera& c) { c.Point.SetX(-THE_INF); }), "projection point is not finite"},
    {"NaN zoom", front([](SavedCamera& c) { c.Zoom = THE_NAN; }), "zoom factor is not a positive number"},
    {"infinite zoom", front([](SavedCamera& c) { c.Zoom = THE_INF; }), "zoom factor is not a positive number"},
    {"NaN width", front([](SavedCamera& c) { c.Width = THE_NAN; }), "window size is not a positive number"},
    {"NaN view direction", front([](SavedCamera& c) { c.Direction.SetX(THE_NAN); }), "direction is not finite"},
    {"infinite up", front([](SavedCamera& c) { c.Up.SetZ(THE_INF); }), "direction is not finite"},
  };
  for (const Case& aCase : aReread)
    AddView(aCase.Name, aCase.Saved);
  AddView("", front([](SavedCamera& c) { c.Zoom = 0.0; }));
  ASSERT_TRUE(Reread());
  for (const Case& aCase : aLive)
    AddView(aCase.Name, aCase.Saved);

  auto check = [this](const TDF_Label& theView, const std::string& theName, const char* theReason) {
    ASSERT_FALSE(theView.IsNull());
    const CameraState aBefore = ResetCamera();
    IETest::MessageRecorder aRecorder;
    EXPECT_EQ(Apply(theView), 0);
    expectSame(stateOf(*View()->Camera()), aBefore);
    const std::string aText = "CmdApplyView: view '" + theName + "' keeps the current camera: ";
    EXPECT_EQ(aRecorder.Count(aText, Message_Warning), 1) << aText;
    EXPECT_EQ(aRecorder.Count(theReason, Message_Warning), 1) << theReason;
    EXPECT_EQ(aRecorder.Count("Exception", Message_Fail), 0);
  };
  for (const Case& aCase : aReread)
  {
    SCOPED_TRACE(aCase.Name);
    check(ViewNamed(aCase.Name), aCase.Name, aCase.Reason);
  }
  for (const Case& aCase : aLive)
  {
    SCOPED_TRACE(aCase.Name);
    check(ViewNamed(aCase.Name), aCase.Name, aCase.Reason);
  }

  // A view without a name is named by its entry.
  TDF_LabelSequence aViews;
  Views()->GetViewLabels(aViews);
  int aNbUnnamed = 0;
  for (TDF_LabelSequence::Iterator anIter(aViews); anIter.More(); anIter.Next())
  {
    quorvane::handle<XCAFDoc_View> anAttr;
    ASSERT_TRUE(anIter.Value().FindAttribute(XCAFDoc_View::GetID(), anAttr));
    const quorvane::handle<TCollection_HAsciiString> aName = anAttr->GetObject()->Name();
    if (!aName.IsNull() && !aName->IsEmpty())
      continue;
    ++aNbUnnamed;
    check(anIter.Value(), TDF_Tool::Entry(anIter.Value()).ToCString(), "zoom factor is not a positive number");
  }
  EXPECT_EQ(aNbUnnamed, 1);
}

// The view's planes replace the user-defined clipping, capped with the
// default style's capping material; the capping options follow the first
// plane. Planes that cannot be read are left out with a warning, and when
// none can be read the capping options are not touched.
TEST_F(CmdApplyViewTest, ClippingPlanesOfTheSavedView)
{
  ASSERT_TRUE(ImportSample("stl/20mm-xyz-cube.stl"));
  const gp_Pln aFloor(gp_Pnt(0.0, 0.0, 5.0), gp_Dir(0.0, 0.0, 1.0));
  const gp_Pln aWall(gp_Pnt(3.0, 0.0, 0.0), gp_Dir(-1.0, 0.0, 0.0));
  auto refs = [](std::initializer_list<TDF_Label> theLabels) {
    TDF_LabelSequence aSeq;
    for (const TDF_Label& aLabel : theLabels)
      aSeq.Append(aLabel);
    return aSeq;
  };
  {
    const TDF_Label aFloorLabel = Planes()->AddClippingPlane(aFloor, TCollection_ExtendedString("floor"), false);
    const TDF_Label aWallLabel = Planes()->AddClippingPlane(aWall, TCollection_ExtendedString("wall"), true);
    AddView("no planes", THE_FRONT);
    AddView("two planes", THE_FRONT, refs({aFloorLabel, aWallLabel}));
    AddView("a plane and a label that is no plane", THE_FRONT, refs({aWallLabel, Main().FindChild(1, false)}));
    // Its equation's constant is past the largest real.
    const double aFar = 1.5e308;
    const TDF_Label aFarLabel = Planes()->AddClippingPlane(
      gp_Pln(gp_Pnt(aFar, aFar, aFar), gp_Dir(1.0, 1.0, 1.0)), TCollection_ExtendedString("far"), true);
    AddView("a plane too far out", THE_FRONT, refs({aFarLabel, aFloorLabel}));
  }
  ASSERT_TRUE(Reread());

  // A placement holding a NaN cannot come through XBF, whose reader refuses
  // it: it is made in the open document.
  TDF_LabelSequence aStored;
  Planes()->GetClippingPlanes(aStored);
  ASSERT_EQ(aStored.Length(), 3);
  const TDF_Label aWallLabel = aStored.Value(2);
  const TDF_Label aNoPlane = Main().FindChild(1, false);
  const TDF_Label aBroken = Planes()->AddClippingPlane(gp_Pln(gp_Pnt(0.0, 1.0, 0.0), gp_Dir(0.0, 1.0, 0.0)),
                                                       TCollection_ExtendedString("broken"), true);
  quorvane::handle<TDataStd_RealArray> anArray;
  ASSERT_TRUE(aBroken.FindAttribute(TDataStd_RealArray::GetID(), anArray));
  anArray->SetValue(anArray->Lower() + 4, THE_NAN);
  AddView("one of three readable", THE_FRONT, refs({aBroken, aWallLabel, aNoPlane}));
  AddView("none readable", THE_FRONT, refs({aBroken, aNoPlane}));

  struct Case
  {
    const char* Name;
    std::vector<gp_Pln> Expected;
    const char* Warning;
  };
  const Case aCases[] = {
    {"no planes", {}, nullptr},
    {"two planes", {aFloor, aWall}, nullptr},
    {"a plane and a label that is no plane", {aWall}, "1 of 2 clipping planes cannot be read"},
    {"a plane too far out", {aFloor}, "1 of 2 clipping planes cannot be read"},
    {"one of three readable", {aWall}, "2 of 3 clipping planes cannot be read"},
    {"none readable", {}, "none of which can be read"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Clipping()->SetNbPlanes(2, false);
    StyleCapping()->SetUseObjectMaterial(true);
    Graphic3d_MaterialAspect aCapping(Graphic3d_NameOfMaterial_Gold);
    StyleCapping()->SetCappingMaterial(aCapping);
    IETest::MessageRecorder aRecorder;

    EXPECT_EQ(Apply(ViewNamed(aCase.Name)), 0);
    EXPECT_TRUE(Clipping()->IsUserDefined());
    const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aPlanes = Clipping()->ClipPlanes();
    ASSERT_FALSE(aPlanes.IsNull());
    ASSERT_EQ(aPlanes->Length(), int(aCase.Expected.size()));
    for (int anIndex = 0; anIndex < aPlanes->Length(); ++anIndex)
    {
      const quorvane::handle<Graphic3d_ClipPlane>& aPlane = aPlanes->Value(anIndex + 1);
      double a, b, c, d;
      aCase.Expected[size_t(anIndex)].Coefficients(a, b, c, d);
      const Graphic3d_ClipPlane::Equation& anEq = aPlane->GetEquation();
      EXPECT_NEAR(anEq.x(), a, THE_TOL);
      EXPECT_NEAR(anEq.y(), b, THE_TOL);
      EXPECT_NEAR(anEq.z(), c, THE_TOL);
      EXPECT_NEAR(anEq.w(), d, THE_TOL);
      EXPECT_TRUE(aPlane->IsCapping()) << "capped whatever the stored flag says";
      EXPECT_TRUE(aPlane->CappingMaterial().IsEqual(StyleCapping()->CappingMaterial()));
    }
    // The options run only when a plane was read: a fresh plane takes no
    // object material, so the style's capping stops taking it.
    EXPECT_EQ(bool(StyleCapping()->ToUseObjectMaterial()), aCase.Expected.empty());
    if (aCase.Warning != nullptr)
    {
      const std::string aText = std::string("CmdApplyView: view '") + aCase.Name + "' ";
      EXPECT_EQ(aRecorder.Count(aText, Message_Warning), 1);
      EXPECT_EQ(aRecorder.Count(aCase.Warning, Message_Warning), 1);
    }
    else
      EXPECT_EQ(aRecorder.Count("CmdApplyView: view", Message_Warning), 0);
    EXPECT_EQ(aRecorder.Count("Exception", Message_Fail), 0);
  }
}

// A label that is no view with an object clears the user-defined clipping
// and changes nothing else.
TEST_F(CmdApplyViewTest, LabelsThatAreNoSavedView)
{
  ASSERT_TRUE(ImportSample("stl/20mm-xyz-cube.stl"));
  Views()->AddView();
  ASSERT_TRUE(Reread());
  TDF_LabelSequence aViews;
  Views()->GetViewLabels(aViews);
  ASSERT_EQ(aViews.Length(), 1);

  const struct
  {
    const char* Name;
    TDF_Label Label;
  } aCases[] = {
    {"null label", TDF_Label()},
    {"main label", Main()},
    {"the view tool's label", Views()->BaseLabel()},
    {"view without object", aViews.First()},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Clipping()->SetNbPlanes(3, true);
    StyleCapping()->SetUseObjectMaterial(true);
    const CameraState aBefore = ResetCamera();
    IETest::MessageRecorder aRecorder;
    EXPECT_EQ(Apply(aCase.Label), 0);
    EXPECT_TRUE(Clipping()->IsUserDefined());
    EXPECT_EQ(Clipping()->NbPlanes(), 0);
    expectSame(stateOf(*View()->Camera()), aBefore);
    EXPECT_TRUE(StyleCapping()->ToUseObjectMaterial());
    EXPECT_TRUE(aRecorder.Texts().empty());
  }
}

// ---- enabled by the PMI presentation issues, which fill the PMI
// controller's maps from the document

TEST_F(CmdApplyViewTest, ShowsExactlyThePmiOfTheView)
{
  ASSERT_TRUE(ImportSample("stl/20mm-xyz-cube.stl"));
  const quorvane::handle<XCAFDoc_DimTolTool> aDimTol = XCAFDoc_DocumentTool::DimTolTool(Main());
  const quorvane::handle<PmiController> aPmi = Zel().ItemPmiController();
  ASSERT_FALSE(aPmi.IsNull());
  TDF_LabelSequence aDims, aShown;
  for (int anIndex = 0; anIndex < 5; ++anIndex)
    aDims.Append(aDimTol->AddDimension());
  aShown.Append(aDims.Value(2));
  aShown.Append(aDims.Value(4));
  const TDF_Label aView = AddView("two of five", THE_FRONT);
  Views()->SetView(TDF_LabelSequence(), aShown, aView);

  for (TDF_LabelSequence::Iterator anIter(aDims); anIter.More(); anIter.Next())
  {
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(anIter.Value());
    quorvane::handle<Tavrix_Dimension> aPrs = PmiTest::Dimension(anEntry.ToCString());
    aPmi->myDimensions.Add(anEntry, aPrs);
    Context()->Display(aPrs, false);
  }
  EXPECT_EQ(Apply(aView), 0);
  for (int anIndex = 1; anIndex <= aDims.Length(); ++anIndex)
  {
    const bool isShown = anIndex == 2 || anIndex == 4;
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(aDims.Value(anIndex));
    EXPECT_EQ(Context()->DisplayStatus(aPmi->myDimensions.FindFromKey(anEntry)),
              isShown ? AIS_DS_Displayed : AIS_DS_Erased);
    const QModelIndex aRow = Tree().findIndexByEntry(anEntry, QModelIndex());
    if (aRow.isValid())
    {
      EXPECT_EQ(Tree().isItemHidden(aRow), !isShown);
    }
  }
}

// A tolerance merged into another's frame shares the frame's presentation
// under its own entry: the frame shows when the view refers to any of the
// two, whichever comes first in the map, and hides when it refers to none.
TEST_F(CmdApplyViewTest, AMergedFrameShowsWhenTheViewRefersToAnyOfItsEntries)
{
  ASSERT_TRUE(ImportSample("stl/20mm-xyz-cube.stl"));
  const quorvane::handle<XCAFDoc_DimTolTool> aDimTol = XCAFDoc_DocumentTool::DimTolTool(Main());
  const quorvane::handle<PmiController> aPmi = Zel().ItemPmiController();
  ASSERT_FALSE(aPmi.IsNull());
  const TDF_Label aFrame = aDimTol->AddGeomTolerance(), aMerged = aDimTol->AddGeomTolerance();
  const TCollection_AsciiString aFrameEntry = TDF_Tool::Entry(aFrame), aMergedEntry = TDF_Tool::Entry(aMerged);
  struct Row
  {
    const char* Name;
    bool IsMergedFirst; //!< the merged entry comes before the frame's in the map
    bool RefersToFrame, RefersToMerged;
    bool IsShown;
  };
  const Row THE_ROWS[] = {
    {"the merged entry only", false, false, true, true},
    {"the merged entry only, listed first", true, false, true, true},
    {"the frame's entry only, merged listed first", true, true, false, true},
    {"both", false, true, true, true},
    {"neither", false, false, false, false},
    {"neither, merged listed first", true, false, false, false},
  };
  for (const Row& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<Tavrix_Datum> aPrs = PmiTest::Datum(aFrameEntry.ToCString());
    aPmi->myAnnotations.Clear();
    aPmi->myAnnotations.Add(aRow.IsMergedFirst ? aMergedEntry : aFrameEntry, aPrs);
    aPmi->myAnnotations.Add(aRow.IsMergedFirst ? aFrameEntry : aMergedEntry, aPrs);
    Context()->Display(aPrs, false);
    TDF_LabelSequence aShown;
    if (aRow.RefersToFrame)
      aShown.Append(aFrame);
    if (aRow.RefersToMerged)
      aShown.Append(aMerged);
    const TDF_Label aView = AddView(aRow.Name, THE_FRONT);
    Views()->SetView(TDF_LabelSequence(), aShown, aView);
    EXPECT_EQ(Apply(aView), 0);
    EXPECT_EQ(Context()->DisplayStatus(aPrs), aRow.IsShown ? AIS_DS_Displayed : AIS_DS_Erased);
    Context()->Remove(aPrs, false);
  }
  aPmi->myAnnotations.Clear();
}

namespace
{
  //! A camera model of a STEP file as tests/tools/step_views.py reads it from the file's bytes.
  struct FileView
  {
    std::string Name;
    bool IsParallel = false;
    gp_XYZ Eye, Direction, Up, Centre;
    double Width = 0.0, Height = 0.0;
    std::set<std::string> Pmi;   //!< callout names of the semantic PMI its draughting models show
    std::set<std::string> Notes; //!< callout names of the graphical PMI they show besides
  };

  std::map<std::string, FileView> fileViews(const QString& thePath)
  {
    std::map<std::string, FileView> aViews;
    QProcess aScript;
    aScript.start(QString::fromUtf8(ZELVORA_PYTHON), {QString::fromUtf8(ZELVORA_TEST_TOOLS) + "/step_views.py", thePath});
    if (!aScript.waitForFinished(60000) || aScript.exitCode() != 0)
    {
      ADD_FAILURE() << "step_views.py: " << aScript.readAllStandardError().toStdString();
      return aViews;
    }
    for (const QString& aLine : QString::fromUtf8(aScript.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    {
      const QStringList aFields = aLine.split('\t');
      if (aFields.size() == 3 && aFields[0] == "pmi")
        aViews[aFields[1].toStdString()].Pmi.insert(aFields[2].toStdString());
      if (aFields.size() == 3 && aFields[0] == "note")
        aViews[aFields[1].toStdString()].Notes.insert(aFields[2].toStdString());
      if (aFields.size() != 17 || aFields[0] != "view")
        continue;
      FileView& aView = aViews[aFields[1].toStdString()];
      aView.Name = aFields[1].toStdString();
      aView.IsParallel = aFields[2] == "parallel";
      const auto anXYZ = [&](int theFirst) {
        return gp_XYZ(aFields[theFirst].toDouble(), aFields[theFirst + 1].toDouble(), aFields[theFirst + 2].toDouble());
      };
      aView.Eye = anXYZ(3);
      aView.Direction = anXYZ(6);
      aView.Up = anXYZ(9);
      aView.Centre = anXYZ(12);
      aView.Width = aFields[15].toDouble();
      aView.Height = aFields[16].toDouble();
    }
    return aViews;
  }

  //! The name of the graphical presentation the file gave the PMI of theLabel; empty when none.
  std::string presentationName(const TDF_Label& theLabel)
  {
    quorvane::handle<TCollection_HAsciiString> aName;
    quorvane::handle<XCAFDoc_Dimension> aDimension;
    quorvane::handle<XCAFDoc_GeomTolerance> aTolerance;
    quorvane::handle<XCAFDoc_Datum> aDatum;
    if (theLabel.FindAttribute(XCAFDoc_Dimension::GetID(), aDimension) && !aDimension->GetObject().IsNull())
      aName = aDimension->GetObject()->GetPresentationName();
    else if (theLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), aTolerance) && !aTolerance->GetObject().IsNull())
      aName = aTolerance->GetObject()->GetPresentationName();
    else if (theLabel.FindAttribute(XCAFDoc_Datum::GetID(), aDatum) && !aDatum->GetObject().IsNull())
      aName = aDatum->GetObject()->GetPresentationName();
    return aName.IsNull() ? std::string() : std::string(aName->ToCString());
  }
}

// Each camera model of an AP242 file, applied as a saved view, gives the
// camera the file describes (the eye at its projection point looking at
// the middle of its view window, its up, the window's side as the scale),
// read from the file's bytes by a script that shares nothing with the
// reader; the view refers to the PMI the file shows in it, and exactly the
// presentations of that PMI are shown.
TEST_F(CmdApplyViewTest, EachSavedViewOfAnAp242FileSetsItsCameraAndShowsItsPmi)
{
  const char* THE_FILE = "step/nist_ftc_10_asme1_ap242-e2.stp";
  // read into the item's document as the PMI import tests read it
  STEPCAFControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile(CmdApp::Sample(THE_FILE).toUtf8().constData()), IFSelect_RetDone);
  ASSERT_TRUE(aReader.Transfer(Document()->Document()));
  const std::map<std::string, FileView> aFileViews = fileViews(CmdApp::Sample(THE_FILE));
  ASSERT_EQ(aFileViews.size(), 5u);
  const quorvane::handle<PmiController> aPmi = Zel().ItemPmiController();
  ASSERT_FALSE(aPmi.IsNull());
  // the import task's PMI steps
  aPmi->ImportTolerances(Document());
  aPmi->ImportDimensions(Document(), View());
  ASSERT_GT(aPmi->myDimensions.Extent() + aPmi->myAnnotations.Extent(), 0);

  // the presentation names the document's PMI carries
  std::set<std::string> aDocNames;
  {
    const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(Main());
    TDF_LabelSequence aLabels, aMore;
    aTool->GetDimensionLabels(aLabels);
    aTool->GetGeomToleranceLabels(aMore);
    aLabels.Append(aMore);
    aTool->GetDatumLabels(aMore);
    aLabels.Append(aMore);
    for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
      aDocNames.insert(presentationName(anIter.Value()));
  }
  // every presentation of the controller by its entry
  std::vector<std::pair<std::string, quorvane::handle<AIS_InteractiveObject>>> aPresented;
  for (PmiController::DimensionMap::Iterator anIter(aPmi->myDimensions); anIter.More(); anIter.Next())
    aPresented.emplace_back(anIter.Key().ToCString(), anIter.Value());
  for (PmiController::AnnotationMap::Iterator anIter(aPmi->myAnnotations); anIter.More(); anIter.Next())
    aPresented.emplace_back(anIter.Key().ToCString(), anIter.Value());

  for (const auto& [aName, aFileView] : aFileViews)
  {
    SCOPED_TRACE(aName);
    const TDF_Label aView = ViewNamed(aName);
    ASSERT_FALSE(aView.IsNull());
    ASSERT_FALSE(aFileView.Pmi.empty());

    // the reader refers the view to the PMI the file shows in it, and to nothing else
    TDF_LabelSequence aReferred;
    Views()->GetRefGDTLabel(aView, aReferred);
    std::set<std::string> aReferredNames, aReferredEntries;
    for (TDF_LabelSequence::Iterator anIter(aReferred); anIter.More(); anIter.Next())
    {
      const std::string aPrsName = presentationName(anIter.Value());
      aReferredNames.insert(aPrsName);
      aReferredEntries.insert(TDF_Tool::Entry(anIter.Value()).ToCString());
      EXPECT_TRUE(aFileView.Pmi.count(aPrsName) != 0 || aFileView.Notes.count(aPrsName) != 0) << aPrsName;
    }
    for (const std::string& aPmiName : aFileView.Pmi)
    {
      if (aDocNames.count(aPmiName) != 0)
        EXPECT_EQ(aReferredNames.count(aPmiName), 1u) << aPmiName;
    }

    ResetCamera();
    EXPECT_EQ(Apply(aView), 0);
    const Graphic3d_Camera& aCamera = *View()->Camera();
    EXPECT_EQ(aCamera.IsOrthographic(), aFileView.IsParallel);
    expectNear(aCamera.Eye().XYZ(), aFileView.Eye, "eye");
    expectNear(aCamera.Direction().XYZ(), aFileView.Direction, "direction");
    expectNear(aCamera.OrthogonalizedUp().XYZ(), aFileView.Up, "up");
    expectNear(aCamera.Center().XYZ(), aFileView.Centre, "centre");
    EXPECT_NEAR(aCamera.Scale(), std::min(aFileView.Width, aFileView.Height), 1.0e-6 * aFileView.Height);

    // shown: the presentations of the PMI referred to (a merged frame by any of its tolerances)
    std::set<AIS_InteractiveObject*> aReferredPrs;
    for (const auto& [anEntry, aPrs] : aPresented)
    {
      if (aReferredEntries.count(anEntry) != 0)
        aReferredPrs.insert(aPrs.get());
    }
    int aNbShown = 0;
    for (const auto& [anEntry, aPrs] : aPresented)
    {
      const bool isShown = Context()->DisplayStatus(aPrs) == AIS_DS_Displayed;
      EXPECT_EQ(isShown, aReferredPrs.count(aPrs.get()) != 0) << anEntry;
      aNbShown += isShown ? 1 : 0;
    }
    EXPECT_GT(aNbShown, 0);
    RecordProperty(aName + "_shown", aNbShown);
  }
}
