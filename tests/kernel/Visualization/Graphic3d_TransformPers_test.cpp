#include <Graphic3d_TransformPers.hxx>
#include <gp_Pnt2d.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  typedef quorvane::handle<Graphic3d_Camera> CameraPtr;
  typedef quorvane::handle<Graphic3d_TransformPers> PersPtr;

  const int THE_WIDTH = 800;
  const int THE_HEIGHT = 600;

  CameraPtr makeCamera(const Graphic3d_Camera::Projection theProj)
  {
    CameraPtr aCam = new Graphic3d_Camera();
    aCam->SetProjectionType(theProj);
    aCam->SetEye(gp_Pnt(200.0, -300.0, 400.0));
    aCam->SetCenter(gp_Pnt(0.0, 0.0, 0.0));
    aCam->SetUp(gp_Dir(0.0, 0.0, 1.0));
    aCam->OrthogonalizeUp();
    aCam->SetAspect(double(THE_WIDTH) / THE_HEIGHT);
    aCam->SetZRange(1.0, 5000.0);
    if (theProj == Graphic3d_Camera::Projection_Orthographic)
      aCam->SetScale(500.0);
    return aCam;
  }

  //! Window pixel (x right, y down) of a model point under the persistence.
  gp_Pnt2d toPixel(const CameraPtr& theCam, const PersPtr& thePers, const gp_Pnt& theModelPnt)
  {
    const Graphic3d_Mat4d aModel = thePers->Compute(theCam, theCam->ProjectionMatrix(), theCam->OrientationMatrix(),
                                                    THE_WIDTH, THE_HEIGHT);
    const Graphic3d_Vec4d aWorld = aModel * Graphic3d_Vec4d(theModelPnt.X(), theModelPnt.Y(), theModelPnt.Z(), 1.0);
    const gp_Pnt aNdc = theCam->Project(gp_Pnt(aWorld.x() / aWorld.w(), aWorld.y() / aWorld.w(), aWorld.z() / aWorld.w()));
    return gp_Pnt2d((aNdc.X() + 1.0) * 0.5 * THE_WIDTH, (1.0 - aNdc.Y()) * 0.5 * THE_HEIGHT);
  }
}

TEST(Graphic3d_TransformPers, QueriesOfTheOtherModeRaiseTheirText)
{
  struct Case
  {
    const char* name;
    Graphic3d_TransformModeFlags mode;
    std::function<void(Graphic3d_TransformPers&)> call;
    const char* message; // null: no exception expected
  };
  const Case aCases[] = {
    {"anchor of zoom", Graphic3d_TMF_ZoomPers, [](Graphic3d_TransformPers& p) { p.AnchorPoint(); }, nullptr},
    {"anchor of rotate", Graphic3d_TMF_RotatePers, [](Graphic3d_TransformPers& p) { p.AnchorPoint(); }, nullptr},
    {"anchor of zoom+rotate", Graphic3d_TMF_ZoomRotatePers, [](Graphic3d_TransformPers& p) { p.AnchorPoint(); },
     nullptr},
    {"anchor of 2d", Graphic3d_TMF_2d, [](Graphic3d_TransformPers& p) { p.AnchorPoint(); },
     "Graphic3d_TransformPers::AnchorPoint(), wrong persistence mode."},
    {"anchor of trihedron", Graphic3d_TMF_TriedronPers, [](Graphic3d_TransformPers& p) { p.AnchorPoint(); },
     "Graphic3d_TransformPers::AnchorPoint(), wrong persistence mode."},
    {"set anchor of 2d", Graphic3d_TMF_2d, [](Graphic3d_TransformPers& p) { p.SetAnchorPoint(gp_Pnt()); },
     "Graphic3d_TransformPers::SetAnchorPoint(), wrong persistence mode."},
    {"corner of 2d", Graphic3d_TMF_2d, [](Graphic3d_TransformPers& p) { p.Corner2d(); }, nullptr},
    {"corner of zoom", Graphic3d_TMF_ZoomPers, [](Graphic3d_TransformPers& p) { p.Corner2d(); },
     "Graphic3d_TransformPers::Corner2d(), wrong persistence mode."},
    {"set corner of zoom", Graphic3d_TMF_ZoomPers,
     [](Graphic3d_TransformPers& p) { p.SetCorner2d(Aspect_TOTP_RIGHT_LOWER); },
     "Graphic3d_TransformPers::SetCorner2d(), wrong persistence mode."},
    {"offset of rotate", Graphic3d_TMF_RotatePers, [](Graphic3d_TransformPers& p) { p.Offset2d(); },
     "Graphic3d_TransformPers::Offset2d(), wrong persistence mode."},
    {"set offset of zoom", Graphic3d_TMF_ZoomPers,
     [](Graphic3d_TransformPers& p) { p.SetOffset2d(Graphic3d_Vec2i(60, 12)); },
     "Graphic3d_TransformPers::SetOffset2d(), wrong persistence mode."},
    {"set offset of trihedron", Graphic3d_TMF_TriedronPers,
     [](Graphic3d_TransformPers& p) { p.SetOffset2d(Graphic3d_Vec2i(60, 12)); }, nullptr},
  };
  for (const Case& aCase : aCases)
  {
    Graphic3d_TransformPers aPers(aCase.mode);
    if (aCase.message == nullptr)
    {
      EXPECT_NO_THROW(aCase.call(aPers)) << aCase.name;
      continue;
    }
    try
    {
      aCase.call(aPers);
      ADD_FAILURE() << aCase.name << ": no exception";
    }
    catch (const Standard_ProgramError& theErr)
    {
      EXPECT_STREQ(theErr.GetMessageString(), aCase.message) << aCase.name;
    }
  }

  // the constructors refuse the other family of modes
  EXPECT_THROW(Graphic3d_TransformPers(Graphic3d_TMF_2d, gp_Pnt(1.0, 2.0, 3.0)), Standard_ProgramError);
  EXPECT_THROW(Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, Aspect_TOTP_LEFT_UPPER), Standard_ProgramError);

  Graphic3d_TransformPers aZoom(Graphic3d_TMF_ZoomPers, gp_Pnt(1.0, 2.0, 3.0));
  aZoom.SetAnchorPoint(gp_Pnt(4.0, 5.0, 6.0));
  EXPECT_TRUE(aZoom.AnchorPoint().IsEqual(gp_Pnt(4.0, 5.0, 6.0), 0.0));
  EXPECT_TRUE(aZoom.IsZoomOrRotate());
  EXPECT_FALSE(aZoom.IsTrihedronOr2d());
  EXPECT_EQ(int(Graphic3d_TMF_ZoomRotatePers), 10);
}

TEST(Graphic3d_TransformPers, ZoomPersistenceGivesOnePixelPerUnit)
{
  for (Graphic3d_Camera::Projection aType :
       {Graphic3d_Camera::Projection_Orthographic, Graphic3d_Camera::Projection_Perspective})
  {
    const std::string aName = aType == Graphic3d_Camera::Projection_Orthographic ? "ortho" : "persp";
    CameraPtr aCam = makeCamera(aType);
    const gp_Pnt anAnchor(50.0, 40.0, -20.0);
    PersPtr aPers = new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, anAnchor);

    // the anchor stays where the camera sees it
    const gp_Pnt aNdc = aCam->Project(anAnchor);
    const gp_Pnt2d anAnchorPix((aNdc.X() + 1.0) * 0.5 * THE_WIDTH, (1.0 - aNdc.Y()) * 0.5 * THE_HEIGHT);
    const gp_Pnt2d aPix0 = toPixel(aCam, aPers, gp_Pnt(0.0, 0.0, 0.0));
    EXPECT_NEAR(aPix0.Distance(anAnchorPix), 0.0, 1.0e-6) << aName;

    // 10 units along the screen's right axis are 10 pixels, whatever the zoom
    for (double aScale : {1.0, 0.25, 4.0})
    {
      CameraPtr aZoomed = new Graphic3d_Camera(aCam);
      aZoomed->SetScale(aCam->Scale() * aScale);
      const gp_Dir aRight = aZoomed->SideRight();
      const gp_Pnt2d aPixA = toPixel(aZoomed, aPers, gp_Pnt(0.0, 0.0, 0.0));
      const gp_Pnt2d aPixB = toPixel(aZoomed, aPers, gp_Pnt(aRight.XYZ() * 10.0));
      EXPECT_NEAR(aPixA.Distance(aPixB), 10.0, 1.0e-6) << aName << " scale " << aScale;
    }
  }
}

TEST(Graphic3d_TransformPers, ScreenPersistencePlacesTheOriginAtTheCorner)
{
  struct Case
  {
    const char* name;
    Aspect_TypeOfTriedronPosition corner;
    Graphic3d_Vec2i offset;
    double pixX; // expected window position of the model origin
    double pixY;
  };
  const Case aCases[] = {
    {"left lower", Aspect_TOTP_LEFT_LOWER, Graphic3d_Vec2i(0, 0), 0.0, THE_HEIGHT},
    {"right lower + offset", Aspect_TOTP_RIGHT_LOWER, Graphic3d_Vec2i(60, 12), THE_WIDTH - 60.0, THE_HEIGHT - 12.0},
    {"right middle + offset", Aspect_TOTP_RIGHT, Graphic3d_Vec2i(70, 0), THE_WIDTH - 70.0, THE_HEIGHT * 0.5},
    {"left upper + offset", Aspect_TOTP_LEFT_UPPER, Graphic3d_Vec2i(5, 7), 5.0, 7.0},
    {"centre", Aspect_TOTP_CENTER, Graphic3d_Vec2i(0, 0), THE_WIDTH * 0.5, THE_HEIGHT * 0.5},
  };
  for (Graphic3d_Camera::Projection aType :
       {Graphic3d_Camera::Projection_Orthographic, Graphic3d_Camera::Projection_Perspective})
  {
    CameraPtr aCam = makeCamera(aType);
    for (const Case& aCase : aCases)
    {
      for (Graphic3d_TransformModeFlags aMode : {Graphic3d_TMF_2d, Graphic3d_TMF_TriedronPers})
      {
        PersPtr aPers = new Graphic3d_TransformPers(aMode, aCase.corner, aCase.offset);
        const gp_Pnt2d aPix = toPixel(aCam, aPers, gp_Pnt(0.0, 0.0, 0.0));
        EXPECT_NEAR(aPix.X(), aCase.pixX, 1.0e-6) << aCase.name;
        EXPECT_NEAR(aPix.Y(), aCase.pixY, 1.0e-6) << aCase.name;
      }
      // in 2D, model x and y are pixels to the right and up
      PersPtr a2d = new Graphic3d_TransformPers(Graphic3d_TMF_2d, aCase.corner, aCase.offset);
      const gp_Pnt2d aPixX = toPixel(aCam, a2d, gp_Pnt(25.0, 0.0, 0.0));
      const gp_Pnt2d aPixY = toPixel(aCam, a2d, gp_Pnt(0.0, 25.0, 0.0));
      EXPECT_NEAR(aPixX.X() - aCase.pixX, 25.0, 1.0e-6) << aCase.name;
      EXPECT_NEAR(aPixY.Y() - aCase.pixY, -25.0, 1.0e-6) << aCase.name;
    }
  }
}

TEST(Graphic3d_TransformPers, BoxFollowsTheComputedPlacement)
{
  CameraPtr aCam = makeCamera(Graphic3d_Camera::Projection_Perspective);
  PersPtr aPers = new Graphic3d_TransformPers(Graphic3d_TMF_ZoomRotatePers, gp_Pnt(10.0, 0.0, 0.0));
  Bnd_Box aBox;
  aBox.Update(-5.0, -5.0, -5.0, 5.0, 5.0, 5.0);
  aPers->Apply(aCam, aCam->ProjectionMatrix(), aCam->OrientationMatrix(), THE_WIDTH, THE_HEIGHT, aBox);
  ASSERT_FALSE(aBox.IsVoid());
  // a box around the anchor, of about 10 pixels in world units
  const double aPixel = Graphic3d_TransformPers::PixelSize(aCam, THE_HEIGHT,
                                                           aCam->Eye().Distance(gp_Pnt(10.0, 0.0, 0.0)));
  EXPECT_FALSE(aBox.IsOut(gp_Pnt(10.0, 0.0, 0.0)));
  const gp_XYZ aSize = aBox.CornerMax().XYZ() - aBox.CornerMin().XYZ();
  EXPECT_GE(aSize.X(), 10.0 * aPixel - 1.0e-9);
  EXPECT_LE(aSize.X(), 10.0 * aPixel * std::sqrt(3.0) + 1.0e-9);

  // a void box stays void, whatever the mode
  Bnd_Box aVoid;
  aPers->Apply(aCam, aCam->ProjectionMatrix(), aCam->OrientationMatrix(), THE_WIDTH, THE_HEIGHT, aVoid);
  EXPECT_TRUE(aVoid.IsVoid());
}
