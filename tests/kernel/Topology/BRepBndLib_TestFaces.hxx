#ifndef BRepBndLib_TestFaces_HeaderFile
#define BRepBndLib_TestFaces_HeaderFile

// Faces made with BRep_Builder for the box and (u, v) bound tests: a
// surface bounded by a (u, v) rectangle whose edges carry iso curves and
// their lines in (u, v).

#include <BRep_Builder.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

namespace BRepBndLib_TestFaces
{
  //! An edge between two corners of a (u, v) rectangle: along u at theFixed
  //! = v (theAlongU) or along v at theFixed = u, over [theT1, theT2].
  inline TopoDS_Edge IsoEdge(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface,
                             const bool theAlongU, const double theFixed, const double theT1, const double theT2,
                             const double theTol, const bool theWithCurve3d = true)
  {
    BRep_Builder aB;
    TopoDS_Edge anEdge;
    if (theWithCurve3d)
      aB.MakeEdge(anEdge, theAlongU ? theSurface->VIso(theFixed) : theSurface->UIso(theFixed), theTol);
    else
      aB.MakeEdge(anEdge);
    const quorvane::handle<Geom2d_Curve> aLine =
      theAlongU ? new Geom2d_Line(gp_Pnt2d(0.0, theFixed), gp_Dir2d(1.0, 0.0))
                : new Geom2d_Line(gp_Pnt2d(theFixed, 0.0), gp_Dir2d(0.0, 1.0));
    aB.UpdateEdge(anEdge, aLine, theFace, theTol);
    aB.Range(anEdge, theT1, theT2);
    TopoDS_Vertex aV1, aV2;
    const gp_Pnt aP1 = theAlongU ? theSurface->Value(theT1, theFixed) : theSurface->Value(theFixed, theT1);
    const gp_Pnt aP2 = theAlongU ? theSurface->Value(theT2, theFixed) : theSurface->Value(theFixed, theT2);
    aB.MakeVertex(aV1, aP1, theTol);
    aB.MakeVertex(aV2, aP2, theTol);
    aB.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, aV2.Oriented(TopAbs_REVERSED));
    return anEdge;
  }

  //! A face of theSurface bounded by [theU1, theU2] x [theV1, theV2].
  inline TopoDS_Face RectangleFace(const quorvane::handle<Geom_Surface>& theSurface, const double theU1,
                                   const double theU2, const double theV1, const double theV2,
                                   const double theTol = 1.0e-7, const bool theWithPCurves = true)
  {
    BRep_Builder aB;
    TopoDS_Face aFace;
    aB.MakeFace(aFace, theSurface, theTol);
    // The edges get their curves on the face first; without them, a copy of the face is kept.
    TopoDS_Face aHost = aFace;
    if (!theWithPCurves)
      aB.MakeFace(aHost, theSurface, theTol);
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aWire, IsoEdge(aHost, theSurface, true, theV1, theU1, theU2, theTol));
    aB.Add(aWire, IsoEdge(aHost, theSurface, false, theU2, theV1, theV2, theTol));
    aB.Add(aWire, IsoEdge(aHost, theSurface, true, theV2, theU1, theU2, theTol).Reversed());
    aB.Add(aWire, IsoEdge(aHost, theSurface, false, theU1, theV1, theV2, theTol).Reversed());
    aB.Add(aFace, aWire);
    return aFace;
  }
}

#endif
