// What the driver does with what it cannot draw: a context too old, sizes
// beyond the limits, faulty arrays, textures and images, modes it does not
// have, GL objects dropped on other threads.

#include "OpenGl_TestViewer.hxx"

#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_CubeMapPacked.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <OpenGl_ShaderProgram.hxx>
#include <OpenGl_Texture.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace OpenGl_TestViewer;

namespace
{
  quorvane::handle<Graphic3d_ArrayOfTriangles> makeTriangle(Standard_Boolean theWithTexels = Standard_False)
  {
    quorvane::handle<Graphic3d_ArrayOfTriangles> aTris =
      new Graphic3d_ArrayOfTriangles(3, 0, theWithTexels ? Graphic3d_ArrayFlags_VertexTexel : Graphic3d_ArrayFlags_None);
    const gp_Pnt aPnts[3] = { gp_Pnt(-100, -80, 0), gp_Pnt(100, -80, 0), gp_Pnt(0, 90, 0) };
    const gp_Pnt2d aUvs[3] = { gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(0.5, 1) };
    for (int anIter = 0; anIter < 3; ++anIter)
    {
      if (theWithTexels)
        aTris->AddVertex(aPnts[anIter], aUvs[anIter]);
      else
        aTris->AddVertex(aPnts[anIter]);
    }
    return aTris;
  }

  //! In a fresh process (the environment is read when EGL starts): whether
  //! the driver refused with the message and the view drew nothing.
  int refusesContext(const char* theVariable, const char* theValue, const char* theExpected)
  {
    ::setenv(theVariable, theValue, 1);
    quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
    Viewer aViewer;
    Image_PixMap anImage;
    const bool isRefused = !aViewer.IsValid() && !aViewer.Dump(anImage) && anImage.IsEmpty();
    const bool isSaid = aMsgs->Count(theExpected) == 1;
    aMsgs->Stop();
    return isRefused && isSaid ? 0 : 1;
  }
}

TEST(OpenGl_Faults, ContextOlderThan33IsRefusedWithItsVersion)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(refusesContext("MESA_GL_VERSION_OVERRIDE", "3.0",
                                       "OpenGL 3.3 core profile is required; this context offers 3.0 (")),
              ::testing::ExitedWithCode(0), "");
}

TEST(OpenGl_Faults, NoEglImplementationIsRefused)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(refusesContext("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl_vendor.json",
                                       "OpenGL 3.3 core profile is required; this context offers no OpenGL context")),
              ::testing::ExitedWithCode(0), "");
}

TEST(OpenGl_Faults, ImageSizesOutOfRangeAreRefusedBeforeAllocating)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const Standard_Integer aMaxX = aViewer.Driver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeX);
  const Standard_Integer aMaxY = aViewer.Driver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeY);
  ASSERT_GT(aMaxX, 0);
  const TCollection_AsciiString aRange = TCollection_AsciiString(" is out of range 1..") + aMaxX + "x" + aMaxY;
  const struct
  {
    Standard_Integer Width, Height;
  } THE_SIZES[] = { { 0, 5 }, { -1, 10 }, { 12, -3 }, { aMaxX + 1, 10 }, { 10, aMaxY + 1 }, { 2000000000, 2000000000 } };
  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  for (const auto& aSize : THE_SIZES)
  {
    Image_PixMap anImage;
    EXPECT_FALSE(aViewer.View->ToPixMap(anImage, aSize.Width, aSize.Height));
    EXPECT_TRUE(anImage.IsEmpty());
    const TCollection_AsciiString aText = TCollection_AsciiString("Error: image size ") + aSize.Width + "x" + aSize.Height + aRange;
    EXPECT_EQ(aMsgs->Count(aText.ToCString()), 1) << aText;
  }
  aMsgs->Stop();
  Image_PixMap aTiny;
  EXPECT_TRUE(aViewer.View->ToPixMap(aTiny, 1, 1));
}

TEST(OpenGl_Faults, RenderScaleBeyondTheBufferLimitIsLoweredOnce)
{
  // a tall narrow window: the limit is reached along its height, the frame stays cheap
  Viewer aViewer(4, 1600);
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  aViewer.Display(makeTriangle(), UnlitAspect(Quantity_Color(Quantity_NOC_RED)));
  aViewer.View->ChangeRenderingParams().RenderResolutionScale = 20.0f;
  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  ASSERT_TRUE(aViewer.Dump(anImage));
  aMsgs->Stop();
  EXPECT_EQ(aMsgs->Count("exceeds the frame buffer limit of this context: lowered to"), 1);
  EXPECT_EQ(PixelAt(anImage, 2, 800).R, 255);
}

TEST(OpenGl_Faults, InvalidArraysDrawNothingAndAreReportedOnce)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);

  // an index beyond the vertices, and bounds that do not add up to them
  quorvane::handle<Graphic3d_ArrayOfTriangles> aGood = makeTriangle();
  quorvane::handle<Graphic3d_IndexBuffer> aBadIndices = new Graphic3d_IndexBuffer();
  ASSERT_TRUE(aBadIndices->InitInt32(3));
  aBadIndices->SetIndex(0, 0);
  aBadIndices->SetIndex(1, 1);
  aBadIndices->SetIndex(2, 1000000);
  quorvane::handle<Graphic3d_BoundBuffer> aBadBounds = new Graphic3d_BoundBuffer(Graphic3d_Buffer::DefaultAllocator());
  ASSERT_TRUE(aBadBounds->Init(1, Standard_False));
  aBadBounds->Bounds[0] = 7;
  aBadBounds->NbBounds = 1;

  quorvane::handle<Graphic3d_Structure> aStruct = new Graphic3d_Structure(aViewer.V3dViewer->StructureManager());
  quorvane::handle<Graphic3d_Group> aGroup = aStruct->NewGroup();
  aGroup->SetGroupPrimitivesAspect(UnlitAspect(Quantity_Color(Quantity_NOC_GREEN)));
  aGroup->AddPrimitiveArray(Graphic3d_TOPA_TRIANGLES, aBadIndices, aGood->Attributes(), quorvane::handle<Graphic3d_BoundBuffer>());
  aGroup->AddPrimitiveArray(Graphic3d_TOPA_TRIANGLEFANS, quorvane::handle<Graphic3d_IndexBuffer>(), aGood->Attributes(), aBadBounds);
  aGroup->AddPrimitiveArray(aGood);
  aStruct->Display();
  aViewer.Structures.push_back(aStruct);

  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  ASSERT_TRUE(aViewer.Dump(anImage));
  aMsgs->Stop();
  EXPECT_EQ(aMsgs->Count("A primitive array is not drawn: an index beyond the vertices"), 1);
  EXPECT_EQ(aMsgs->Count("A primitive array is not drawn: bounds that do not add up to the vertices"), 1);
  // the valid array of the same group is drawn
  EXPECT_EQ(PixelAt(anImage, 160, 120).G, 255);
}

TEST(OpenGl_Faults, ProgramThatFailsToLinkIsReportedWithItsLog)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const quorvane::handle<OpenGl_Context>& aCtx = aViewer.Driver->GetSharedContext();
  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  quorvane::handle<OpenGl_ShaderProgram> aProgram = new OpenGl_ShaderProgram("broken");
  const TCollection_AsciiString aVs = "#version 330 core\nout vec4 vColor;\nvoid main() { vColor = vec4(1.0); gl_Position = vec4(0.0); }\n";
  // the fragment stage calls a function nobody defines: compiled, but not linked
  const TCollection_AsciiString aFs = "#version 330 core\nvec4 occMissing();\nout vec4 occFragColor;\nvoid main() { occFragColor = occMissing(); }\n";
  EXPECT_FALSE(aProgram->Initialize(aCtx, aVs, aFs));
  EXPECT_FALSE(aProgram->IsValid());
  aMsgs->Stop();
  EXPECT_EQ(aMsgs->Count("GLSL program broken failed to link:\n"), 1);
  EXPECT_EQ(aMsgs->Count("occMissing"), 1) << "the linker's log names the missing function";
  aProgram->Release(aCtx.get());
}

TEST(OpenGl_Faults, ModesTheDriverDoesNotDrawFallBackAndSaySoOnce)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  quorvane::handle<Graphic3d_AspectFillArea3d> aTransparent = UnlitAspect(Quantity_Color(Quantity_NOC_RED));
  aTransparent->ChangeFrontMaterial().SetTransparency(0.5f);
  aViewer.Display(makeTriangle(), aTransparent);
  Graphic3d_RenderingParams& aParams = aViewer.View->ChangeRenderingParams();
  aParams.Method = Graphic3d_RM_RAYTRACING;
  aParams.TransparencyMethod = Graphic3d_RTM_DEPTH_PEELING_OIT;
  aParams.StereoMode = Graphic3d_StereoMode_QuadBuffer;
  aViewer.View->Camera()->SetProjectionType(Graphic3d_Camera::Projection_Stereo);

  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  Image_PixMap anImage;
  for (int aFrame = 0; aFrame < 3; ++aFrame)
    ASSERT_TRUE(aViewer.View->ToPixMap(anImage, 320, 240, Graphic3d_BT_RGB, Standard_True, V3d_SDO_BLENDED));
  aMsgs->Stop();
  EXPECT_EQ(aMsgs->Count("Ray tracing is not supported by this driver: the view is rasterized."), 1);
  EXPECT_EQ(aMsgs->Count("Depth peeling is not supported by this driver: transparency is blended instead."), 1);
  EXPECT_EQ(aMsgs->Count("Quad-buffer stereo needs a context with stereo buffers: only the left eye is drawn."), 1);
  // rasterized with blended transparency: half red over black
  const Rgba aPix = PixelAt(anImage, 160, 140);
  EXPECT_NEAR(aPix.R, SrgbByte(0.5), 2);
  EXPECT_EQ(aPix.G, 0);
}

TEST(OpenGl_Faults, ElementsDroppedOnAnotherThreadAreFreedAtTheNextFrame)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  aViewer.Display(makeTriangle(), UnlitAspect(Quantity_Color(Quantity_NOC_RED)));
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage)); // the arrays have their GL buffers now
  const quorvane::handle<OpenGl_Context>& aCtx = aViewer.Driver->GetSharedContext();
  ASSERT_EQ(aCtx->NbDelayedReleases(), 0);

  // a worker (no context current there) drops the last handle of the structure
  quorvane::handle<Graphic3d_Structure> aStruct = aViewer.Structures.back();
  aViewer.Structures.clear();
  std::thread aWorker([&aStruct]() {
    aStruct->Erase();
    aStruct->Clear();
    aStruct.Nullify();
  });
  aWorker.join();
  EXPECT_GT(aCtx->NbDelayedReleases(), 0) << "queued, not freed on the worker";

  ASSERT_TRUE(aViewer.Dump(anImage));
  EXPECT_EQ(aCtx->NbDelayedReleases(), 0) << "freed by the frame, context current";
  EXPECT_EQ(PixelAt(anImage, 160, 120).R, 0) << "and no longer drawn";
}

TEST(OpenGl_Faults, TextureBeyondTheSizeLimitIsScaledDown)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  const Standard_Integer aMax = aViewer.Driver->InquireLimit(Graphic3d_TypeOfLimit_MaxTextureSize);
  ASSERT_GT(aMax, 0);
  // one row too wide, in a uniform colour
  quorvane::handle<Image_PixMap> anImage = new Image_PixMap();
  ASSERT_TRUE(anImage->InitZero(Image_Format_RGB, Standard_Size(aMax) + 1, 2, 0, 0));
  for (Standard_Size aCol = 0; aCol < anImage->SizeX(); ++aCol)
    for (Standard_Size aRow = 0; aRow < 2; ++aRow)
      anImage->ChangeRawValue(aRow, aCol)[2] = 255;
  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = UnlitAspect(Quantity_Color(Quantity_NOC_WHITE));
  anAspect->SetTextureMap(new Graphic3d_Texture2Dmanual(anImage));
  anAspect->SetTextureMapOn();
  aViewer.Display(makeTriangle(Standard_True), anAspect);

  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  Image_PixMap aPicture;
  ASSERT_TRUE(aViewer.Dump(aPicture));
  aMsgs->Stop();
  EXPECT_EQ(aMsgs->Count("pixels of this context: it is scaled down to"), 1);
  const Rgba aPix = PixelAt(aPicture, 160, 120);
  EXPECT_EQ(aPix.B, 255);
  EXPECT_EQ(aPix.R, 0);
}

TEST(OpenGl_Faults, MisshapenCubeMapIsRefusedAndTheBackgroundKeepsItsColor)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  quorvane::handle<Image_PixMap> anOdd = new Image_PixMap();
  ASSERT_TRUE(anOdd->InitZero(Image_Format_RGB, 7, 3, 0, 200));
  aViewer.View->SetBackgroundColor(Quantity_Color(Quantity_NOC_BLUE1));
  aViewer.View->SetBackgroundCubeMap(new Graphic3d_CubeMapPacked(anOdd));
  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  Image_PixMap aPicture;
  ASSERT_TRUE(aViewer.Dump(aPicture));
  ASSERT_TRUE(aViewer.Dump(aPicture));
  aMsgs->Stop();
  EXPECT_EQ(aMsgs->Count("is refused: its six sides must be square images of one size and format"), 1);
  const Rgba aPix = PixelAt(aPicture, 160, 120);
  EXPECT_EQ(aPix.B, 255);
  EXPECT_EQ(aPix.R, 0);
}

TEST(OpenGl_Faults, MarkersWithoutImageDrawNothingAndHugeImagesAreScaled)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  quorvane::handle<Graphic3d_ArrayOfPoints> aPoints = new Graphic3d_ArrayOfPoints(1);
  aPoints->AddVertex(gp_Pnt(0, 0, 0));

  // an empty image: said once, nothing drawn
  quorvane::handle<Graphic3d_AspectMarker3d> anEmpty = new Graphic3d_AspectMarker3d(
    Aspect_TOM_USERDEFINED, Quantity_Color(Quantity_NOC_RED), 1.0);
  anEmpty->SetMarkerImage(new Graphic3d_MarkerImage(quorvane::handle<Image_PixMap>(new Image_PixMap())));
  aViewer.Display(aPoints, anEmpty);
  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  Image_PixMap aPicture;
  ASSERT_TRUE(aViewer.Dump(aPicture));
  ASSERT_TRUE(aViewer.Dump(aPicture));
  EXPECT_EQ(aMsgs->Count("A marker without image is not drawn"), 1);
  EXPECT_EQ(PixelAt(aPicture, 160, 120).R, 0);

  // an image wider than any texture: scaled to the limit, drawn
  const Standard_Integer aMax = aViewer.Driver->InquireLimit(Graphic3d_TypeOfLimit_MaxTextureSize);
  quorvane::handle<Image_PixMap> aHuge = new Image_PixMap();
  ASSERT_TRUE(aHuge->InitZero(Image_Format_RGBA, Standard_Size(aMax) * 2, 4, 0, 255));
  quorvane::handle<Graphic3d_AspectMarker3d> aWide = new Graphic3d_AspectMarker3d(
    Aspect_TOM_USERDEFINED, Quantity_Color(Quantity_NOC_RED), 1.0);
  aWide->SetMarkerImage(new Graphic3d_MarkerImage(aHuge));
  aViewer.Display(aPoints, aWide);
  ASSERT_TRUE(aViewer.Dump(aPicture));
  aMsgs->Stop();
  EXPECT_EQ(aMsgs->Count("it is scaled down to"), 1);
  EXPECT_EQ(PixelAt(aPicture, 160, 120).R, 255) << "a white sprite at the point";
}
