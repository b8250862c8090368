#include <IGESToBRep_CurveAndSurface.hxx>

#include "IGESToBRep_Geometry.pxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_Plane.hxx>
#include <Interface_ReportEntity.hxx>
#include <Interface_Static.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <XSUnits_Length.hxx>
#include <XSUnits_Precision.hxx>

#include <algorithm>
#include <map>

using namespace IGESToBRep_Geometry;

namespace
{
  Standard_Integer staticInt(const Standard_CString theName, const Standard_Integer theDefault)
  {
    return Interface_Static::IsPresent(theName) ? Interface_Static::IVal(theName) : theDefault;
  }

  //! A piece of a boundary: the curves of one entity in model space or in
  //! the surface's parameters, in the direction the boundary runs.
  struct Piece
  {
    std::vector<quorvane::handle<Geom_Curve>> Curves3d;
    std::vector<quorvane::handle<Geom2d_Curve>> Curves2d;
    Standard_Boolean IsReversed = Standard_False;
  };

  //! theCurve run over the range of theEdge's curve: a writer may give the
  //! two curves of an edge other ranges (a line's from its start, say),
  //! which the parameter curve follows in proportion.
  quorvane::handle<Geom2d_Curve> alongEdge(const quorvane::handle<Geom2d_Curve>& theCurve, const TopoDS_Edge& theEdge)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    BRep_Tool::Range(theEdge, aFirst, aLast);
    const Standard_Real aF = theCurve->FirstParameter(), aL = theCurve->LastParameter();
    const Standard_Real anEps = 1.e-12 * std::max({ 1.0, std::abs(aFirst), std::abs(aLast) });
    if (!(aLast > aFirst) || !(aL > aF) || !std::isfinite(aL - aF)
        || (std::abs(aF - aFirst) <= anEps && std::abs(aL - aLast) <= anEps))
      return theCurve;
    quorvane::handle<Geom2d_BSplineCurve> aSpline;
    try
    {
      aSpline = Geom2dConvert::CurveToBSplineCurve(theCurve);
    }
    catch (const Standard_Failure&)
    {
      return theCurve;
    }
    TColStd_Array1OfReal aKnots(1, aSpline->NbKnots());
    aSpline->Knots(aKnots);
    BSplCLib::Reparametrize(aFirst, aLast, aKnots);
    aSpline->SetKnots(aKnots);
    return aSpline;
  }

  //! The largest distance between theEdge's curve and theCurve on
  //! theSurface at the same parameters (0 without a curve).
  Standard_Real deviation(const quorvane::handle<Geom2d_Curve>& theCurve, const TopoDS_Edge& theEdge,
                          const quorvane::handle<Geom_Surface>& theSurface)
  {
    Standard_Real aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
    if (theCurve.IsNull() || aCurve.IsNull())
      return 0.0;
    Standard_Real aMax = 0.0;
    const int THE_NB_SAMPLES = 8;
    for (int i = 0; i <= THE_NB_SAMPLES; ++i)
    {
      const Standard_Real aT = aFirst + (aLast - aFirst) * i / THE_NB_SAMPLES;
      const gp_Pnt2d aUV = theCurve->Value(aT);
      aMax = std::max(aMax, aCurve->Value(aT).Distance(theSurface->Value(aUV.X(), aUV.Y())));
    }
    return aMax;
  }

  //! An edge of theCurve3d on theSurface, with theCurve2d (stretched over
  //! the edge's range) as its parameter curve when the two run together at
  //! equal parameters within the edge's tolerance; without one (it is
  //! computed later) when they follow the same path within theLimit at
  //! other paces, as a circle and a rational spline do; a null edge when
  //! they part. A parameter curve kept farther off would widen the edge's
  //! tolerance to that distance and part it from its neighbour's copy.
  TopoDS_Edge edgeAlong(const quorvane::handle<Geom_Curve>& theCurve3d, const quorvane::handle<Geom2d_Curve>& theCurve2d,
                        const quorvane::handle<Geom_Surface>& theSurface, const Standard_Real theLimit)
  {
    BRepBuilderAPI_MakeEdge aMake(theCurve3d);
    if (!aMake.IsDone())
      return TopoDS_Edge();
    const TopoDS_Edge anEdge = aMake.Edge();
    const quorvane::handle<Geom2d_Curve> aCurve2d = alongEdge(theCurve2d, anEdge);
    if (deviation(aCurve2d, anEdge, theSurface) <= BRep_Tool::Tolerance(anEdge))
    {
      BRep_Builder().UpdateEdge(anEdge, aCurve2d, theSurface, TopLoc_Location(), BRep_Tool::Tolerance(anEdge));
      return anEdge;
    }
    const Standard_Real aF2 = theCurve2d->FirstParameter(), aL2 = theCurve2d->LastParameter();
    const Standard_Real aF3 = theCurve3d->FirstParameter(), aL3 = theCurve3d->LastParameter();
    auto onSurface = [&](const Standard_Real theT) {
      const gp_Pnt2d aUV = theCurve2d->Value(theT);
      return theSurface->Value(aUV.X(), aUV.Y());
    };
    if (onSurface(aF2).Distance(theCurve3d->Value(aF3)) > theLimit
        || onSurface(aL2).Distance(theCurve3d->Value(aL3)) > theLimit)
      return TopoDS_Edge();
    const int THE_NB_SAMPLES = 8;
    for (int i = 1; i < THE_NB_SAMPLES; ++i)
    {
      gp_Pnt aProj;
      Standard_Real aParam = 0.0;
      const gp_Pnt aPoint = onSurface(aF2 + (aL2 - aF2) * i / THE_NB_SAMPLES);
      if (!(ShapeAnalysis_Curve::Project(theCurve3d, aPoint, theLimit, aProj, aParam) <= theLimit))
        return TopoDS_Edge();
    }
    return anEdge;
  }

  //! True when theEdge's curve runs along theOther's the other way within
  //! theLimit, ends to ends.
  bool isRunBack(const TopoDS_Edge& theEdge, const TopoDS_Edge& theOther, const Standard_Real theLimit)
  {
    Standard_Real aF1 = 0.0, aL1 = 0.0, aF2 = 0.0, aL2 = 0.0;
    const quorvane::handle<Geom_Curve> aCurve1 = BRep_Tool::Curve(theEdge, aF1, aL1);
    const quorvane::handle<Geom_Curve> aCurve2 = BRep_Tool::Curve(theOther, aF2, aL2);
    if (aCurve1.IsNull() || aCurve2.IsNull())
      return false;
    if (aCurve1->Value(aF1).Distance(aCurve2->Value(aL2)) > theLimit
        || aCurve1->Value(aL1).Distance(aCurve2->Value(aF2)) > theLimit)
      return false;
    const int THE_NB_SAMPLES = 8;
    for (int i = 1; i < THE_NB_SAMPLES; ++i)
    {
      gp_Pnt aProj;
      Standard_Real aParam = 0.0;
      const gp_Pnt aPoint = aCurve1->Value(aF1 + (aL1 - aF1) * i / THE_NB_SAMPLES);
      if (!(ShapeAnalysis_Curve::Project(aCurve2, aPoint, theLimit, aProj, aParam, aF2, aL2) <= theLimit))
        return false;
    }
    return true;
  }

  //! theWire with the two sides of the seam of a closed surface made one
  //! edge: a trimmed surface's boundary crosses the seam once each way, as
  //! two curves that share nothing. Only edges still without parameter
  //! curves are joined (those are computed on the face afterwards, and an
  //! edge met twice gets one for each side); edges that have them are
  //! joined with the faces' sewing.
  TopoDS_Wire joinSeam(const TopoDS_Wire& theWire, const quorvane::handle<Geom_Surface>& theSurface,
                       const Standard_Real theLimit)
  {
    if (!theSurface->IsUClosed() && !theSurface->IsVClosed())
      return theWire;
    std::vector<TopoDS_Edge> anEdges;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_EDGE)
        anEdges.push_back(TopoDS::Edge(anIt.Value()));
    auto isFree = [&theSurface](const TopoDS_Edge& theEdge) {
      Standard_Real aFirst = 0.0, aLast = 0.0;
      return !BRep_Tool::Degenerated(theEdge)
          && BRep_Tool::CurveOnSurface(theEdge, theSurface, TopLoc_Location(), aFirst, aLast).IsNull();
    };
    bool isJoined = false;
    for (size_t i = 0; i < anEdges.size(); ++i)
    {
      if (!isFree(anEdges[i]))
        continue;
      for (size_t j = i + 1; j < anEdges.size(); ++j)
        if (!anEdges[j].IsSame(anEdges[i]) && isFree(anEdges[j]) && isRunBack(anEdges[i], anEdges[j], theLimit))
        {
          anEdges[j] = TopoDS::Edge(anEdges[i].Reversed());
          isJoined = true;
          break;
        }
    }
    if (!isJoined)
      return theWire;
    BRep_Builder aBuilder;
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    for (const TopoDS_Edge& anEdge : anEdges)
      aBuilder.Add(aWire, anEdge);
    return aWire;
  }

  //! Thrown when the user stops the transfer: no fail, no shape.
  struct Interrupted
  {
  };

  class Translator
  {
  public:
    Translator(Context& theContext, const Standard_Real theMaxTol, const Standard_Integer theSurfaceCurveMode,
               const quorvane::handle<Message_ProgressIndicator>& theProgress)
    : myC(theContext),
      myMaxTol(theMaxTol),
      myMode(theSurfaceCurveMode),
      myProgress(theProgress)
    {
    }

    TopoDS_Shape Transfer(const Entity& theEntity);
    //! The faces of the B-Rep face entities read into the shape of the last
    //! transfer of a solid or shell.
    const std::vector<std::pair<Entity, TopoDS_Shape>>& Faces() const { return myFaces; }

  private:
    TopoDS_Shape edges(const std::vector<quorvane::handle<Geom_Curve>>& theCurves, const Entity& theEntity);
    TopoDS_Shape points(const Entity& theEntity);
    TopoDS_Shape surfaceFace(const Entity& theEntity);
    TopoDS_Shape planeFace(const Entity& theEntity);
    TopoDS_Face trimmedSurface(const Entity& theEntity);
    TopoDS_Face boundedSurface(const Entity& theEntity);
    //! The curves of a curve on a surface (142), in model space or in the
    //! parameters of theSurface, as the mode and its preference choose.
    Piece curveOnSurface(const Entity& theEntity, const ParamMap& theMap);
    Piece choose(const Entity& theOwner, const Entity& the2d, const Entity& the3d, const Standard_Integer thePref,
                 const ParamMap& theMap);
    TopoDS_Wire wire(const std::vector<Piece>& thePieces, const quorvane::handle<Geom_Surface>& theSurface);
    TopoDS_Face face(const quorvane::handle<Geom_Surface>& theSurface, const std::vector<TopoDS_Wire>& theWires,
                     const Standard_Boolean theNatural);
    TopoDS_Shape brepSolid(const Entity& theEntity);

    struct BRepCache;
    TopoDS_Shell brepShell(BRepCache& theCache, const Entity& theShell);
    TopoDS_Face brepFace(BRepCache& theCache, const Entity& theFace);
    TopoDS_Vertex brepVertex(BRepCache& theCache, const Entity& theList, const Standard_Integer theIndex);
    TopoDS_Edge brepEdge(BRepCache& theCache, const Entity& theList, const Standard_Integer theIndex);

    //! The first parameter of item theIndex of a vertex or edge list whose
    //! items take thePer parameters.
    Standard_Integer listItem(const Entity& theList, const Standard_Integer theIndex, const Standard_Integer thePer,
                              const char* theWhat) const
    {
      myC.Need(theList, 1);
      const Standard_Integer aNb = myC.Count(theList, 1, 1, 2, thePer);
      if (theIndex < 1 || theIndex > aNb)
        Raise(myC.NameOf(theList) + ": " + theWhat + " " + std::to_string(theIndex) + " is not in the list");
      return 2 + thePer * (theIndex - 1);
    }

    Entity typed(const Entity& theOwner, const Standard_Integer theNum, const Standard_Integer theType)
    {
      const Entity aRef = myC.Ref(theOwner, theNum);
      if (aRef->TypeNumber() != theType)
        Raise(myC.NameOf(theOwner) + ": parameter " + std::to_string(theNum) + " is no entity of type " +
              std::to_string(theType));
      return aRef;
    }

    void checkBreak() const
    {
      if (!myProgress.IsNull() && myProgress->UserBreak())
        throw Interrupted();
    }

    Context& myC;
    Standard_Real myMaxTol;
    Standard_Integer myMode;
    quorvane::handle<Message_ProgressIndicator> myProgress;
    std::vector<std::pair<Entity, TopoDS_Shape>> myFaces;
  };

  TopoDS_Shape Translator::Transfer(const Entity& theEntity)
  {
    const Standard_Integer aType = theEntity->TypeNumber();
    if (IsCurveType(aType) && !(aType == 106 && theEntity->FormNumber() < 4))
      return edges(Curves(myC, theEntity, myC.Factor), theEntity);
    if (IsSurfaceType(aType))
      return aType == 108 ? planeFace(theEntity) : surfaceFace(theEntity);
    switch (aType)
    {
      case 106:
      case 116:
        return points(theEntity);
      case 142: {
        myC.Need(theEntity, 5);
        ParamMap aMap;
        const quorvane::handle<Geom_Surface> aSurface = Surface(myC, myC.Ref(theEntity, 2), aMap);
        const Piece aPiece = curveOnSurface(theEntity, aMap);
        if (aPiece.Curves2d.empty())
          return edges(aPiece.Curves3d, theEntity);
        TopoDS_Face aFace;
        BRep_Builder().MakeFace(aFace, aSurface, myC.Precision);
        const TopoDS_Wire aWire = wire({ aPiece }, aSurface);
        ShapeFix::SameParameter(aWire, Standard_True, myC.Precision);
        return aWire;
      }
      case 144:
        return trimmedSurface(theEntity);
      case 143:
        return boundedSurface(theEntity);
      case 186:
      case 514:
      case 510:
        return brepSolid(theEntity);
      default:
        Raise(myC.NameOf(theEntity) + ": this type gives no shape");
    }
  }

  TopoDS_Shape Translator::edges(const std::vector<quorvane::handle<Geom_Curve>>& theCurves, const Entity& theEntity)
  {
    std::vector<TopoDS_Edge> anEdges;
    for (const quorvane::handle<Geom_Curve>& aCurve : theCurves)
    {
      BRepBuilderAPI_MakeEdge aMake(aCurve);
      if (!aMake.IsDone())
        Raise(myC.NameOf(theEntity) + ": a curve gives no edge");
      anEdges.push_back(aMake.Edge());
    }
    if (anEdges.size() == 1)
      return anEdges.front();
    BRepBuilderAPI_MakeWire aWire;
    for (const TopoDS_Edge& anEdge : anEdges)
    {
      aWire.Add(anEdge);
      if (!aWire.IsDone())
        break;
    }
    if (aWire.IsDone())
      return aWire.Wire();
    myC.Warnings.push_back(myC.NameOf(theEntity) + ": the curves do not join; kept as separate edges");
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (const TopoDS_Edge& anEdge : anEdges)
      aBuilder.Add(aCompound, anEdge);
    return aCompound;
  }

  TopoDS_Shape Translator::points(const Entity& theEntity)
  {
    const gp_Trsf aPlacement = myC.Placement(theEntity, myC.Factor);
    auto vertex = [&](gp_Pnt theP) {
      theP.Transform(aPlacement);
      return BRepBuilderAPI_MakeVertex(theP).Vertex();
    };
    if (theEntity->TypeNumber() == 116)
    {
      myC.Need(theEntity, 3);
      return vertex(gp_Pnt(myC.Real(theEntity, 1), myC.Real(theEntity, 2), myC.Real(theEntity, 3)).XYZ() *
                    myC.Factor);
    }
    // Copious data of forms 1-3: a set of points.
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (const gp_Pnt& aP : CopiousPoints(myC, theEntity, myC.Factor, 1))
      aBuilder.Add(aCompound, vertex(aP));
    return aCompound;
  }

  TopoDS_Shape Translator::surfaceFace(const Entity& theEntity)
  {
    ParamMap aMap;
    const quorvane::handle<Geom_Surface> aSurface = Surface(myC, theEntity, aMap);
    Standard_Real aU1, aU2, aV1, aV2;
    aSurface->Bounds(aU1, aU2, aV1, aV2);
    if (Precision::IsInfinite(aU1) || Precision::IsInfinite(aU2) || Precision::IsInfinite(aV1) ||
        Precision::IsInfinite(aV2))
      Raise(myC.NameOf(theEntity) + ": an unbounded surface gives no face by itself");
    return face(aSurface, {}, Standard_True);
  }

  TopoDS_Shape Translator::planeFace(const Entity& theEntity)
  {
    ParamMap aMap;
    const quorvane::handle<Geom_Surface> aSurface = Surface(myC, theEntity, aMap);
    if (theEntity->FormNumber() == 0)
      Raise(myC.NameOf(theEntity) + ": an unbounded plane gives no face by itself");
    myC.Need(theEntity, 5);
    const Entity aBoundary = myC.Ref(theEntity, 5);
    Piece aPiece;
    aPiece.Curves3d = Curves(myC, aBoundary, myC.Factor);
    // The bounding curve is given in the plane's own space.
    const gp_Trsf aPlacement = myC.Placement(theEntity, myC.Factor);
    if (aPlacement.Form() != gp_Identity)
      for (quorvane::handle<Geom_Curve>& aCurve : aPiece.Curves3d)
        aCurve->Transform(aPlacement);
    return face(aSurface, { wire({ aPiece }, aSurface) }, Standard_False);
  }

  Piece Translator::choose(const Entity& theOwner, const Entity& the2d, const Entity& the3d,
                           const Standard_Integer thePref, const ParamMap& theMap)
  {
    Standard_Boolean isPrefer2d = thePref == 1;
    Standard_Boolean isOnly = Standard_False;
    switch (myMode)
    {
      case 2:
        isPrefer2d = Standard_True;
        break;
      case 3:
        isPrefer2d = Standard_False;
        break;
      case -2:
        isPrefer2d = isOnly = Standard_True;
        break;
      case -3:
        isPrefer2d = Standard_False;
        isOnly = Standard_True;
        break;
      default:
        break;
    }
    const Standard_Boolean has2d = !the2d.IsNull() && theMap.Known;
    const Standard_Boolean has3d = !the3d.IsNull();
    Piece aPiece;
    auto take3d = [&]() { aPiece.Curves3d = Curves(myC, the3d, myC.Factor); };
    auto take2d = [&]() {
      for (const quorvane::handle<Geom_Curve>& aCurve : Curves(myC, the2d, 1.0))
      {
        try
        {
          aPiece.Curves2d.push_back(ToParameterCurve(aCurve, theMap));
        }
        catch (const Standard_Failure& theFailure)
        {
          Raise(myC.NameOf(the2d) + ": " + theFailure.GetMessageString());
        }
      }
    };
    if (isPrefer2d && has2d)
    {
      try
      {
        take2d();
        // The model-space curves go along, one for each parameter curve,
        // so that the edges keep their exact curves where the two agree.
        if (has3d && !isOnly)
        {
          try
          {
            take3d();
          }
          catch (const Fault&)
          {
            aPiece.Curves3d.clear();
          }
          if (aPiece.Curves3d.size() != aPiece.Curves2d.size())
            aPiece.Curves3d.clear();
        }
        return aPiece;
      }
      catch (const Fault& theFault)
      {
        if (isOnly || !has3d)
          throw;
        myC.Warnings.push_back(theFault.Text + "; the model-space curve is used");
        aPiece.Curves2d.clear();
      }
    }
    if (has3d && !(isOnly && isPrefer2d))
    {
      take3d();
      return aPiece;
    }
    if (has2d && !isOnly)
    {
      take2d();
      return aPiece;
    }
    Raise(myC.NameOf(theOwner) + ": no curve of the boundary can be used");
  }

  Piece Translator::curveOnSurface(const Entity& theEntity, const ParamMap& theMap)
  {
    if (theEntity->TypeNumber() != 142)
      Raise(myC.NameOf(theEntity) + ": no curve on a surface");
    myC.Need(theEntity, 5);
    return choose(theEntity, myC.RefOr(theEntity, 3), myC.RefOr(theEntity, 4), myC.IntOr(theEntity, 5, 0), theMap);
  }

  //! Makes consecutive parameter curves of a loop meet exactly where their
  //! ends lie within theMaxTol on the surface: writers leave small gaps and
  //! overlaps there that would make the loop cross itself.
  void closeGaps2d(const std::vector<Piece>& thePieces, const quorvane::handle<Geom_Surface>& theSurface,
                   const Standard_Real theMaxTol)
  {
    struct End
    {
      quorvane::handle<Geom2d_BSplineCurve> Curve;
      Standard_Integer Pole;
    };
    // The ends in the order the loop runs: (start, end) of each curve.
    std::vector<std::pair<End, End>> aChain;
    for (const Piece& aPiece : thePieces)
    {
      std::vector<std::pair<End, End>> aLocal;
      for (const quorvane::handle<Geom2d_Curve>& aCurve : aPiece.Curves2d)
      {
        quorvane::handle<Geom2d_BSplineCurve> aBSpline = quorvane::handle<Geom2d_BSplineCurve>::DownCast(aCurve);
        if (aBSpline.IsNull())
          return;
        const End aFirst{ aBSpline, 1 }, aLast{ aBSpline, aBSpline->NbPoles() };
        aLocal.push_back(aPiece.IsReversed ? std::make_pair(aLast, aFirst) : std::make_pair(aFirst, aLast));
      }
      if (aPiece.IsReversed)
        std::reverse(aLocal.begin(), aLocal.end());
      aChain.insert(aChain.end(), aLocal.begin(), aLocal.end());
    }
    const size_t aNb = aChain.size();
    for (size_t i = 0; i < aNb && aNb > 1; ++i)
    {
      const End& anOut = aChain[i].second;
      const End& anIn = aChain[(i + 1) % aNb].first;
      const gp_Pnt2d aP1 = anOut.Curve->Pole(anOut.Pole), aP2 = anIn.Curve->Pole(anIn.Pole);
      // Only clamped ends, where the end pole is the end point, can be moved.
      const gp_Pnt2d anEnd1 = anOut.Pole == 1 ? anOut.Curve->StartPoint() : anOut.Curve->EndPoint();
      const gp_Pnt2d anEnd2 = anIn.Pole == 1 ? anIn.Curve->StartPoint() : anIn.Curve->EndPoint();
      if (aP1.Distance(anEnd1) > 1.0e-12 || aP2.Distance(anEnd2) > 1.0e-12 || aP1.Distance(aP2) == 0.0)
        continue;
      if (theSurface->Value(aP1.X(), aP1.Y()).Distance(theSurface->Value(aP2.X(), aP2.Y())) > theMaxTol)
        continue;
      const gp_Pnt2d aMiddle((aP1.XY() + aP2.XY()) * 0.5);
      anOut.Curve->SetPole(anOut.Pole, aMiddle);
      anIn.Curve->SetPole(anIn.Pole, aMiddle);
    }
  }

  TopoDS_Wire Translator::wire(const std::vector<Piece>& thePieces, const quorvane::handle<Geom_Surface>& theSurface)
  {
    closeGaps2d(thePieces, theSurface, myMaxTol);
    BRep_Builder aBuilder;
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    const Standard_Real aLimit = 10.0 * myC.Precision;
    // On an analytic surface the model-space curves are exact lines and
    // conics, which curves made from parameter curves only approximate; on
    // other surfaces the parameter curves alone make the edges.
    const Standard_Boolean isAnalytic = !quorvane::handle<Geom_ElementarySurface>::DownCast(theSurface).IsNull();
    for (const Piece& aPiece : thePieces)
    {
      std::vector<TopoDS_Shape> anEdges;
      const Standard_Boolean isBoth = isAnalytic && !aPiece.Curves3d.empty() && !aPiece.Curves2d.empty();
      const Standard_Boolean isOnly3d = aPiece.Curves2d.empty();
      for (size_t i = 0; i < aPiece.Curves3d.size() && isOnly3d; ++i)
      {
        BRepBuilderAPI_MakeEdge aMake(aPiece.Curves3d[i]);
        if (aMake.IsDone())
          anEdges.push_back(aMake.Edge());
      }
      for (size_t i = 0; i < aPiece.Curves2d.size(); ++i)
      {
        const quorvane::handle<Geom2d_Curve>& aCurve = aPiece.Curves2d[i];
        // The model-space curve keeps its exact form where the parameter
        // curve follows it; elsewhere the parameter curve makes the edge.
        if (isBoth)
        {
          const TopoDS_Edge anEdge = edgeAlong(aPiece.Curves3d[i], aCurve, theSurface, aLimit);
          if (!anEdge.IsNull())
          {
            anEdges.push_back(anEdge);
            continue;
          }
        }
        BRepBuilderAPI_MakeEdge aMake(aCurve, theSurface, aCurve->FirstParameter(), aCurve->LastParameter());
        if (aMake.IsDone())
          anEdges.push_back(aMake.Edge());
      }
      if (aPiece.IsReversed)
        for (auto anIt = anEdges.rbegin(); anIt != anEdges.rend(); ++anIt)
          aBuilder.Add(aWire, anIt->Reversed());
      else
        for (const TopoDS_Shape& anEdge : anEdges)
          aBuilder.Add(aWire, anEdge);
    }
    return aWire;
  }

  TopoDS_Face Translator::face(const quorvane::handle<Geom_Surface>& theSurface,
                               const std::vector<TopoDS_Wire>& theWires, const Standard_Boolean theNatural)
  {
    TopoDS_Face aFace;
    if (theNatural)
    {
      BRepBuilderAPI_MakeFace aMake(theSurface, myC.Precision);
      if (!aMake.IsDone())
        Raise("the surface gives no face");
      aFace = aMake.Face();
    }
    else
      BRep_Builder().MakeFace(aFace, theSurface, myC.Precision);
    BRep_Builder aBuilder;
    for (const TopoDS_Wire& aWire : theWires)
      aBuilder.Add(aFace, joinSeam(aWire, theSurface, 10.0 * myC.Precision));
    if (theWires.empty())
      return aFace;
    ShapeFix_Face aFix(aFace);
    aFix.SetPrecision(myC.Precision);
    aFix.SetMaxTolerance(myMaxTol);
    aFix.Perform();
    aFace = aFix.Face();
    ShapeFix::SameParameter(aFace, Standard_False, myC.Precision);
    return aFace;
  }

  TopoDS_Face Translator::trimmedSurface(const Entity& theEntity)
  {
    myC.Need(theEntity, 4);
    ParamMap aMap;
    const quorvane::handle<Geom_Surface> aSurface = Surface(myC, myC.Ref(theEntity, 1), aMap);
    const Standard_Integer anOuterFlag = myC.Int(theEntity, 2);
    const Standard_Integer aNbInner = myC.Count(theEntity, 3, 0, 5, 1);
    std::vector<TopoDS_Wire> aWires;
    const Standard_Boolean isNatural = anOuterFlag == 0;
    if (!isNatural)
      aWires.push_back(wire({ curveOnSurface(myC.Ref(theEntity, 4), aMap) }, aSurface));
    for (Standard_Integer i = 1; i <= aNbInner; ++i)
    {
      checkBreak();
      try
      {
        aWires.push_back(wire({ curveOnSurface(myC.Ref(theEntity, 4 + i), aMap) }, aSurface));
      }
      catch (const Fault& theFault)
      {
        myC.Warnings.push_back(theFault.Text + "; the hole is left out");
      }
    }
    return face(aSurface, aWires, isNatural);
  }

  TopoDS_Face Translator::boundedSurface(const Entity& theEntity)
  {
    myC.Need(theEntity, 3);
    ParamMap aMap;
    const quorvane::handle<Geom_Surface> aSurface = Surface(myC, myC.Ref(theEntity, 2), aMap);
    const Standard_Integer aNb = myC.Count(theEntity, 3, 1, 4, 1);
    std::vector<TopoDS_Wire> aWires;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const Entity aBoundary = typed(theEntity, 3 + i, 141);
      myC.Need(aBoundary, 4);
      const Standard_Integer aPref = myC.Int(aBoundary, 2);
      const Standard_Integer aNbCurves = myC.Count(aBoundary, 4, 1, 5, 3);
      std::vector<Piece> aPieces;
      Standard_Integer aNum = 5;
      for (Standard_Integer j = 0; j < aNbCurves; ++j)
      {
        myC.Need(aBoundary, aNum + 2);
        const Entity a3d = myC.Ref(aBoundary, aNum);
        const Standard_Integer aSense = myC.Int(aBoundary, aNum + 1);
        const Standard_Integer aNbParam = myC.Count(aBoundary, aNum + 2, 0, aNum + 3, 1);
        // Several parameter curves of one model curve are joined through a composite-like list.
        Entity a2d;
        if (aNbParam == 1)
          a2d = myC.Ref(aBoundary, aNum + 3);
        // The preference of a 141 counts 2 for the parameter curves.
        Piece aPiece = choose(aBoundary, a2d, a3d, aPref == 2 ? 1 : (aPref == 1 ? 2 : aPref), aMap);
        aPiece.IsReversed = aSense == 2;
        aPieces.push_back(aPiece);
        aNum += 3 + aNbParam;
      }
      aWires.push_back(wire(aPieces, aSurface));
    }
    return face(aSurface, aWires, Standard_False);
  }

  Standard_Integer count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    Standard_Integer aCount = 0;
    for (TopExp_Explorer anExp(theShape, theType); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }

  struct Translator::BRepCache
  {
    std::map<std::pair<Standard_Integer, Standard_Integer>, TopoDS_Vertex> Vertices;
    std::map<std::pair<Standard_Integer, Standard_Integer>, TopoDS_Edge> Edges;
    quorvane::handle<ShapeBuild_ReShape> Context = new ShapeBuild_ReShape();
  };

  TopoDS_Vertex Translator::brepVertex(BRepCache& theCache, const Entity& theList, const Standard_Integer theIndex)
  {
    const std::pair<Standard_Integer, Standard_Integer> aKey(myC.Model->DirNumber(theList), theIndex);
    const auto aFound = theCache.Vertices.find(aKey);
    if (aFound != theCache.Vertices.end())
      return aFound->second;
    const Standard_Integer aNum = listItem(theList, theIndex, 3, "vertex");
    gp_Pnt aP(gp_XYZ(myC.Real(theList, aNum), myC.Real(theList, aNum + 1), myC.Real(theList, aNum + 2)) *
              myC.Factor);
    TopoDS_Vertex aVertex;
    BRep_Builder().MakeVertex(aVertex, aP, myC.Precision);
    theCache.Vertices.emplace(aKey, aVertex);
    return aVertex;
  }

  TopoDS_Edge Translator::brepEdge(BRepCache& theCache, const Entity& theList, const Standard_Integer theIndex)
  {
    const std::pair<Standard_Integer, Standard_Integer> aKey(myC.Model->DirNumber(theList), theIndex);
    const auto aFound = theCache.Edges.find(aKey);
    if (aFound != theCache.Edges.end())
      return aFound->second;
    const Standard_Integer aNum = listItem(theList, theIndex, 5, "edge");
    const Entity aCurveEntity = myC.Ref(theList, aNum);
    const TopoDS_Vertex aV1 = brepVertex(theCache, typed(theList, aNum + 1, 502), myC.Int(theList, aNum + 2));
    const TopoDS_Vertex aV2 = brepVertex(theCache, typed(theList, aNum + 3, 502), myC.Int(theList, aNum + 4));
    const std::vector<quorvane::handle<Geom_Curve>> aCurves = Curves(myC, aCurveEntity, myC.Factor);
    quorvane::handle<Geom_Curve> aCurve = aCurves.front();
    if (aCurves.size() > 1)
    {
      // One edge of the model: its pieces joined again.
      const Standard_Integer aContinuity = myC.Continuity;
      myC.Continuity = 0;
      aCurve = Curve(myC, aCurveEntity, myC.Factor);
      myC.Continuity = aContinuity;
    }
    const gp_Pnt aP1 = BRep_Tool::Pnt(aV1), aP2 = BRep_Tool::Pnt(aV2);
    const Standard_Real aF = aCurve->FirstParameter(), aL = aCurve->LastParameter();
    BRep_Builder aBuilder;
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge, aCurve, myC.Precision);
    aBuilder.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
    aBuilder.Add(anEdge, aV2.Oriented(TopAbs_REVERSED));
    aBuilder.Range(anEdge, aF, aL);
    // Vertices and curve ends may disagree a little: the vertex tolerance covers it.
    const Standard_Real aGap = std::max(aP1.Distance(aCurve->Value(aF)), aP2.Distance(aCurve->Value(aL)));
    if (aGap > myMaxTol)
      Raise(myC.NameOf(theList) + ": edge " + std::to_string(theIndex) + " does not reach its vertices");
    if (aGap > BRep_Tool::Tolerance(aV1))
      aBuilder.UpdateVertex(aV1, aGap * 1.01);
    if (aGap > BRep_Tool::Tolerance(aV2))
      aBuilder.UpdateVertex(aV2, aGap * 1.01);
    theCache.Edges.emplace(aKey, anEdge);
    return anEdge;
  }

  TopoDS_Face Translator::brepFace(BRepCache& theCache, const Entity& theFace)
  {
    myC.Need(theFace, 3);
    ParamMap aMap;
    const quorvane::handle<Geom_Surface> aSurface = Surface(myC, myC.Ref(theFace, 1), aMap);
    const Standard_Integer aNbLoops = myC.Count(theFace, 2, 1, 4, 1);
    std::vector<TopoDS_Wire> aWires;
    BRep_Builder aBuilder;
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, aSurface, myC.Precision);
    // The parameter curves of the face's edges by use: a seam, used once
    // each way, has one for each side of the face and gets both together.
    struct Uses
    {
      quorvane::handle<Geom2d_Curve> Forward, Reversed;
    };
    std::vector<std::pair<TopoDS_Edge, Uses>> aCurves2d;
    auto aNote = [&aCurves2d](const TopoDS_Edge& theEdge, const Standard_Boolean theIsForward,
                              const quorvane::handle<Geom2d_Curve>& theCurve) {
      auto anIt = std::find_if(aCurves2d.begin(), aCurves2d.end(),
                               [&](const std::pair<TopoDS_Edge, Uses>& theUse) { return theUse.first.IsSame(theEdge); });
      if (anIt == aCurves2d.end())
        anIt = aCurves2d.insert(aCurves2d.end(), { theEdge, Uses() });
      (theIsForward ? anIt->second.Forward : anIt->second.Reversed) = theCurve;
    };
    for (Standard_Integer i = 1; i <= aNbLoops; ++i)
    {
      const Entity aLoop = typed(theFace, 3 + i, 508);
      myC.Need(aLoop, 1);
      const Standard_Integer aNbEdges = myC.Count(aLoop, 1, 1, 2, 5);
      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      Standard_Integer aNum = 2;
      for (Standard_Integer j = 0; j < aNbEdges; ++j)
      {
        myC.Need(aLoop, aNum + 4);
        const Standard_Integer aKind = myC.Int(aLoop, aNum);
        const Standard_Integer anIndex = myC.Int(aLoop, aNum + 2);
        const Standard_Boolean isForward = myC.Int(aLoop, aNum + 3) != 0;
        const Standard_Integer aNbParam = myC.Count(aLoop, aNum + 4, 0, aNum + 5, 2);
        if (aKind == 0)
        {
          const TopoDS_Edge anEdge = brepEdge(theCache, typed(aLoop, aNum + 1, 504), anIndex);
          const TopoDS_Shape anOriented = isForward ? TopoDS_Shape(anEdge) : anEdge.Reversed();
          // Parameter curves of the edge, when the mode lets them in.
          if (aNbParam >= 1 && aMap.Known && myMode != -3 && myMode != 3)
          {
            try
            {
              const Entity a2d = myC.Ref(aLoop, aNum + 6);
              std::vector<quorvane::handle<Geom_Curve>> aPieces = Curves(myC, a2d, 1.0);
              if (aPieces.size() == 1)
                aNote(anEdge, isForward, ToParameterCurve(aPieces.front(), aMap));
            }
            catch (const Fault& theFault)
            {
              myC.Warnings.push_back(theFault.Text + "; the parameter curve is computed");
            }
          }
          aBuilder.Add(aWire, anOriented);
        }
        aNum += 5 + 2 * aNbParam;
      }
      aWires.push_back(aWire);
    }
    for (auto& anEdge : aCurves2d)
    {
      Uses& aUses = anEdge.second;
      for (quorvane::handle<Geom2d_Curve>* aCurve : { &aUses.Forward, &aUses.Reversed })
        if (!aCurve->IsNull())
          *aCurve = alongEdge(*aCurve, anEdge.first);
      // A parameter curve that does not follow its edge is computed again.
      const Standard_Real aLimit = 10.0 * std::max(myC.Precision, BRep_Tool::Tolerance(anEdge.first));
      if (deviation(aUses.Forward, anEdge.first, aSurface) > aLimit
          || deviation(aUses.Reversed, anEdge.first, aSurface) > aLimit)
      {
        myC.Warnings.push_back(myC.NameOf(theFace) + ": a parameter curve does not follow its edge; it is computed");
        continue;
      }
      if (!aUses.Forward.IsNull() && !aUses.Reversed.IsNull())
        aBuilder.UpdateEdge(anEdge.first, aUses.Forward, aUses.Reversed, aFace, myC.Precision);
      else
        aBuilder.UpdateEdge(anEdge.first, aUses.Forward.IsNull() ? aUses.Reversed : aUses.Forward, aFace, myC.Precision);
    }
    for (const TopoDS_Wire& aWire : aWires)
      aBuilder.Add(aFace, aWire);
    ShapeFix_Face aFix(aFace);
    aFix.SetContext(theCache.Context);
    aFix.SetPrecision(myC.Precision);
    aFix.SetMaxTolerance(myMaxTol);
    aFix.Perform();
    return aFix.Face();
  }

  TopoDS_Shell Translator::brepShell(BRepCache& theCache, const Entity& theShell)
  {
    myC.Need(theShell, 1);
    const Standard_Integer aNb = myC.Count(theShell, 1, 1, 2, 2);
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    for (Standard_Integer i = 0; i < aNb; ++i)
    {
      checkBreak();
      const Entity aFaceEntity = typed(theShell, 2 + 2 * i, 510);
      try
      {
        TopoDS_Face aFace = brepFace(theCache, aFaceEntity);
        if (myC.Int(theShell, 3 + 2 * i) == 0)
          aFace.Reverse();
        aBuilder.Add(aShell, aFace);
        myFaces.emplace_back(aFaceEntity, aFace);
      }
      catch (const Fault& theFault)
      {
        myC.Warnings.push_back(theFault.Text + "; the face is left out of the shell");
      }
    }
    if (count(aShell, TopAbs_FACE) == 0)
      Raise(myC.NameOf(theShell) + ": no face of the shell could be read");
    return aShell;
  }

  TopoDS_Shape Translator::brepSolid(const Entity& theEntity)
  {
    BRepCache aCache;
    TopoDS_Shape aResult;
    if (theEntity->TypeNumber() == 510)
      aResult = brepFace(aCache, theEntity);
    else if (theEntity->TypeNumber() == 514)
      aResult = brepShell(aCache, theEntity);
    else
    {
      myC.Need(theEntity, 3);
      BRep_Builder aBuilder;
      TopoDS_Solid aSolid;
      aBuilder.MakeSolid(aSolid);
      TopoDS_Shell anOuter = brepShell(aCache, typed(theEntity, 1, 514));
      if (myC.Int(theEntity, 2) == 0)
        anOuter.Reverse();
      aBuilder.Add(aSolid, anOuter);
      const Standard_Integer aNbVoids = myC.Count(theEntity, 3, 0, 4, 2);
      for (Standard_Integer i = 0; i < aNbVoids; ++i)
      {
        TopoDS_Shell aVoid = brepShell(aCache, typed(theEntity, 4 + 2 * i, 514));
        if (myC.Int(theEntity, 5 + 2 * i) == 0)
          aVoid.Reverse();
        aBuilder.Add(aSolid, aVoid);
      }
      aResult = aSolid;
    }
    aResult = aCache.Context->Apply(aResult);
    // Faces whose edges were replaced were rebuilt by the application.
    for (std::pair<Entity, TopoDS_Shape>& aFace : myFaces)
      aFace.second = aCache.Context->Value(aFace.second);
    ShapeFix::SameParameter(aResult, Standard_False, myC.Precision);
    return aResult;
  }

  void addMessage(const quorvane::handle<IGESData_IGESModel>& theModel, const Entity& theEntity,
                  const std::string& theText, const Standard_Boolean theIsFail)
  {
    const Standard_Integer aNum = theModel->Number(theEntity);
    if (aNum == 0)
      return;
    quorvane::handle<Interface_Check> aCheck;
    if (theModel->IsReportEntity(aNum, Standard_True))
      aCheck = theModel->ReportEntity(aNum, Standard_True)->CCheck();
    else
    {
      aCheck = new Interface_Check(theEntity);
      theModel->AddReportEntity(new Interface_ReportEntity(aCheck, theEntity), Standard_True);
    }
    if (theIsFail)
      aCheck->AddFail(theText.c_str());
    else
      aCheck->AddWarning(theText.c_str());
  }
} // namespace

IGESToBRep_CurveAndSurface::IGESToBRep_CurveAndSurface(const quorvane::handle<IGESData_IGESModel>& theModel)
: myModel(theModel)
{
  if (!myModel.IsNull())
    myUnitFactor = XSUnits_Length::ReadScale(myModel->GlobalSection().UnitValue());
  const Standard_Real aResolution = myModel.IsNull() ? 0.0 : myModel->GlobalSection().Resolution();
  myPrecision = XSUnits_Precision::ReadPrecision(aResolution * myUnitFactor);
  myMaxTolerance = XSUnits_Precision::MaxTolerance(myPrecision);
  myContinuity = std::clamp(staticInt("read.iges.bspline.continuity", 1), 0, 2);
  mySurfaceCurveMode = staticInt("read.surfacecurve.mode", 0);
}

Standard_Real IGESToBRep_CurveAndSurface::UnitFactor() const
{
  return myUnitFactor;
}

Standard_Real IGESToBRep_CurveAndSurface::Precision() const
{
  return myPrecision;
}

TopoDS_Shape IGESToBRep_CurveAndSurface::TransferGeometry(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                                                          const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return Record(theEntity, Translate(theEntity, theProgress));
}

TopoDS_Shape IGESToBRep_CurveAndSurface::Record(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                                                const Translation& theTranslation)
{
  if (theEntity.IsNull() || myModel.IsNull() || theTranslation.IsInterrupted)
    return TopoDS_Shape();
  for (const std::string& aWarning : theTranslation.Warnings)
    addMessage(myModel, theEntity, aWarning, Standard_False);
  if (!theTranslation.Fail.empty())
  {
    addMessage(myModel, theEntity, theTranslation.Fail, Standard_True);
    return TopoDS_Shape();
  }
  return theTranslation.Shape;
}

IGESToBRep_CurveAndSurface::Translation
IGESToBRep_CurveAndSurface::Translate(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                                      const quorvane::handle<Message_ProgressIndicator>& theProgress) const
{
  Translation aTranslation;
  if (theEntity.IsNull() || myModel.IsNull())
    return aTranslation;
  if (!theProgress.IsNull() && theProgress->UserBreak())
  {
    aTranslation.IsInterrupted = Standard_True;
    return aTranslation;
  }
  Context aContext;
  aContext.Model = myModel;
  aContext.Factor = myUnitFactor;
  aContext.Precision = myPrecision;
  aContext.Continuity = myContinuity;
  TopoDS_Shape aResult;
  std::string aFail;
  try
  {
    if (theEntity->IsBroken())
      Raise(Name(myModel, theEntity) + ": the entity could not be read");
    // Edges made from here on take the file's precision.
    const Standard_Real aPrevious = BRepLib::Precision();
    BRepLib::Precision(myPrecision);
    try
    {
      Translator aTranslator(aContext, myMaxTolerance, mySurfaceCurveMode, theProgress);
      aResult = aTranslator.Transfer(theEntity);
      aTranslation.Faces = aTranslator.Faces();
    }
    catch (...)
    {
      BRepLib::Precision(aPrevious);
      throw;
    }
    BRepLib::Precision(aPrevious);
  }
  catch (const Fault& theFault)
  {
    aFail = theFault.Text;
  }
  catch (const Interrupted&)
  {
    aTranslation.IsInterrupted = Standard_True;
    return aTranslation;
  }
  catch (const Standard_Failure& theFailure)
  {
    aFail = Name(myModel, theEntity) + ": " + theFailure.GetMessageString();
  }
  aTranslation.Warnings = std::move(aContext.Warnings);
  aTranslation.Fail = aFail;
  if (aFail.empty())
    aTranslation.Shape = aResult;
  else
    aTranslation.Faces.clear();
  return aTranslation;
}
