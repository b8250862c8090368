#include <XCAFDoc_ColorTool.hxx>

#include <TCollection_ExtendedString.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_UAttribute.hxx>
#include <TDF_ChildIterator.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_Color.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeSearch.pxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_TreeLinks.pxx>

namespace
{
  // Sets or clears a mark (a UAttribute of ID theID) on theLabel.
  void setMark(const TDF_Label& theLabel, const Standard_GUID& theID, const Standard_Boolean theIsSet)
  {
    if (theLabel.IsNull())
      return;
    if (theIsSet)
      TDataStd_UAttribute::Set(theLabel, theID);
    else
      theLabel.ForgetAttribute(theID);
  }
}

const Standard_GUID& XCAFDoc_ColorTool::GetID()
{
  static const Standard_GUID THE_ID("EBC6CB14-1CC6-4D9D-81D4-0F268F77EEFF");
  return THE_ID;
}

quorvane::handle<XCAFDoc_ColorTool> XCAFDoc_ColorTool::Set(const TDF_Label& theLabel)
{
  quorvane::handle<XCAFDoc_ColorTool> aTool;
  if (!theLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_ColorTool();
    theLabel.AddAttribute(aTool);
  }
  return aTool;
}

quorvane::handle<XCAFDoc_ShapeTool> XCAFDoc_ColorTool::ShapeTool() const
{
  return XCAFDoc_DocumentTool::ShapeTool(Label());
}

Standard_Boolean XCAFDoc_ColorTool::IsColor(const TDF_Label& theLabel) const
{
  Quantity_ColorRGBA aColor;
  return GetColor(theLabel, aColor);
}

Standard_Boolean XCAFDoc_ColorTool::GetColor(const TDF_Label& theLabel, Quantity_Color& theColor) const
{
  Quantity_ColorRGBA aColor;
  if (!GetColor(theLabel, aColor))
    return Standard_False;
  theColor = aColor.GetRGB();
  return Standard_True;
}

Standard_Boolean XCAFDoc_ColorTool::GetColor(const TDF_Label& theLabel, Quantity_ColorRGBA& theColor) const
{
  if (theLabel.IsNull() || theLabel.Father() != Label())
    return Standard_False;
  return XCAFDoc_Color::Get(theLabel, theColor);
}

Standard_Boolean XCAFDoc_ColorTool::FindColor(const Quantity_Color& theColor, TDF_Label& theLabel) const
{
  return FindColor(Quantity_ColorRGBA(theColor), theLabel);
}

Standard_Boolean XCAFDoc_ColorTool::FindColor(const Quantity_ColorRGBA& theColor, TDF_Label& theLabel) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    Quantity_ColorRGBA aColor;
    if (XCAFDoc_Color::Get(anIt.Value(), aColor) && aColor.IsEqual(theColor))
    {
      theLabel = anIt.Value();
      return Standard_True;
    }
  }
  return Standard_False;
}

TDF_Label XCAFDoc_ColorTool::FindColor(const Quantity_Color& theColor) const
{
  TDF_Label aLabel;
  FindColor(theColor, aLabel);
  return aLabel;
}

TDF_Label XCAFDoc_ColorTool::FindColor(const Quantity_ColorRGBA& theColor) const
{
  TDF_Label aLabel;
  FindColor(theColor, aLabel);
  return aLabel;
}

TDF_Label XCAFDoc_ColorTool::AddColor(const Quantity_Color& theColor) const
{
  return AddColor(Quantity_ColorRGBA(theColor));
}

TDF_Label XCAFDoc_ColorTool::AddColor(const Quantity_ColorRGBA& theColor) const
{
  TDF_Label aLabel;
  if (FindColor(theColor, aLabel))
    return aLabel;
  aLabel = Label().NewChild();
  XCAFDoc_Color::Set(aLabel, theColor);
  const Quantity_Color& aRgb = theColor.GetRGB();
  TDataStd_Name::Set(aLabel, TCollection_ExtendedString(Quantity_Color::StringName(aRgb.Name())));
  return aLabel;
}

void XCAFDoc_ColorTool::RemoveColor(const TDF_Label& theLabel) const
{
  if (IsColor(theLabel))
    theLabel.ForgetAllAttributes(Standard_True);
}

void XCAFDoc_ColorTool::GetColors(TDF_LabelSequence& theLabels) const
{
  for (TDF_ChildIterator anIt(Label()); anIt.More(); anIt.Next())
  {
    if (anIt.Value().IsAttribute(XCAFDoc_Color::GetID()))
      theLabels.Append(anIt.Value());
  }
}

void XCAFDoc_ColorTool::SetColor(const TDF_Label& theLabel,
                                 const TDF_Label& theColorLabel,
                                 const XCAFDoc_ColorType theType) const
{
  if (theLabel.IsNull() || theColorLabel.IsNull())
    return;
  XCAFDoc_TreeLinks::Link(theLabel, theColorLabel, XCAFDoc::ColorRefGUID(theType));
}

void XCAFDoc_ColorTool::SetColor(const TDF_Label& theLabel, const Quantity_Color& theColor, const XCAFDoc_ColorType theType) const
{
  SetColor(theLabel, AddColor(theColor), theType);
}

void XCAFDoc_ColorTool::SetColor(const TDF_Label& theLabel,
                                 const Quantity_ColorRGBA& theColor,
                                 const XCAFDoc_ColorType theType) const
{
  SetColor(theLabel, AddColor(theColor), theType);
}

Standard_Boolean XCAFDoc_ColorTool::UnSetColor(const TDF_Label& theLabel, const XCAFDoc_ColorType theType) const
{
  return XCAFDoc_TreeLinks::Unlink(theLabel, XCAFDoc::ColorRefGUID(theType));
}

Standard_Boolean XCAFDoc_ColorTool::IsSet(const TDF_Label& theLabel, const XCAFDoc_ColorType theType) const
{
  return XCAFDoc_TreeLinks::IsLinked(theLabel, XCAFDoc::ColorRefGUID(theType));
}

Standard_Boolean XCAFDoc_ColorTool::GetColor(const TDF_Label& theLabel,
                                             const XCAFDoc_ColorType theType,
                                             TDF_Label& theColorLabel)
{
  TDF_Label aTarget;
  if (!XCAFDoc_TreeLinks::Target(theLabel, XCAFDoc::ColorRefGUID(theType), aTarget))
    return Standard_False;
  theColorLabel = aTarget;
  return Standard_True;
}

Standard_Boolean XCAFDoc_ColorTool::GetColor(const TDF_Label& theLabel,
                                             const XCAFDoc_ColorType theType,
                                             Quantity_Color& theColor) const
{
  TDF_Label aColorLabel;
  return GetColor(theLabel, theType, aColorLabel) && GetColor(aColorLabel, theColor);
}

Standard_Boolean XCAFDoc_ColorTool::GetColor(const TDF_Label& theLabel,
                                             const XCAFDoc_ColorType theType,
                                             Quantity_ColorRGBA& theColor) const
{
  TDF_Label aColorLabel;
  return GetColor(theLabel, theType, aColorLabel) && GetColor(aColorLabel, theColor);
}

Standard_Boolean XCAFDoc_ColorTool::SetColor(const TopoDS_Shape& theShape,
                                             const TDF_Label& theColorLabel,
                                             const XCAFDoc_ColorType theType) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape, [&](const TDF_Label& theLabel) {
    SetColor(theLabel, theColorLabel, theType);
    return Standard_True;
  });
}

Standard_Boolean XCAFDoc_ColorTool::SetColor(const TopoDS_Shape& theShape,
                                             const Quantity_Color& theColor,
                                             const XCAFDoc_ColorType theType) const
{
  return SetColor(theShape, Quantity_ColorRGBA(theColor), theType);
}

Standard_Boolean XCAFDoc_ColorTool::SetColor(const TopoDS_Shape& theShape,
                                             const Quantity_ColorRGBA& theColor,
                                             const XCAFDoc_ColorType theType) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape, [&](const TDF_Label& theLabel) {
    SetColor(theLabel, theColor, theType);
    return Standard_True;
  });
}

Standard_Boolean XCAFDoc_ColorTool::UnSetColor(const TopoDS_Shape& theShape, const XCAFDoc_ColorType theType) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return UnSetColor(theLabel, theType); });
}

Standard_Boolean XCAFDoc_ColorTool::IsSet(const TopoDS_Shape& theShape, const XCAFDoc_ColorType theType) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return IsSet(theLabel, theType); });
}

Standard_Boolean XCAFDoc_ColorTool::GetColor(const TopoDS_Shape& theShape,
                                             const XCAFDoc_ColorType theType,
                                             TDF_Label& theColorLabel) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return GetColor(theLabel, theType, theColorLabel); });
}

Standard_Boolean XCAFDoc_ColorTool::GetColor(const TopoDS_Shape& theShape,
                                             const XCAFDoc_ColorType theType,
                                             Quantity_Color& theColor) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return GetColor(theLabel, theType, theColor); });
}

Standard_Boolean XCAFDoc_ColorTool::GetColor(const TopoDS_Shape& theShape,
                                             const XCAFDoc_ColorType theType,
                                             Quantity_ColorRGBA& theColor) const
{
  return XCAFDoc_ShapeSearch::WithLabel(ShapeTool(), theShape,
                                        [&](const TDF_Label& theLabel) { return GetColor(theLabel, theType, theColor); });
}

Standard_Boolean XCAFDoc_ColorTool::IsVisible(const TDF_Label& theLabel) const
{
  return theLabel.IsNull() || !theLabel.IsAttribute(XCAFDoc::InvisibleGUID());
}

void XCAFDoc_ColorTool::SetVisibility(const TDF_Label& theLabel, const Standard_Boolean theIsVisible) const
{
  setMark(theLabel, XCAFDoc::InvisibleGUID(), !theIsVisible);
}

Standard_Boolean XCAFDoc_ColorTool::IsColorByLayer(const TDF_Label& theLabel) const
{
  return !theLabel.IsNull() && theLabel.IsAttribute(XCAFDoc::ColorByLayerGUID());
}

void XCAFDoc_ColorTool::SetColorByLayer(const TDF_Label& theLabel, const Standard_Boolean theIsColorByLayer) const
{
  setMark(theLabel, XCAFDoc::ColorByLayerGUID(), theIsColorByLayer);
}
