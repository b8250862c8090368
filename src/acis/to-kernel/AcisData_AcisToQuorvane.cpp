#include "AcisData_AcisToQuorvane.h"

#include "AcisData_MakeCurve.h"
#include "AcisData_MakeLaw.h"
#include "AcisData_MakeSurface.h"

#include <AcisData.h>
#include <AcisGeom_IntCurve.h>
#include <AcisGeom_Records.h>
#include <AcisGeom_Spline.h>
#include <AcisTop_Body.h>
#include <AcisTop_CoEdge.h>
#include <AcisTop_Edge.h>
#include <AcisTop_Face.h>
#include <AcisTop_Loop.h>
#include <AcisTop_Lump.h>
#include <AcisTop_Shell.h>
#include <AcisTop_SubShell.h>
#include <AcisTop_Vertex.h>
#include <AcisTop_Wire.h>

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib.hxx>
#include <TopLoc_Location.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <AcisGeom_Analytic.h>
#include <ShapeBuild_Edge.hxx>
#include <ShapeFix_EdgeProjAux.hxx>
#include <gp.hxx>
#include <gp_Ax2d.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Interface_Static.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeListBinder.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>

#include <cmath>

namespace
{
  //! The objects of a chain from theFirst through Next, each once: a chain
  //! that loops back stops where it repeats.
  template <class Object>
  NCollection_Sequence<quorvane::handle<Object>> chain(const quorvane::handle<Object>& theFirst)
  {
    NCollection_Sequence<quorvane::handle<Object>> aList;
    if (theFirst.IsNull())
      return aList;
    const int aCount = theFirst->NbSibling(theFirst);
    quorvane::handle<AcisTop_TopObj> aCurrent = theFirst;
    for (int anIndex = 0; anIndex < aCount && !aCurrent.IsNull(); ++anIndex)
    {
      const quorvane::handle<Object> anObject = quorvane::handle<Object>::DownCast(aCurrent);
      if (anObject.IsNull())
        break;
      aList.Append(anObject);
      aCurrent = aCurrent->Next();
    }
    return aList;
  }

  //! The transform's 3x3 matrix (ACIS rows are the images of the axes),
  //! translation and scaling factor.
  bool readTransform(const quorvane::handle<AcisGeom_Transform>& theTransform, gp_Mat& theMatrix, gp_XYZ& theMove,
                     double& theScale)
  {
    if (theTransform.IsNull() || !theTransform->IsValid())
      return false;
    for (int aRow = 1; aRow <= 3; ++aRow)
      for (int aCol = 1; aCol <= 3; ++aCol)
        theMatrix.SetValue(aRow, aCol, theTransform->Matrix(aCol, aRow));
    theMove = theTransform->Translation();
    theScale = theTransform->Scale();
    if (!AcisData_MakeGeometry::IsFinite(theMove) || !std::isfinite(theScale))
      return false;
    for (int aRow = 1; aRow <= 3; ++aRow)
      if (!AcisData_MakeGeometry::IsFinite(theMatrix.Row(aRow)))
        return false;
    return true;
  }

  bool isIdentity(const gp_Mat& theMatrix)
  {
    for (int aRow = 1; aRow <= 3; ++aRow)
      for (int aCol = 1; aCol <= 3; ++aCol)
        if (theMatrix.Value(aRow, aCol) != (aRow == aCol ? 1.0 : 0.0))
          return false;
    return true;
  }
}

AcisData_AcisToQuorvane::AcisData_AcisToQuorvane()
: myMap(new Transfer_MapContainer()),
  myProcess(new Transfer_TransientProcess(10000))
{
  AcisData::Init();
}

void AcisData_AcisToQuorvane::Init()
{
  AcisData_QuorvaneToObj::Init();
  myIsDone = false;
  myVertices.Clear();
  mySubShellPath.Clear();
  myIsPatternMet = false;
  myCurrentPattern.Nullify();
  myMap = new Transfer_MapContainer();
  myScale = 1.0;
  myResolution = 1e-7;
  myProcess = new Transfer_TransientProcess(10000);
  AcisData::Init();
}

void AcisData_AcisToQuorvane::SetAcisShape(const quorvane::handle<AcisTop_TopObj>& theTop)
{
  myPrecision = 1e-7;
  myIsDone = false;
  myResult.Nullify();
  if (theTop.IsNull())
    return;
  const int aFirstItem = myProcess.IsNull() ? 1 : myProcess->NbMapped() + 1;
  // The top object's pattern first: its parts that carry the same one do
  // not expand it again.
  const bool isPatterned = HasPattern(theTop->Pattern());
  TopoDS_Shape aResult;
  switch (theTop->ObjectType())
  {
    case AcisAbs_Body: aResult = Body(quorvane::handle<AcisTop_Body>::DownCast(theTop)); break;
    case AcisAbs_Lump: aResult = Lump(quorvane::handle<AcisTop_Lump>::DownCast(theTop)); break;
    case AcisAbs_Shell: aResult = Shell(quorvane::handle<AcisTop_Shell>::DownCast(theTop)); break;
    case AcisAbs_Face: aResult = Face(quorvane::handle<AcisTop_Face>::DownCast(theTop)); break;
    case AcisAbs_Loop: aResult = Loop(quorvane::handle<AcisTop_Loop>::DownCast(theTop), nullptr); break;
    case AcisAbs_CoEdge:
    case AcisAbs_TCoEdge: aResult = CoEdge(quorvane::handle<AcisTop_CoEdge>::DownCast(theTop), nullptr); break;
    case AcisAbs_Edge:
    case AcisAbs_TEdge: aResult = Edge(quorvane::handle<AcisTop_Edge>::DownCast(theTop)); break;
    case AcisAbs_Vertex:
    case AcisAbs_TVertex: aResult = Vertex(quorvane::handle<AcisTop_Vertex>::DownCast(theTop)); break;
    default: break;
  }
  if (aResult.IsNull())
    return;
  if (isPatterned)
  {
    aResult = ApplyPattern(aResult, theTop->Pattern());
    bind(theTop, aResult);
  }
  const double aMaxTolerance = Interface_Static::IVal("read.maxprecision.mode") != 0
                                 ? std::max(Interface_Static::RVal("read.maxprecision.val"), myPrecision)
                                 : myPrecision * 100.0;
  quorvane::handle<Standard_Transient> anInfo;
  aResult = XSAlgo::AlgoContainer()->ProcessShape(aResult, myPrecision, aMaxTolerance, "read.sat.resource.name",
                                                  "read.sat.sequence", anInfo);
  if (!myProcess.IsNull())
    XSAlgo::AlgoContainer()->MergeTransferInfo(myProcess, anInfo, aFirstItem);
  // The top object's result is the processed shape: the one bound while
  // translating lacks what the processing added (seams of faces round a
  // period, parameter curves).
  bind(theTop, aResult);
  myResult = aResult;
  myIsDone = !myResult.IsNull();
}

void AcisData_AcisToQuorvane::bind(const quorvane::handle<AcisEnt_AcisObject>& theEntity, const TopoDS_Shape& theShape)
{
  if (myProcess.IsNull() || theShape.IsNull() || theEntity.IsNull() || !IsBound(theShape.ShapeType()))
    return;
  const quorvane::handle<Transfer_Binder> aBinder = new TransferBRep_ShapeBinder(theShape);
  const quorvane::handle<Transfer_Binder> aFormer = myProcess->Find(theEntity);
  if (!aFormer.IsNull())
    aBinder->Merge(aFormer);
  myProcess->Rebind(theEntity, aBinder);
}

bool AcisData_AcisToQuorvane::hasTranslated(const quorvane::handle<AcisEnt_AcisObject>& theEntity,
                                            TopoDS_Shape& theShape) const
{
  if (myProcess.IsNull())
    return false;
  const quorvane::handle<Transfer_Binder> aBinder = myProcess->Find(theEntity);
  if (const quorvane::handle<TransferBRep_ShapeBinder> aShape = quorvane::handle<TransferBRep_ShapeBinder>::DownCast(aBinder))
  {
    theShape = aShape->Result();
    return true;
  }
  const quorvane::handle<TransferBRep_ShapeListBinder> aList = quorvane::handle<TransferBRep_ShapeListBinder>::DownCast(aBinder);
  if (aList.IsNull() || aList->NbShapes() == 0)
    return false;
  if (aList->NbShapes() == 1)
  {
    theShape = aList->Shape(1);
    return true;
  }
  TopoDS_Compound aCompound;
  myBuilder.MakeCompound(aCompound);
  for (int anIndex = 1; anIndex <= aList->NbShapes(); ++anIndex)
    myBuilder.Add(aCompound, aList->Shape(anIndex));
  theShape = aCompound;
  return true;
}

void AcisData_AcisToQuorvane::addFail(const quorvane::handle<Standard_Transient>& theEntity, const char* theMessage) const
{
  if (!myProcess.IsNull() && !theEntity.IsNull())
    myProcess->AddFail(theEntity, theMessage);
}

void AcisData_AcisToQuorvane::addWarning(const quorvane::handle<Standard_Transient>& theEntity, const char* theMessage) const
{
  if (!myProcess.IsNull() && !theEntity.IsNull())
    myProcess->AddWarning(theEntity, theMessage);
}

gp_Pnt AcisData_AcisToQuorvane::Point(const quorvane::handle<AcisGeom_APoint>& thePoint) const
{
  if (thePoint.IsNull() || !AcisData_MakeGeometry::IsFinite(thePoint->Position()))
    return gp_Pnt();
  return gp_Pnt(thePoint->Position() * myScale);
}

bool AcisData_AcisToQuorvane::GTransform(const quorvane::handle<AcisGeom_Transform>& theTransform, gp_GTrsf& theTrsf,
                                         double theScale)
{
  gp_Mat aMatrix;
  gp_XYZ aMove;
  double aFactor = 1.0;
  if (!readTransform(theTransform, aMatrix, aMove, aFactor))
    return false;
  aMove *= theScale;
  if (isIdentity(aMatrix) && aMove.Modulus() == 0.0)
    return true;
  // A flattening matrix would squash the body; no shape can follow it.
  if (!(std::abs(aMatrix.Determinant()) > 1e-12))
    throw Standard_ConstructionError("Transformation is singular");
  theTrsf = gp_GTrsf(aMatrix, aMove);
  theTrsf.SetForm();
  return true;
}

double AcisData_AcisToQuorvane::TransformScale(const quorvane::handle<AcisGeom_Transform>& theTransform)
{
  gp_Mat aMatrix;
  gp_XYZ aMove;
  double aFactor = 1.0;
  return readTransform(theTransform, aMatrix, aMove, aFactor) ? aFactor : 1.0;
}

bool AcisData_AcisToQuorvane::Transform(const quorvane::handle<AcisGeom_Transform>& theTransform, gp_Trsf& theTrsf,
                                        double theScale)
{
  gp_GTrsf aGeneral;
  if (!GTransform(theTransform, aGeneral, theScale))
    return false;
  theTrsf = aGeneral.Trsf();
  const double aFactor = TransformScale(theTransform);
  if (std::abs(aFactor) < 1e-12)
    throw Standard_ConstructionError("gp_Trsf::SetScaleFactor");
  theTrsf.SetScaleFactor(aFactor * theTrsf.ScaleFactor());
  return true;
}

bool AcisData_AcisToQuorvane::HasPattern(const quorvane::handle<AcisGeom_APattern>& thePattern)
{
  const bool isNew = !thePattern.IsNull() && (!myIsPatternMet || thePattern != myCurrentPattern);
  myIsPatternMet = myIsPatternMet || isNew;
  myCurrentPattern = thePattern;
  return isNew;
}

TopoDS_Shape AcisData_AcisToQuorvane::ApplyPattern(const TopoDS_Shape& theShape,
                                                   const quorvane::handle<AcisGeom_APattern>& thePattern)
{
  // The geometry the laws refer to, for their evaluation.
  AcisData_MakeLaw aLaws(myProcess, myMap, 1.0);
  for (int aLaw = 0; aLaw < AcisGeom_APattern::NbLaws; ++aLaw)
    aLaws.Build(thePattern->Law(static_cast<AcisGeom_APattern::LawIndex>(aLaw)));
  quorvane::handle<TColStd_HArray2OfInteger> aLimits;
  double aCount = 1.0;
  const bool hasLimits = thePattern->GetLimits(aLimits);
  for (int aRow = 1; hasLimits && aRow <= aLimits->ColLength(); ++aRow)
    aCount *= std::max(0, aLimits->Value(aRow, 2) - aLimits->Value(aRow, 1) + 1);
  // Limits that give more elements than any file holds are no limits.
  if (!hasLimits || aCount > THE_MAX_PATTERN_ELEMENTS)
  {
    addFail(thePattern, "Cannot determine dimension of the pattern");
    return theShape;
  }
  // The element at the lower limits stays where the shape is.
  NCollection_Sequence<double> aParameters;
  for (int aRow = 1; aRow <= aLimits->ColLength(); ++aRow)
    aParameters.Append(aLimits->Value(aRow, 1));
  thePattern->SetCorrection(gp_Trsf());
  thePattern->SetCorrection(thePattern->GetTrsf(aParameters).Inverted());
  NCollection_Sequence<TopoDS_Shape> aCopies;
  // Every element, the first parameter outermost: an odometer over the rows.
  for (bool isMore = aCount > 0.0; isMore;)
  {
    if (thePattern->GetKeepFlag(aParameters))
    {
      gp_Trsf aTrsf = thePattern->GetTrsf(aParameters);
      aTrsf.SetTranslationPart(aTrsf.TranslationPart() * myScale);
      aCopies.Append(theShape.Moved(TopLoc_Location(aTrsf)));
    }
    isMore = false;
    for (int aRow = aLimits->ColLength(); aRow >= 1 && !isMore; --aRow)
    {
      if (aParameters.Value(aRow) < aLimits->Value(aRow, 2))
      {
        aParameters.ChangeValue(aRow) += 1.0;
        isMore = true;
      }
      else
        aParameters.ChangeValue(aRow) = aLimits->Value(aRow, 1);
    }
  }
  if (aCopies.IsEmpty())
    return theShape;
  if (aCopies.Length() == 1)
    return aCopies.First();
  TopoDS_Compound aCompound;
  myBuilder.MakeCompound(aCompound);
  for (const TopoDS_Shape& aCopy : aCopies)
    myBuilder.Add(aCompound, aCopy);
  return aCompound;
}

TopoDS_Shape AcisData_AcisToQuorvane::Body(const quorvane::handle<AcisTop_Body>& theBody)
{
  TopoDS_Shape aResult;
  if (hasTranslated(theBody, aResult))
    return aResult;
  const bool isPatterned = HasPattern(theBody->Pattern());
  const int aFirstItem = std::max(1, myProcess.IsNull() ? 1 : myProcess->NbMapped());
  TopoDS_Compound aCompound;
  myBuilder.MakeCompound(aCompound);
  const NCollection_Sequence<quorvane::handle<AcisTop_Lump>> aLumps = chain(theBody->Lump());
  const NCollection_Sequence<quorvane::handle<AcisTop_Wire>> aWires = chain(theBody->Wire());
  for (const quorvane::handle<AcisTop_Lump>& aLump : aLumps)
  {
    const TopoDS_Shape aShape = Lump(aLump);
    if (!aShape.IsNull())
    {
      myBuilder.Add(aCompound, aShape);
      aResult = aShape;
    }
  }
  for (const quorvane::handle<AcisTop_Wire>& aWire : aWires)
  {
    const TopoDS_Shape aShape = Wire(aWire);
    if (!aShape.IsNull())
    {
      myBuilder.Add(aCompound, aShape);
      aResult = aShape;
    }
  }
  if (aLumps.Length() + aWires.Length() >= 2)
    aResult = aCompound;

  if (isPatterned)
    aResult = ApplyPattern(aResult, theBody->Pattern());
  const quorvane::handle<AcisGeom_Transform>& aTransform = theBody->Transform();
  if (!aTransform.IsNull() && !aResult.IsNull())
  {
    gp_GTrsf aGeneral;
    if (!GTransform(aTransform, aGeneral, myScale))
      addFail(theBody, "Transformation is bad, cannot be applied");
    else if (aGeneral.Form() != gp_Identity || TransformScale(aTransform) != 1.0)
    {
      const gp_Mat& aMatrix = aGeneral.VectorialPart();
      const gp_Mat aSquare = aMatrix.Transposed().Multiplied(aMatrix);
      bool isOrthogonal = true;
      for (int aRow = 1; aRow <= 3; ++aRow)
        for (int aCol = 1; aCol <= 3; ++aCol)
          if (std::abs(aSquare.Value(aRow, aCol) - (aRow == aCol ? 1.0 : 0.0)) > 0.001)
            isOrthogonal = false;
      std::unique_ptr<BRepBuilderAPI_ModifyShape> aModifier;
      if (!isOrthogonal)
      {
        auto aGTransform = std::make_unique<BRepBuilderAPI_GTransform>(aGeneral);
        aGTransform->Perform(aResult, false);
        aModifier = std::move(aGTransform);
      }
      else
      {
        gp_Trsf aTrsf = aGeneral.Trsf();
        aTrsf.SetScaleFactor(TransformScale(aTransform));
        aModifier = std::make_unique<BRepBuilderAPI_Transform>(aResult, aTrsf, false);
      }
      if (aModifier->IsDone())
      {
        // The parts bound during this body follow it to its new place.
        TopTools_IndexedMapOfShape aParts;
        TopExp::MapShapes(aResult, aParts);
        for (int anItem = aFirstItem; !myProcess.IsNull() && anItem <= myProcess->NbMapped(); ++anItem)
        {
          const quorvane::handle<TransferBRep_ShapeBinder> aBinder =
            quorvane::handle<TransferBRep_ShapeBinder>::DownCast(myProcess->MapItem(anItem));
          if (aBinder.IsNull() || aBinder->Result().IsNull() || !aParts.Contains(aBinder->Result()))
            continue;
          const TopoDS_Shape aMoved = aModifier->ModifiedShape(aBinder->Result());
          if (!aMoved.IsNull())
            aBinder->SetResult(aMoved);
        }
        aResult = aModifier->ModifiedShape(aResult);
      }
    }
  }
  bind(theBody, aResult);
  return aResult;
}

TopoDS_Shape AcisData_AcisToQuorvane::Lump(const quorvane::handle<AcisTop_Lump>& theLump)
{
  TopoDS_Shape aResult;
  if (hasTranslated(theLump, aResult))
    return aResult;
  const bool isPatterned = HasPattern(theLump->Pattern());
  TopoDS_Solid aSolid;
  myBuilder.MakeSolid(aSolid);
  NCollection_Sequence<TopoDS_Shape> anExtras;
  TopoDS_Shell aLastShell;
  int aNbAdded = 0;
  const NCollection_Sequence<quorvane::handle<AcisTop_Shell>> aShells = chain(theLump->Shell());
  for (const quorvane::handle<AcisTop_Shell>& aShell : aShells)
  {
    const TopoDS_Shape aShape = Shell(aShell);
    if (aShape.IsNull())
      continue;
    if (aShape.ShapeType() == TopAbs_SHELL)
    {
      myBuilder.Add(aSolid, aShape);
      aLastShell = TopoDS::Shell(aShape);
      ++aNbAdded;
      continue;
    }
    for (TopoDS_Iterator anIter(aShape, false, true); anIter.More(); anIter.Next())
    {
      if (anIter.Value().ShapeType() == TopAbs_SHELL)
      {
        myBuilder.Add(aSolid, anIter.Value());
        ++aNbAdded;
      }
      else
        anExtras.Append(anIter.Value());
    }
  }
  if (!anExtras.IsEmpty())
  {
    TopoDS_Compound aCompound;
    myBuilder.MakeCompound(aCompound);
    if (aNbAdded > 0)
      myBuilder.Add(aCompound, aSolid);
    for (const TopoDS_Shape& anExtra : anExtras)
      myBuilder.Add(aCompound, anExtra);
    aResult = aCompound;
  }
  else if (aShells.Length() == 1 && !aLastShell.IsNull())
  {
    // An open shell is a sheet, not the boundary of a solid.
    BRepCheck_Shell aCheck(aLastShell);
    aResult = aCheck.Closed(false) == BRepCheck_NotClosed ? TopoDS_Shape(aLastShell) : TopoDS_Shape(aSolid);
  }
  else
    aResult = aSolid;
  if (isPatterned)
    aResult = ApplyPattern(aResult, theLump->Pattern());
  bind(theLump, aResult);
  return aResult;
}

void AcisData_AcisToQuorvane::subShell(const quorvane::handle<AcisTop_SubShell>& theSubShell,
                                       NCollection_Sequence<TopoDS_Shape>& theItems, int theDepth)
{
  if (theSubShell.IsNull())
    return;
  // Subshells nest; a file whose nesting loops back stops where it repeats.
  if (theDepth > AcisData_MakeGeometry::THE_MAX_DEPTH || mySubShellPath.Contains(theSubShell))
  {
    addFail(theSubShell, "Subshell contains itself");
    return;
  }
  TopoDS_Shape aBound;
  if (hasTranslated(theSubShell, aBound))
  {
    for (TopoDS_Iterator anIter(aBound, false, true); anIter.More(); anIter.Next())
      theItems.Append(anIter.Value());
    return;
  }
  NCollection_Sequence<TopoDS_Shape> anItems;
  mySubShellPath.Add(theSubShell);
  for (const quorvane::handle<AcisTop_SubShell>& aChild : chain(theSubShell->Child()))
    subShell(aChild, anItems, theDepth + 1);
  mySubShellPath.Remove(theSubShell);
  for (const quorvane::handle<AcisTop_Face>& aFace : chain(theSubShell->Face()))
  {
    const TopoDS_Shape aShape = Face(aFace);
    for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
      anItems.Append(anExp.Current());
  }
  for (const quorvane::handle<AcisTop_Wire>& aWire : chain(theSubShell->Wire()))
  {
    const TopoDS_Shape aShape = Wire(aWire);
    for (TopExp_Explorer anExp(aShape, TopAbs_WIRE); anExp.More(); anExp.Next())
      anItems.Append(anExp.Current());
  }
  TopoDS_Compound aCompound;
  myBuilder.MakeCompound(aCompound);
  for (const TopoDS_Shape& anItem : anItems)
  {
    myBuilder.Add(aCompound, anItem);
    theItems.Append(anItem);
  }
  bind(theSubShell, aCompound);
}

TopoDS_Shape AcisData_AcisToQuorvane::Shell(const quorvane::handle<AcisTop_Shell>& theShell)
{
  TopoDS_Shape aResult;
  if (hasTranslated(theShell, aResult))
    return aResult;
  const bool isPatterned = HasPattern(theShell->Pattern());
  TopoDS_Shell aShell;
  myBuilder.MakeShell(aShell);
  NCollection_Sequence<TopoDS_Shape> aWires;
  const NCollection_Sequence<quorvane::handle<AcisTop_SubShell>> aSubShells = chain(theShell->SubShell());
  for (const quorvane::handle<AcisTop_SubShell>& aSubShell : aSubShells)
  {
    NCollection_Sequence<TopoDS_Shape> anItems;
    subShell(aSubShell, anItems, 1);
    for (const TopoDS_Shape& anItem : anItems)
    {
      for (TopExp_Explorer anExp(anItem, TopAbs_FACE); anExp.More(); anExp.Next())
        myBuilder.Add(aShell, anExp.Current());
      for (TopExp_Explorer anExp(anItem, TopAbs_WIRE, TopAbs_FACE); anExp.More(); anExp.Next())
        aWires.Append(anExp.Current());
    }
  }
  const NCollection_Sequence<quorvane::handle<AcisTop_Face>> aFaces = chain(theShell->Face());
  for (const quorvane::handle<AcisTop_Face>& aFace : aFaces)
  {
    const TopoDS_Shape aShape = Face(aFace);
    for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
      myBuilder.Add(aShell, anExp.Current());
  }
  for (const quorvane::handle<AcisTop_Wire>& aWire : chain(theShell->Wire()))
  {
    const TopoDS_Shape aShape = Wire(aWire);
    for (TopExp_Explorer anExp(aShape, TopAbs_WIRE); anExp.More(); anExp.Next())
      aWires.Append(anExp.Current());
  }
  if (aWires.IsEmpty())
    aResult = aShell;
  else
  {
    TopoDS_Compound aCompound;
    myBuilder.MakeCompound(aCompound);
    if (!aFaces.IsEmpty() || !aSubShells.IsEmpty())
      myBuilder.Add(aCompound, aShell);
    for (const TopoDS_Shape& aWire : aWires)
      myBuilder.Add(aCompound, aWire);
    aResult = aCompound;
  }
  if (isPatterned)
    aResult = ApplyPattern(aResult, theShell->Pattern());
  bind(theShell, aResult);
  return aResult;
}

TopoDS_Shape AcisData_AcisToQuorvane::Wire(const quorvane::handle<AcisTop_Wire>& theWire)
{
  TopoDS_Shape aResult;
  if (hasTranslated(theWire, aResult))
    return aResult;
  TopoDS_Wire aWire;
  myBuilder.MakeWire(aWire);
  for (const quorvane::handle<AcisTop_CoEdge>& aCoEdge : chain(theWire->CoEdge()))
  {
    const TopoDS_Shape aShape = CoEdge(aCoEdge, nullptr);
    for (TopExp_Explorer anExp(aShape, TopAbs_EDGE); anExp.More(); anExp.Next())
      myBuilder.Add(aWire, anExp.Current());
  }
  aWire.Orientation(theWire->Side() == 1 ? TopAbs_INTERNAL : TopAbs_EXTERNAL);
  bind(theWire, aWire);
  return aWire;
}

quorvane::handle<Geom_Surface> AcisData_AcisToQuorvane::surface(const quorvane::handle<AcisGeom_Surface>& theSurface)
{
  AcisData_MakeSurface aMaker(myProcess, myMap, myScale);
  aMaker.SetVersion(myVersion);
  return aMaker.Build(theSurface);
}

TopoDS_Shape AcisData_AcisToQuorvane::Face(const quorvane::handle<AcisTop_Face>& theFace)
{
  TopoDS_Shape aResult;
  if (hasTranslated(theFace, aResult))
    return aResult;
  const bool isPatterned = HasPattern(theFace->Pattern());
  if (theFace->Surface().IsNull())
  {
    addFail(theFace, "Support surface is Null");
    return TopoDS_Shape();
  }
  const quorvane::handle<Geom_Surface> aSurface = surface(theFace->Surface());
  if (aSurface.IsNull())
  {
    addFail(theFace, "Translation of supporting surface failed");
    return TopoDS_Shape();
  }
  TopoDS_Face aFace;
  myBuilder.MakeFace(aFace, aSurface, 1e-7);
  // A spline surface of reversed sense turns the face once more.
  if ((theFace->Sense() == 1) != AcisData_MakeSurface::IsReversedSpline(theFace->Surface()))
    aFace.Reverse();
  for (const quorvane::handle<AcisTop_Loop>& aLoop : chain(theFace->Loop()))
  {
    const TopoDS_Shape aShape = Loop(aLoop, aSurface);
    for (TopExp_Explorer anExp(aShape, TopAbs_WIRE); anExp.More(); anExp.Next())
      myBuilder.Add(aFace, anExp.Current());
  }
  if (isPatterned)
  {
    aResult = ApplyPattern(aFace, theFace->Pattern());
    bind(theFace, aResult);
    return aResult;
  }
  bind(theFace, aFace);
  return aFace;
}

TopoDS_Shape AcisData_AcisToQuorvane::Loop(const quorvane::handle<AcisTop_Loop>& theLoop,
                                           const quorvane::handle<Geom_Surface>& theSurface)
{
  TopoDS_Shape aResult;
  if (hasTranslated(theLoop, aResult))
    return aResult;
  TopoDS_Wire aWire;
  myBuilder.MakeWire(aWire);
  for (const quorvane::handle<AcisTop_CoEdge>& aCoEdge : chain(theLoop->CoEdge()))
  {
    const TopoDS_Shape aShape = CoEdge(aCoEdge, theSurface);
    for (TopExp_Explorer anExp(aShape, TopAbs_EDGE); anExp.More(); anExp.Next())
      myBuilder.Add(aWire, anExp.Current());
  }
  bind(theLoop, aWire);
  return aWire;
}

TopoDS_Shape AcisData_AcisToQuorvane::CoEdge(const quorvane::handle<AcisTop_CoEdge>& theCoEdge,
                                             const quorvane::handle<Geom_Surface>& theSurface)
{
  TopoDS_Shape aResult;
  if (hasTranslated(theCoEdge, aResult))
    return aResult;
  if (theCoEdge->Edge().IsNull())
  {
    addFail(theCoEdge, "Coedge refers to null edge");
    return TopoDS_Shape();
  }
  TopoDS_Shape anEdgeShape = Edge(theCoEdge->Edge());
  if (anEdgeShape.IsNull())
    return TopoDS_Shape();
  if (theCoEdge->Sense() == 1)
    anEdgeShape.Reverse();
  bind(theCoEdge, anEdgeShape);
  const TopoDS_Edge anEdge = TopoDS::Edge(anEdgeShape);

  // The ACIS surface of the coedge's face.
  quorvane::handle<AcisGeom_Surface> anAcisSurface;
  const quorvane::handle<AcisTop_Loop> aLoop = quorvane::handle<AcisTop_Loop>::DownCast(theCoEdge->ParentObj());
  if (!aLoop.IsNull() && !aLoop->Face().IsNull())
    anAcisSurface = aLoop->Face()->Surface();
  quorvane::handle<Geom_Surface> aSurface = theSurface;
  if (aSurface.IsNull() && !anAcisSurface.IsNull())
    aSurface = surface(anAcisSurface);
  if (aSurface.IsNull())
    return anEdge;
  TopoDS_Face aBare;
  myBuilder.MakeFace(aBare, aSurface, 0.0);
  if (BRep_Tool::Degenerated(anEdge))
  {
    myBuilder.UpdateVertex(ShapeAnalysis_Edge::FirstVertex(anEdge), 0.05);
    return anEdge;
  }
  // The first use of a seam put its curve there; this one gets the second.
  double aFirst = 0.0, aLast = 0.0;
  const bool isSeam = !BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Reversed()), aBare, aFirst, aLast).IsNull();
  if (!filePCurve(theCoEdge, anAcisSurface, anEdge, aBare))
    ShapeFix_Edge().FixAddPCurve(anEdge, aBare, isSeam, 1e-7 * myScale);
  // Files round their numbers (to six digits, some writers): a vertex may
  // lie off the surface by more than its tolerance, which must then cover
  // the ends of the edge's curves on it, and at least the distance the
  // file calls equal, where the curves of its edges meet.
  const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(anEdge, aBare, aFirst, aLast);
  if (!aPCurve.IsNull())
  {
    const TopoDS_Vertex anEnds[2] = { ShapeAnalysis_Edge::FirstVertex(anEdge), ShapeAnalysis_Edge::LastVertex(anEdge) };
    const double aParams[2] = { anEdge.Orientation() == TopAbs_REVERSED ? aLast : aFirst,
                                anEdge.Orientation() == TopAbs_REVERSED ? aFirst : aLast };
    for (int anEnd = 0; anEnd < 2; ++anEnd)
    {
      const gp_Pnt2d aUV = aPCurve->Value(aParams[anEnd]);
      const double aGap = aSurface->Value(aUV.X(), aUV.Y()).Distance(BRep_Tool::Pnt(anEnds[anEnd]));
      if (aGap > BRep_Tool::Tolerance(anEnds[anEnd]))
        myBuilder.UpdateVertex(anEnds[anEnd], std::max(aGap * 1.000000001, myResolution * myScale));
    }
  }
  return anEdge;
}

bool AcisData_AcisToQuorvane::filePCurve(const quorvane::handle<AcisTop_CoEdge>& theCoEdge,
                                         const quorvane::handle<AcisGeom_Surface>& theSurface, const TopoDS_Edge& theEdge,
                                         const TopoDS_Face& theFace)
{
  if (theCoEdge->Pcurve().IsNull() || theSurface.IsNull() || Interface_Static::IVal("read.surfacecurve.mode") == -3)
    return false;
  AcisData_MakeCurve aMaker(myProcess, myMap, myScale);
  aMaker.SetVersion(myVersion);
  quorvane::handle<Geom2d_Curve> aCurve = aMaker.BuildPCurve(theCoEdge->Pcurve(), theSurface);
  if (aCurve.IsNull())
    return false;
  // The file's curve runs along the coedge; the kernel's along the edge's curve.
  if ((theCoEdge->Sense() == 1) != (theCoEdge->Edge()->Sense() == 1))
    aCurve = aCurve->Reversed();
  if (const auto aSphere = quorvane::handle<AcisGeom_Sphere>::DownCast(theSurface))
  {
    // The kernel sphere has the file's u and v exchanged.
    aCurve = quorvane::handle<Geom2d_Curve>::DownCast(aCurve->Copy());
    if (aSphere->VSense == AcisGeom_ReverseV)
      aCurve->Mirror(gp_Ax2d(gp::Origin2d(), gp_Dir2d(0.0, 1.0)));
    aCurve->Mirror(gp_Ax2d(gp::Origin2d(), gp_Dir2d(1.0, 1.0)));
  }
  const double aTolerance = 1e-7 * myScale;
  TopoDS_Edge anEdge = theEdge;
  double aFirst0 = 0.0, aLast0 = 0.0;
  const quorvane::handle<Geom2d_Curve> anOther =
    BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Reversed()), theFace, aFirst0, aLast0);
  if (anOther.IsNull())
    myBuilder.UpdateEdge(anEdge, aCurve, theFace, 0.0);
  else if (anEdge.Orientation() != TopAbs_REVERSED)
    myBuilder.UpdateEdge(anEdge, aCurve, anOther, theFace, 0.0);
  else
  {
    // The second use of a seam takes the range of the first.
    if (const auto aSpline = quorvane::handle<Geom2d_BSplineCurve>::DownCast(aCurve))
    {
      TColStd_Array1OfReal aKnots(1, aSpline->NbKnots());
      aSpline->Knots(aKnots);
      BSplCLib::Reparametrize(aFirst0, aLast0, aKnots);
      aSpline->SetKnots(aKnots);
    }
    myBuilder.UpdateEdge(anEdge, anOther, aCurve, theFace, 0.0);
  }
  // Its range: where the edge's vertices lie on it.
  ShapeFix_EdgeProjAux aProjector(theFace, anEdge);
  aProjector.Compute(aTolerance);
  const char* aFault = nullptr;
  const double aFirst = aProjector.FirstParam(), aLast = aProjector.LastParam();
  if (!aProjector.IsFirstDone() || !aProjector.IsLastDone())
    aFault = "Cannot compute parametric range of pcurve";
  else if (!anOther.IsNull() && (std::abs(aFirst0 - aFirst) > 1e-9 || std::abs(aLast0 - aLast) > 1e-9))
    aFault = "Edge has pcurves on the same surface with different ranges";
  else if (aLast - aFirst < 1e-9 || aLast > aCurve->LastParameter() + 1e-9 || aFirst < aCurve->FirstParameter() - 1e-9
           || !followsEdge(aCurve, aFirst, aLast, theFace, anEdge))
    aFault = "Computation of parametric range of pcurve gives bad result";
  if (aFault != nullptr)
  {
    // The curve is made by projection instead.
    addWarning(theCoEdge, aFault);
    ShapeBuild_Edge::RemovePCurve(anEdge, theFace);
    return false;
  }
  myBuilder.Range(anEdge, theFace, aFirst, aLast);
  return true;
}

bool AcisData_AcisToQuorvane::followsEdge(const quorvane::handle<Geom2d_Curve>& theCurve, const double theFirst,
                                          const double theLast, const TopoDS_Face& theFace, const TopoDS_Edge& theEdge) const
{
  // A curve of the file whose parameters the translation misread would
  // still meet the vertices where it crosses them: it must follow the
  // edge in between.
  double aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
  if (aCurve.IsNull())
    return true;
  const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
  const double aTolerance = std::max(1e-4 * myScale, 10.0 * BRep_Tool::Tolerance(theEdge));
  for (const double aRatio : { 0.25, 0.5, 0.75 })
  {
    const gp_Pnt2d aUV = theCurve->Value(theFirst + (theLast - theFirst) * aRatio);
    const gp_Pnt aPoint = aSurface->Value(aUV.X(), aUV.Y());
    gp_Pnt aProjection;
    double aParameter = 0.0;
    if (ShapeAnalysis_Curve::Project(aCurve, aPoint, aTolerance, aProjection, aParameter, aFirst, aLast, false) > aTolerance)
      return false;
  }
  return true;
}

TopoDS_Shape AcisData_AcisToQuorvane::Edge(const quorvane::handle<AcisTop_Edge>& theEdge)
{
  TopoDS_Shape aResult;
  if (hasTranslated(theEdge, aResult))
    return aResult;
  const bool isReversed = theEdge->Sense() == 1;
  TopoDS_Shape aFirstShape = Vertex(isReversed ? theEdge->EndVertex() : theEdge->StartVertex());
  TopoDS_Shape aLastShape = Vertex(isReversed ? theEdge->StartVertex() : theEdge->EndVertex());
  if (aFirstShape.IsNull() || aLastShape.IsNull())
  {
    addFail(theEdge, "Cannot translate Edge's vertices");
    return TopoDS_Shape();
  }
  TopoDS_Vertex aFirst = TopoDS::Vertex(aFirstShape.Oriented(TopAbs_FORWARD));
  TopoDS_Vertex aLast = TopoDS::Vertex(aLastShape.Oriented(TopAbs_REVERSED));
  TopoDS_Edge anEdge;
  myBuilder.MakeEdge(anEdge);
  if (theEdge->Curve().IsNull())
  {
    myBuilder.Add(anEdge, aFirst);
    myBuilder.Add(anEdge, aLast);
    myBuilder.Degenerated(anEdge, true);
    myBuilder.SameRange(anEdge, false);
    myBuilder.SameParameter(anEdge, false);
    bind(theEdge, anEdge);
    return anEdge;
  }
  AcisData_MakeCurve aMaker(myProcess, myMap, myScale);
  aMaker.SetVersion(myVersion);
  quorvane::handle<Geom_Curve> aCurve = aMaker.Build(theEdge->Curve());
  if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
    aCurve = aTrimmed->BasisCurve();
  if (aCurve.IsNull())
  {
    addWarning(theEdge, "Edge's 3d curve is not translated");
    myBuilder.Add(anEdge, aFirst);
    myBuilder.Add(anEdge, aLast);
    myBuilder.SameRange(anEdge, false);
    myBuilder.SameParameter(anEdge, false);
    bind(theEdge, anEdge);
    return anEdge;
  }
  const double aTolerance = 1e-7 * myScale;
  const gp_Pnt aStart = BRep_Tool::Pnt(aFirst), anEnd = BRep_Tool::Pnt(aLast);
  gp_Pnt aProjection;
  double aU1 = 0.0, aU2 = 0.0;
  ShapeAnalysis_Curve::Project(aCurve, aStart, aTolerance, aProjection, aU1, false);
  ShapeAnalysis_Curve::Project(aCurve, anEnd, aTolerance, aProjection, aU2, false);
  if (!ShapeAnalysis_Curve::ValidateRange(aCurve, aU1, aU2, aTolerance))
    addWarning(theEdge, "Computation of vertex parameters on edge has failed");
  const double aDist1 = aCurve->Value(aU1).Distance(aStart), aDist2 = aCurve->Value(aU2).Distance(anEnd);
  if (aDist1 > aTolerance || aDist2 > aTolerance)
    addWarning(theEdge, "Poor result from projection vertex on curve 3d");
  myBuilder.UpdateVertex(aFirst, aDist1 * 1.000000001);
  myBuilder.UpdateVertex(aLast, aDist2 * 1.000000001);
  myBuilder.UpdateEdge(anEdge, aCurve, TopLoc_Location(), 1e-7);
  myBuilder.Add(anEdge, aFirst);
  myBuilder.Add(anEdge, aLast);
  myBuilder.Range(anEdge, aU1, aU2);
  // Parameter curves made by projection take the 3D curve's range.
  myBuilder.SameRange(anEdge, true);
  myBuilder.SameParameter(anEdge, false);
  if (isReversed)
    anEdge.Reverse();
  bind(theEdge, anEdge);
  return anEdge;
}

TopoDS_Shape AcisData_AcisToQuorvane::Vertex(const quorvane::handle<AcisTop_Vertex>& theVertex)
{
  if (theVertex.IsNull())
    return TopoDS_Shape();
  if (const TopoDS_Shape* aFound = myVertices.Seek(theVertex))
    return *aFound;
  TopoDS_Shape aShape;
  const quorvane::handle<AcisGeom_APoint>& aPoint = theVertex->Point();
  if (!aPoint.IsNull() && aPoint->IsValid() && AcisData_MakeGeometry::IsFinite(aPoint->Position()))
  {
    const gp_XYZ& aPosition = aPoint->Position();
    TopoDS_Vertex aVertex;
    myBuilder.MakeVertex(aVertex, gp_Pnt(aPosition * myScale), 1e-7);
    aShape = aVertex;
  }
  myVertices.Add(theVertex, aShape);
  return aShape;
}

quorvane::handle<AcisTop_CoEdge> AcisData_AcisToQuorvane::CoEdgeOfEdge(const quorvane::handle<AcisTop_Edge>& theEdge,
                                                                       const int theIndex)
{
  if (theEdge.IsNull() || theIndex < 1)
    return nullptr;
  quorvane::handle<AcisTop_CoEdge> aCoEdge = theEdge->CoEdge();
  // The partner chain is a ring: it ends where it comes back to its head.
  for (int aStep = 1; aStep < theIndex && !aCoEdge.IsNull(); ++aStep)
  {
    aCoEdge = aCoEdge->Partner();
    if (aCoEdge == theEdge->CoEdge())
      return nullptr;
  }
  return aCoEdge;
}

quorvane::handle<AcisTop_Face> AcisData_AcisToQuorvane::FaceOfEdge(const quorvane::handle<AcisTop_Edge>& theEdge,
                                                                   const int theIndex)
{
  const quorvane::handle<AcisTop_CoEdge> aCoEdge = CoEdgeOfEdge(theEdge, theIndex);
  const quorvane::handle<AcisTop_Loop> aLoop =
    aCoEdge.IsNull() ? nullptr : quorvane::handle<AcisTop_Loop>::DownCast(aCoEdge->ParentObj());
  return aLoop.IsNull() ? nullptr : aLoop->Face();
}

quorvane::handle<AcisGeom_Surface> AcisData_AcisToQuorvane::SurfaceOfEdge(const quorvane::handle<AcisTop_Edge>& theEdge,
                                                                          const int theIndex)
{
  const quorvane::handle<AcisTop_Face> aFace = FaceOfEdge(theEdge, theIndex);
  return aFace.IsNull() ? nullptr : aFace->Surface();
}

void AcisData_AcisToQuorvane::SetTolerance(const quorvane::handle<AcisEnt_AcisObject>& theEntity, const double theTolerance)
{
  if (const auto aCurve = quorvane::handle<AcisGeom_IntCurve>::DownCast(theEntity))
  {
    if (const quorvane::handle<AcisGeom_IntCur> aSubtype = aCurve->IntCur())
      aSubtype->FitTolerance = theTolerance;
  }
  else if (const auto aPcurve = quorvane::handle<AcisGeom_ExpPcurve>::DownCast(theEntity))
    aPcurve->FitTolerance = theTolerance;
  else if (const auto aSpline = quorvane::handle<AcisGeom_Spline>::DownCast(theEntity))
  {
    if (const quorvane::handle<AcisGeom_SplSur> aSubtype = aSpline->SplSur())
      aSubtype->FitTolerance = theTolerance;
  }
}
