#include "DxfData_TranslateMLeader.h"

#include "DxfData_TranslateMText.h"
#include "DxfEnt_MLeader.h"
#include "DxfSection_Model.h"
#include "DxfSection_Tables.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>

#include <cmath>

namespace
{
  //! An edge between two points apart by more than 1e-6; null otherwise.
  TopoDS_Shape segment(const gp_XYZ& theFrom, const gp_XYZ& theTo)
  {
    if ((theTo - theFrom).Modulus() <= 1e-6)
      return TopoDS_Shape();
    const GC_MakeSegment aSegment{ gp_Pnt(theFrom), gp_Pnt(theTo) };
    if (!aSegment.IsDone())
      return TopoDS_Shape();
    const quorvane::handle<Geom_TrimmedCurve>& aCurve = aSegment.Value();
    return BRepBuilderAPI_MakeEdge(aCurve, aCurve->FirstParameter(), aCurve->LastParameter()).Edge();
  }

  bool isFiniteXYZ(const gp_XYZ& theXYZ)
  {
    return std::isfinite(theXYZ.X()) && std::isfinite(theXYZ.Y()) && std::isfinite(theXYZ.Z());
  }
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateMLeader::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>&, double&, gp_Dir&)
{
  theContext->StatusWord = 0;
  return quorvane::handle<TColStd_HSequenceOfTransient>();
}

TopoDS_Edge DxfData_TranslateMLeader::MakeArrowEdge(const gp_Pnt& theFirst, const gp_Pnt& theSecond)
{
  BRep_Builder aBuilder;
  TopoDS_Edge anEdge;
  TopoDS_Vertex aFirst, aSecond;
  aBuilder.MakeVertex(aFirst, theFirst, 1e-7);
  aBuilder.MakeVertex(aSecond, theSecond, 1e-7);
  aBuilder.MakeEdge(anEdge, GC_MakeSegment(theFirst, theSecond).Value(), 1e-7);
  aBuilder.Add(anEdge, aFirst.Oriented(TopAbs_FORWARD));
  aBuilder.Add(anEdge, aSecond.Oriented(TopAbs_REVERSED));
  return anEdge;
}

TopoDS_Shape DxfData_TranslateMLeader::MakeLeaderLine(const gp_XYZ& theFrom, const gp_XYZ& theVertex, const double theSize)
{
  TopoDS_Compound aResult;
  TopoDS_Builder().MakeCompound(aResult);
  bool isEmpty = true;
  const gp_XYZ aLeader = theFrom - theVertex;
  const double aLength = aLeader.Modulus();
  if (!(aLength > 1e-12) || !(std::abs(theSize) > 1e-12) || !std::isfinite(aLength * theSize))
  {
    // No direction or no size: the segment alone.
    const TopoDS_Shape aSegment = segment(theFrom, theVertex);
    return aSegment;
  }
  const gp_XYZ aStep = aLeader * (theSize / aLength);
  const gp_XYZ aBase = theVertex + aStep;
  const gp_XYZ aW = aStep / aStep.Modulus();
  // The corners one unit either side of the leader, turned about Z.
  const gp_XYZ aLeft = aBase + gp_XYZ(-aW.Y(), aW.X(), aW.Z());
  const gp_XYZ aRight = aBase + gp_XYZ(aW.Y(), -aW.X(), aW.Z());
  const TopoDS_Shape aSegment = segment(theFrom, aBase);
  if (!aSegment.IsNull())
  {
    TopoDS_Builder().Add(aResult, aSegment);
    isEmpty = false;
  }
  if ((aLeft - aRight).Modulus() > 1e-6)
  {
    BRepBuilderAPI_MakeWire aWire(MakeArrowEdge(gp_Pnt(theVertex), gp_Pnt(aLeft)), MakeArrowEdge(gp_Pnt(aLeft), gp_Pnt(aRight)),
                                  MakeArrowEdge(gp_Pnt(aRight), gp_Pnt(theVertex)));
    if (aWire.IsDone())
    {
      BRepBuilderAPI_MakeFace aFace(aWire.Wire(), Standard_True);
      if (aFace.IsDone())
      {
        TopoDS_Builder().Add(aResult, aFace.Face());
        isEmpty = false;
      }
    }
  }
  else if (aSegment.IsNull())
    return segment(theFrom, theVertex);
  return isEmpty ? TopoDS_Shape() : TopoDS_Shape(aResult);
}

TopoDS_Shape DxfData_TranslateMLeader::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                 const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aBound;
  theContext->StatusWord = 0;
  if (theContext->HasTranslated(theRecord, aBound))
    return aBound;
  const quorvane::handle<DxfEnt_MLeader> aLeader = quorvane::handle<DxfEnt_MLeader>::DownCast(theRecord);
  if (aLeader.IsNull())
    return aBound;
  const double aScale = theContext->UnitScale;
  TopoDS_Compound aResult;
  TopoDS_Builder aBuilder;
  aBuilder.MakeCompound(aResult);
  const quorvane::handle<DxfEnt_MLeaderContext>& aData = aLeader->ContextData;

  // The leaders: each line from the leader's last point to its vertex, then the dogleg.
  bool hasDogleg = false;
  gp_XYZ aDoglegEnd, aDoglegDir;
  if (!aData.IsNull() && !aData->LeaderData.IsNull())
  {
    for (const quorvane::handle<DxfEnt_MLeaderLeader>& aPart : *aData->LeaderData)
    {
      if (aPart.IsNull())
        continue;
      const gp_XYZ aStart = aPart->LastLeaderLinePoint * aScale;
      if (!aPart->LeaderLines.IsNull())
        for (const quorvane::handle<DxfEnt_MLeaderLine>& aLine : *aPart->LeaderLines)
        {
          if (aLine.IsNull() || !isFiniteXYZ(aLine->Vertex * aScale))
            continue;
          const TopoDS_Shape aShape = MakeLeaderLine(aStart, aLine->Vertex * aScale, aData->ArrowheadSize * aScale);
          if (!aShape.IsNull())
            aBuilder.Add(aResult, aShape);
        }
      if (aPart->HasSetDoglegVector && aPart->DoglegVector.Modulus() > 0.0 && isFiniteXYZ(aPart->DoglegVector))
      {
        aDoglegDir = aPart->DoglegVector / aPart->DoglegVector.Modulus();
        aDoglegEnd = aStart + aDoglegDir * (aPart->DoglegLength * aScale);
        hasDogleg = isFiniteXYZ(aDoglegEnd);
        const TopoDS_Shape aDogleg = hasDogleg ? segment(aStart, aDoglegEnd) : TopoDS_Shape();
        if (!aDogleg.IsNull())
          aBuilder.Add(aResult, aDogleg);
      }
    }
  }

  if (Interface_Static::IVal("read.dxf.textentities") != 0 && !aData.IsNull() && aData->HasMText)
  {
    DxfData_MTextFrame aFrame;
    const quorvane::handle<DxfSection_Model> aModel = theContext->Model();
    const quorvane::handle<DxfSection_Style> aStyle =
      aModel.IsNull() ? nullptr : quorvane::handle<DxfSection_Style>::DownCast(aModel->FindByHandle(aData->TextStyleID));
    bool isSubstitute = false;
    aFrame.Style = DxfData_TranslateMText::StyleFonts(theContext, aStyle, isSubstitute);
    // Laid out at the height in model units: the placement is then rigid.
    const double aHeight = aData->TextHeight * aScale;
    const quorvane::handle<Font_BRepFont> aFont = theContext->Fonts->Find(aFrame.Style.PrimaryFont, Font_FontAspect_Regular, aHeight);
    if (aFont.IsNull())
      return aResult; // no font at all: the leader alone, unbound
    const double aCap = DxfData_FontCache::CapHeight(aFont), anAscender = DxfData_FontCache::Ascender(aFont);
    aFrame.Style.S = aCap > 0.0 ? aHeight * aHeight / aCap : aHeight;
    aFrame.Style.H = anAscender > 0.0 ? aHeight * aHeight / anAscender : aHeight;
    aFrame.RecordHeight = aHeight;
    aFrame.AttachPoint = aLeader->TextAttachmentPoint;
    aFrame.LineSpacingFactor = aData->TextLineSpacingFactor;
    aFrame.IsLeaderText = true;
    double aLineMinimum = -aFrame.Style.H;
    const std::string aString = aData->DefaultTextContents.IsNull() ? std::string() : aData->DefaultTextContents->ToCString();
    TopoDS_Shape aText = DxfData_TranslateMText::ParseAndDraw(theContext, theRecord, aString, aFrame, aLineMinimum);
    if (aText.IsNull())
    {
      theContext->AddStatus(ShapeExtend_FAIL1);
      theContext->SetTransferResult(theRecord, aResult);
      theContext->AddFail(theRecord, "Could not create shapes from MLeader text");
      return aResult;
    }
    aText = aText.Moved(TopLoc_Location(DxfData_TranslateMText::TextFrame(
      theContext, theRecord, aData->TextLocation * aScale, aData->TextNormalDirection, aData->PlaneXAxisDirection,
      aData->TextRotation)));
    aBuilder.Add(aResult, aText);
    if (hasDogleg)
    {
      // The landing line under the text, as wide as the text along X.
      Bnd_Box aBox;
      BRepBndLib::Add(aText, aBox, true);
      if (!aBox.IsVoid())
      {
        const TopoDS_Shape aLanding =
          segment(aDoglegEnd, aDoglegEnd + aDoglegDir * (aBox.CornerMax().X() - aBox.CornerMin().X()));
        if (!aLanding.IsNull())
          aBuilder.Add(aResult, aLanding);
      }
    }
  }
  theContext->StatusWord = 0;
  theContext->AddStatus(ShapeExtend_DONE1);
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}
