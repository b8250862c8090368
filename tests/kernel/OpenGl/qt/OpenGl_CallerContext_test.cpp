// The driver drawing in the caller's context: Qt's QOpenGLContext (GLX) on
// an offscreen surface, into the frame buffer the caller binds. The picture
// is the one of the driver's own EGL context.

#include "OpenGl_TestViewer.hxx"

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <cmath>

using namespace OpenGl_TestViewer;

namespace
{
  //! The same scene in any viewer: two lit spheres, a dashed line, a gradient, multisampled.
  void buildScene(Viewer& theViewer)
  {
    quorvane::handle<Graphic3d_AspectFillArea3d> aRed = new Graphic3d_AspectFillArea3d();
    aRed->SetInteriorStyle(Aspect_IS_SOLID);
    aRed->SetInteriorColor(Quantity_Color(Quantity_NOC_RED));
    aRed->SetShadingModel(Graphic3d_TOSM_FRAGMENT);
    quorvane::handle<Graphic3d_AspectFillArea3d> aBlue = new Graphic3d_AspectFillArea3d(*aRed);
    aBlue->SetInteriorColor(Quantity_Color(Quantity_NOC_BLUE1));
    aBlue->SetShadingModel(Graphic3d_TOSM_VERTEX);
    theViewer.Display(MakeSphere(50, gp_Pnt(-40, 0, 0)), aRed, Standard_True);
    theViewer.Display(MakeSphere(40, gp_Pnt(50, 20, 10)), aBlue, Standard_True);
    quorvane::handle<Graphic3d_ArrayOfSegments> aSegs = new Graphic3d_ArrayOfSegments(2);
    aSegs->AddVertex(gp_Pnt(-100, -70, 60));
    aSegs->AddVertex(gp_Pnt(100, 60, 60));
    theViewer.Display(aSegs, new Graphic3d_AspectLine3d(Quantity_Color(Quantity_NOC_YELLOW), Aspect_TOL_DASH, 1.0));
    theViewer.View->SetBgGradientColors(Quantity_Color(Quantity_NOC_GRAY20), Quantity_Color(Quantity_NOC_GRAY80), Aspect_GFM_VER);
    theViewer.View->SetProj(V3d_Zpos);
    theViewer.View->FitAll(0.05, Standard_False);
    theViewer.View->ChangeRenderingParams().NbMsaaSamples = 4;
  }
}

TEST(OpenGl_CallerContext, QtContextDrawsWhatTheEglContextDraws)
{
  int anArgc = 1;
  char anArg0[] = "test_kernel_opengl_qt";
  char* anArgv[] = { anArg0, nullptr };
  QGuiApplication anApp(anArgc, anArgv);

  // the picture of the driver's own context
  Image_PixMap anEglImage;
  {
    Viewer anEgl;
    ASSERT_TRUE(anEgl.IsValid());
    buildScene(anEgl);
    ASSERT_TRUE(anEgl.Dump(anEglImage));
  }

  QSurfaceFormat aFormat;
  aFormat.setVersion(3, 3);
  aFormat.setProfile(QSurfaceFormat::CoreProfile);
  QOffscreenSurface aSurface;
  aSurface.setFormat(aFormat);
  aSurface.create();
  QOpenGLContext aQtContext;
  aQtContext.setFormat(aFormat);
  ASSERT_TRUE(aQtContext.create());
  ASSERT_TRUE(aQtContext.makeCurrent(&aSurface));
  QOpenGLFramebufferObject aFbo(320, 240, QOpenGLFramebufferObject::CombinedDepthStencil);
  ASSERT_TRUE(aFbo.bind());

  // a driver without a context of its own adopts Qt's, current now
  quorvane::handle<OpenGl_GraphicDriver> aDriver = new OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), Standard_False);
  aDriver->SetBuffersNoSwap(Standard_True);
  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  Viewer aQt(aDriver, 320, 240, &aQtContext);
  aMsgs->Stop();
  ASSERT_TRUE(aQt.IsValid());
  EXPECT_TRUE(aMsgs->Entries().empty());
  EXPECT_FALSE(aDriver->GetSharedContext()->IsOwnContext());
  buildScene(aQt);
  aQt.View->Redraw();
  // the application's calls around the drawing go through the context's table
  const OpenGl_GlFunctions* aFuncs = aDriver->GetSharedContext()->Functions(3, 3);
  ASSERT_NE(aFuncs, nullptr);
  EXPECT_EQ(aFuncs->glGetError(), GLenum(0));

  // what the caller's buffer received
  const QImage aQtImage = aFbo.toImage().convertToFormat(QImage::Format_RGB888);
  ASSERT_EQ(aQtImage.width(), 320);
  int aNbDifferent = 0;
  for (int aY = 0; aY < 240; ++aY)
  {
    for (int aX = 0; aX < 320; ++aX)
    {
      const QRgb aQt = aQtImage.pixel(aX, aY);
      const Rgba anEgl = PixelAt(anEglImage, aX, aY);
      if (std::abs(qRed(aQt) - anEgl.R) > 1 || std::abs(qGreen(aQt) - anEgl.G) > 1 || std::abs(qBlue(aQt) - anEgl.B) > 1)
        ++aNbDifferent;
    }
  }
  EXPECT_EQ(aNbDifferent, 0);
  // the driver left the caller's frame buffer bound
  GLint aBound = 0;
  aFuncs->glGetIntegerv(0x8CA6 /*GL_DRAW_FRAMEBUFFER_BINDING*/, &aBound);
  EXPECT_EQ(GLuint(aBound), aFbo.handle());

  aQt.Structures.clear();
  aQt.View->Remove();
  aQt.View.Nullify();
  aFbo.release();
}
