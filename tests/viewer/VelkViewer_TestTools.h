#ifndef VelkViewer_TestTools_HeaderFile
#define VelkViewer_TestTools_HeaderFile

// Helpers of the viewer's tests: messages collected for a test, label owners
// of mesh squares and of document nodes, a viewer without pixels and an offscreen VelkViewer on
// Mesa's llvmpipe.

#include "../kernel/OpenGl/OpenGl_TestViewer.hxx"

#include <VelkViewer.h>

#include <CafShapeOwner.h>
#include <MeshData_Data.h>
#include <ZelDocumentExplorer.h>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>
#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_NullDriver.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace VelkViewer_TestTools
{
  //! Attaches a collector of every message (the popup gravity -1 included) for the scope of a test.
  struct ScopedCollector
  {
    quorvane::handle<OpenGl_TestViewer::MessageCollector> Collector = OpenGl_TestViewer::MessageCollector::Start();
    ScopedCollector() { Collector->SetTraceLevel(Message_Gravity(-1)); }
    ~ScopedCollector() { Collector->Stop(); }
    OpenGl_TestViewer::MessageCollector* operator->() const { return Collector.get(); }

    //! Messages of a gravity.
    int CountGravity(Message_Gravity theGravity) const
    {
      int aCount = 0;
      for (const OpenGl_TestViewer::MessageCollector::Entry& anEntry : Collector->Entries())
        aCount += anEntry.Gravity == theGravity ? 1 : 0;
      return aCount;
    }
  };

  //! A label owner of a mesh square of side 2 x theHalf around theCentre, facing +Z.
  inline quorvane::handle<CafShapeOwner> MakeSquareOwner(const gp_Pnt& theCentre, double theHalf,
                                                         const Quantity_Color& theColor = Quantity_NOC_RED)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    const double aCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& aCorner : aCorners)
      aMesh->myPositions.Append(NCollection_Vec3<float>(float(theCentre.X() + aCorner[0] * theHalf),
                                                        float(theCentre.Y() + aCorner[1] * theHalf), float(theCentre.Z())));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 1, 2, -1));
    aMesh->myElements.Append(NCollection_Vec4<int>(0, 2, 3, -1));
    aMesh->UpdateBoundingBoxProxy();
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->DataSource = VelkPrsDataSource_Mesh;
    aLabel->Style.SetColorSurf(theColor);
    return new CafShapeOwner(aLabel, MeshData_Data::MakeFace(aMesh), 5);
  }

  //! The displayed label of a document node (not an assembly).
  inline quorvane::handle<CafLabel> MakeNodeLabel(const ZelDocumentNode& theNode)
  {
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->Id = new TCollection_HAsciiString(theNode.Id);
    aLabel->Label = theNode.Label;
    aLabel->RefLabel = theNode.RefLabel;
    aLabel->Location = theNode.Location;
    aLabel->Style = theNode.Style;
    return aLabel;
  }

  //! A viewer without pixels (the null driver) with a context and a view of
  //! 200 x 100 pixels looking down -Z at the origin, 1 unit a pixel.
  struct HeadlessView
  {
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<VelkContext> Context = new VelkContext(Viewer);
    quorvane::handle<V3d_View> View = new V3d_View(Viewer, V3d_ORTHOGRAPHIC);

    HeadlessView()
    {
      Context->SetCafSelMode(2); // the viewer's: parts are picked
      View->SetWindow(new Aspect_NeutralWindow(200, 100));
      const quorvane::handle<Graphic3d_Camera>& aCamera = View->Camera();
      aCamera->SetEyeAndCenter(gp_Pnt(0, 0, 100), gp_Pnt(0, 0, 0));
      aCamera->SetUp(gp_Dir(0, 1, 0));
      aCamera->SetScale(100.0);
    }

    //! Shows label owners, each in a presentation of its own.
    void Show(std::initializer_list<quorvane::handle<CafShapeOwner>> theOwners)
    {
      Context->SetMaxTrisInPart(0);
      for (const quorvane::handle<CafShapeOwner>& anOwner : theOwners)
        Context->EntityDisplay(anOwner);
      Context->PendingUpdatePerform();
    }
  };

  //! Whether a placeholder that raised theFailure belongs to a class the
  //! viewer holds but does not own (made by other work in progress).
  inline bool IsForeignPlaceholder(const Standard_NotImplemented& theFailure)
  {
    const std::string aWhat = theFailure.GetMessageString();
    for (const char* aPrefix : {"ClippingConfig", "ClippingPrs", "ManipulatorPrs", "GroundQuadPrs", "VelkDynamics"})
    {
      if (aWhat.compare(0, std::string(aPrefix).size(), aPrefix) == 0)
        return true;
    }
    return false;
  }
} // namespace VelkViewer_TestTools

//! Runs theStatement; a placeholder of a member's class not built yet
//! skips the test instead of failing it.
#define VELK_VIEWER_OR_SKIP(theStatement)                                                                 \
  try                                                                                                     \
  {                                                                                                       \
    theStatement;                                                                                         \
  }                                                                                                       \
  catch (const Standard_NotImplemented& theFailure)                                                       \
  {                                                                                                       \
    if (!VelkViewer_TestTools::IsForeignPlaceholder(theFailure))                                          \
      throw;                                                                                              \
    GTEST_SKIP() << "needs " << theFailure.GetMessageString();                                            \
  }

namespace VelkViewer_TestTools
{
  //! A viewer bound offscreen (320 x 240) on llvmpipe, as batch images use it.
  struct OffscreenViewer : public ::testing::Test
  {
    std::unique_ptr<VelkViewer> myViewer;

    void SetUp() override
    {
      VELK_VIEWER_OR_SKIP(myViewer.reset(new VelkViewer());
                          ASSERT_TRUE(myViewer->initOffscreenViewer(Graphic3d_Vec2i(320, 240))));
      ASSERT_FALSE(myViewer->SharedOpenGlContext().IsNull());
    }

    const OpenGl_GlFunctions* gl() const { return myViewer->SharedOpenGlContext()->Functions(3, 3); }

    GLint integer(GLenum theName) const
    {
      GLint aValue = -1;
      gl()->glGetIntegerv(theName, &aValue);
      return aValue;
    }
  };
} // namespace VelkViewer_TestTools

#endif
