#include <XCAFDoc_DocumentTool.hxx>

#include <TDocStd_Document.hxx>
#include <UnitsMethods.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_LengthUnit.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

namespace
{
  // Tags of the tables under the document label; 6 is the application's.
  enum
  {
    THE_TAG_SHAPES = 1,
    THE_TAG_COLORS = 2,
    THE_TAG_LAYERS = 3,
    THE_TAG_DGTS = 4,
    THE_TAG_MATERIALS = 5,
    THE_TAG_VIEWS = 7,
    THE_TAG_CLIPPING_PLANES = 8,
    THE_TAG_NOTES = 9,
    THE_TAG_VIS_MATERIALS = 10
  };

  TDF_Label tableLabel(const TDF_Label& theAccess, const Standard_Integer theTag)
  {
    const TDF_Label aDocLabel = XCAFDoc_DocumentTool::DocLabel(theAccess);
    return aDocLabel.IsNull() ? TDF_Label() : aDocLabel.FindChild(theTag, Standard_True);
  }

  // Makes sure the document label carries the document tool, so that a
  // document used through any tool is recognised as an XCAF document.
  void markDocument(const TDF_Label& theAccess)
  {
    const TDF_Label aDocLabel = XCAFDoc_DocumentTool::DocLabel(theAccess);
    if (!aDocLabel.IsNull() && !aDocLabel.IsAttribute(XCAFDoc_DocumentTool::GetID()))
      aDocLabel.AddAttribute(new XCAFDoc_DocumentTool());
  }

  template <class Tool>
  quorvane::handle<Tool> toolOn(const TDF_Label& theAccess, const Standard_Integer theTag)
  {
    const TDF_Label aLabel = tableLabel(theAccess, theTag);
    if (aLabel.IsNull())
      return quorvane::handle<Tool>();
    markDocument(theAccess);
    return Tool::Set(aLabel);
  }
}

const Standard_GUID& XCAFDoc_DocumentTool::GetID()
{
  static const Standard_GUID THE_ID("427A7706-2F26-4966-A8C9-C331BC80FD27");
  return THE_ID;
}

quorvane::handle<XCAFDoc_DocumentTool> XCAFDoc_DocumentTool::Set(const TDF_Label& theLabel, const Standard_Boolean)
{
  const TDF_Label aDocLabel = DocLabel(theLabel);
  quorvane::handle<XCAFDoc_DocumentTool> aTool;
  if (!aDocLabel.FindAttribute(GetID(), aTool))
  {
    aTool = new XCAFDoc_DocumentTool();
    aDocLabel.AddAttribute(aTool);
  }
  aTool->Init();
  return aTool;
}

Standard_Boolean XCAFDoc_DocumentTool::IsXCAFDocument(const quorvane::handle<TDocStd_Document>& theDocument)
{
  return !theDocument.IsNull() && theDocument->Main().IsAttribute(GetID());
}

TDF_Label XCAFDoc_DocumentTool::DocLabel(const TDF_Label& theAccess)
{
  return theAccess.IsNull() ? TDF_Label() : theAccess.Root().FindChild(1, Standard_True);
}

TDF_Label XCAFDoc_DocumentTool::ShapesLabel(const TDF_Label& theAccess) { return tableLabel(theAccess, THE_TAG_SHAPES); }
TDF_Label XCAFDoc_DocumentTool::ColorsLabel(const TDF_Label& theAccess) { return tableLabel(theAccess, THE_TAG_COLORS); }
TDF_Label XCAFDoc_DocumentTool::LayersLabel(const TDF_Label& theAccess) { return tableLabel(theAccess, THE_TAG_LAYERS); }
TDF_Label XCAFDoc_DocumentTool::DGTsLabel(const TDF_Label& theAccess) { return tableLabel(theAccess, THE_TAG_DGTS); }
TDF_Label XCAFDoc_DocumentTool::MaterialsLabel(const TDF_Label& theAccess) { return tableLabel(theAccess, THE_TAG_MATERIALS); }
TDF_Label XCAFDoc_DocumentTool::ViewsLabel(const TDF_Label& theAccess) { return tableLabel(theAccess, THE_TAG_VIEWS); }
TDF_Label XCAFDoc_DocumentTool::ClippingPlanesLabel(const TDF_Label& theAccess)
{
  return tableLabel(theAccess, THE_TAG_CLIPPING_PLANES);
}
TDF_Label XCAFDoc_DocumentTool::NotesLabel(const TDF_Label& theAccess) { return tableLabel(theAccess, THE_TAG_NOTES); }
TDF_Label XCAFDoc_DocumentTool::VisMaterialLabel(const TDF_Label& theAccess)
{
  return tableLabel(theAccess, THE_TAG_VIS_MATERIALS);
}

quorvane::handle<XCAFDoc_ShapeTool> XCAFDoc_DocumentTool::ShapeTool(const TDF_Label& theAccess)
{
  return toolOn<XCAFDoc_ShapeTool>(theAccess, THE_TAG_SHAPES);
}
quorvane::handle<XCAFDoc_ColorTool> XCAFDoc_DocumentTool::ColorTool(const TDF_Label& theAccess)
{
  return toolOn<XCAFDoc_ColorTool>(theAccess, THE_TAG_COLORS);
}
quorvane::handle<XCAFDoc_LayerTool> XCAFDoc_DocumentTool::LayerTool(const TDF_Label& theAccess)
{
  return toolOn<XCAFDoc_LayerTool>(theAccess, THE_TAG_LAYERS);
}
quorvane::handle<XCAFDoc_DimTolTool> XCAFDoc_DocumentTool::DimTolTool(const TDF_Label& theAccess)
{
  return toolOn<XCAFDoc_DimTolTool>(theAccess, THE_TAG_DGTS);
}
quorvane::handle<XCAFDoc_MaterialTool> XCAFDoc_DocumentTool::MaterialTool(const TDF_Label& theAccess)
{
  return toolOn<XCAFDoc_MaterialTool>(theAccess, THE_TAG_MATERIALS);
}
quorvane::handle<XCAFDoc_ViewTool> XCAFDoc_DocumentTool::ViewTool(const TDF_Label& theAccess)
{
  return toolOn<XCAFDoc_ViewTool>(theAccess, THE_TAG_VIEWS);
}
quorvane::handle<XCAFDoc_ClippingPlaneTool> XCAFDoc_DocumentTool::ClippingPlaneTool(const TDF_Label& theAccess)
{
  return toolOn<XCAFDoc_ClippingPlaneTool>(theAccess, THE_TAG_CLIPPING_PLANES);
}
quorvane::handle<XCAFDoc_NotesTool> XCAFDoc_DocumentTool::NotesTool(const TDF_Label& theAccess)
{
  return toolOn<XCAFDoc_NotesTool>(theAccess, THE_TAG_NOTES);
}
quorvane::handle<XCAFDoc_VisMaterialTool> XCAFDoc_DocumentTool::VisMaterialTool(const TDF_Label& theAccess)
{
  return toolOn<XCAFDoc_VisMaterialTool>(theAccess, THE_TAG_VIS_MATERIALS);
}

void XCAFDoc_DocumentTool::Init() const
{
  const TDF_Label aLabel = Label();
  ShapeTool(aLabel);
  ColorTool(aLabel);
  LayerTool(aLabel);
  DimTolTool(aLabel);
  MaterialTool(aLabel);
  ViewTool(aLabel);
  ClippingPlaneTool(aLabel);
  NotesTool(aLabel);
  VisMaterialTool(aLabel);
}

Standard_Boolean XCAFDoc_DocumentTool::GetLengthUnit(const quorvane::handle<TDocStd_Document>& theDocument,
                                                     Standard_Real& theResult)
{
  quorvane::handle<XCAFDoc_LengthUnit> aUnit;
  if (theDocument.IsNull() || !theDocument->Main().Root().FindAttribute(XCAFDoc_LengthUnit::GetID(), aUnit))
    return Standard_False;
  theResult = aUnit->GetUnitValue();
  return Standard_True;
}

Standard_Boolean XCAFDoc_DocumentTool::GetLengthUnit(const quorvane::handle<TDocStd_Document>& theDocument,
                                                     Standard_Real& theResult,
                                                     const UnitsMethods_LengthUnit theBaseUnit)
{
  Standard_Real aMetres = 0.0;
  if (!GetLengthUnit(theDocument, aMetres))
    return Standard_False;
  theResult = aMetres * UnitsMethods::GetLengthUnitScale(UnitsMethods_LengthUnit_Meter, theBaseUnit);
  return Standard_True;
}

void XCAFDoc_DocumentTool::SetLengthUnit(const quorvane::handle<TDocStd_Document>& theDocument,
                                         const Standard_Real theUnitValue)
{
  if (theDocument.IsNull())
    return;
  const TCollection_AsciiString aName(UnitsMethods::DumpLengthUnit(theUnitValue, UnitsMethods_LengthUnit_Meter));
  XCAFDoc_LengthUnit::Set(theDocument->Main().Root(), aName, theUnitValue);
}

void XCAFDoc_DocumentTool::SetLengthUnit(const quorvane::handle<TDocStd_Document>& theDocument,
                                         const Standard_Real theUnitValue,
                                         const UnitsMethods_LengthUnit theBaseUnit)
{
  SetLengthUnit(theDocument, theUnitValue * UnitsMethods::GetLengthUnitScale(theBaseUnit, UnitsMethods_LengthUnit_Meter));
}
