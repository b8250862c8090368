// The (u, v) box of a face, a wire or an edge: the exact box of the curves
// on the face (both of a seam), 3D curves moved into a plane's frame, the
// surface's bounds when nothing bounds the face.
#include "BRepBndLib_TestFaces.hxx"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <ElSLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

using BRepBndLib_TestFaces::IsoEdge;
using BRepBndLib_TestFaces::RectangleFace;

namespace
{
  void expectBounds(const double theU1, const double theU2, const double theV1, const double theV2,
                    const Standard_Real theGot[4], const std::string& theName)
  {
    EXPECT_NEAR(theU1, theGot[0], 1e-12) << theName;
    EXPECT_NEAR(theU2, theGot[1], 1e-12) << theName;
    EXPECT_NEAR(theV1, theGot[2], 1e-12) << theName;
    EXPECT_NEAR(theV2, theGot[3], 1e-12) << theName;
  }
}

TEST(BRepToolsTest, UVBoundsOfFacesWiresAndEdges)
{
  BRep_Builder aB;
  Standard_Real aGot[4];

  // A rectangle on a sphere, placed: the rectangle, however the face is moved.
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(gp::XOY()), 2.0);
  TopoDS_Face aFace = RectangleFace(aSphere, 0.5, 2.0, -0.3, 1.1, 1e-3);
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(4, 5, 6));
  aFace.Move(TopLoc_Location(aMove));
  BRepTools::UVBounds(aFace, aGot[0], aGot[1], aGot[2], aGot[3]);
  expectBounds(0.5, 2.0, -0.3, 1.1, aGot, "rectangle on a sphere");

  // A hole: a circle in (u, v) inside the rectangle; the wire form gives its box alone.
  TopoDS_Edge aHoleEdge;
  aB.MakeEdge(aHoleEdge);
  aB.UpdateEdge(aHoleEdge, new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1.2, 0.4), gp_Dir2d(1, 0)), 0.2), aFace, 1e-3);
  aB.Range(aHoleEdge, 0.0, 2.0 * M_PI);
  TopoDS_Wire aHole;
  aB.MakeWire(aHole);
  aB.Add(aHole, aHoleEdge.Reversed());
  aB.Add(aFace, aHole);
  TopoDS_Wire aPlacedHole;
  for (TopExp_Explorer anExp(aFace, TopAbs_WIRE); anExp.More(); anExp.Next())
    aPlacedHole = TopoDS::Wire(anExp.Current());
  BRepTools::UVBounds(aFace, aPlacedHole, aGot[0], aGot[1], aGot[2], aGot[3]);
  expectBounds(1.0, 1.4, 0.2, 0.6, aGot, "hole");
  BRepTools::UVBounds(aFace, aGot[0], aGot[1], aGot[2], aGot[3]);
  expectBounds(0.5, 2.0, -0.3, 1.1, aGot, "face with a hole");

  // A cylinder face with a seam: both of its curves count, for the face and for the edge.
  const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 1.0);
  TopoDS_Face aTube;
  aB.MakeFace(aTube, aCylinder, 1e-7);
  TopoDS_Edge aSeam;
  aB.MakeEdge(aSeam, aCylinder->UIso(0.0), 1e-7);
  aB.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(2.0 * M_PI, 0), gp_Dir2d(0, 1)),
                new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), aTube, 1e-7);
  aB.Range(aSeam, -1.0, 3.0);
  TopoDS_Wire aTubeWire;
  aB.MakeWire(aTubeWire);
  aB.Add(aTubeWire, IsoEdge(aTube, aCylinder, true, -1.0, 0.0, 2.0 * M_PI, 1e-7));
  aB.Add(aTubeWire, aSeam);
  aB.Add(aTubeWire, IsoEdge(aTube, aCylinder, true, 3.0, 0.0, 2.0 * M_PI, 1e-7).Reversed());
  aB.Add(aTubeWire, aSeam.Reversed());
  aB.Add(aTube, aTubeWire);
  BRepTools::UVBounds(aTube, aGot[0], aGot[1], aGot[2], aGot[3]);
  expectBounds(0.0, 2.0 * M_PI, -1.0, 3.0, aGot, "tube");
  BRepTools::UVBounds(aTube, aSeam, aGot[0], aGot[1], aGot[2], aGot[3]);
  expectBounds(0.0, 2.0 * M_PI, -1.0, 3.0, aGot, "seam");

  // A circle on a tilted plane without a curve on it: its box in the plane's frame.
  const gp_Ax3 aPlaneFrame(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0));
  TopoDS_Face aDisc;
  aB.MakeFace(aDisc, new Geom_Plane(aPlaneFrame), 1e-7);
  TopoDS_Edge aRim;
  const gp_Pnt aCentre = ElSLib::PlaneValue(0.5, -1.5, aPlaneFrame);
  aB.MakeEdge(aRim, new Geom_Circle(gp_Ax2(aCentre, aPlaneFrame.Direction()), 2.0), 1e-7);
  TopoDS_Wire aRimWire;
  aB.MakeWire(aRimWire);
  aB.Add(aRimWire, aRim);
  aB.Add(aDisc, aRimWire);
  BRepTools::UVBounds(aDisc, aGot[0], aGot[1], aGot[2], aGot[3]);
  expectBounds(-1.5, 2.5, -3.5, 0.5, aGot, "disc");

  // Nothing bounds: the surface's bounds; no surface: zeros.
  TopoDS_Face aNatural;
  aB.MakeFace(aNatural, new Geom_RectangularTrimmedSurface(aSphere, 1.0, 2.0, 0.0, 0.5), 1e-7);
  BRepTools::UVBounds(aNatural, aGot[0], aGot[1], aGot[2], aGot[3]);
  expectBounds(1.0, 2.0, 0.0, 0.5, aGot, "natural bounds");
  TopoDS_Face aMesh;
  aB.MakeFace(aMesh, new Poly_Triangulation(3, 1, Standard_False));
  aGot[0] = aGot[1] = aGot[2] = aGot[3] = 7.0;
  BRepTools::UVBounds(aMesh, aGot[0], aGot[1], aGot[2], aGot[3]);
  expectBounds(0.0, 0.0, 0.0, 0.0, aGot, "mesh only");
}
