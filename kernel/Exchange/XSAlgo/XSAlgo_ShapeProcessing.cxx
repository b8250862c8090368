#include <XSAlgo_ShapeProcessing.pxx>

#include <BRepCheck_Shell.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Face.hxx>
#include <TopAbs.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
  constexpr Standard_Real THE_DEFAULT_PRECISION = 1.0e-7;
  constexpr Standard_Real THE_DEFAULT_MAX_TOLERANCE = 1.0;
  //! A face fixed on edges whose vertices a neighbour's fix replaced needs
  //! a second pass of the context; the bound only guards against a cycle.
  constexpr int THE_MAX_APPLY_PASSES = 4;

  bool isBounding(const TopoDS_Shape& theShape)
  {
    return theShape.Orientation() == TopAbs_FORWARD || theShape.Orientation() == TopAbs_REVERSED;
  }

  TopoDS_Shape unplaced(const TopoDS_Shape& theShape)
  {
    return theShape.Located(TopLoc_Location()).Oriented(TopAbs_FORWARD);
  }

  //! Turns faces of theFaces (a shell's children as they sit in it) so that
  //! every edge shared by two of them is used once each way. Each connected
  //! part grows from its first face and keeps the majority orientation, so
  //! the fewest faces turn. True when a face was turned.
  bool makeCoherent(std::vector<TopoDS_Shape>& theFaces)
  {
    struct Use
    {
      int Face;
      TopAbs_Orientation Orientation;
    };
    TopTools_IndexedMapOfShape anEdges;
    std::vector<std::vector<Use>> aUses;
    for (size_t f = 0; f < theFaces.size(); ++f)
    {
      if (theFaces[f].ShapeType() != TopAbs_FACE)
        continue;
      for (TopExp_Explorer anExp(theFaces[f], TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        const TopoDS_Shape& anEdge = anExp.Current();
        if (!isBounding(anEdge) || BRep_Tool::Degenerated(TopoDS::Edge(anEdge)))
          continue;
        const size_t anIndex = size_t(anEdges.Add(anEdge)) - 1;
        if (anIndex >= aUses.size())
          aUses.resize(anIndex + 1);
        aUses[anIndex].push_back({int(f), anEdge.Orientation()});
      }
    }
    // Only edges between two distinct faces say how those faces meet: a
    // seam belongs to one face, an edge of three faces to none in particular.
    std::vector<std::vector<int>> aFaceEdges(theFaces.size());
    for (size_t i = 0; i < aUses.size(); ++i)
      if (aUses[i].size() == 2 && aUses[i][0].Face != aUses[i][1].Face)
      {
        aFaceEdges[aUses[i][0].Face].push_back(int(i));
        aFaceEdges[aUses[i][1].Face].push_back(int(i));
      }
    std::vector<int> aTurn(theFaces.size(), -1);
    bool isTurned = false;
    for (size_t aStart = 0; aStart < theFaces.size(); ++aStart)
    {
      if (aTurn[aStart] >= 0 || theFaces[aStart].ShapeType() != TopAbs_FACE)
        continue;
      std::vector<int> aPart{int(aStart)};
      aTurn[aStart] = 0;
      size_t aNbTurned = 0;
      for (size_t k = 0; k < aPart.size(); ++k)
      {
        const int f = aPart[k];
        for (const int i : aFaceEdges[f])
        {
          const bool isFirst = aUses[i][0].Face == f;
          const Use& aMine = aUses[i][isFirst ? 0 : 1];
          const Use& aTheirs = aUses[i][isFirst ? 1 : 0];
          if (aTurn[aTheirs.Face] >= 0)
            continue;
          const TopAbs_Orientation aMineNow = aTurn[f] ? TopAbs::Reverse(aMine.Orientation) : aMine.Orientation;
          aTurn[aTheirs.Face] = aTheirs.Orientation == aMineNow ? 1 : 0;
          aNbTurned += size_t(aTurn[aTheirs.Face]);
          aPart.push_back(aTheirs.Face);
        }
      }
      const bool isInverted = 2 * aNbTurned > aPart.size();
      for (const int f : aPart)
        if ((aTurn[f] == 1) != isInverted)
        {
          theFaces[f].Reverse();
          isTurned = true;
        }
    }
    return isTurned;
  }

  TopoDS_Shell shellOf(const TopoDS_Shape& theBody, const std::vector<TopoDS_Shape>& theChildren)
  {
    TopoDS_Shell aShell = TopoDS::Shell(theBody.EmptyCopied());
    aShell.Free(Standard_True);
    TopoDS_Builder aBuilder;
    for (const TopoDS_Shape& aChild : theChildren)
      aBuilder.Add(aShell, aChild);
    aShell.Orientable(theBody.Orientable());
    return aShell;
  }
}

XSAlgo_ShapeProcessing::Sequence XSAlgo_ShapeProcessing::SequenceOf(const char* theName)
{
  if (theName == nullptr)
    return Sequence::Unknown;
  // XT stores no seams and no vertices on closed edges: the vertices that
  // the translation adds need not line up along a seam.
  if (std::strcmp(theName, "FromXT") == 0)
    return Sequence::ReadXt;
  // Neither does ACIS store seams: its closed edges round a period start
  // wherever their vertices are, which on the two bounds of a fillet round
  // an axis need not be at the same angle.
  if (std::strcmp(theName, "FromSAT") == 0)
    return Sequence::ReadSat;
  for (const char* aRead : {"FromDXF", "FromSTEP"})
    if (std::strcmp(theName, aRead) == 0)
      return Sequence::Read;
  for (const char* aWrite : {"ToSAT", "ToDXF"})
    if (std::strcmp(theName, aWrite) == 0)
      return Sequence::Write;
  return Sequence::Unknown;
}

XSAlgo_ShapeProcessing::XSAlgo_ShapeProcessing(const Standard_Real thePrecision, const Standard_Real theMaxTolerance,
                                               const quorvane::handle<ShapeBuild_ReShape>& theContext,
                                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
  : myPrecision(thePrecision > 0.0 && std::isfinite(thePrecision) ? thePrecision : THE_DEFAULT_PRECISION),
    myMaxTol(theMaxTolerance > 0.0 && std::isfinite(theMaxTolerance) ? theMaxTolerance : THE_DEFAULT_MAX_TOLERANCE),
    myContext(theContext),
    myProgress(theProgress)
{
  myMaxTol = std::max(myMaxTol, myPrecision);
}

Standard_Boolean XSAlgo_ShapeProcessing::Perform(const TopoDS_Shape& theShape, const Sequence theSequence,
                                                 TopoDS_Shape& theResult)
{
  theResult = theShape;
  if (theShape.IsNull() || theSequence == Sequence::Unknown)
    return Standard_True;
  if (theSequence == Sequence::Read || theSequence == Sequence::ReadXt || theSequence == Sequence::ReadSat)
  {
    if (!fixFaces(theShape, theSequence != Sequence::Read, theSequence == Sequence::ReadXt))
      return Standard_False;
    theResult = applyContext(theShape);
    fixEdges(theResult, theSequence == Sequence::ReadXt);
    if (isStopped())
      return Standard_False;
    if (orientShells(theResult))
      theResult = applyContext(theResult);
  }
  else
    fixEdges(theResult, false);
  capTolerances(theResult);
  return !isStopped();
}

Standard_Boolean XSAlgo_ShapeProcessing::isStopped() const
{
  return !myProgress.IsNull() && myProgress->UserBreak();
}

Standard_Boolean XSAlgo_ShapeProcessing::fixFaces(const TopoDS_Shape& theShape, const bool theToJoinStarts,
                                                  const bool theToReparametrize)
{
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  // A face placed twice is one TShape: fixed once, the record serves both.
  TopTools_MapOfShape aDone;
  if (!myProgress.IsNull())
  {
    myProgress->NewScope("Fixing faces");
    myProgress->SetScale(0.0, Standard_Real(std::max(aFaces.Extent(), 1)), 1.0);
  }
  bool isStoppedNow = false;
  for (Standard_Integer i = 1; i <= aFaces.Extent() && !isStoppedNow; ++i)
  {
    if (aDone.Add(unplaced(aFaces(i))))
    {
      ShapeFix_Face aFix(TopoDS::Face(aFaces(i)));
      aFix.SetContext(myContext);
      aFix.SetPrecision(myPrecision);
      aFix.SetMaxTolerance(myMaxTol);
      aFix.SetSeamBetweenStarts(theToJoinStarts);
      aFix.SetReparametrize(theToReparametrize);
      aFix.Perform();
    }
    if (!myProgress.IsNull())
      myProgress->Increment();
    isStoppedNow = isStopped();
  }
  if (!myProgress.IsNull())
    myProgress->EndScope();
  return !isStoppedNow;
}

void XSAlgo_ShapeProcessing::fixEdges(const TopoDS_Shape& theShape, const bool theToReparametrize) const
{
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  ShapeFix_Edge aFix;
  aFix.SetReparametrize(theToReparametrize);
  for (Standard_Integer i = 1; i <= anEdges.Extent(); ++i)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges(i));
    if (BRep_Tool::Degenerated(anEdge))
      continue;
    if (!ShapeAnalysis_Edge::HasCurve3d(anEdge))
      aFix.FixAddCurve3d(anEdge);
    if (!BRep_Tool::SameParameter(anEdge) || !BRep_Tool::SameRange(anEdge))
      aFix.FixSameParameter(anEdge, myMaxTol);
  }
}

TopoDS_Shape XSAlgo_ShapeProcessing::applyContext(const TopoDS_Shape& theShape) const
{
  TopoDS_Shape aCurrent = theShape;
  for (int aPass = 0; aPass < THE_MAX_APPLY_PASSES; ++aPass)
  {
    const TopoDS_Shape aNext = myContext->Apply(aCurrent);
    if (aNext.IsEqual(aCurrent))
      break;
    aCurrent = aNext;
  }
  return aCurrent;
}

Standard_Boolean XSAlgo_ShapeProcessing::orientShells(const TopoDS_Shape& theShape) const
{
  // After the first shell of a solid come its cavities: they face inwards.
  TopTools_MapOfShape aCavities;
  TopTools_IndexedMapOfShape aSolids;
  TopExp::MapShapes(theShape, TopAbs_SOLID, aSolids);
  for (Standard_Integer i = 1; i <= aSolids.Extent(); ++i)
  {
    bool isFirst = true;
    for (TopoDS_Iterator anIt(aSolids(i), Standard_False, Standard_False); anIt.More(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_SHELL)
      {
        if (!isFirst)
          aCavities.Add(unplaced(anIt.Value()));
        isFirst = false;
      }
  }
  TopTools_IndexedMapOfShape aShells;
  TopExp::MapShapes(theShape, TopAbs_SHELL, aShells);
  TopTools_MapOfShape aDone;
  bool isChanged = false;
  for (Standard_Integer i = 1; i <= aShells.Extent(); ++i)
  {
    const TopoDS_Shape& aUse = aShells(i);
    const TopoDS_Shape aBody = unplaced(aUse);
    if (!aDone.Add(aBody))
      continue;
    std::vector<TopoDS_Shape> aChildren;
    for (TopoDS_Iterator anIt(aBody, Standard_False, Standard_False); anIt.More(); anIt.Next())
      aChildren.push_back(anIt.Value());
    bool isTurned = makeCoherent(aChildren);
    TopoDS_Shell aShell = isTurned ? shellOf(aBody, aChildren) : TopoDS::Shell(aBody);
    // One test of the enclosed volume's sign, on the shell as it is used.
    BRepCheck_Shell aCheck(TopoDS::Shell(aShell.Oriented(aUse.Orientation())));
    const bool isClosed = aCheck.Closed() == BRepCheck_NoError;
    if (isClosed)
    {
      const bool isOutward = aCheck.Orientation() == BRepCheck_NoError;
      const bool isInward =
        !isOutward
        && BRepCheck_Shell(TopoDS::Shell(aShell.Oriented(TopAbs::Reverse(aUse.Orientation())))).Orientation()
             == BRepCheck_NoError;
      if (aCavities.Contains(aBody) ? isOutward : isInward)
      {
        for (TopoDS_Shape& aChild : aChildren)
          aChild.Reverse();
        isTurned = true;
      }
    }
    if (!isTurned)
      continue;
    aShell = shellOf(aBody, aChildren);
    aShell.Closed(isClosed);
    myContext->Replace(aBody, aShell);
    isChanged = true;
  }
  return isChanged;
}

void XSAlgo_ShapeProcessing::capTolerances(const TopoDS_Shape& theShape) const
{
  const auto aCapped = [this](const Standard_Real theTol) {
    if (!(theTol >= 0.0))
      return myPrecision;
    return std::min(theTol, myMaxTol);
  };
  TopTools_IndexedMapOfShape aShapes;
  TopExp::MapShapes(theShape, TopAbs_VERTEX, aShapes);
  TopExp::MapShapes(theShape, TopAbs_EDGE, aShapes);
  TopExp::MapShapes(theShape, TopAbs_FACE, aShapes);
  for (Standard_Integer i = 1; i <= aShapes.Extent(); ++i)
  {
    const quorvane::handle<TopoDS_TShape>& aTShape = aShapes(i).TShape();
    if (const auto aVertex = quorvane::handle<BRep_TVertex>::DownCast(aTShape))
      aVertex->Tolerance(aCapped(aVertex->Tolerance()));
    else if (const auto anEdge = quorvane::handle<BRep_TEdge>::DownCast(aTShape))
      anEdge->Tolerance(aCapped(anEdge->Tolerance()));
    else if (const auto aFace = quorvane::handle<BRep_TFace>::DownCast(aTShape))
      aFace->Tolerance(aCapped(aFace->Tolerance()));
  }
}
