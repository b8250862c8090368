// What views draw: backgrounds, transparency, clipping and capping,
// multisampling, stereo eyes, tiles, highlights, persistence, culling and
// the frame statistics.

#include "OpenGl_TestViewer.hxx"

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_CubeMapPacked.hxx>
#include <OpenGl_FrameStats.hxx>
#include <Graphic3d_PresentationAttributes.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Image_AlienPixMap.hxx>
#include <OSD_File.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace OpenGl_TestViewer;

namespace
{
  //! A closed box of half size theHalf at the origin, outward triangles.
  quorvane::handle<Graphic3d_ArrayOfTriangles> makeBox(double theHalf)
  {
    quorvane::handle<Graphic3d_ArrayOfTriangles> aTris = new Graphic3d_ArrayOfTriangles(24, 36, Graphic3d_ArrayFlags_VertexNormal);
    for (int anAxis = 0; anAxis < 3; ++anAxis)
    {
      for (int aSign = -1; aSign <= 1; aSign += 2)
      {
        gp_XYZ aNormal(0, 0, 0);
        aNormal.SetCoord(anAxis + 1, aSign);
        const gp_XYZ aU(anAxis == 0 ? 0 : 1, anAxis == 0 ? 1 : 0, 0);
        gp_XYZ aV = aNormal.Crossed(aU);
        const int aFirst = aTris->VertexNumber() + 1;
        const double aCorners[4][2] = { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } };
        for (const auto& aCorner : aCorners)
          aTris->AddVertex(gp_Pnt((aNormal + aU * aCorner[0] + aV * aCorner[1]) * theHalf), gp_Dir(aNormal));
        aTris->AddEdges(aFirst, aFirst + 1, aFirst + 2);
        aTris->AddEdges(aFirst, aFirst + 2, aFirst + 3);
      }
    }
    return aTris;
  }

  bool isSameRgb(const Rgba& thePix, int theR, int theG, int theB, int theTol = 1)
  {
    return std::abs(thePix.R - theR) <= theTol && std::abs(thePix.G - theG) <= theTol && std::abs(thePix.B - theB) <= theTol;
  }

  int countDifferent(const Image_PixMap& theA, const Image_PixMap& theB, int theTol)
  {
    int aCount = 0;
    for (Standard_Size aRow = 0; aRow < theA.SizeY(); ++aRow)
    {
      for (Standard_Size aCol = 0; aCol < theA.SizeX(); ++aCol)
      {
        const Rgba aPa = PixelAt(theA, int(aCol), int(aRow)), aPb = PixelAt(theB, int(aCol), int(aRow));
        if (!isSameRgb(aPa, aPb.R, aPb.G, aPb.B, theTol))
          ++aCount;
      }
    }
    return aCount;
  }
}

TEST(OpenGl_Drawing, BackgroundsByTheirFillMethod)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const Quantity_Color aFirst(Quantity_NOC_RED), aSecond(Quantity_NOC_BLUE1);
  struct
  {
    const char* Name;
    Aspect_GradientFillMethod Method;
    int X1, Y1, X2, Y2; // pixels near the first colour and near the second
  } const THE_CASES[] = {
    { "vertical", Aspect_GFM_VER, 160, 0, 160, 239 },
    { "horizontal", Aspect_GFM_HOR, 0, 120, 319, 120 },
    { "diagonal", Aspect_GFM_DIAG1, 0, 0, 319, 239 },
    { "corner", Aspect_GFM_CORNER4, 0, 239, 319, 0 },
  };
  for (const auto& aCase : THE_CASES)
  {
    aViewer.View->SetBgGradientColors(aFirst, aSecond, aCase.Method);
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));
    const Rgba aNear1 = PixelAt(anImage, aCase.X1, aCase.Y1), aNear2 = PixelAt(anImage, aCase.X2, aCase.Y2);
    EXPECT_GT(aNear1.R, 240) << aCase.Name;
    EXPECT_LT(aNear1.B, 60) << aCase.Name;
    EXPECT_GT(aNear2.B, 240) << aCase.Name;
    EXPECT_LT(aNear2.R, 60) << aCase.Name;
  }
  // without a gradient the background colour fills the view
  aViewer.View->SetBgGradientStyle(Aspect_GFM_NONE);
  aViewer.View->SetBackgroundColor(Quantity_Color(Quantity_NOC_GRAY15));
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 10, 10), 38, 38, 38, 0));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 300, 200), 38, 38, 38, 0));
}

TEST(OpenGl_Drawing, CubeMapBackgroundShowsTheSideAlongTheView)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  // six sides of 8 x 8 in a row (+X, -X, +Y, -Y, +Z, -Z), each of its own colour
  const int THE_SIDES[6][3] = { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 255, 255, 0 }, { 0, 255, 255 }, { 255, 0, 255 } };
  quorvane::handle<Image_PixMap> aPacked = new Image_PixMap();
  ASSERT_TRUE(aPacked->InitZero(Image_Format_RGB, 48, 8));
  for (int aSide = 0; aSide < 6; ++aSide)
    for (Standard_Size aRow = 0; aRow < 8; ++aRow)
      for (Standard_Size aCol = 0; aCol < 8; ++aCol)
        for (int aComp = 0; aComp < 3; ++aComp)
          aPacked->ChangeRawValue(aRow, Standard_Size(aSide * 8) + aCol)[aComp] = Standard_Byte(THE_SIDES[aSide][aComp]);
  aViewer.View->SetBackgroundCubeMap(new Graphic3d_CubeMapPacked(aPacked));

  const struct
  {
    gp_Dir Direction;
    int Side;
  } THE_VIEWS[] = { { gp_Dir(1, 0, 0), 0 }, { gp_Dir(-1, 0, 0), 1 }, { gp_Dir(0, 0, 1), 4 }, { gp_Dir(0, 0, -1), 5 } };
  for (const auto& aView : THE_VIEWS)
  {
    const quorvane::handle<Graphic3d_Camera>& aCamera = aViewer.View->Camera();
    aCamera->SetEyeAndCenter(gp_Pnt(0, 0, 0), gp_Pnt(aView.Direction.XYZ()));
    aCamera->SetUp(std::abs(aView.Direction.Z()) > 0.5 ? gp_Dir(0, 1, 0) : gp_Dir(0, 0, 1));
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));
    const int* anExp = THE_SIDES[aView.Side];
    EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160, 120), anExp[0], anExp[1], anExp[2], 2)) << "side " << aView.Side;
  }
}

TEST(OpenGl_Drawing, TransparencyBlendsInLinearSpace)
{
  // a red face of transparency 0.5 over a green one: half of each in linear light
  const int anExpR = SrgbByte(0.5), anExpG = SrgbByte(0.5);
  const struct
  {
    const char* Name;
    Graphic3d_RenderTransparentMethod Method;
    int Samples;
  } THE_CASES[] = { { "blended", Graphic3d_RTM_BLEND_UNORDERED, 0 },
                    { "weighted", Graphic3d_RTM_BLEND_OIT, 0 },
                    { "weighted with MSAA", Graphic3d_RTM_BLEND_OIT, 4 } };
  for (const auto& aCase : THE_CASES)
  {
    Viewer aViewer;
    ASSERT_TRUE(aViewer.IsValid());
    LookDownZ(aViewer);
    aViewer.Display(MakeSquare(100, 0), UnlitAspect(Quantity_Color(Quantity_NOC_GREEN)));
    aViewer.Display(MakeSquare(60, 10), UnlitAspect(Quantity_Color(Quantity_NOC_RED), 0.5f));
    aViewer.View->ChangeRenderingParams().TransparencyMethod = aCase.Method;
    aViewer.View->ChangeRenderingParams().NbMsaaSamples = aCase.Samples;
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));
    EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160, 120), anExpR, anExpG, 0, 3))
      << aCase.Name << ": " << PixelAt(anImage, 160, 120).R << " " << PixelAt(anImage, 160, 120).G;
    EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160, 30), 0, 255, 0, 0)) << aCase.Name;
  }
}

TEST(OpenGl_Drawing, ClippingPlanesAndChains)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  aViewer.Display(MakeSquare(100, 0), UnlitAspect(Quantity_Color(Quantity_NOC_WHITE)));
  // keeps x >= 0
  quorvane::handle<Graphic3d_ClipPlane> aPlaneX = new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  aViewer.View->AddClipPlane(aPlaneX);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_EQ(PixelAt(anImage, 120, 120).R, 0) << "x < 0 clipped";
  EXPECT_EQ(PixelAt(anImage, 200, 120).R, 255);

  // a chain with y >= 0: only the quadrant both planes clip is removed
  quorvane::handle<Graphic3d_ClipPlane> aPlaneY = new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)));
  ASSERT_TRUE(aPlaneX->SetChainNextPlane(aPlaneY));
  aViewer.View->View()->Invalidate();
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_EQ(PixelAt(anImage, 120, 160).R, 0) << "x < 0 and y < 0";
  EXPECT_EQ(PixelAt(anImage, 120, 80).R, 255) << "x < 0, y > 0 kept";
  EXPECT_EQ(PixelAt(anImage, 200, 160).R, 255) << "x > 0, y < 0 kept";

  // an object overriding the view's planes is not cut by them
  aViewer.Structures.front()->SetClipPlanes(new Graphic3d_SequenceOfHClipPlane());
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> anOwn = new Graphic3d_SequenceOfHClipPlane();
  anOwn->SetOverrideGlobal(Standard_True);
  aViewer.Structures.front()->SetClipPlanes(anOwn);
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_EQ(PixelAt(anImage, 120, 160).R, 255);
}

TEST(OpenGl_Drawing, CappingFillsTheSectionOfClosedGroups)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const quorvane::handle<Graphic3d_Camera>& aCamera = aViewer.View->Camera();
  aCamera->SetEyeAndCenter(gp_Pnt(0, 0, 500), gp_Pnt(0, 0, 0));
  aCamera->SetUp(gp_Dir(0, 1, 0));
  aCamera->SetScale(240.0);
  aViewer.View->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLACK));
  aViewer.Display(makeBox(60), UnlitAspect(Quantity_Color(Quantity_NOC_GREEN)), Standard_True);
  // cut at z = 20, keeping the lower half: the eye looks into the cut
  quorvane::handle<Graphic3d_ClipPlane> aPlane = new Graphic3d_ClipPlane(gp_Pln(gp_Pnt(0, 0, 20), gp_Dir(0, 0, -1)));
  aPlane->SetCapping(Standard_True);
  aPlane->SetCappingColor(Quantity_Color(Quantity_NOC_RED));
  quorvane::handle<Graphic3d_AspectFillArea3d> aCapAspect = new Graphic3d_AspectFillArea3d(*aPlane->CappingAspect());
  aCapAspect->SetShadingModel(Graphic3d_TOSM_UNLIT);
  aCapAspect->SetInteriorColor(Quantity_Color(Quantity_NOC_RED));
  aPlane->SetCappingAspect(aCapAspect);
  aViewer.View->AddClipPlane(aPlane);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160, 120), 255, 0, 0, 0)) << "the section is capped";
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 20, 20), 0, 0, 0, 0)) << "outside the box nothing is capped";

  // without capping the inside of the box shows: its back faces, green
  aPlane->SetCapping(Standard_False);
  aViewer.View->View()->Invalidate();
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160, 120), 0, 255, 0, 0));
}

TEST(OpenGl_Drawing, MultisamplingSmoothsEdges)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  if (aViewer.Driver->InquireLimit(Graphic3d_TypeOfLimit_MaxMsaa) < 4)
    GTEST_SKIP() << "the rasteriser has no 4-sample buffers (softpipe)";
  LookDownZ(aViewer);
  quorvane::handle<Graphic3d_ArrayOfTriangles> aTri = new Graphic3d_ArrayOfTriangles(3);
  aTri->AddVertex(gp_Pnt(-150, -100, 0));
  aTri->AddVertex(gp_Pnt(150, -90, 0));
  aTri->AddVertex(gp_Pnt(-140, 110, 0));
  aViewer.Display(aTri, UnlitAspect(Quantity_Color(Quantity_NOC_WHITE)));
  auto aCountPartial = [&](int theSamples) {
    aViewer.View->ChangeRenderingParams().NbMsaaSamples = theSamples;
    Image_PixMap anImage;
    EXPECT_TRUE(aViewer.Dump(anImage));
    int aPartial = 0;
    for (int aY = 0; aY < 240; ++aY)
      for (int aX = 0; aX < 320; ++aX)
        aPartial += PixelAt(anImage, aX, aY).R > 10 && PixelAt(anImage, aX, aY).R < 245 ? 1 : 0;
    return aPartial;
  };
  EXPECT_EQ(aCountPartial(0), 0);
  EXPECT_GT(aCountPartial(4), 100) << "edge pixels are partly covered";
}

TEST(OpenGl_Drawing, StereoEyesSeeFromTheirSides)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  aViewer.View->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLACK));
  aViewer.Display(makeBox(30), UnlitAspect(Quantity_Color(Quantity_NOC_WHITE)), Standard_True);
  const quorvane::handle<Graphic3d_Camera>& aCamera = aViewer.View->Camera();
  aCamera->SetProjectionType(Graphic3d_Camera::Projection_Stereo);
  aCamera->SetEyeAndCenter(gp_Pnt(0, 0, 300), gp_Pnt(0, 0, 0));
  aCamera->SetUp(gp_Dir(0, 1, 0));
  aCamera->SetZFocus(Graphic3d_Camera::FocusType_Absolute, 1000.0);
  aCamera->SetIOD(Graphic3d_Camera::IODType_Absolute, 20.0);

  // the leftmost column of the box in each picture
  auto aLeftEdge = [&](V3d_StereoDumpOptions theEye) {
    Image_PixMap anImage;
    EXPECT_TRUE(aViewer.View->ToPixMap(anImage, 320, 240, Graphic3d_BT_RGB, Standard_True, theEye));
    for (int aX = 0; aX < 320; ++aX)
      if (PixelAt(anImage, aX, 120).R > 128)
        return aX;
    return -1;
  };
  const int aLeft = aLeftEdge(V3d_SDO_LEFT_EYE), aRight = aLeftEdge(V3d_SDO_RIGHT_EYE), aMono = aLeftEdge(V3d_SDO_MONO);
  ASSERT_GE(aMono, 0);
  // focused far behind the box: the left eye sees it further right than the right eye
  EXPECT_GT(aLeft, aMono);
  EXPECT_LT(aRight, aMono);

  // side by side: each half holds one eye, squeezed
  aViewer.View->ChangeRenderingParams().StereoMode = Graphic3d_StereoMode_SideBySide;
  Image_PixMap aPair;
  ASSERT_TRUE(aViewer.View->ToPixMap(aPair, 320, 240, Graphic3d_BT_RGB, Standard_True, V3d_SDO_BLENDED));
  EXPECT_GT(PixelAt(aPair, 80, 120).R, 128);
  EXPECT_GT(PixelAt(aPair, 240, 120).R, 128);
  EXPECT_EQ(PixelAt(aPair, 160, 120).R, 0);
}

TEST(OpenGl_Drawing, ImageInTilesEqualsImageInOnePiece)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  aViewer.Display(makeBox(40), UnlitAspect(Quantity_Color(Quantity_NOC_ORANGE)), Standard_True);
  aViewer.View->SetBgGradientColors(Quantity_Color(Quantity_NOC_GRAY10), Quantity_Color(Quantity_NOC_GRAY50), Aspect_GFM_NONE);
  aViewer.View->SetProj(V3d_XposYnegZpos);
  aViewer.View->Camera()->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
  aViewer.View->FitAll(0.1, Standard_False);
  V3d_ImageDumpOptions anOptions;
  anOptions.Width = 300;
  anOptions.Height = 200;
  Image_PixMap aWhole, aTiled;
  ASSERT_TRUE(aViewer.View->ToPixMap(aWhole, anOptions));
  anOptions.TileSize = 64;
  ASSERT_TRUE(aViewer.View->ToPixMap(aTiled, anOptions));
  EXPECT_LE(countDifferent(aWhole, aTiled, 1), 300 * 200 / 500);
}

namespace
{
  //! A grid of theNb x theNb squares, two triangles each, with no indices (a soup).
  quorvane::handle<Graphic3d_ArrayOfTriangles> makeSoup(double theSize, int theNb)
  {
    quorvane::handle<Graphic3d_ArrayOfTriangles> aTris = new Graphic3d_ArrayOfTriangles(theNb * theNb * 6);
    const double aStep = theSize / theNb;
    for (int aRow = 0; aRow < theNb; ++aRow)
    {
      for (int aCol = 0; aCol < theNb; ++aCol)
      {
        const double aX = -theSize / 2 + aCol * aStep, aY = -theSize / 2 + aRow * aStep;
        const gp_Pnt aCorners[4] = { gp_Pnt(aX, aY, 0), gp_Pnt(aX + aStep, aY, 0), gp_Pnt(aX + aStep, aY + aStep, 0),
                                     gp_Pnt(aX, aY + aStep, 0) };
        for (int aCorner : { 0, 1, 2, 0, 2, 3 })
          aTris->AddVertex(aCorners[aCorner]);
      }
    }
    return aTris;
  }
}

// A view drawn once (batch pictures) lets arrays go of their data after the
// upload and draws them in pieces: the picture stays the same, pixel for pixel.
TEST(OpenGl_Drawing, ArraysDrawnInPiecesAndLetGoShowTheSamePicture)
{
  Image_PixMap aPictures[2];
  for (int aWay = 0; aWay < 2; ++aWay)
  {
    Viewer aViewer;
    ASSERT_TRUE(aViewer.IsValid());
    LookDownZ(aViewer);
    const bool isOnce = aWay == 1;
    if (isOnce)
    {
      aViewer.Driver->ChangeOptions().keepArrayData = Standard_False;
      aViewer.Driver->ChangeOptions().drawPieceSize = 7; // six indices, two triangles, a call
    }
    const quorvane::handle<Graphic3d_ArrayOfTriangles> aSphere = MakeSphere(70, gp_Pnt(-60, 0, 10), 0.1);
    const quorvane::handle<Graphic3d_ArrayOfTriangles> aSoup = makeSoup(100, 40);
    aViewer.Display(aSphere, UnlitAspect(Quantity_Color(Quantity_NOC_GREEN)), Standard_True);
    aViewer.Display(aSoup, UnlitAspect(Quantity_Color(Quantity_NOC_ORANGE)));
    ASSERT_TRUE(aViewer.Dump(aPictures[aWay]));
    // the test's arrays hold the last handles on let-go data; the view holds its own otherwise
    for (const Graphic3d_Buffer* aBuffer : { static_cast<const Graphic3d_Buffer*>(aSphere->Attributes().get()),
                                             static_cast<const Graphic3d_Buffer*>(aSphere->Indices().get()),
                                             static_cast<const Graphic3d_Buffer*>(aSoup->Attributes().get()) })
    {
      if (isOnce)
        EXPECT_EQ(aBuffer->GetRefCount(), 1);
      else
        EXPECT_GT(aBuffer->GetRefCount(), 1);
    }
    if (isOnce)
    {
      // drawn again from the GL buffers alone
      Image_PixMap anAgain;
      ASSERT_TRUE(aViewer.Dump(anAgain));
      EXPECT_EQ(countDifferent(aPictures[0], anAgain, 0), 0);
    }
  }
  EXPECT_EQ(countDifferent(aPictures[0], aPictures[1], 0), 0);
  // both arrays are in the picture: the sphere left of the centre, the soup right of it
  const Rgba aSpherePix = PixelAt(aPictures[1], 100, 120), aSoupPix = PixelAt(aPictures[1], 200, 120);
  EXPECT_TRUE(aSpherePix.G > 100 && aSpherePix.R < 50) << int(aSpherePix.R) << " " << int(aSpherePix.G);
  EXPECT_TRUE(aSoupPix.R > 200 && aSoupPix.B < 50) << int(aSoupPix.R) << " " << int(aSoupPix.B);
}

TEST(OpenGl_Drawing, DumpWritesThePictureFileAndFailsWithoutAFolder)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  aViewer.Display(MakeSquare(50), UnlitAspect(Quantity_Color(Quantity_NOC_RED)));
  const TCollection_AsciiString aPath = TCollection_AsciiString(::testing::TempDir().c_str()) + "opengl_dump_test.png";
  std::remove(aPath.ToCString());
  ASSERT_TRUE(aViewer.View->Dump(aPath.ToCString()));
  Image_AlienPixMap aRead;
  ASSERT_TRUE(aRead.Load(aPath));
  EXPECT_EQ(aRead.SizeX(), Standard_Size(320));
  EXPECT_EQ(aRead.SizeY(), Standard_Size(240));
  const Quantity_ColorRGBA aCentre = aRead.PixelColor(160, 120);
  EXPECT_NEAR(aCentre.GetRGB().Red(), 1.0, 1e-3);
  std::remove(aPath.ToCString());

  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  EXPECT_FALSE(aViewer.View->Dump("/nonexistent/folder/view.png"));
  aMsgs->Stop();
  EXPECT_EQ(aMsgs->Count("Error: the image could not be saved to '/nonexistent/folder/view.png'"), 1);
}

TEST(OpenGl_Drawing, HighlightByColorAndByBox)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  quorvane::handle<Graphic3d_Structure> aStruct = aViewer.Display(MakeSquare(50), UnlitAspect(Quantity_Color(Quantity_NOC_GREEN)));
  quorvane::handle<Graphic3d_PresentationAttributes> aStyle = new Graphic3d_PresentationAttributes();
  aStyle->SetColor(Quantity_Color(Quantity_NOC_CYAN1));
  aStruct->CStructure()->GraphicHighlight(aStyle);
  aViewer.View->View()->Invalidate();
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160, 120), 0, 255, 255, 0)) << "drawn in the highlight colour";

  aStyle->SetMethod(Aspect_TOHM_BOUNDBOX);
  aViewer.View->View()->Invalidate();
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160, 120), 0, 255, 0, 0)) << "drawn as it is";
  // the box outline runs along the square's edge (x = 50 is pixel 210)
  int aNbCyan = 0;
  for (int aY = 80; aY < 160; ++aY)
    for (int aX = 208; aX <= 211; ++aX)
      aNbCyan += isSameRgb(PixelAt(anImage, aX, aY), 0, 255, 255, 0) ? 1 : 0;
  EXPECT_GT(aNbCyan, 60);
}

TEST(OpenGl_Drawing, TransformPersistenceKeepsObjectsOnScreen)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  // a square of 10 pixels, 30 pixels from the lower left corner
  quorvane::handle<Graphic3d_Structure> aCornerSquare = aViewer.Display(MakeSquare(5), UnlitAspect(Quantity_Color(Quantity_NOC_YELLOW)));
  aCornerSquare->SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_LEFT_LOWER, Graphic3d_Vec2i(30, 30)));
  // whatever the camera does
  aViewer.View->Camera()->SetScale(37.0);
  aViewer.View->Camera()->SetEyeAndCenter(gp_Pnt(300, 200, 800), gp_Pnt(300, 200, 0));
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 30, 239 - 30), 255, 255, 0, 0));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 45, 239 - 45), 0, 0, 0, 0));
}

TEST(OpenGl_Drawing, CullingAndFrameStatistics)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  aViewer.Display(MakeSquare(50), UnlitAspect(Quantity_Color(Quantity_NOC_WHITE)));
  aViewer.Display(MakeSquare(50, 0, 5000, 0), UnlitAspect(Quantity_Color(Quantity_NOC_WHITE))); // far outside the view
  Graphic3d_RenderingParams& aParams = aViewer.View->ChangeRenderingParams();
  aParams.CollectedStats = Graphic3d_RenderingParams::PerfCounters_All;
  aParams.StatsUpdateInterval = 0.0001f;
  aParams.FrustumCullingState = Graphic3d_RenderingParams::FrustumCulling_On;

  Image_PixMap anImage;
  for (int aFrame = 0; aFrame < 3; ++aFrame)
    ASSERT_TRUE(aViewer.Dump(anImage));
  const quorvane::handle<OpenGl_FrameStats>& aStats = aViewer.Driver->GetSharedContext()->FrameStats();
  ASSERT_FALSE(aStats.IsNull());
  EXPECT_EQ(aStats->CounterValue(Graphic3d_FrameStatsCounter_NbStructs), 2u);
  EXPECT_EQ(aStats->CounterValue(Graphic3d_FrameStatsCounter_NbStructsNotCulled), 1u);
  EXPECT_EQ(aStats->CounterValue(Graphic3d_FrameStatsCounter_NbTrianglesNotCulled), 2u);
  EXPECT_GT(aStats->CounterValue(Graphic3d_FrameStatsCounter_EstimatedBytesFbos), 0u);
  EXPECT_TRUE(aStats->HasCulledStructs());
  EXPECT_GT(aStats->FrameRate(), 0.0);
  const TCollection_AsciiString aText = aStats->FormatStats(Graphic3d_RenderingParams::PerfCounters_Extended);
  EXPECT_GT(aText.Search("Rendered triangles: 2"), 0) << aText;

  // without frustum culling both are drawn
  aParams.FrustumCullingState = Graphic3d_RenderingParams::FrustumCulling_Off;
  for (int aFrame = 0; aFrame < 2; ++aFrame)
    ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_EQ(aStats->CounterValue(Graphic3d_FrameStatsCounter_NbStructsNotCulled), 2u);

  // a culling size larger than the square leaves it out
  Graphic3d_ZLayerSettings aSettings = aViewer.V3dViewer->ZLayerSettings(Graphic3d_ZLayerId_Default);
  aSettings.SetCullingSize(200.0);
  aViewer.V3dViewer->SetZLayerSettings(Graphic3d_ZLayerId_Default, aSettings);
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_EQ(PixelAt(anImage, 160, 120).R, 0);
}

TEST(OpenGl_Drawing, LinePatternsAndHatches)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  quorvane::handle<Graphic3d_ArrayOfSegments> aSeg = new Graphic3d_ArrayOfSegments(2);
  aSeg->AddVertex(gp_Pnt(-150, 100, 0));
  aSeg->AddVertex(gp_Pnt(150, 100, 0));
  aViewer.Display(aSeg, new Graphic3d_AspectLine3d(Quantity_Color(Quantity_NOC_WHITE), Aspect_TOL_DASH, 1.0));
  quorvane::handle<Graphic3d_AspectFillArea3d> aHatched = UnlitAspect(Quantity_Color(Quantity_NOC_WHITE));
  aHatched->SetInteriorStyle(Aspect_IS_HATCH);
  aHatched->SetHatchStyle(new Graphic3d_HatchStyle(Graphic3d_HatchStyle::Type_Horizontal));
  aViewer.Display(MakeSquare(50, 0, 0, -40), aHatched);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));

  // the dash pattern (10 on, 6 off) along the line's row
  int aNbOn = 0;
  for (int aX = 20; aX < 300; ++aX)
    aNbOn += PixelAt(anImage, aX, 119 - 100).R > 128 || PixelAt(anImage, aX, 120 - 100).R > 128 ? 1 : 0;
  EXPECT_GT(aNbOn, 280 * 10 / 16 - 20);
  EXPECT_LT(aNbOn, 280 * 10 / 16 + 20);

  // horizontal hatch: one row in 8 inside the square
  int aNbLit = 0;
  for (int aY = 120; aY < 200; ++aY)
    aNbLit += PixelAt(anImage, 160, aY).R > 128 ? 1 : 0;
  EXPECT_EQ(aNbLit, 10);
}

TEST(OpenGl_Drawing, SilhouetteOutlinesFilledObjects)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = UnlitAspect(Quantity_Color(Quantity_NOC_GREEN));
  anAspect->SetDrawSilhouette(Standard_True);
  anAspect->SetEdgeColor(Quantity_Color(Quantity_NOC_RED));
  anAspect->SetEdgeWidth(4.0);
  aViewer.Display(MakeSphere(60), anAspect, Standard_True);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160, 120), 0, 255, 0, 0)) << "the object itself";
  // the sphere ends at x = 220: a band of about 4 pixels beyond it
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 221, 120), 255, 0, 0, 0));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 223, 120), 255, 0, 0, 0));
  EXPECT_TRUE(isSameRgb(PixelAt(anImage, 228, 120), 0, 0, 0, 0));
}

TEST(OpenGl_Drawing, DepthPrepassChangesNothingOnScreen)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  aViewer.Display(MakeSphere(60, gp_Pnt(-30, 0, 0)), UnlitAspect(Quantity_Color(Quantity_NOC_GREEN)), Standard_True);
  aViewer.Display(MakeSphere(50, gp_Pnt(40, 10, 20), 0.1), UnlitAspect(Quantity_Color(Quantity_NOC_ORANGE)), Standard_True);
  Image_PixMap aPlain, aPrepassed;
  ASSERT_TRUE(aViewer.Dump(aPlain));
  aViewer.View->ChangeRenderingParams().ToEnableDepthPrepass = Standard_True;
  ASSERT_TRUE(aViewer.Dump(aPrepassed));
  EXPECT_EQ(countDifferent(aPlain, aPrepassed, 0), 0);
}

TEST(OpenGl_Drawing, MeshEdgesOverFacesWithTheirWidthAndFeather)
{
  const struct
  {
    const char* Name;
    float Feather;
    bool IsSoft;
  } THE_CASES[] = { { "hard", 0.0f, false }, { "feathered", 4.0f, true } };
  for (const auto& aCase : THE_CASES)
  {
    Viewer aViewer;
    ASSERT_TRUE(aViewer.IsValid());
    LookDownZ(aViewer);
    aViewer.View->ChangeRenderingParams().LineFeather = aCase.Feather;
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = UnlitAspect(Quantity_Color(Quantity_NOC_GREEN));
    anAspect->SetEdgeOn();
    anAspect->SetEdgeColor(Quantity_Color(Quantity_NOC_RED));
    anAspect->SetEdgeWidth(4.0);
    aViewer.Display(MakeSquare(100), anAspect);
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));
    // the square spans columns 60..260; its diagonal runs from the bottom left to the top right
    EXPECT_TRUE(isSameRgb(PixelAt(anImage, 60, 150), 255, 0, 0, 0)) << aCase.Name << ": border";
    EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160, 120), 255, 0, 0, 0)) << aCase.Name << ": diagonal";
    EXPECT_TRUE(isSameRgb(PixelAt(anImage, 210, 150), 0, 255, 0, 0)) << aCase.Name << ": inside";
    EXPECT_TRUE(isSameRgb(PixelAt(anImage, 70, 150), 0, 255, 0, 0)) << aCase.Name << ": past the edge's width";
    int aNbMixed = 0, aNbRed = 0;
    for (int aX = 60; aX < 70; ++aX)
    {
      const Rgba aPix = PixelAt(anImage, aX, 150);
      aNbMixed += aPix.R > 10 && aPix.G > 10 ? 1 : 0;
      aNbRed += isSameRgb(aPix, 255, 0, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(aNbMixed > 0, aCase.IsSoft) << aCase.Name;
    if (!aCase.IsSoft)
      EXPECT_EQ(aNbRed, 2) << "half of the width falls inside the face";
  }
}

TEST(OpenGl_Drawing, EnvironmentTextureMapsAsASphereOnUntexturedFaces)
{
  // left half red, right half blue: a sphere seen along -Z reflects the left of the map on its left
  quorvane::handle<Image_PixMap> aMap = new Image_PixMap();
  ASSERT_TRUE(aMap->InitZero(Image_Format_RGB, 64, 64));
  for (Standard_Size aRow = 0; aRow < 64; ++aRow)
    for (Standard_Size aCol = 0; aCol < 64; ++aCol)
      aMap->ChangeRawValue(aRow, aCol)[aCol < 32 ? 0 : 2] = 255;

  const struct
  {
    const char* Name;
    bool HasEnv, LayerUsesEnv;
  } THE_CASES[] = { { "mapped", true, true }, { "layer without it", true, false }, { "none", false, true } };
  for (const auto& aCase : THE_CASES)
  {
    Viewer aViewer;
    ASSERT_TRUE(aViewer.IsValid());
    LookDownZ(aViewer);
    if (aCase.HasEnv)
      aViewer.View->View()->SetTextureEnv(new Graphic3d_Texture2Dmanual(aMap));
    quorvane::handle<Graphic3d_Structure> aStruct = aViewer.Display(MakeSphere(80), UnlitAspect(Quantity_Color(Quantity_NOC_WHITE)), Standard_True);
    if (!aCase.LayerUsesEnv)
    {
      Graphic3d_ZLayerId aLayer = Graphic3d_ZLayerId_UNKNOWN;
      Graphic3d_ZLayerSettings aSettings;
      aSettings.SetEnvironmentTexture(Standard_False);
      ASSERT_TRUE(aViewer.V3dViewer->AddZLayer(aLayer, aSettings));
      aStruct->SetZLayer(aLayer);
    }
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));
    const bool isMapped = aCase.HasEnv && aCase.LayerUsesEnv;
    // normals of x = -0.6 and +0.6 of the radius read the map at s = 0.2 and 0.8
    EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160 - 48, 120), 255, isMapped ? 0 : 255, isMapped ? 0 : 255, 1)) << aCase.Name;
    EXPECT_TRUE(isSameRgb(PixelAt(anImage, 160 + 48, 120), isMapped ? 0 : 255, isMapped ? 0 : 255, 255, 1)) << aCase.Name;
  }
}
