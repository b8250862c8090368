#include <VelkAnimationCamera.h>

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Standard_ConstructionError.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

namespace
{
  quorvane::handle<Graphic3d_Camera> camera(const gp_Pnt& theCenter, const gp_Pnt& theEye, const gp_Dir& theUp)
  {
    quorvane::handle<Graphic3d_Camera> aCam = new Graphic3d_Camera();
    aCam->SetCenter(theCenter);
    aCam->SetEye(theEye);
    aCam->SetUp(theUp);
    return aCam;
  }

  //! A key from one camera to another, with times and eye heights.
  quorvane::handle<VelkAnimationCamera> makeKey(const quorvane::handle<V3d_View>& theView)
  {
    quorvane::handle<VelkAnimationCamera> aKey = new VelkAnimationCamera("K", theView);
    aKey->SetStartPts(0.5);
    aKey->SetOwnDuration(2.0);
    aKey->SetStartEyeHeight(1.6);
    aKey->SetEndEyeHeight(1.2);
    aKey->SetCameraStart(camera(gp_Pnt(1.0, 2.0, 3.0), gp_Pnt(1.0, -8.0, 3.0), gp_Dir(0.0, 0.0, 1.0)));
    aKey->SetCameraEnd(camera(gp_Pnt(4.0, 5.0, 6.0), gp_Pnt(4.0, 5.0, 16.0), gp_Dir(0.0, 1.0, 0.0)));
    return aKey;
  }
} // namespace

TEST(VelkAnimationCamera, TheKeyAs23Numbers)
{
  quorvane::handle<VelkAnimationCamera> aKey = makeKey(quorvane::handle<V3d_View>());
  NCollection_Array1<double> aValues;
  aKey->Store(aValues);
  ASSERT_EQ(aValues.Lower(), 1);
  ASSERT_EQ(aValues.Length(), 23);
  const double anExpected[23] = {2.0, 0.5, 2.0, 1.6, 1.2, 1, 2, 3, 1, -8, 3, 0, 0, 1, 4, 5, 6, 4, 5, 16, 0, 1, 0};
  for (int anIndex = 1; anIndex <= 23; ++anIndex)
    EXPECT_NEAR(aValues.Value(anIndex), anExpected[anIndex - 1], 1e-12) << anIndex;

  quorvane::handle<VelkAnimationCamera> aCopy = new VelkAnimationCamera("", quorvane::handle<V3d_View>());
  ASSERT_TRUE(aCopy->Restore(aValues));
  NCollection_Array1<double> aCopied;
  aCopy->Store(aCopied);
  for (int anIndex = 1; anIndex <= 23; ++anIndex)
    EXPECT_NEAR(aCopied.Value(anIndex), anExpected[anIndex - 1], 1e-12) << anIndex;
}

TEST(VelkAnimationCamera, RestoreRefusesOtherLayouts)
{
  struct Case
  {
    const char* Name;
    int Upper;
    double Version;
    int ZeroUpAt; //!< first index of a zero up vector, 0 for none
    bool IsRestored;
    bool IsEndTouched;
  };
  const Case aCases[] = {
    {"TooFew", 22, 2.0, 0, false, false},
    {"TooMany", 24, 2.0, 0, false, false},
    {"Version1", 23, 1.0, 0, false, false},
    {"Version3", 23, 3.0, 0, false, false},
    {"Version2.5", 23, 2.5, 0, true, true},
    {"ZeroStartUp", 23, 2.0, 12, false, false},
    {"ZeroEndUp", 23, 2.0, 21, false, true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    NCollection_Array1<double> aValues(1, aCase.Upper);
    aValues.Init(7.0);
    aValues.ChangeValue(1) = aCase.Version;
    if (aCase.ZeroUpAt != 0)
      aValues.ChangeValue(aCase.ZeroUpAt) = aValues.ChangeValue(aCase.ZeroUpAt + 1) =
        aValues.ChangeValue(aCase.ZeroUpAt + 2) = 0.0;

    quorvane::handle<VelkAnimationCamera> aKey = makeKey(quorvane::handle<V3d_View>());
    const gp_Dir anOldStartUp = aKey->CameraStart()->Up();
    const gp_Pnt anOldEndEye = aKey->CameraEnd()->Eye();
    EXPECT_EQ(aKey->Restore(aValues), aCase.IsRestored);
    if (aCase.ZeroUpAt == 12)
      EXPECT_TRUE(aKey->CameraStart()->Up().IsEqual(anOldStartUp, 0.0)) << "a zero up leaves the up as it was";
    EXPECT_EQ(!aKey->CameraEnd()->Eye().IsEqual(anOldEndEye, 0.0), aCase.IsEndTouched);
  }
}

TEST(VelkAnimationCamera, NormalisedCamerasKeepTheirPlaceAndTakeTheViewProjection)
{
  quorvane::handle<Graphic3d_Camera> aView = camera(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 100), gp_Dir(0, 1, 0));
  aView->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
  aView->SetFOVy(70.0);
  aView->SetAspect(2.0);

  quorvane::handle<Graphic3d_Camera> aKeyCam = camera(gp_Pnt(1, 2, 3), gp_Pnt(1, -8, 3), gp_Dir(0, 0, 1));
  aKeyCam->SetScale(42.0);
  VelkAnimationCamera::normalizeCamera(*aKeyCam, aView);
  EXPECT_TRUE(aKeyCam->Center().IsEqual(gp_Pnt(1, 2, 3), 1e-12));
  EXPECT_TRUE(aKeyCam->Eye().IsEqual(gp_Pnt(1, -8, 3), 1e-12));
  EXPECT_TRUE(aKeyCam->Up().IsEqual(gp_Dir(0, 0, 1), 1e-12));
  EXPECT_EQ(aKeyCam->ProjectionType(), Graphic3d_Camera::Projection_Perspective);
  EXPECT_DOUBLE_EQ(aKeyCam->FOVy(), 70.0);
  EXPECT_DOUBLE_EQ(aKeyCam->Aspect(), 2.0);

  // an orthographic view: the key keeps its size (the perspective one's height at its centre)
  const double aSize = aKeyCam->Scale();
  aView->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
  aView->SetScale(500.0);
  VelkAnimationCamera::normalizeCamera(*aKeyCam, aView);
  EXPECT_TRUE(aKeyCam->IsOrthographic());
  EXPECT_NEAR(aKeyCam->Scale(), aSize, 1e-9);

  // a perspective key with its eye on its centre has no size: the view's stays
  quorvane::handle<Graphic3d_Camera> aPoint = new Graphic3d_Camera(aView);
  aPoint->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
  aPoint->SetEye(aPoint->Center());
  EXPECT_NO_THROW(VelkAnimationCamera::normalizeCamera(*aPoint, aView));
  EXPECT_DOUBLE_EQ(aPoint->Scale(), 500.0);
}

TEST(VelkAnimationCamera, PlayingNormalisesAgainstTheView)
{
  quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  quorvane::handle<V3d_View> aView = aViewer->CreateView();
  aView->SetWindow(new Aspect_NeutralWindow(200, 100));
  aView->Camera()->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
  aView->Camera()->SetFOVy(40.0);

  quorvane::handle<VelkAnimationCamera> aKey = makeKey(aView);
  aKey->Start(false);
  aKey->Update(0.5 + 2.0);
  EXPECT_TRUE(aView->Camera()->Eye().IsEqual(gp_Pnt(4.0, 5.0, 16.0), 1e-9));
  EXPECT_TRUE(aView->Camera()->Center().IsEqual(gp_Pnt(4.0, 5.0, 6.0), 1e-9));
  EXPECT_DOUBLE_EQ(aView->Camera()->FOVy(), 40.0);
  EXPECT_DOUBLE_EQ(aKey->CameraStart()->FOVy(), 40.0) << "the stored cameras took the projection";

  aKey->Update(0.5);
  EXPECT_TRUE(aView->Camera()->Eye().IsEqual(gp_Pnt(1.0, -8.0, 3.0), 1e-9));
}

TEST(VelkAnimationCamera, ThreeNumbersAdvanceTheIndex)
{
  NCollection_Array1<double> aValues(1, 6);
  int anIndex = 1;
  VelkAnimationCamera::storeXYZ(aValues, anIndex, gp_XYZ(1, 2, 3));
  VelkAnimationCamera::storeXYZ(aValues, anIndex, gp_XYZ(4, 5, 6));
  EXPECT_EQ(anIndex, 7);
  gp_XYZ aFirst, aSecond;
  anIndex = 1;
  VelkAnimationCamera::restoreXYZ(aValues, anIndex, aFirst);
  VelkAnimationCamera::restoreXYZ(aValues, anIndex, aSecond);
  EXPECT_EQ(anIndex, 7);
  EXPECT_TRUE(aFirst.IsEqual(gp_XYZ(1, 2, 3), 0.0));
  EXPECT_TRUE(aSecond.IsEqual(gp_XYZ(4, 5, 6), 0.0));
  EXPECT_ANY_THROW(VelkAnimationCamera::restoreXYZ(aValues, anIndex, aFirst)) << "past the end";
}
