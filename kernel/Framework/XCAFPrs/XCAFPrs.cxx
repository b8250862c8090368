#include <XCAFPrs.hxx>

#include <TDF_LabelMap.hxx>

#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

namespace
{
  // thePath holds the labels on the way down: a broken document whose
  // references loop is not entered again.
  void collect(const TDF_Label& theLabel,
               const TopLoc_Location& theLocation,
               XCAFPrs_IndexedDataMapOfShapeStyle& theSettings,
               const Quantity_ColorRGBA& theLayerColor,
               TDF_LabelMap& thePath)
  {
    if (theLabel.IsNull() || !thePath.Add(theLabel))
      return;

    TDF_Label aReferred;
    if (XCAFDoc_ShapeTool::GetReferredShape(theLabel, aReferred))
      collect(aReferred, theLocation * XCAFDoc_ShapeTool::GetLocation(theLabel), theSettings, theLayerColor, thePath);

    TDF_LabelSequence aComponents;
    XCAFDoc_ShapeTool::GetComponents(theLabel, aComponents);
    for (TDF_LabelSequence::Iterator anIt(aComponents); anIt.More(); anIt.Next())
      collect(anIt.Value(), theLocation, theSettings, theLayerColor, thePath);

    TDF_LabelSequence aLabels;
    XCAFDoc_ShapeTool::GetSubShapes(theLabel, aLabels);
    aLabels.Append(theLabel);
    for (TDF_LabelSequence::Iterator anIt(aLabels); anIt.More(); anIt.Next())
    {
      const XCAFPrs_Style aStyle = XCAFPrs::StyleOf(anIt.Value(), theLayerColor);
      if (aStyle.IsEmpty())
        continue;
      TopoDS_Shape aShape;
      if (!XCAFDoc_ShapeTool::GetShape(anIt.Value(), aShape))
        continue;
      // An empty compound (an assembly without components) has nothing to show.
      if (aShape.ShapeType() == TopAbs_COMPOUND && aShape.NbChildren() == 0)
        continue;
      aShape.Move(theLocation);
      if (XCAFPrs_Style* anExisting = theSettings.ChangeSeek(aShape))
        XCAFPrs::MergeStyle(*anExisting, aStyle);
      else
        theSettings.Add(aShape, aStyle);
    }
    thePath.Remove(theLabel);
  }
}

XCAFPrs_Style XCAFPrs::StyleOf(const TDF_Label& theLabel, const Quantity_ColorRGBA& theLayerColor)
{
  XCAFPrs_Style aStyle;
  const quorvane::handle<XCAFDoc_ColorTool> aColorTool = XCAFDoc_DocumentTool::ColorTool(theLabel);
  aStyle.SetVisibility(aColorTool->IsVisible(theLabel));
  aStyle.SetMaterial(XCAFDoc_VisMaterialTool::GetShapeMaterial(theLabel));

  const quorvane::handle<XCAFDoc_LayerTool> aLayerTool = XCAFDoc_DocumentTool::LayerTool(theLabel);
  TDF_LabelSequence aLayers;
  aLayerTool->GetLayers(theLabel, aLayers);
  if (aStyle.IsVisible() && !aLayers.IsEmpty())
  {
    Standard_Boolean isAnyVisible = Standard_False;
    for (TDF_LabelSequence::Iterator anIt(aLayers); anIt.More() && !isAnyVisible; anIt.Next())
      isAnyVisible = aLayerTool->IsVisible(anIt.Value());
    aStyle.SetVisibility(isAnyVisible);
  }

  if (aColorTool->IsColorByLayer(theLabel))
  {
    if (aLayers.Length() == 1)
    {
      Quantity_ColorRGBA aColor = theLayerColor;
      aColorTool->GetColor(aLayers.First(), XCAFDoc_ColorGen, aColor);
      aStyle.SetColorSurf(aColor);
      aStyle.SetColorCurv(aColor.GetRGB());
    }
    return aStyle;
  }

  Quantity_ColorRGBA aColor;
  if (aColorTool->GetColor(theLabel, XCAFDoc_ColorGen, aColor))
  {
    aStyle.SetColorSurf(aColor);
    aStyle.SetColorCurv(aColor.GetRGB());
  }
  if (aColorTool->GetColor(theLabel, XCAFDoc_ColorSurf, aColor))
    aStyle.SetColorSurf(aColor);
  if (aColorTool->GetColor(theLabel, XCAFDoc_ColorCurv, aColor))
    aStyle.SetColorCurv(aColor.GetRGB());
  return aStyle;
}

void XCAFPrs::MergeStyle(XCAFPrs_Style& theBase, const XCAFPrs_Style& theOver)
{
  if (!theOver.Material().IsNull())
    theBase.SetMaterial(theOver.Material());
  if (theOver.IsSetColorSurf())
    theBase.SetColorSurf(theOver.GetColorSurfRGBA());
  if (theOver.IsSetColorCurv())
    theBase.SetColorCurv(theOver.GetColorCurv());
  theBase.SetVisibility(theBase.IsVisible() && theOver.IsVisible());
}

void XCAFPrs::CollectStyleSettings(const TDF_Label& theLabel,
                                   const TopLoc_Location& theLocation,
                                   XCAFPrs_IndexedDataMapOfShapeStyle& theSettings,
                                   const Quantity_ColorRGBA& theLayerColor)
{
  TDF_LabelMap aPath;
  collect(theLabel, theLocation, theSettings, theLayerColor, aPath);
}
