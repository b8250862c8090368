#include <BRepBndLib.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <BndLib_AddSurface.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Conic.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <OSD_Parallel.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <vector>

namespace
{
  //! What a shape is bounded by, entity by entity, each with its tolerance.
  class BoundSink
  {
  public:
    virtual ~BoundSink() {}
    virtual void Point(const gp_Pnt& thePnt, const Standard_Real theTol) = 0;
    //! A face by its surface over its (u, v) box.
    virtual void Face(const TopoDS_Face& theFace) = 0;
    //! An edge by its curve over its range.
    virtual void Edge(const TopoDS_Edge& theEdge) = 0;
  };

  void addPoint(BoundSink& theSink, const gp_Pnt& thePnt, const TopLoc_Location& theLoc, const Standard_Real theTol)
  {
    theSink.Point(theLoc.IsIdentity() ? thePnt : thePnt.Transformed(theLoc.Transformation()), theTol);
  }

  bool addTriangulation(BoundSink& theSink, const TopoDS_Face& theFace)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation(theFace, aLoc);
    if (aTri.IsNull() || aTri->NbNodes() == 0)
      return false;
    const Standard_Real aTol = BRep_Tool::Tolerance(theFace);
    for (const gp_Pnt& aNode : aTri->Nodes())
      addPoint(theSink, aNode, aLoc, aTol);
    return true;
  }

  bool addPolygons(BoundSink& theSink, const TopoDS_Edge& theEdge)
  {
    const Standard_Real aTol = BRep_Tool::Tolerance(theEdge);
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Polygon3D>& aPoly = BRep_Tool::Polygon3D(theEdge, aLoc);
    if (!aPoly.IsNull() && aPoly->NbNodes() > 0)
    {
      for (const gp_Pnt& aNode : aPoly->Nodes())
        addPoint(theSink, aNode, aLoc, aTol);
      return true;
    }
    quorvane::handle<Poly_PolygonOnTriangulation> aPolyOnTri;
    quorvane::handle<Poly_Triangulation> aTri;
    BRep_Tool::PolygonOnTriangulation(theEdge, aPolyOnTri, aTri, aLoc);
    if (aPolyOnTri.IsNull() || aTri.IsNull())
      return false;
    bool isAdded = false;
    for (const Standard_Integer aNode : aPolyOnTri->Nodes())
    {
      // Indices are checked: a stale polygon must not read outside the nodes.
      if (aNode >= aTri->Nodes().Lower() && aNode <= aTri->Nodes().Upper())
      {
        addPoint(theSink, aTri->Node(aNode), aLoc, aTol);
        isAdded = true;
      }
    }
    return isAdded;
  }

  void addEdge(BoundSink& theSink, const TopoDS_Edge& theEdge, const Standard_Boolean theUseTriangulation)
  {
    if (theUseTriangulation && addPolygons(theSink, theEdge))
      return;
    if (BRep_Tool::IsGeometric(theEdge))
      theSink.Edge(theEdge);
    else
      addPolygons(theSink, theEdge);
  }

  void addFace(BoundSink& theSink, const TopoDS_Face& theFace, const Standard_Boolean theUseTriangulation)
  {
    if (theUseTriangulation && addTriangulation(theSink, theFace))
      return;
    // A mesh-only face is bounded by its mesh whatever the flag.
    if (BRep_Tool::IsGeometric(theFace))
      theSink.Face(theFace);
    else
      addTriangulation(theSink, theFace);
  }

  //! The edges outside faces and the vertices outside edges.
  void addFreeEdgesAndVertices(BoundSink& theSink, const TopoDS_Shape& theShape,
                               const Standard_Boolean theUseTriangulation)
  {
    // A face has no free edges, an edge no free vertices.
    if (theShape.ShapeType() == TopAbs_FACE)
      return;
    for (TopExp_Explorer anEdgeExp(theShape, TopAbs_EDGE, TopAbs_FACE); anEdgeExp.More(); anEdgeExp.Next())
      addEdge(theSink, TopoDS::Edge(anEdgeExp.Current()), theUseTriangulation);
    if (theShape.ShapeType() == TopAbs_EDGE)
      return;
    for (TopExp_Explorer aVertExp(theShape, TopAbs_VERTEX, TopAbs_EDGE); aVertExp.More(); aVertExp.Next())
    {
      const TopoDS_Vertex& aVertex = TopoDS::Vertex(aVertExp.Current());
      theSink.Point(BRep_Tool::Pnt(aVertex), BRep_Tool::Tolerance(aVertex));
    }
  }

  void addShape(BoundSink& theSink, const TopoDS_Shape& theShape, const Standard_Boolean theUseTriangulation)
  {
    if (theShape.IsNull())
      return;
    for (TopExp_Explorer aFaceExp(theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next())
      addFace(theSink, TopoDS::Face(aFaceExp.Current()), theUseTriangulation);
    addFreeEdgesAndVertices(theSink, theShape, theUseTriangulation);
  }

  //! What the box of a face rests on: its (u, v) box within the surface's
  //! bounds, the largest tolerance of the face and its edges and vertices
  //! (they lie on it within theirs), and whether its edges bound it in space
  //! rather than in (u, v).
  struct FaceFacts
  {
    Standard_Real U1 = 0.0, U2 = 0.0, V1 = 0.0, V2 = 0.0;
    Standard_Real Tolerance = 0.0;
    //! An unbounded surface that no edge bounds in (u, v) (none has a curve
    //! on it and it is not a plane): the edges bound the face.
    bool IsBoundedByEdges = false;
  };

  FaceFacts factsOf(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface)
  {
    FaceFacts aFacts;
    aFacts.Tolerance = BRep_Tool::Tolerance(theFace);
    bool hasEdges = false;
    for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      hasEdges = true;
      aFacts.Tolerance = std::max(aFacts.Tolerance, BRep_Tool::Tolerance(anEdge));
      for (TopoDS_Iterator aVertIt(anEdge); aVertIt.More(); aVertIt.Next())
        if (aVertIt.Value().ShapeType() == TopAbs_VERTEX)
          aFacts.Tolerance = std::max(aFacts.Tolerance, BRep_Tool::Tolerance(TopoDS::Vertex(aVertIt.Value())));
    }
    BRepTools::UVBounds(theFace, aFacts.U1, aFacts.U2, aFacts.V1, aFacts.V2);
    // Curves on the surface may stray past its bounds by their tolerance.
    Standard_Real aSu1 = 0.0, aSu2 = 0.0, aSv1 = 0.0, aSv2 = 0.0;
    theSurface->Bounds(aSu1, aSu2, aSv1, aSv2);
    if (!theSurface->IsUPeriodic())
    {
      aFacts.U1 = std::max(aFacts.U1, aSu1);
      aFacts.U2 = std::max(aFacts.U1, std::min(aFacts.U2, aSu2));
    }
    if (!theSurface->IsVPeriodic())
    {
      aFacts.V1 = std::max(aFacts.V1, aSv1);
      aFacts.V2 = std::max(aFacts.V1, std::min(aFacts.V2, aSv2));
    }
    if (!hasEdges
        || !(Precision::IsInfinite(aFacts.U1) || Precision::IsInfinite(aFacts.U2) || Precision::IsInfinite(aFacts.V1)
             || Precision::IsInfinite(aFacts.V2)))
      return aFacts;
    // Unbounded in (u, v) although it has edges: bounded by them unless one
    // has a curve on the face or the surface is a plane.
    quorvane::handle<Geom_Surface> aBasis = theSurface;
    if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aBasis))
      aBasis = aTrimmed->BasisSurface();
    if (aBasis->IsKind(QRV_TYPE(Geom_Plane)))
      return aFacts;
    for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      if (!BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), theFace, aFirst, aLast).IsNull())
        return aFacts;
    }
    aFacts.IsBoundedByEdges = true;
    return aFacts;
  }

  //! The 3D curve of theEdge placed in space over its range, as an adaptor
  //! of a stored curve (whose kind accessors BndLib trusts); false for an
  //! edge without one.
  bool placedCurve(const TopoDS_Edge& theEdge, GeomAdaptor_Curve& theCurve)
  {
    TopLoc_Location aLoc;
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve>& aCurve = BRep_Tool::Curve(theEdge, aLoc, aFirst, aLast);
    if (aCurve.IsNull())
      return false;
    if (aLoc.IsIdentity())
    {
      theCurve.Load(aCurve, std::min(aFirst, aLast), std::max(aFirst, aLast));
      return true;
    }
    const gp_Trsf& aTrsf = aLoc.Transformation();
    const Standard_Real a = aCurve->TransformedParameter(aFirst, aTrsf), b = aCurve->TransformedParameter(aLast, aTrsf);
    theCurve.Load(quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(aTrsf)), std::min(a, b), std::max(a, b));
    return true;
  }

  class BoxSink : public BoundSink
  {
  public:
    BoxSink(Bnd_Box& theBox, const Standard_Boolean theUseTol) : myBox(theBox), myUseTol(theUseTol) {}

    void Point(const gp_Pnt& thePnt, const Standard_Real theTol) override
    {
      myBox.Add(thePnt);
      if (myUseTol)
        myBox.Enlarge(theTol);
    }

    void Face(const TopoDS_Face& theFace) override
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theFace, aLoc);
      const FaceFacts aFacts = factsOf(theFace, aSurface);
      const Standard_Real aTol = myUseTol ? aFacts.Tolerance : 0.0;
      if (aFacts.IsBoundedByEdges)
      {
        for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
          Edge(TopoDS::Edge(anExp.Current()));
        if (myUseTol)
          myBox.Enlarge(aTol);
        return;
      }
      const GeomAdaptor_Surface aPlaced(aLoc.IsIdentity() ? aSurface : BRep_Tool::Surface(theFace));
      BndLib_AddSurface::Add(aPlaced, aFacts.U1, aFacts.U2, aFacts.V1, aFacts.V2, aTol, myBox);
    }

    void Edge(const TopoDS_Edge& theEdge) override
    {
      const Standard_Real aTol = myUseTol ? BRep_Tool::Tolerance(theEdge) : 0.0;
      GeomAdaptor_Curve aCurve;
      if (placedCurve(theEdge, aCurve))
        BndLib_Add3dCurve::Add(aCurve, aTol, myBox);
      else
        BndLib_Add3dCurve::Add(BRepAdaptor_Curve(theEdge), aTol, myBox);
    }

  private:
    Bnd_Box& myBox;
    Standard_Boolean myUseTol;
  };

  //! Points whose hull holds a geometry, for oriented boxes.
  class PointsSink : public BoundSink
  {
  public:
    void Point(const gp_Pnt& thePnt, const Standard_Real theTol) override
    {
      Points.push_back(thePnt);
      Tolerances.push_back(theTol);
    }

    void Face(const TopoDS_Face& theFace) override
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Geom_Surface>& aStored = BRep_Tool::Surface(theFace, aLoc);
      const FaceFacts aFacts = factsOf(theFace, aStored);
      if (aFacts.IsBoundedByEdges)
      {
        for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
          Edge(TopoDS::Edge(anExp.Current()));
        return;
      }
      quorvane::handle<Geom_Surface> aSurface = aStored;
      if (const auto aTrimmed = quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aSurface))
        aSurface = aTrimmed->BasisSurface();
      const size_t aStart = Points.size();
      const Standard_Real u1 = aFacts.U1, u2 = aFacts.U2, v1 = aFacts.V1, v2 = aFacts.V2;
      const bool isFinite = !Precision::IsInfinite(u1) && !Precision::IsInfinite(u2) && !Precision::IsInfinite(v1)
                            && !Precision::IsInfinite(v2);
      if (aSurface->IsKind(QRV_TYPE(Geom_Plane)) && isFinite)
      {
        for (const Standard_Real u : { u1, u2 })
          for (const Standard_Real v : { v1, v2 })
            Points.push_back(aSurface->Value(u, v));
      }
      else if (const auto aSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(aSurface))
      {
        if (!splinePoles(aSpline, u1, u2, v1, v2))
          boxCorners(GeomAdaptor_Surface(aSurface), u1, u2, v1, v2, gp_Trsf());
      }
      else if (const auto aBezier = quorvane::handle<Geom_BezierSurface>::DownCast(aSurface))
      {
        const auto aCopy = quorvane::handle<Geom_BezierSurface>::DownCast(aBezier->Copy());
        aCopy->Segment(std::max(0.0, u1), std::min(1.0, u2), std::max(0.0, v1), std::min(1.0, v2));
        for (const gp_Pnt& aPole : aCopy->Poles())
          Points.push_back(aPole);
      }
      else if (const auto anElementary = quorvane::handle<Geom_ElementarySurface>::DownCast(aSurface))
      {
        // The exact box in the surface's own axes.
        gp_Trsf aToLocal;
        aToLocal.SetTransformation(anElementary->Position());
        boxCorners(GeomAdaptor_Surface(quorvane::handle<Geom_Surface>::DownCast(aSurface->Transformed(aToLocal))),
                   u1, u2, v1, v2, aToLocal.Inverted());
      }
      else
        boxCorners(GeomAdaptor_Surface(aSurface), u1, u2, v1, v2, gp_Trsf());
      place(aStart, aLoc, aFacts.Tolerance);
    }

    void Edge(const TopoDS_Edge& theEdge) override
    {
      const size_t aStart = Points.size();
      TopLoc_Location aLoc;
      Standard_Real aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve>& aStored = BRep_Tool::Curve(theEdge, aLoc, aFirst, aLast);
      if (aStored.IsNull())
      {
        // A curve on a surface only: the corners of its box.
        Bnd_Box aBox;
        BndLib_Add3dCurve::Add(BRepAdaptor_Curve(theEdge), 0.0, aBox);
        addCorners(aBox, gp_Trsf());
        place(aStart, TopLoc_Location(), BRep_Tool::Tolerance(theEdge));
        return;
      }
      quorvane::handle<Geom_Curve> aCurve = aStored;
      if (const auto aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
        aCurve = aTrimmed->BasisCurve();
      const bool isFinite = !Precision::IsInfinite(aFirst) && !Precision::IsInfinite(aLast);
      if (aCurve->IsKind(QRV_TYPE(Geom_Line)))
      {
        for (const Standard_Real t : { aFirst, aLast })
          if (!Precision::IsInfinite(t))
            Points.push_back(aCurve->Value(t));
      }
      else if (const auto aSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aCurve); aSpline && isFinite)
      {
        const auto aCopy = quorvane::handle<Geom_BSplineCurve>::DownCast(aSpline->Copy());
        try
        {
          aCopy->Segment(aFirst, aLast);
          refine(aCopy);
          for (const gp_Pnt& aPole : aCopy->Poles())
            Points.push_back(aPole);
        }
        catch (const Standard_Failure&)
        {
          curveCorners(aCurve, aFirst, aLast, gp_Trsf());
        }
      }
      else if (const auto aBezier = quorvane::handle<Geom_BezierCurve>::DownCast(aCurve); aBezier && isFinite)
      {
        const auto aCopy = quorvane::handle<Geom_BezierCurve>::DownCast(aBezier->Copy());
        aCopy->Segment(aFirst, aLast);
        for (const gp_Pnt& aPole : aCopy->Poles())
          Points.push_back(aPole);
      }
      else if (const auto aConic = quorvane::handle<Geom_Conic>::DownCast(aCurve))
      {
        // The exact box in the conic's own axes: a circle's square in its plane.
        gp_Trsf aToLocal;
        aToLocal.SetTransformation(gp_Ax3(aConic->Position()));
        curveCorners(quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(aToLocal)), aFirst, aLast,
                     aToLocal.Inverted());
      }
      else
        curveCorners(aCurve, aFirst, aLast, gp_Trsf());
      place(aStart, aLoc, BRep_Tool::Tolerance(theEdge));
    }

    std::vector<gp_Pnt> Points;
    std::vector<Standard_Real> Tolerances;

  private:
    //! Moves the points made since theStart by theLoc and gives them theTol.
    void place(const size_t theStart, const TopLoc_Location& theLoc, const Standard_Real theTol)
    {
      if (!theLoc.IsIdentity())
        for (size_t i = theStart; i < Points.size(); ++i)
          Points[i].Transform(theLoc.Transformation());
      Tolerances.resize(Points.size(), theTol);
    }

    //! The corners of the finite part of theBox, moved by theT (the finite
    //! points of unbounded geometry).
    void addCorners(const Bnd_Box& theBox, const gp_Trsf& theT)
    {
      if (theBox.IsVoid())
        return;
      const Bnd_Box aFinite = theBox.FinitePart();
      if (aFinite.IsVoid())
        return;
      const gp_Pnt aMin = aFinite.CornerMin(), aMax = aFinite.CornerMax();
      for (int k = 0; k < 8; ++k)
        Points.push_back(gp_Pnt((k & 1) ? aMax.X() : aMin.X(), (k & 2) ? aMax.Y() : aMin.Y(),
                                (k & 4) ? aMax.Z() : aMin.Z())
                           .Transformed(theT));
    }

    void curveCorners(const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theFirst,
                      const Standard_Real theLast, const gp_Trsf& theT)
    {
      Bnd_Box aBox;
      BndLib_Add3dCurve::Add(theCurve, theFirst, theLast, 0.0, aBox);
      addCorners(aBox, theT);
    }

    void boxCorners(const GeomAdaptor_Surface& theSurface, const Standard_Real theU1, const Standard_Real theU2,
                    const Standard_Real theV1, const Standard_Real theV2, const gp_Trsf& theT)
    {
      Bnd_Box aBox;
      BndLib_AddSurface::Add(theSurface, theU1, theU2, theV1, theV2, 0.0, aBox);
      addCorners(aBox, theT);
    }

    //! One knot in the middle of every span: poles nearer the curve.
    static void refine(const quorvane::handle<Geom_BSplineCurve>& theCurve)
    {
      const Standard_Integer aNb = theCurve->NbKnots();
      TColStd_Array1OfReal aKnots(1, aNb - 1);
      TColStd_Array1OfInteger aMults(1, aNb - 1);
      for (Standard_Integer i = 1; i < aNb; ++i)
      {
        aKnots(i) = 0.5 * (theCurve->Knot(i) + theCurve->Knot(i + 1));
        aMults(i) = 1;
      }
      theCurve->InsertKnots(aKnots, aMults);
    }

    bool splinePoles(const quorvane::handle<Geom_BSplineSurface>& theSurface, const Standard_Real theU1,
                     const Standard_Real theU2, const Standard_Real theV1, const Standard_Real theV2)
    {
      if (Precision::IsInfinite(theU1) || Precision::IsInfinite(theU2) || Precision::IsInfinite(theV1)
          || Precision::IsInfinite(theV2))
        return false;
      try
      {
        const auto aCopy = quorvane::handle<Geom_BSplineSurface>::DownCast(theSurface->Copy());
        aCopy->Segment(theU1, theU2, theV1, theV2);
        for (const bool isU : { true, false })
        {
          const Standard_Integer aNb = isU ? aCopy->NbUKnots() : aCopy->NbVKnots();
          TColStd_Array1OfReal aKnots(1, aNb - 1);
          TColStd_Array1OfInteger aMults(1, aNb - 1);
          for (Standard_Integer i = 1; i < aNb; ++i)
          {
            aKnots(i) = isU ? 0.5 * (aCopy->UKnot(i) + aCopy->UKnot(i + 1))
                            : 0.5 * (aCopy->VKnot(i) + aCopy->VKnot(i + 1));
            aMults(i) = 1;
          }
          if (isU)
            aCopy->InsertUKnots(aKnots, aMults);
          else
            aCopy->InsertVKnots(aKnots, aMults);
        }
        for (const gp_Pnt& aPole : aCopy->Poles())
          Points.push_back(aPole);
        return true;
      }
      catch (const Standard_Failure&)
      {
        return false;
      }
    }
  };
}

void BRepBndLib::Add(const TopoDS_Shape& theShape, Bnd_Box& theBox, const Standard_Boolean theUseTriangulation)
{
  BoxSink aSink(theBox, Standard_True);
  addShape(aSink, theShape, theUseTriangulation);
}

void BRepBndLib::AddInParallel(const TopoDS_Shape& theShape, Bnd_Box& theBox, const Standard_Boolean theUseTriangulation)
{
  if (theShape.IsNull())
    return;
  std::vector<TopoDS_Face> aFaces;
  for (TopExp_Explorer aFaceExp(theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next())
    aFaces.push_back(TopoDS::Face(aFaceExp.Current()));
  std::vector<Bnd_Box> aBoxes(aFaces.size());
  std::vector<char> isFailed(aFaces.size(), 0);
  OSD_Parallel::For(0, Standard_Integer(aFaces.size()), [&](const Standard_Integer theIndex) {
    try
    {
      BoxSink aSink(aBoxes[size_t(theIndex)], Standard_True);
      addFace(aSink, aFaces[size_t(theIndex)], theUseTriangulation);
    }
    catch (const Standard_Failure&)
    {
      isFailed[size_t(theIndex)] = 1;
    }
  });
  // Minima, maxima and open sides do not depend on the order the faces
  // come in; the gap is the largest met, void boxes' included.
  Standard_Real aGap = theBox.GetGap();
  for (size_t anIndex = 0; anIndex < aFaces.size(); ++anIndex)
  {
    if (isFailed[anIndex] != 0)
    {
      // What the serial walk raises, at the face it raises it on.
      BoxSink aSink(theBox, Standard_True);
      addFace(aSink, aFaces[anIndex], theUseTriangulation);
    }
    theBox.Add(aBoxes[anIndex]);
    aGap = std::max(aGap, aBoxes[anIndex].GetGap());
  }
  theBox.Enlarge(aGap);
  BoxSink aSink(theBox, Standard_True);
  addFreeEdgesAndVertices(aSink, theShape, theUseTriangulation);
}

void BRepBndLib::AddClose(const TopoDS_Shape& theShape, Bnd_Box& theBox)
{
  BoxSink aSink(theBox, Standard_False);
  addShape(aSink, theShape, Standard_True);
}

void BRepBndLib::AddOptimal(const TopoDS_Shape& theShape, Bnd_Box& theBox,
                            const Standard_Boolean theUseTriangulation, const Standard_Boolean theUseShapeTolerance)
{
  BoxSink aSink(theBox, theUseShapeTolerance);
  addShape(aSink, theShape, theUseTriangulation);
}

void BRepBndLib::AddOBB(const TopoDS_Shape& theShape, Bnd_OBB& theOBB, const Standard_Boolean theIsTriangulationUsed,
                        const Standard_Boolean theIsOptimal, const Standard_Boolean theIsShapeToleranceUsed)
{
  PointsSink aSink;
  addShape(aSink, theShape, theIsTriangulationUsed);
  if (aSink.Points.empty())
    return;
  const Standard_Integer aCount = static_cast<Standard_Integer>(aSink.Points.size());
  const NCollection_Array1<gp_Pnt> aPoints(aSink.Points.front(), 1, aCount);
  const NCollection_Array1<Standard_Real> aTols(aSink.Tolerances.front(), 1, aCount);
  Bnd_OBB aBox;
  aBox.ReBuild(aPoints, theIsShapeToleranceUsed ? &aTols : nullptr, theIsOptimal);
  if (theOBB.IsVoid())
    theOBB = aBox;
  else
    theOBB.Add(aBox);
}
