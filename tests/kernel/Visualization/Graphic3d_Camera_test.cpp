#include <Graphic3d_Camera.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
  typedef quorvane::handle<Graphic3d_Camera> CameraPtr;

  //! A camera looking at the origin from an oblique direction, with a
  //! non-square aspect, in the given projection.
  CameraPtr obliqueCamera(const Graphic3d_Camera::Projection theProj)
  {
    CameraPtr aCam = new Graphic3d_Camera();
    aCam->SetProjectionType(theProj);
    aCam->SetEye(gp_Pnt(300.0, -400.0, 250.0));
    aCam->SetCenter(gp_Pnt(10.0, 20.0, -5.0));
    aCam->SetUp(gp_Dir(0.0, 0.0, 1.0));
    aCam->OrthogonalizeUp();
    aCam->SetAspect(1.6);
    aCam->SetZRange(1.0, 2000.0);
    aCam->SetFOVy(40.0);
    if (theProj == Graphic3d_Camera::Projection_Orthographic)
      aCam->SetScale(300.0);
    return aCam;
  }

  void expectPntNear(const gp_Pnt& theActual, const gp_Pnt& theExpected, const double theTol, const std::string& theName)
  {
    EXPECT_NEAR(theActual.X(), theExpected.X(), theTol) << theName;
    EXPECT_NEAR(theActual.Y(), theExpected.Y(), theTol) << theName;
    EXPECT_NEAR(theActual.Z(), theExpected.Z(), theTol) << theName;
  }
}

TEST(Graphic3d_Camera, ProjectAndUnProjectAreInverse)
{
  struct Projection
  {
    const char* name;
    Graphic3d_Camera::Projection type;
    bool zeroToOne;
  };
  const Projection aProjections[] = {
    {"orthographic", Graphic3d_Camera::Projection_Orthographic, false},
    {"perspective", Graphic3d_Camera::Projection_Perspective, false},
    {"perspective 0..1 depth", Graphic3d_Camera::Projection_Perspective, true},
    {"stereo (mono middle)", Graphic3d_Camera::Projection_Stereo, false},
    {"left eye", Graphic3d_Camera::Projection_MonoLeftEye, false},
    {"right eye", Graphic3d_Camera::Projection_MonoRightEye, false},
  };
  const gp_Pnt aPoints[] = {gp_Pnt(0.0, 0.0, 0.0),      gp_Pnt(10.0, 20.0, -5.0),   gp_Pnt(100.0, -50.0, 30.0),
                            gp_Pnt(-120.0, 60.0, 80.0), gp_Pnt(250.0, -300.0, 200.0), gp_Pnt(-500.0, 700.0, -400.0),
                            gp_Pnt(1.0e-3, -2.0e-3, 5.0e-4)};
  for (const Projection& aProj : aProjections)
  {
    CameraPtr aCam = obliqueCamera(aProj.type);
    aCam->SetZeroToOneDepth(aProj.zeroToOne);
    for (const gp_Pnt& aPnt : aPoints)
    {
      const gp_Pnt aNdc = aCam->Project(aPnt);
      const gp_Pnt aBack = aCam->UnProject(aNdc);
      const double aTol = 1.0e-7 * (1.0 + aPnt.XYZ().Modulus());
      expectPntNear(aBack, aPnt, aTol, std::string(aProj.name));
    }
    // and from device coordinates back to device coordinates
    for (double aZ : {-0.5, 0.0, 0.5, 0.9})
    {
      const gp_Pnt aNdc(0.3, -0.7, aZ);
      expectPntNear(aCam->Project(aCam->UnProject(aNdc)), aNdc, 1.0e-6, std::string(aProj.name) + " ndc");
    }
  }
}

TEST(Graphic3d_Camera, ProjectionMapsTheViewVolumeToDeviceCube)
{
  for (Graphic3d_Camera::Projection aType :
       {Graphic3d_Camera::Projection_Orthographic, Graphic3d_Camera::Projection_Perspective})
  {
    CameraPtr aCam = obliqueCamera(aType);
    const std::string aName = aType == Graphic3d_Camera::Projection_Orthographic ? "ortho" : "persp";
    // the centre is in the middle of the view
    const gp_Pnt aCenter = aCam->Project(aCam->Center());
    EXPECT_NEAR(aCenter.X(), 0.0, 1.0e-9) << aName;
    EXPECT_NEAR(aCenter.Y(), 0.0, 1.0e-9) << aName;

    // near and far planes go to -1 and 1
    const gp_XYZ aDir = aCam->Direction().XYZ();
    EXPECT_NEAR(aCam->Project(aCam->Eye().XYZ() + aDir * aCam->ZNear()).Z(), -1.0, 1.0e-9) << aName;
    EXPECT_NEAR(aCam->Project(aCam->Eye().XYZ() + aDir * aCam->ZFar()).Z(), 1.0, 1.0e-6) << aName;

    // half the view height above the centre is the top border, half the
    // width to the right is the right border
    const gp_XYZ aDims = aCam->ViewDimensions(aCam->Distance());
    const gp_Pnt aTop = aCam->Center().XYZ() + aCam->OrthogonalizedUp().XYZ() * (aDims.Y() * 0.5);
    const gp_Pnt aRight = aCam->Center().XYZ() + aCam->SideRight().XYZ() * (aDims.X() * 0.5);
    EXPECT_NEAR(aCam->Project(aTop).Y(), 1.0, 1.0e-9) << aName;
    EXPECT_NEAR(aCam->Project(aRight).X(), 1.0, 1.0e-9) << aName;
    EXPECT_NEAR(aDims.X() / aDims.Y(), 1.6, 1.0e-12) << aName;

    // the frustum corners are the corners of the device cube
    NCollection_Array1<Graphic3d_Vec3d> aCorners(0, Graphic3d_Camera::FrustumVerticesNB - 1);
    aCam->FrustumPoints(aCorners);
    for (int i = 0; i < Graphic3d_Camera::FrustumVerticesNB; ++i)
    {
      const gp_Pnt aNdc = aCam->Project(gp_Pnt(aCorners(i).x(), aCorners(i).y(), aCorners(i).z()));
      EXPECT_NEAR(aNdc.X(), (i & 4) ? 1.0 : -1.0, 1.0e-6) << aName << " corner " << i;
      EXPECT_NEAR(aNdc.Y(), (i & 2) ? 1.0 : -1.0, 1.0e-6) << aName << " corner " << i;
      EXPECT_NEAR(aNdc.Z(), (i & 1) ? 1.0 : -1.0, 1.0e-6) << aName << " corner " << i;
    }
  }
}

TEST(Graphic3d_Camera, OrientationSettersKeepWhatTheySay)
{
  struct Case
  {
    const char* name;
    std::function<void(Graphic3d_Camera&)> change;
    bool keepsEye;
    bool keepsCenter;
  };
  const Case aCases[] = {
    {"SetEye", [](Graphic3d_Camera& c) { c.SetEye(gp_Pnt(5.0, 6.0, 700.0)); }, false, true},
    {"SetCenter", [](Graphic3d_Camera& c) { c.SetCenter(gp_Pnt(50.0, -60.0, 7.0)); }, true, false},
    {"SetDistance", [](Graphic3d_Camera& c) { c.SetDistance(42.0); }, false, true},
    {"SetDirection", [](Graphic3d_Camera& c) { c.SetDirection(gp_Dir(1.0, 1.0, 0.0)); }, false, true},
    {"SetDirectionFromEye", [](Graphic3d_Camera& c) { c.SetDirectionFromEye(gp_Dir(1.0, 1.0, 0.0)); }, true, false},
    {"perspective SetScale", [](Graphic3d_Camera& c) { c.SetScale(77.0); }, false, true},
  };
  for (const Case& aCase : aCases)
  {
    CameraPtr aCam = obliqueCamera(Graphic3d_Camera::Projection_Perspective);
    const gp_Pnt anEye = aCam->Eye(), aCenter = aCam->Center();
    const Graphic3d_WorldViewProjState aState = aCam->WorldViewProjState();
    aCase.change(*aCam);
    EXPECT_EQ(aCam->Eye().Distance(anEye) < 1.0e-9, aCase.keepsEye) << aCase.name;
    EXPECT_EQ(aCam->Center().Distance(aCenter) < 1.0e-9, aCase.keepsCenter) << aCase.name;
    EXPECT_NEAR(aCam->Eye().Distance(aCam->Center()), aCam->Distance(), 1.0e-9) << aCase.name;
    EXPECT_TRUE(aCam->WorldViewProjState().IsWorldViewChanged(aState)) << aCase.name;
  }

  // a perspective scale is the view height at the centre
  CameraPtr aCam = obliqueCamera(Graphic3d_Camera::Projection_Perspective);
  aCam->SetScale(77.0);
  EXPECT_NEAR(aCam->Scale(), 77.0, 1.0e-9);
  EXPECT_NEAR(aCam->Distance(), 38.5 / std::tan(20.0 * M_PI / 180.0), 1.0e-9);
}

TEST(Graphic3d_Camera, TransformMovesEyeCenterAndUp)
{
  CameraPtr aCam = obliqueCamera(Graphic3d_Camera::Projection_Perspective);
  const gp_Pnt anEye = aCam->Eye(), aCenter = aCam->Center();
  const gp_Dir anUp = aCam->Up();
  gp_Trsf aRot;
  aRot.SetRotation(gp_Ax1(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 0.0, 1.0)), M_PI / 3.0);
  aCam->Transform(aRot);
  expectPntNear(aCam->Eye(), anEye.Transformed(aRot), 1.0e-9, "eye");
  expectPntNear(aCam->Center(), aCenter.Transformed(aRot), 1.0e-9, "center");
  EXPECT_TRUE(aCam->Up().IsEqual(anUp.Transformed(aRot), 1.0e-12));

  // a point rigidly moved with the camera projects where it did
  const gp_Pnt aPnt(40.0, -30.0, 20.0);
  CameraPtr aRef = obliqueCamera(Graphic3d_Camera::Projection_Perspective);
  expectPntNear(aCam->Project(aPnt.Transformed(aRot)), aRef->Project(aPnt), 1.0e-9, "moved point");
}

TEST(Graphic3d_Camera, StereoEyesConvergeInTheFocusPlane)
{
  CameraPtr aCam = obliqueCamera(Graphic3d_Camera::Projection_Stereo);
  aCam->SetIOD(Graphic3d_Camera::IODType_Absolute, 6.0);
  aCam->SetZFocus(Graphic3d_Camera::FocusType_Relative, 1.0);
  const Graphic3d_Mat4d aView = aCam->OrientationMatrix();
  auto aProjectWith = [&aView](const Graphic3d_Mat4d& theProj, const gp_Pnt& thePnt) {
    Graphic3d_Vec4d aRes = theProj * aView * Graphic3d_Vec4d(thePnt.X(), thePnt.Y(), thePnt.Z(), 1.0);
    return gp_Pnt(aRes.x() / aRes.w(), aRes.y() / aRes.w(), aRes.z() / aRes.w());
  };
  // the centre lies in the focus plane: both eyes see it at the same place
  const gp_Pnt aLeft = aProjectWith(aCam->ProjectionStereoLeft(), aCam->Center());
  const gp_Pnt aRight = aProjectWith(aCam->ProjectionStereoRight(), aCam->Center());
  EXPECT_NEAR(aLeft.X(), aRight.X(), 1.0e-9);
  EXPECT_NEAR(aLeft.Y(), aRight.Y(), 1.0e-9);
  // a point nearer than the focus is seen shifted in opposite directions
  const gp_Pnt aNear = aCam->Eye().XYZ() + aCam->Direction().XYZ() * (aCam->Distance() * 0.5);
  const double aShiftL = aProjectWith(aCam->ProjectionStereoLeft(), aNear).X();
  const double aShiftR = aProjectWith(aCam->ProjectionStereoRight(), aNear).X();
  EXPECT_GT(std::fabs(aShiftL - aShiftR), 1.0e-3);
  EXPECT_NEAR(aShiftL, -aShiftR, 1.0e-9);
  // the mono projection of a stereo camera is the middle one
  EXPECT_NEAR(aCam->Project(aNear).X(), 0.0, 1.0e-9);
}

TEST(Graphic3d_Camera, ZFitAllHoldsTheBox)
{
  for (Graphic3d_Camera::Projection aType :
       {Graphic3d_Camera::Projection_Orthographic, Graphic3d_Camera::Projection_Perspective})
  {
    CameraPtr aCam = obliqueCamera(aType);
    Bnd_Box aBox;
    aBox.Update(-50.0, -40.0, -30.0, 60.0, 70.0, 80.0);
    aCam->ZFitAll(1.0, aBox, aBox);
    EXPECT_LT(aCam->ZNear(), aCam->ZFar());
    for (int aCorner = 0; aCorner < 8; ++aCorner)
    {
      const gp_Pnt aPnt((aCorner & 1) ? 60.0 : -50.0, (aCorner & 2) ? 70.0 : -40.0, (aCorner & 4) ? 80.0 : -30.0);
      const double aZ = aCam->Project(aPnt).Z();
      EXPECT_GT(aZ, -1.0) << aCorner;
      EXPECT_LT(aZ, 1.0) << aCorner;
    }
    // a void box leaves the range alone
    Standard_Real aNear = -7.0, aFar = -7.0;
    EXPECT_FALSE(aCam->ZFitAll(1.0, Bnd_Box(), Bnd_Box(), aNear, aFar));
    EXPECT_EQ(aNear, -7.0);
  }
}

TEST(Graphic3d_Camera, BadValuesAreRefused)
{
  struct Case
  {
    const char* name;
    std::function<void(Graphic3d_Camera&)> change;
    const char* message;
  };
  const Case aCases[] = {
    {"fov 0", [](Graphic3d_Camera& c) { c.SetFOVy(0.0); },
     "Graphic3d_Camera::SetFOVy(), field of view should lie between 0 and 180 degrees"},
    {"fov 180", [](Graphic3d_Camera& c) { c.SetFOVy(180.0); },
     "Graphic3d_Camera::SetFOVy(), field of view should lie between 0 and 180 degrees"},
    {"far before near", [](Graphic3d_Camera& c) { c.SetZRange(10.0, 5.0); },
     "Graphic3d_Camera::SetZRange(), ZFar should be greater than ZNear"},
    {"nan range", [](Graphic3d_Camera& c) { c.SetZRange(std::nan(""), 5.0); },
     "Graphic3d_Camera::SetZRange(), ZFar should be greater than ZNear"},
    {"perspective near 0", [](Graphic3d_Camera& c) {
       c.SetProjectionType(Graphic3d_Camera::Projection_Perspective);
       c.SetZRange(0.0, 5.0);
     },
     "Graphic3d_Camera::SetZRange(), ZNear should be positive in perspective projection"},
    {"scale 0", [](Graphic3d_Camera& c) { c.SetScale(0.0); }, "Graphic3d_Camera::SetScale(), scale should be a positive number"},
    {"negative distance", [](Graphic3d_Camera& c) { c.SetDistance(-1.0); },
     "Graphic3d_Camera::SetDistance(), distance should be a non-negative number"},
    {"negative IOD", [](Graphic3d_Camera& c) { c.SetIOD(Graphic3d_Camera::IODType_Absolute, -1.0); },
     "Graphic3d_Camera::SetIOD(), intraocular distance should not be negative"},
  };
  for (const Case& aCase : aCases)
  {
    Graphic3d_Camera aCam;
    try
    {
      aCase.change(aCam);
      ADD_FAILURE() << aCase.name << ": no exception";
    }
    catch (const Standard_OutOfRange& theErr)
    {
      EXPECT_STREQ(theErr.GetMessageString(), aCase.message) << aCase.name;
    }
  }

  // an aspect from a window without height is ignored
  Graphic3d_Camera aCam;
  aCam.SetAspect(0.0);
  aCam.SetAspect(std::numeric_limits<double>::infinity());
  EXPECT_EQ(aCam.Aspect(), 1.0);
}

TEST(Graphic3d_Camera, CopyAndInterpolate)
{
  CameraPtr aStart = obliqueCamera(Graphic3d_Camera::Projection_Orthographic);
  CameraPtr anEnd = new Graphic3d_Camera(aStart);
  EXPECT_TRUE(anEnd->OrientationMatrix() == aStart->OrientationMatrix());
  EXPECT_TRUE(anEnd->ProjectionMatrix() == aStart->ProjectionMatrix());

  anEnd->SetCenter(gp_Pnt(100.0, 0.0, 0.0));
  anEnd->SetEye(gp_Pnt(100.0, 0.0, 500.0));
  anEnd->SetUp(gp_Dir(0.0, 1.0, 0.0));
  anEnd->SetScale(600.0);

  CameraPtr aMid;
  Graphic3d_Camera::Interpolate(aStart, anEnd, 0.0, aMid);
  EXPECT_TRUE(aMid->OrientationMatrix() == aStart->OrientationMatrix());
  Graphic3d_Camera::Interpolate(aStart, anEnd, 1.0, aMid);
  EXPECT_TRUE(aMid->OrientationMatrix() == anEnd->OrientationMatrix());

  Graphic3d_Camera::Interpolate(aStart, anEnd, 0.5, aMid);
  expectPntNear(aMid->Center(), gp_Pnt((aStart->Center().XYZ() + anEnd->Center().XYZ()) * 0.5), 1.0e-9, "centre");
  EXPECT_NEAR(aMid->Scale(), std::sqrt(300.0 * 600.0), 1.0e-9);
  // the middle direction lies between both: equal angles to each
  EXPECT_NEAR(aMid->Direction().Angle(aStart->Direction()), aMid->Direction().Angle(anEnd->Direction()), 1.0e-9);
  EXPECT_NEAR(aMid->Direction().XYZ().Dot(aMid->OrthogonalizedUp().XYZ()), 0.0, 1.0e-12);
}
