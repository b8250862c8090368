#ifndef AIS_TestScene_HeaderFile
#define AIS_TestScene_HeaderFile

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Aspect_NeutralWindow.hxx>
#include <BRep_Builder.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Poly_Triangulation.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

namespace AIS_TestScene
{
  //! A face of one quad (two triangles) with corners in counter-clockwise
  //! order seen from outside.
  inline TopoDS_Face makeQuad(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3, const gp_Pnt& theP4)
  {
    NCollection_Array1<gp_Pnt> aNodes(1, 4);
    aNodes.SetValue(1, theP1);
    aNodes.SetValue(2, theP2);
    aNodes.SetValue(3, theP3);
    aNodes.SetValue(4, theP4);
    Poly_Array1OfTriangle aTris(1, 2);
    aTris.SetValue(1, Poly_Triangle(1, 2, 3));
    aTris.SetValue(2, Poly_Triangle(1, 3, 4));
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, new Poly_Triangulation(aNodes, aTris));
    return aFace;
  }

  //! The six faces of an axis-aligned box, outward, in the order
  //! -X, +X, -Y, +Y, -Z, +Z.
  inline NCollection_Array1<TopoDS_Face> makeBoxFaces(const gp_Pnt& theMin, const gp_Pnt& theMax)
  {
    const Standard_Real x0 = theMin.X(), y0 = theMin.Y(), z0 = theMin.Z();
    const Standard_Real x1 = theMax.X(), y1 = theMax.Y(), z1 = theMax.Z();
    NCollection_Array1<TopoDS_Face> aFaces(1, 6);
    aFaces.SetValue(1, makeQuad(gp_Pnt(x0, y0, z0), gp_Pnt(x0, y0, z1), gp_Pnt(x0, y1, z1), gp_Pnt(x0, y1, z0)));
    aFaces.SetValue(2, makeQuad(gp_Pnt(x1, y0, z0), gp_Pnt(x1, y1, z0), gp_Pnt(x1, y1, z1), gp_Pnt(x1, y0, z1)));
    aFaces.SetValue(3, makeQuad(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y0, z0), gp_Pnt(x1, y0, z1), gp_Pnt(x0, y0, z1)));
    aFaces.SetValue(4, makeQuad(gp_Pnt(x0, y1, z0), gp_Pnt(x0, y1, z1), gp_Pnt(x1, y1, z1), gp_Pnt(x1, y1, z0)));
    aFaces.SetValue(5, makeQuad(gp_Pnt(x0, y0, z0), gp_Pnt(x0, y1, z0), gp_Pnt(x1, y1, z0), gp_Pnt(x1, y0, z0)));
    aFaces.SetValue(6, makeQuad(gp_Pnt(x0, y0, z1), gp_Pnt(x1, y0, z1), gp_Pnt(x1, y1, z1), gp_Pnt(x0, y1, z1)));
    return aFaces;
  }

  //! A solid of the six faces (12 triangles).
  inline TopoDS_Solid makeBox(const gp_Pnt& theMin, const gp_Pnt& theMax)
  {
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    const NCollection_Array1<TopoDS_Face> aFaces = makeBoxFaces(theMin, theMax);
    for (Standard_Integer anIndex = aFaces.Lower(); anIndex <= aFaces.Upper(); ++anIndex)
      aBuilder.Add(aShell, aFaces.Value(anIndex));
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, aShell);
    return aSolid;
  }

  //! An object with no geometry and one global owner selected as a whole.
  class PlainObject : public AIS_InteractiveObject
  {
  public:
    //! The owner refers to the object, so the object must be held first.
    static quorvane::handle<PlainObject> Create()
    {
      quorvane::handle<PlainObject> anObj = new PlainObject();
      anObj->myOwner = new SelectMgr_EntityOwner(anObj, 0);
      return anObj;
    }
    quorvane::handle<SelectMgr_EntityOwner> GlobalSelOwner() const override { return myOwner; }
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
                 const Standard_Integer) override
    {
    }
    void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}
    quorvane::handle<SelectMgr_EntityOwner> myOwner;
  };

  //! A viewer with one view of theWidth x theHeight pixels looking at
  //! theCenter down -Z from theEye, and a context on the viewer.
  struct Scene
  {
    quorvane::handle<V3d_Viewer> Viewer;
    quorvane::handle<V3d_View> View;
    quorvane::handle<AIS_InteractiveContext> Context;

    Scene(const Standard_Integer theWidth, const Standard_Integer theHeight, const Standard_Boolean theIsPerspective)
    {
      Viewer = new V3d_Viewer(new Graphic3d_NullDriver());
      View = Viewer->CreateView();
      View->SetWindow(new Aspect_NeutralWindow(theWidth, theHeight));
      const quorvane::handle<Graphic3d_Camera>& aCamera = View->Camera();
      aCamera->SetProjectionType(theIsPerspective ? Graphic3d_Camera::Projection_Perspective
                                                  : Graphic3d_Camera::Projection_Orthographic);
      Context = new AIS_InteractiveContext(Viewer);
    }

    //! Points the camera from theEye at theCenter with +Y up, showing
    //! theSize units across (orthographic scale) or a 45-degree field.
    void LookAt(const gp_Pnt& theEye, const gp_Pnt& theCenter, const Standard_Real theSize)
    {
      const quorvane::handle<Graphic3d_Camera>& aCamera = View->Camera();
      aCamera->SetEye(theEye);
      aCamera->SetCenter(theCenter);
      aCamera->SetUp(gp_Dir(0.0, 1.0, 0.0));
      aCamera->SetScale(theSize);
      aCamera->SetFOVy(45.0);
      aCamera->SetZRange(0.1, 1000.0);
    }

    //! Pixel of a world point (Y down from the top row).
    void Pixel(const gp_Pnt& thePnt, Standard_Integer& theX, Standard_Integer& theY) const
    {
      Standard_Integer aWidth = 0, aHeight = 0;
      View->Window()->Size(aWidth, aHeight);
      const gp_Pnt aNdc = View->Camera()->Project(thePnt);
      theX = Standard_Integer((aNdc.X() + 1.0) * 0.5 * aWidth);
      theY = Standard_Integer((1.0 - aNdc.Y()) * 0.5 * aHeight);
    }
  };
}

#endif
